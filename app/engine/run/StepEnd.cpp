#include "app/engine/run/StepEnd.h"

#include <algorithm>

#include "app/engine/exchange/ChannelLists.h"
#include "kitbase/Refusal.h"
#include "kitbase/SubModuleLink.h"

namespace stepend {

namespace {

constexpr char kTestEnd[] = "Test End";
constexpr char kExtendedTestEnd[] = "Extended Test End";

// The device names go with the commands that named them.
void EmptyAuxDeviceNames(SubModuleLink& link) {
    link.m_strAux1Device.Empty();
    link.m_strAux2Device.Empty();
}

// The LE result list is not among them: it lives for the whole run.
void EmptyReplies(SubModuleLink& link) {
    EmptyChannelReplies(link);
    EmptyAuxDeviceNames(link);
}

int Refreshed(SubModuleLink& link, const RunItems& items) { return link.m_nItemCount = items.Count(); }

// The closing step an item named is its own: it goes with the item.
void ForgetClosingStep(SubModuleLink& link) {
    link.m_nClosingStep = 0;
    link.m_bClosingAfterFault = 0;
}

}  // namespace

bool IsEndItemName(const CString& name) { return name == kTestEnd || name == kExtendedTestEnd; }

int FindItemForward(SubModuleLink& link, const RunItems& items, const CString& name, int start) {
    const int count = Refreshed(link, items);
    for (int i = std::max(start, 0); i < count; ++i)
        if (items.Name(i) == name) return i;
    return count;
}

int FindEndItem(SubModuleLink& link, const RunItems& items, int start) {
    const int count = Refreshed(link, items);
    for (int i = std::max(start, 0); i < count; ++i) {
        const CString name = items.Name(i);
        if (name == kTestEnd) return 1;
        if (name == kExtendedTestEnd) return 2;
    }
    return 0;
}

int FindItemBackward(SubModuleLink& link, RunItems& items, const CString& name, int start) {
    const int count = Refreshed(link, items);
    int target = 0;
    for (int i = std::min(start, count - 1); i >= 1; --i) {
        if (items.Name(i) == name) {
            target = i;
            break;
        }
    }
    for (int i = target; i < start && i < count; ++i) items.ClearResults(i);
    return target;
}

void BeginItemStep(SubModuleLink& link, bool jumpToWrapup) {
    kitbase::BeginStepWithoutRefusal(link);
    link.m_bRefusalEndsRun = jumpToWrapup ? 0 : 1;
    if (link.m_nStep == 0) ForgetClosingStep(link);
}

void JumpToEndItem(SubModuleLink& link, const RunItems& items) {
    const int from = link.m_nItem;
    const int kind = FindEndItem(link, items, from);
    link.m_nItem = FindItemForward(link, items, kind == 2 ? kExtendedTestEnd : kTestEnd, from);
    if (link.m_nItem != from) {
        link.m_nStep = 0;
        EmptyReplies(link);
        ForgetClosingStep(link);
    }
}

// The failed count covers the whole run, so once a result has failed this
// applies after every later evaluation.
bool StopOnFailure(SubModuleLink& link, const RunItems& items, bool jumpToWrapup) {
    if (link.m_nFailedCount <= 0) return false;
    if (!jumpToWrapup) return true;
    if (link.m_nItem >= 0 && link.m_nItem < items.Count() && !IsEndItemName(items.Name(link.m_nItem))) {
        link.m_nStepAction = STEP_GOTO_TEST_END;
        link.m_bFinished = 1;
    }
    return false;
}

AfterStep FinishStep(SubModuleLink& link, RunItems& items, bool jumpToWrapup) {
    const int action = link.m_nStepAction;
    if (link.m_bFinished) {
        EmptyChannelCommands(link);
        EmptyReplies(link);
        link.m_bLeRequestPending = 0;
        link.m_bFinished = 0;
        link.m_nStep = 0;
        // A walk the item left unfinished (a jump) is over.
        link.m_bWalking = 0;
        ForgetClosingStep(link);
        if (action == STEP_JUMP_BACK) {
            link.m_nItem = FindItemBackward(link, items, link.m_strJumpTarget, link.m_nItem);
            link.m_nFailedCount = 0;
            link.m_nPassedCount = 0;
        } else if (action == STEP_JUMP_FORWARD) {
            link.m_nItem = FindItemForward(link, items, link.m_strJumpTarget, link.m_nItem);
        } else {
            link.m_nItem += 1;
        }
    } else {
        // The replies of all steps of an item accumulate until it is done.
        if (action == STEP_CONTINUE) link.m_nStep += 1;
        EmptyChannelCommands(link);
        EmptyAuxDeviceNames(link);
        link.m_bLeRequestPending = 0;
    }

    if (action == STEP_GOTO_TEST_END) {
        if (!jumpToWrapup) return AfterStep::Stop;
        JumpToEndItem(link, items);
    } else if (action == STEP_PAUSE) {
        return AfterStep::Pause;
    }
    return AfterStep::GoesOn;
}

}  // namespace stepend
