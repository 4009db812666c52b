/*
 * Chooses what follows a lost reply and applies it to the link. LostReplyCourseFor only computes,
 * testing the special cases before the general ones; TakeLostReply then changes the link by the
 * course it is given.
 */
#include "app/engine/exchange/LostReplyCourse.h"

#include "app/engine/exchange/ChannelLists.h"
#include "kitbase/SubModuleLink.h"

LostReplyCourse LostReplyCourseFor(bool jumpToWrapup, bool inEndItem, bool lostBefore, WalkEnd walk,
                                   ItemClosing closing) {
    if (jumpToWrapup && !inEndItem) {
        switch (closing) {
            case ItemClosing::Named: return {true, AfterLostReply::ClosingStep};
            case ItemClosing::Closing: return {true, AfterLostReply::EndItem};
            case ItemClosing::ClosingAfterFault: return {false, AfterLostReply::EndItem};
            case ItemClosing::None: break;
        }
    }
    // Without the jump, a walk ending in WalkEnd::ClosingStep falls through to the plain pause
    // below, uncounted.
    if (walk != WalkEnd::None && !inEndItem) {
        if (jumpToWrapup) return {true, AfterLostReply::ClosingStep};
        if (walk == WalkEnd::ClosingStepOnly) return {true, AfterLostReply::PauseBeforeClosingStep};
    }
    if (!jumpToWrapup) return {false, AfterLostReply::Pause};
    if (!inEndItem) return {true, AfterLostReply::EndItem};
    // A first loss inside the end item counts one failure; with lostBefore set it adds none.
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
    switch (course.next) {
        // Replies and device names stay for the step that follows.
        case AfterLostReply::Pause:
        case AfterLostReply::ClosingStep:
        case AfterLostReply::PauseBeforeClosingStep: return;
        case AfterLostReply::EndItem:
        case AfterLostReply::EndItemWithoutDevice: break;
    }
    EmptyChannelReplies(link);
    link.m_strAux1Device.Empty();
    link.m_strAux2Device.Empty();
    // EndItemWithoutDevice keeps its step and finished flag, because the end item carries on from
    // where it stands.
    if (course.next == AfterLostReply::EndItem) {
        link.m_bFinished = 0;
        link.m_nStep = 0;
    }
}
