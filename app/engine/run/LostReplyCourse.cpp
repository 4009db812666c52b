/*
 * Decides from three flags alone, then applies the decision to the link; the caller carries the
 * course between the two.
 */
#include "app/engine/run/LostReplyCourse.h"

#include "app/engine/run/ChannelLists.h"
#include "kitbase/SubModuleLink.h"

LostReplyCourse LostReplyCourseFor(bool jumpToWrapup, bool inEndItem, bool lostBefore) {
    if (!jumpToWrapup) return {false, AfterLostReply::Pause};
    if (!inEndItem) return {true, AfterLostReply::EndItem};
    // With lostBefore true the failed count stays as it is: one cause, one failed result.
    return {!lostBefore, AfterLostReply::EndItemWithoutDevice};
}

void TakeLostReply(SubModuleLink& link, const LostReplyCourse& course) {
    if (course.itemFails) ++link.m_nFailedCount;
    EmptyChannelCommands(link);
    link.m_bLeRequestPending = 0;
    link.m_bWalking = 0;
    link.m_bWalkExpired = 0;
    link.m_strWalkAwaited.Empty();
    link.m_strWalkSpent.Empty();
    if (course.next == AfterLostReply::Pause) return;
    EmptyChannelReplies(link);
    link.m_strAux1Device.Empty();
    link.m_strAux2Device.Empty();
    // EndItemWithoutDevice skips this, so the end item keeps its current step.
    if (course.next == AfterLostReply::EndItem) {
        link.m_bFinished = 0;
        link.m_nStep = 0;
    }
}
