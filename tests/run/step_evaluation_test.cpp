// The order around a step's end (StepEvaluation.h), which the sequencer and
// the item harness both carry out: what is called when, what the link holds
// after it, and where the run goes on, for a step judged, a reply lost, a
// walk that ran out (to the item's closing step or not) and the stop at the
// first failed result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/run/StepEvaluation.h"
#include "kitbase/Refusal.h"
#include "kitbase/SubModuleLink.h"

namespace stepevaluationtest {
namespace {

constexpr int kItem = 1;       // "Power", after the initialisation
constexpr int kEndItem = 3;    // after one more item
constexpr int kWalkStep = 14;
constexpr int kClosingStep = 35;

class SequenceItems final : public stepend::RunItems {
public:
    int Count() const override { return 4; }
    CString Name(int item) const override {
        static const char* const names[] = {"Basic Initializing", "Power", "Carrier Drift", "Test End"};
        return names[item];
    }
    void ClearResults(int) override {}
};

// The runner's calls in order: "item" (its evaluation), "note" (its failure
// note taken), "lost" or "walk" (a reply lost, a walk that ran out, with
// whether the item fails), "gone" (the end item's device given up).
class Runner final : public stepend::StepRunner {
public:
    explicit Runner(SubModuleLink& link) : m_link(link) {}
    std::function<void(SubModuleLink&)> item;
    std::string calls;

    stepend::RunItems& Items() override { return m_items; }
    void CallItem() override {
        Add("item");
        if (item) item(m_link);
    }
    kitbase::ItemBlocks Blocks() override { return {}; }
    void TakeFailureNote() override { Add("note"); }
    void ReplyLost(const LostReplyCourse& course, bool walkRanOut) override {
        Add(std::string(walkRanOut ? "walk" : "lost") + (course.itemFails ? "(fails)" : ""));
    }
    void GiveUpDevice() override { Add("gone"); }

private:
    void Add(const std::string& call) { calls += (calls.empty() ? "" : " ") + call; }
    SubModuleLink& m_link;
    SequenceItems m_items;
};

// What an item does in its evaluation.
void Judges(SubModuleLink& link) {
    ++link.m_nPassedCount;
    link.m_bFinished = 0;
}
void Fails(SubModuleLink& link) {
    ++link.m_nFailedCount;
    link.m_bFinished = 0;
}
// A walk the item left without a closing step (the frame's WalkOn that
// returned false).
void RunsOut(SubModuleLink& link) {
    link.m_bFinished = 0;
    link.m_bWalkExpired = WALK_EXPIRED;
    link.m_strWalkAwaited = "the DUT at its lowest power (RMIN)";
}
// A walk that ran out, the item going on at its closing step: one of time,
// or one bounded by the item itself, as the item flags it. What the walk
// took is the item's words for its failed line ("100 readings"), which
// decide nothing.
void RunsOutToClose(SubModuleLink& link, bool bounded, const char* spent) {
    RunsOut(link);
    link.m_nStep = kClosingStep - 1;
    link.m_bWalkExpired = bounded ? WALK_SPENT_TO_CLOSE : WALK_EXPIRED_TO_CLOSE;
    link.m_strWalkSpent = spent;
}

struct Case {
    const char* what;
    bool jumpToWrapup, stopOnFailure;
    int item;                  // where the step is
    bool replyLost;            // in the exchange
    std::function<void(SubModuleLink&)> evaluation;
    int failedBefore;
    // Expected:
    std::string calls;
    stepend::Evaluated next;
    bool stops;
    stepend::StepOutcome after;   // of the step's end, when the step was judged
    int failed, itemAfter, stepAfter;
};

// One step of the case, from its evaluation (or its lost reply) to its end,
// in an item that has named the closing step given (0: none).
void ExpectStepEnd(const Case& c, int closingStep) {
    SCOPED_TRACE(c.what);
    SubModuleLink link;
    link.m_nItem = c.item;
    link.m_nStep = kWalkStep;
    link.m_nClosingStep = closingStep;
    link.m_nFailedCount = c.failedBefore;
    // As every step begins.
    link.m_nStepAction = STEP_CONTINUE;
    link.m_bFinished = 1;
    link.m_saTesterCommands.Add("1;PCON:STAT?");
    Runner runner(link);
    runner.item = c.evaluation;
    stepend::StepEvaluation evaluation(link);
    const stepend::StepRules rules{c.jumpToWrapup, c.stopOnFailure};
    const stepend::Evaluation e =
        c.replyLost ? evaluation.AfterLostReply(runner, rules) : evaluation.AfterReply(runner, rules);
    EXPECT_EQ(runner.calls, c.calls);
    EXPECT_EQ(e.next, c.next);
    EXPECT_EQ(e.stops, c.stops);
    // The walk is over, whatever followed.
    EXPECT_EQ(link.m_bWalkExpired, 0);
    EXPECT_TRUE(link.m_strWalkAwaited.IsEmpty());
    if (e.next == stepend::Evaluated::Judged) {
        EXPECT_EQ(evaluation.EndStep(runner, rules), c.after);
    }
    EXPECT_EQ(link.m_nFailedCount, c.failed);
    EXPECT_EQ(link.m_nItem, c.itemAfter);
    EXPECT_EQ(link.m_nStep, c.stepAfter);
    // Kitbase is told that a closing step named runs after a fault.
    if (closingStep > 0) {
        EXPECT_EQ(link.m_bClosingAfterFault, c.stepAfter == closingStep ? 1 : 0);
    }
}

}  // namespace

TEST(StepEvaluation, EveryStepEndsInTheOrderOfTheProgram) {
    using stepend::Evaluated;
    using stepend::StepOutcome;
    const auto toClose = [](SubModuleLink& link) { RunsOutToClose(link, false, ""); };
    const auto toCloseBounded = [](SubModuleLink& link) { RunsOutToClose(link, true, "100 readings"); };
    const auto toCloseBoundedUntold = [](SubModuleLink& link) { RunsOutToClose(link, true, ""); };
    const auto toCloseOfTimeTold = [](SubModuleLink& link) { RunsOutToClose(link, false, "3 rounds"); };
    // Judged again without its device, the end item's walk has nothing to wait for.
    const auto runsOutOnce = [evaluations = std::make_shared<int>(0)](SubModuleLink& link) {
        if ((*evaluations)++ == 0)
            RunsOut(link);
        else
            Judges(link);
    };
    const Case cases[] = {
        {"judged", true, false, kItem, false, Judges, 0, "item note", Evaluated::Judged, false, StepOutcome::GoesOn, 0,
         kItem, kWalkStep + 1},
        // A refusal holds whatever the item set after it.
        {"refused", true, false, kItem, false,
         [](SubModuleLink& link) {
             link.m_bRefused = 1;
             ++link.m_nFailedCount;
             link.m_nStepAction = STEP_REPEAT;
         },
         0, "item note", Evaluated::Judged, false, StepOutcome::GoesOn, 1, kEndItem, 0},
        {"stopped at its first failed result", false, true, kItem, false, Fails, 0, "item note", Evaluated::Judged,
         true, StepOutcome::GoesOn, 1, kItem, kWalkStep + 1},
        {"on at the end item at its first failed result", true, true, kItem, false, Fails, 0, "item note",
         Evaluated::Judged, false, StepOutcome::GoesOn, 1, kEndItem, 0},
        {"reply lost, Jump To Wrapup", true, false, kItem, true, Judges, 0, "lost(fails)", Evaluated::AtEndItem, false,
         StepOutcome::GoesOn, 1, kEndItem, 0},
        {"reply lost, paused", false, false, kItem, true, Judges, 0, "lost", Evaluated::SentAgain, false,
         StepOutcome::GoesOn, 0, kItem, kWalkStep},
        // In the end item the device is given up, and the step judged
        // without it; its failed line is the end item's own only when the
        // run did not come there by a lost reply.
        {"reply lost in the end item", true, false, kEndItem, true, Judges, 0, "lost(fails) gone item note",
         Evaluated::Judged, false, StepOutcome::GoesOn, 1, kEndItem, kWalkStep + 1},
        {"walk ran out, Jump To Wrapup", true, false, kItem, false, RunsOut, 0, "item note walk(fails)",
         Evaluated::AtEndItem, false, StepOutcome::GoesOn, 1, kEndItem, 0},
        {"walk ran out, paused", false, false, kItem, false, RunsOut, 0, "item note walk", Evaluated::SentAgain, false,
         StepOutcome::GoesOn, 0, kItem, kWalkStep},
        {"walk ran out in the end item", true, false, kEndItem, false, runsOutOnce, 0,
         "item note walk(fails) gone item note", Evaluated::Judged, false, StepOutcome::GoesOn, 1, kEndItem,
         kWalkStep + 1},
        // A walk whose item names its closing step: the item fails and its
        // closing step runs.
        {"walk ran out to the closing step", true, false, kItem, false, toClose, 0, "item note walk(fails)",
         Evaluated::Judged, false, StepOutcome::GoesOn, 1, kItem, kClosingStep},
        {"walk of the item's bound ran out to the closing step", true, false, kItem, false, toCloseBounded, 0,
         "item note walk(fails)", Evaluated::Judged, false, StepOutcome::GoesOn, 1, kItem, kClosingStep},
        // The stop-on-failure rule waits for the closing step, which goes on
        // at the end item anyway.
        {"walk ran out to the closing step after a failed result", true, true, kItem, false, toClose, 1,
         "item note walk(fails)", Evaluated::Judged, false, StepOutcome::GoesOn, 2, kItem, kClosingStep},
        // Without "Jump To Wrapup" a walk of time is tried afresh: its step
        // is sent again, the item's jump undone; one that met the item's
        // bound pauses before the closing step.
        {"walk of time ran out, paused", false, false, kItem, false, toClose, 0, "item note walk", Evaluated::SentAgain,
         false, StepOutcome::GoesOn, 0, kItem, kWalkStep},
        {"walk of the item's bound ran out, paused", false, false, kItem, false, toCloseBounded, 0,
         "item note walk(fails)", Evaluated::Judged, false, StepOutcome::PauseBeforeClose, 1, kItem, kClosingStep},
        // The item's flag decides, not whether it said what the walk took.
        {"walk of the item's bound, nothing said of what it took, paused", false, false, kItem, false,
         toCloseBoundedUntold, 0, "item note walk(fails)", Evaluated::Judged, false, StepOutcome::PauseBeforeClose, 1,
         kItem, kClosingStep},
        {"walk of time with words of what it took, paused", false, false, kItem, false, toCloseOfTimeTold, 0,
         "item note walk", Evaluated::SentAgain, false, StepOutcome::GoesOn, 0, kItem, kWalkStep},
        {"walk of the item's bound ran out, stopped at the first failed result", false, true, kItem, false,
         toCloseBounded, 0, "item note walk(fails)", Evaluated::Judged, true, StepOutcome::GoesOn, 1, kItem,
         kClosingStep},
    };
    for (const Case& c : cases) ExpectStepEnd(c, 0);
}

// The item whose walk ran out closes first: once its closing step has
// ended it, the run goes on at the end item (whatever the step asked for),
// as after any reply lost on the way there; the end item then holds no
// failed line of its own for a reply it loses.
TEST(StepEvaluation, AfterTheClosingStepTheRunGoesOnAtTheEndItem) {
    for (const bool stopOnFailure : {false, true}) {
        SCOPED_TRACE(stopOnFailure);
        SubModuleLink link;
        link.m_nItem = kItem;
        link.m_nStep = kWalkStep;
        link.m_nStepAction = STEP_CONTINUE;
        Runner runner(link);
        runner.item = [](SubModuleLink& l) { RunsOutToClose(l, true, "100 readings"); };
        stepend::StepEvaluation evaluation(link);
        const stepend::StepRules rules{true, stopOnFailure};
        evaluation.AfterReply(runner, rules);
        evaluation.EndStep(runner, rules);
        ASSERT_EQ(link.m_nStep, kClosingStep);
        EXPECT_FALSE(evaluation.ReplyLostBefore());

        // The closing step ends the item, and would go on with the next one.
        link.m_nStepAction = STEP_CONTINUE;
        link.m_bFinished = 1;
        runner.item = nullptr;
        evaluation.AfterReply(runner, rules);
        EXPECT_EQ(evaluation.EndStep(runner, rules), stepend::StepOutcome::GoesOn);
        EXPECT_EQ(link.m_nItem, kEndItem);
        EXPECT_EQ(link.m_nStep, 0);
        EXPECT_TRUE(evaluation.ReplyLostBefore());
        EXPECT_EQ(link.m_nFailedCount, 1);

        link.m_nStepAction = STEP_CONTINUE;
        link.m_bFinished = 0;
        runner.calls.clear();
        evaluation.AfterLostReply(runner, rules);
        EXPECT_EQ(runner.calls, "lost gone item note");
        EXPECT_EQ(link.m_nFailedCount, 1);
    }
}

// An item that has named its closing step (kitbase's ClosingStepFrom): with
// "Jump To Wrapup" whatever ends it early (a refusal, a lost reply, a walk
// that ran out, the stop at the first failed result) goes on at that step
// with the first cause counted once; without it the run stops at a refusal
// and pauses at a lost reply, as before.
TEST(StepEvaluation, WhateverEndsAnItemEarlyGoesOnAtTheClosingStepItNamed) {
    using stepend::Evaluated;
    using stepend::StepOutcome;
    const auto refuses = [](SubModuleLink& link) {
        link.m_bRefused = 1;
        link.m_bFinished = 1;
        ++link.m_nFailedCount;
        link.m_nStepAction = STEP_GOTO_TEST_END;
    };
    const Case cases[] = {
        {"refused", true, false, kItem, false, refuses, 0, "item note", Evaluated::Judged, false, StepOutcome::GoesOn, 1,
         kItem, kClosingStep},
        {"reply lost", true, false, kItem, true, Judges, 0, "lost(fails)", Evaluated::Judged, false,
         StepOutcome::GoesOn, 1, kItem, kClosingStep},
        {"walk ran out", true, false, kItem, false, RunsOut, 0, "item note walk(fails)", Evaluated::Judged, false,
         StepOutcome::GoesOn, 1, kItem, kClosingStep},
        {"stopped at its first failed result", true, true, kItem, false, Fails, 0, "item note", Evaluated::Judged,
         false, StepOutcome::GoesOn, 1, kItem, kClosingStep},
        {"a failed result of an earlier item", true, true, kItem, false, Judges, 1, "item note", Evaluated::Judged,
         false, StepOutcome::GoesOn, 1, kItem, kClosingStep},
        // Without "Jump To Wrapup", as the station chose.
        {"refused, without Jump To Wrapup", false, false, kItem, false, refuses, 0, "item note", Evaluated::Judged,
         false, StepOutcome::Stop, 1, kItem + 1, 0},
        {"reply lost, without Jump To Wrapup", false, false, kItem, true, Judges, 0, "lost", Evaluated::SentAgain,
         false, StepOutcome::GoesOn, 0, kItem, kWalkStep},
        // An end item names none that counts: it goes on without the device.
        {"reply lost in the end item", true, false, kEndItem, true, Judges, 0, "lost(fails) gone item note",
         Evaluated::Judged, false, StepOutcome::GoesOn, 1, kEndItem, kWalkStep + 1},
    };
    for (const Case& c : cases) ExpectStepEnd(c, kClosingStep);
}

// Inside the closing after a fault, a refusal, a lost reply or a walk that
// runs out ends the closing: on to the end item, with nothing counted and
// no failed line of its own (the first cause stays the one reported), and
// no way back into the closing. The closing of the item's own course ends
// the same way, with the fault as its cause.
TEST(StepEvaluation, AFaultInsideTheClosingEndsItAtTheEndItem) {
    struct InClosing {
        const char* what;
        bool afterFault;
        bool replyLost;
        std::function<void(SubModuleLink&)> evaluation;
        std::string calls;
        int failed;
        // The step's sending was refused: the item is not called.
        SendRefusal sendRefused = SendRefusal::None;
    };
    // A refusal through Kitbase: in the closing after a fault it shows and
    // counts nothing.
    const auto refuses = [](SubModuleLink& link) { kitbase::RefuseRun(link, "refused in the closing"); };
    const InClosing cases[] = {
        {"refused after a fault", true, false, refuses, "item note", 1},
        {"reply lost after a fault", true, true, Judges, "lost", 1},
        {"walk ran out after a fault", true, false, RunsOut, "item note walk", 1},
        {"walk ran out to the closing step after a fault", true, false,
         [](SubModuleLink& l) { RunsOutToClose(l, false, ""); }, "item note walk", 1},
        {"a write refused after a fault", true, false, nullptr, "", 1, SendRefusal::WriteFailed},
        {"sending refused before any write, after a fault", true, false, nullptr, "", 1, SendRefusal::Unreachable},
        {"refused in the item's own closing", false, false, refuses, "item note", 1},
        {"reply lost in the item's own closing", false, true, Judges, "lost(fails)", 1},
        {"walk ran out to the closing step in the item's own closing", false, false,
         [](SubModuleLink& l) { RunsOutToClose(l, true, "100 readings"); }, "item note walk(fails)", 1},
        {"a write refused in the item's own closing", false, false, nullptr, "", 1, SendRefusal::WriteFailed},
        {"sending refused before any write in the item's own closing", false, false, nullptr, "", 1,
         SendRefusal::Unreachable},
    };
    for (const InClosing& c : cases) {
        SCOPED_TRACE(c.what);
        SubModuleLink link;
        link.m_nItem = kItem;
        link.m_nClosingStep = kClosingStep;
        Runner runner(link);
        stepend::StepEvaluation evaluation(link);
        const stepend::StepRules rules{true, false};
        if (c.afterFault) {
            // The first cause: a reply lost at the walk's step.
            link.m_nStep = kWalkStep;
            evaluation.AfterLostReply(runner, rules);
            evaluation.EndStep(runner, rules);
            ASSERT_EQ(link.m_nStep, kClosingStep);
            ASSERT_EQ(link.m_nFailedCount, 1);
        } else {
            link.m_nStep = kClosingStep;
        }
        runner.calls.clear();
        link.m_nStepAction = STEP_CONTINUE;
        link.m_bFinished = 0;
        link.m_bRefused = 0;
        link.m_saTesterCommands.Add("1;ABOR:POW:TIME;*OPC?");
        runner.item = c.evaluation;
        // As the exchange refuses the item (BusExchange::RefuseUnreachable).
        if (c.sendRefused != SendRefusal::None) kitbase::RefuseRun(link, "the generator did not take the command");
        const stepend::Evaluation e = c.replyLost ? evaluation.AfterLostReply(runner, rules)
                                                  : evaluation.AfterReply(runner, rules, c.sendRefused);
        if (e.next == stepend::Evaluated::Judged) evaluation.EndStep(runner, rules);
        EXPECT_EQ(runner.calls, c.calls);
        EXPECT_EQ(link.m_nFailedCount, c.failed);
        EXPECT_TRUE(link.m_strFailureNote.IsEmpty() || !c.afterFault);
        EXPECT_EQ(link.m_nItem, kEndItem);
        EXPECT_EQ(link.m_nStep, 0);
        EXPECT_EQ(link.m_nClosingStep, 0);
        EXPECT_EQ(link.m_bClosingAfterFault, 0);
    }
}

// A stop between two steps, with "Jump To Wrapup": the item that has named
// its closing step goes on at it, with the step under way given up; once
// it has ended the run stops (also when the closing loses a reply). Once
// only, and never for an item that names none or an end item.
TEST(StepEvaluation, AStopClosesTheItemThatNamedItsClosingStepFirst) {
    for (const bool closingLosesItsReply : {false, true}) {
        SCOPED_TRACE(closingLosesItsReply);
        SubModuleLink link;
        link.m_nItem = kItem;
        link.m_nStep = kWalkStep;
        link.m_nClosingStep = kClosingStep;
        link.m_saTesterCommands.Add("1;PCON:STAT?");
        link.m_bWalking = 1;
        Runner runner(link);
        stepend::StepEvaluation evaluation(link);
        const stepend::StepRules rules{true, false};
        ASSERT_TRUE(evaluation.CloseBeforeStop(runner));
        EXPECT_EQ(link.m_nStep, kClosingStep);
        EXPECT_EQ(link.m_bClosingAfterFault, 1);
        EXPECT_EQ(link.m_saTesterCommands.GetSize(), 0);
        EXPECT_EQ(link.m_bWalking, 0);
        EXPECT_FALSE(evaluation.ClosedBeforeStop());
        EXPECT_FALSE(evaluation.CloseBeforeStop(runner));

        link.m_nStepAction = STEP_CONTINUE;
        link.m_bFinished = 1;
        if (closingLosesItsReply) {
            EXPECT_EQ(evaluation.AfterLostReply(runner, rules).next, stepend::Evaluated::AtEndItem);
        } else {
            evaluation.AfterReply(runner, rules);
            EXPECT_EQ(evaluation.EndStep(runner, rules), stepend::StepOutcome::Stop);
        }
        EXPECT_TRUE(evaluation.ClosedBeforeStop());
        EXPECT_FALSE(evaluation.CloseBeforeStop(runner));
        EXPECT_EQ(link.m_nFailedCount, 0);
    }
    for (const bool endItem : {false, true}) {
        SubModuleLink link;
        link.m_nItem = endItem ? kEndItem : kItem;
        link.m_nStep = kWalkStep;
        link.m_nClosingStep = endItem ? kClosingStep : 0;
        Runner runner(link);
        stepend::StepEvaluation evaluation(link);
        EXPECT_FALSE(evaluation.CloseBeforeStop(runner));
        EXPECT_EQ(link.m_nStep, kWalkStep);
    }
}

// The one rule of lost replies, by what the item made of a walk that ran out.
TEST(LostReplyCourse, ByTheSettingTheItemAndTheWalk) {
    struct CourseCase {
        bool jumpToWrapup, inEndItem, lostBefore;
        WalkEnd walk;
        bool itemFails;
        AfterLostReply next;
    };
    const CourseCase cases[] = {
        {false, false, false, WalkEnd::None, false, AfterLostReply::Pause},
        {true, false, false, WalkEnd::None, true, AfterLostReply::EndItem},
        {true, true, false, WalkEnd::None, true, AfterLostReply::EndItemWithoutDevice},
        {true, true, true, WalkEnd::None, false, AfterLostReply::EndItemWithoutDevice},
        {false, true, false, WalkEnd::None, false, AfterLostReply::Pause},
        {true, false, false, WalkEnd::ClosingStep, true, AfterLostReply::ClosingStep},
        {true, false, true, WalkEnd::ClosingStepOnly, true, AfterLostReply::ClosingStep},
        {false, false, false, WalkEnd::ClosingStep, false, AfterLostReply::Pause},
        {false, false, false, WalkEnd::ClosingStepOnly, true, AfterLostReply::PauseBeforeClosingStep},
        // A walk in the end item takes the course of any reply lost there.
        {true, true, false, WalkEnd::ClosingStepOnly, true, AfterLostReply::EndItemWithoutDevice},
        {false, true, false, WalkEnd::ClosingStepOnly, false, AfterLostReply::Pause},
    };
    for (const CourseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumpToWrapup << c.inEndItem << c.lostBefore << static_cast<int>(c.walk));
        const LostReplyCourse course = LostReplyCourseFor(c.jumpToWrapup, c.inEndItem, c.lostBefore, c.walk);
        EXPECT_EQ(course.itemFails, c.itemFails);
        EXPECT_EQ(course.next, c.next);
    }
}

// The same by where the item stands with its closing step: with "Jump To
// Wrapup" one named is where any loss goes on, one under way ends there
// (counting the loss only when it is the first cause); without it, and in
// the end item, the closing step changes nothing.
TEST(LostReplyCourse, ByTheItemsClosingStep) {
    struct CourseCase {
        bool jumpToWrapup, inEndItem;
        WalkEnd walk;
        ItemClosing closing;
        bool itemFails;
        AfterLostReply next;
    };
    const CourseCase cases[] = {
        {true, false, WalkEnd::None, ItemClosing::Named, true, AfterLostReply::ClosingStep},
        {true, false, WalkEnd::ClosingStepOnly, ItemClosing::Named, true, AfterLostReply::ClosingStep},
        {true, false, WalkEnd::None, ItemClosing::Closing, true, AfterLostReply::EndItem},
        {true, false, WalkEnd::ClosingStep, ItemClosing::Closing, true, AfterLostReply::EndItem},
        {true, false, WalkEnd::None, ItemClosing::ClosingAfterFault, false, AfterLostReply::EndItem},
        {true, false, WalkEnd::ClosingStepOnly, ItemClosing::ClosingAfterFault, false, AfterLostReply::EndItem},
        {false, false, WalkEnd::None, ItemClosing::Named, false, AfterLostReply::Pause},
        {false, false, WalkEnd::None, ItemClosing::Closing, false, AfterLostReply::Pause},
        {false, false, WalkEnd::ClosingStepOnly, ItemClosing::Named, true, AfterLostReply::PauseBeforeClosingStep},
        {true, true, WalkEnd::None, ItemClosing::Named, true, AfterLostReply::EndItemWithoutDevice},
        {true, false, WalkEnd::None, ItemClosing::None, true, AfterLostReply::EndItem},
        {false, false, WalkEnd::None, ItemClosing::None, false, AfterLostReply::Pause},
    };
    for (const CourseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.jumpToWrapup << c.inEndItem << static_cast<int>(c.walk)
                                        << static_cast<int>(c.closing));
        const LostReplyCourse course = LostReplyCourseFor(c.jumpToWrapup, c.inEndItem, false, c.walk, c.closing);
        EXPECT_EQ(course.itemFails, c.itemFails);
        EXPECT_EQ(course.next, c.next);
    }
}

}  // namespace stepevaluationtest
