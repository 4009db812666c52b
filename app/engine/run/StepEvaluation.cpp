#include "app/engine/run/StepEvaluation.h"

#include "app/engine/exchange/ChannelLists.h"
#include "kitbase/Refusal.h"
#include "kitbase/SubModuleLink.h"

namespace stepend {

namespace {

// What the item made of its walk that ran out, by the item's own word on
// what bounded it.
WalkEnd WalkEndOf(const SubModuleLink& link) {
    switch (link.m_bWalkExpired) {
        case WALK_EXPIRED_TO_CLOSE: return WalkEnd::ClosingStep;
        case WALK_SPENT_TO_CLOSE: return WalkEnd::ClosingStepOnly;
        default: return WalkEnd::None;
    }
}

bool ToClosingStep(const LostReplyCourse& course) {
    return course.next == AfterLostReply::ClosingStep || course.next == AfterLostReply::PauseBeforeClosingStep;
}

bool InClosing(ItemClosing closing) {
    return closing == ItemClosing::Closing || closing == ItemClosing::ClosingAfterFault;
}

}  // namespace

void StepEvaluation::StepPrepared(StepRunner& runner) { m_putBack.StepPrepared(m_link, InEndItem(runner)); }

void StepEvaluation::CallItem(StepRunner& runner) {
    const kitbase::ClosingAfterFaultHold hold(m_link, runner.Blocks());
    runner.CallItem();
}

bool StepEvaluation::InEndItem(StepRunner& runner) const {
    const RunItems& items = runner.Items();
    const int item = m_link.m_nItem;
    return item >= 0 && item < items.Count() && IsEndItemName(items.Name(item));
}

ItemClosing StepEvaluation::ClosingOf(StepRunner& runner) const {
    if (InEndItem(runner)) return ItemClosing::None;
    if (m_link.m_bClosingAfterFault) return ItemClosing::ClosingAfterFault;
    if (m_link.m_nClosingStep <= 0) return ItemClosing::None;
    return m_closingItem == m_link.m_nItem ? ItemClosing::Closing : ItemClosing::Named;
}

void StepEvaluation::NoteClosingReached() {
    if (m_link.m_nClosingStep > 0 && m_link.m_nStep == m_link.m_nClosingStep) m_closingItem = m_link.m_nItem;
}

// The host adds one to the step of an unfinished item that goes on. An item
// whose walk ran out to a closing step it did not name otherwise has set
// the step itself.
void StepEvaluation::GoOnAtClosingStep(bool afterLoss) {
    if (m_link.m_nClosingStep > 0) m_link.m_nStep = m_link.m_nClosingStep - 1;
    m_link.m_nStepAction = STEP_CONTINUE;
    m_link.m_bFinished = 0;
    m_link.m_bClosingAfterFault = 1;
    m_endItemAfter = m_link.m_nItem;
    m_closingAfterLoss = afterLoss;
}

void StepEvaluation::ItemLeft() {
    m_closingItem = -1;
    m_endItemAfter = -1;
    if (m_stopAfter >= 0) m_stopAfter = kClosedForStop;
}

// A walk that ran out to the item's closing step ends the step as any other
// failed measurement does, with the walk's failed line. With "Jump To
// Wrapup" the stop-on-failure rule waits for the closing step: the course
// goes on at the end item from there anyway; so does a refusal in an item
// that has named its closing step, and the stop at its first failed result.
// Any other walk that ran out loses the step's reply, after the rule.
Evaluation StepEvaluation::AfterReply(StepRunner& runner, const StepRules& rules, SendRefusal refusal) {
    Evaluation result;
    bool callItem = refusal == SendRefusal::None;
    const int step = m_link.m_nStep;
    NoteClosingReached();
    for (;;) {
        if (callItem) {
            CallItem(runner);
            kitbase::HoldRefusal(m_link);
            runner.TakeFailureNote();
        }
        const bool walkRanOut = m_link.m_bWalkExpired != 0;
        const ItemClosing closing = ClosingOf(runner);
        const LostReplyCourse course =
            LostReplyCourseFor(rules.jumpToWrapup, InEndItem(runner), m_replyLost, WalkEndOf(m_link), closing);
        if (walkRanOut && ToClosingStep(course)) {
            runner.ReplyLost(course, true);
            TakeLostReply(m_link, course);
            if (course.next == AfterLostReply::ClosingStep) {
                GoOnAtClosingStep(true);
                return result;
            }
            if (rules.stopOnFailure && StopOnFailure(m_link, runner.Items(), rules.jumpToWrapup)) {
                result.stops = true;
            } else {
                // Resuming goes on at the closing step, after the walk's fault.
                m_pauseBeforeClose = true;
                m_link.m_bClosingAfterFault = 1;
            }
            return result;
        }
        const bool toClose = rules.jumpToWrapup && closing == ItemClosing::Named;
        if (toClose && m_link.m_bRefused) {
            GoOnAtClosingStep(false);
            return result;
        }
        // A closing goes on at the end item once it has ended anyway.
        if (rules.stopOnFailure && !InClosing(closing) && StopOnFailure(m_link, runner.Items(), rules.jumpToWrapup))
            result.stops = true;
        // With "Jump To Wrapup" the rule has ended the item at the run's
        // first failed result (a walk that ran out has gone to the closing
        // step above).
        if (toClose && rules.stopOnFailure && m_link.m_nFailedCount > 0) {
            GoOnAtClosingStep(false);
            return result;
        }
        if (!walkRanOut) return result;
        // The walk's step is the one whose reply is lost, wherever the item
        // meant to go on.
        m_link.m_nStep = step;
        if (!LoseReply(runner, course, true, result)) return result;
        callItem = true;
    }
}

Evaluation StepEvaluation::AfterLostReply(StepRunner& runner, const StepRules& rules) {
    Evaluation result;
    NoteClosingReached();
    const LostReplyCourse course =
        LostReplyCourseFor(rules.jumpToWrapup, InEndItem(runner), m_replyLost, WalkEnd::None, ClosingOf(runner));
    if (!LoseReply(runner, course, false, result)) return result;
    return AfterReply(runner, rules);
}

bool StepEvaluation::LoseReply(StepRunner& runner, const LostReplyCourse& course, bool walkRanOut, Evaluation& result) {
    runner.ReplyLost(course, walkRanOut);
    TakeLostReply(m_link, course);
    switch (course.next) {
        case AfterLostReply::EndItem:
            m_putBack.ItemLeft(ItemLeaving::Cut);
            ItemLeft();
            JumpToEndItem(m_link, runner.Items());
            m_replyLost = true;
            result.next = Evaluated::AtEndItem;
            return false;
        case AfterLostReply::EndItemWithoutDevice:
            m_replyLost = true;
            runner.GiveUpDevice();
            return true;
        case AfterLostReply::ClosingStep:
            // The step is not judged; it ends as any other does, and the
            // item goes on at its closing step.
            GoOnAtClosingStep(true);
            return false;
        case AfterLostReply::Pause:
        case AfterLostReply::PauseBeforeClosingStep:
            break;
    }
    result.next = Evaluated::SentAgain;
    return false;
}

StepOutcome StepEvaluation::EndStep(StepRunner& runner, const StepRules& rules) {
    bool stops = false;
    const int item = m_link.m_nItem;
    const bool finished = m_link.m_bFinished != 0;
    if (finished) {
        m_putBack.ItemLeft(ItemLeaving::Ended, m_link.m_bRefused != 0);
        // The item that closed after something ended it early has ended:
        // the run goes on at the end item.
        if (m_link.m_nItem == m_endItemAfter) {
            m_link.m_nStepAction = STEP_GOTO_TEST_END;
            if (m_closingAfterLoss) m_replyLost = true;
        }
        // The item that closed before a stop: the run ends.
        stops = m_link.m_nItem == m_stopAfter;
        ItemLeft();
    }
    const AfterStep after = FinishStep(m_link, runner.Items(), rules.jumpToWrapup);
    // An item that jumps away unfinished (on to the end item) is left there.
    if (!finished && m_link.m_nItem != item) m_putBack.ItemLeft(ItemLeaving::Cut);
    if (stops) return StepOutcome::Stop;
    if (m_pauseBeforeClose) {
        m_pauseBeforeClose = false;
        if (after != AfterStep::Stop) return StepOutcome::PauseBeforeClose;
    }
    switch (after) {
        case AfterStep::Stop: return StepOutcome::Stop;
        case AfterStep::Pause: return StepOutcome::Pause;
        case AfterStep::GoesOn: break;
    }
    return StepOutcome::GoesOn;
}

bool StepEvaluation::CloseBeforeStop(StepRunner& runner) {
    if (m_stopAfter != kNoStop) return false;
    const int item = m_link.m_nItem;
    if (item < 0 || item >= runner.Items().Count()) return false;
    const ItemClosing closing = ClosingOf(runner);
    if (closing == ItemClosing::None) return false;
    if (closing == ItemClosing::Named) m_link.m_nStep = m_link.m_nClosingStep;
    // The step under way is given up, as a stop gives it up: its commands
    // are not sent again ahead of the closing step's.
    EmptyChannelCommands(m_link);
    m_link.m_strAux1Device.Empty();
    m_link.m_strAux2Device.Empty();
    m_link.m_bLeRequestPending = 0;
    m_link.m_bWalking = 0;
    m_link.m_bClosingAfterFault = 1;
    m_stopAfter = item;
    return true;
}

}  // namespace stepend
