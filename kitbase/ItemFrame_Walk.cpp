// The walks of the items (a status poll, a power step until the DUT's limit,
// an inquiry until it is over): each goes round again until a reply says it
// is done, but never longer than the tester port's time-out, counted on the
// run's clock from its first round, nor past a bound of the item's own (a
// table of readings that is full). A tester that answers "BSY" for ever, or
// a DUT that never reports its limit, would otherwise hold the run: every
// query is answered, so the host's reply time-out never fires. A walk that
// runs out leaves what it waited for in the link, so the operator is told
// that, and not that the device was silent.
#include "kitbase/ItemFrame.h"
#include "kitbase/StringIds.h"
#include "platform/clock.h"
#include "platform/module.h"
#include "platform/strtable.h"

namespace kitbase {

bool ItemFrameBase::WalkOn(UINT awaitedId) { return WalkRound(m_hInstance, awaitedId); }

bool ItemFrameBase::WalkRound(HINSTANCE module, UINT awaitedId) {
    SubModuleLink& link = *m_pLink;
    const DWORD now = platform::GetTickCount();
    if (!link.m_bWalking) {
        link.m_bWalking = 1;
        link.m_dwWalkStart = now;
    } else if (link.m_dwTesterTimeout > 0 && now - link.m_dwWalkStart > link.m_dwTesterTimeout) {
        link.m_bWalking = 0;
        link.m_strWalkAwaited = platform::LoadString(module, awaitedId);
        link.m_strWalkSpent.Empty();
        RunOut(WALK_EXPIRED_TO_CLOSE);
        return false;
    }
    return true;
}

void ItemFrameBase::WalkDone() { m_pLink->m_bWalking = 0; }

void ItemFrameBase::WalkRanOut(const CString& awaited, const CString& spent) {
    SubModuleLink& link = *m_pLink;
    link.m_bWalking = 0;
    link.m_strWalkAwaited = awaited;
    link.m_strWalkSpent = spent;
    RunOut(WALK_SPENT_TO_CLOSE);
}

// The closing step comes from where the item named it, and from nowhere
// else: an item that has named none set no next step, and the walk's step
// is the one whose reply is lost.
void ItemFrameBase::RunOut(BYTE expiryToClose) {
    SubModuleLink& link = *m_pLink;
    if (link.m_nClosingStep > 0)
        CloseAfterWalk(link.m_nClosingStep, expiryToClose);
    else
        link.m_bWalkExpired = WALK_EXPIRED;
}

// The forms that give the closing step with the walk are the release
// before's, which plug-ins built against it still call. The step an item has
// named goes first, as above; the one given is taken only by an item that
// has named none, as that release took it.
bool ItemFrameBase::WalkOn(UINT awaitedId, int closingStep) {
    if (WalkOn(awaitedId)) return true;
    CloseUnnamedAfterWalk(closingStep, WALK_EXPIRED_TO_CLOSE);
    return false;
}

void ItemFrameBase::WalkRanOut(const CString& awaited, const CString& spent, int closingStep) {
    WalkRanOut(awaited, spent);
    CloseUnnamedAfterWalk(closingStep, WALK_SPENT_TO_CLOSE);
}

ItemFrameBase::PollOutcome ItemFrameBase::PollUntilReady(DWORD delayMs, int closingStep) {
    const PollOutcome outcome = PollUntilReady(delayMs);
    if (outcome == PollOutcome::TimedOut) CloseUnnamedAfterWalk(closingStep, WALK_EXPIRED_TO_CLOSE);
    return outcome;
}

void ItemFrameBase::CloseUnnamedAfterWalk(int closingStep, BYTE expiry) {
    if (m_pLink->m_nClosingStep <= 0) CloseAfterWalk(closingStep, expiry);
}

// The host adds one to the step of an unfinished item that goes on.
void ItemFrameBase::CloseAfterWalk(int closingStep, BYTE expiry) {
    SubModuleLink& link = *m_pLink;
    link.m_nStep = closingStep - 1;
    link.m_nStepAction = STEP_CONTINUE;
    link.m_bFinished = 0;
    link.m_bWalkExpired = expiry;
}

void ItemFrameBase::CloseAfterWalk(int closingStep) { CloseAfterWalk(closingStep, WALK_EXPIRED_TO_CLOSE); }

ItemFrameBase::PollOutcome ItemFrameBase::PollUntilReady(DWORD delayMs) {
    if (LastReplyBeginsWithWord("RDY")) {
        WalkDone();
        return PollOutcome::Ready;
    }
    if (!WalkRound(TV_THIS_MODULE(), IDS_WALK_READY)) return PollOutcome::TimedOut;
    m_pLink->m_nStepAction = STEP_REPEAT;
    m_pLink->m_dwStepDelay = delayMs;
    return PollOutcome::Again;
}

}  // namespace kitbase
