#include "app/engine/run/StepEvaluation.h"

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

}  // namespace

bool StepEvaluation::InEndItem(StepRunner& runner) const {
    const RunItems& items = runner.Items();
    const int item = m_link.m_nItem;
    return item >= 0 && item < items.Count() && IsEndItemName(items.Name(item));
}

// A walk that ran out to the item's closing step ends the step as any other
// failed measurement does, with the walk's failed line. With "Jump To
// Wrapup" the stop-on-failure rule waits for the closing step: the course
// goes on at the end item from there anyway. Any other walk that ran out
// loses the step's reply, after the rule.
Evaluation StepEvaluation::AfterReply(StepRunner& runner, const StepRules& rules, bool callItem) {
    Evaluation result;
    const int step = m_link.m_nStep;
    for (;;) {
        if (callItem) {
            runner.CallItem();
            kitbase::HoldRefusal(m_link);
            runner.TakeFailureNote();
        }
        const bool walkRanOut = m_link.m_bWalkExpired != 0;
        const LostReplyCourse course =
            LostReplyCourseFor(rules.jumpToWrapup, InEndItem(runner), m_replyLost, WalkEndOf(m_link));
        if (walkRanOut && ToClosingStep(course)) {
            runner.ReplyLost(course, true);
            TakeLostReply(m_link, course);
            if (course.next == AfterLostReply::ClosingStep) {
                m_endItemAfter = m_link.m_nItem;
                return result;
            }
            if (rules.stopOnFailure && StopOnFailure(m_link, runner.Items(), rules.jumpToWrapup))
                result.stops = true;
            else
                m_pauseBeforeClose = true;
            return result;
        }
        if (rules.stopOnFailure && StopOnFailure(m_link, runner.Items(), rules.jumpToWrapup)) result.stops = true;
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
    const LostReplyCourse course = LostReplyCourseFor(rules.jumpToWrapup, InEndItem(runner), m_replyLost);
    if (!LoseReply(runner, course, false, result)) return result;
    return AfterReply(runner, rules);
}

bool StepEvaluation::LoseReply(StepRunner& runner, const LostReplyCourse& course, bool walkRanOut,
                               Evaluation& result) {
    runner.ReplyLost(course, walkRanOut);
    TakeLostReply(m_link, course);
    switch (course.next) {
        case AfterLostReply::EndItem:
            JumpToEndItem(m_link, runner.Items());
            m_replyLost = true;
            m_endItemAfter = -1;
            result.next = Evaluated::AtEndItem;
            return false;
        case AfterLostReply::EndItemWithoutDevice:
            m_replyLost = true;
            runner.GiveUpDevice();
            return true;
        case AfterLostReply::Pause:
        case AfterLostReply::ClosingStep:
        case AfterLostReply::PauseBeforeClosingStep:
            break;
    }
    result.next = Evaluated::SentAgain;
    return false;
}

StepOutcome StepEvaluation::EndStep(StepRunner& runner, const StepRules& rules) {
    // The item whose walk ran out has closed: the run goes on at the end item.
    if (m_endItemAfter >= 0 && m_link.m_bFinished && m_link.m_nItem == m_endItemAfter) {
        m_link.m_nStepAction = STEP_GOTO_TEST_END;
        m_endItemAfter = -1;
        m_replyLost = true;
    }
    const AfterStep after = FinishStep(m_link, runner.Items(), rules.jumpToWrapup);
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

}  // namespace stepend
