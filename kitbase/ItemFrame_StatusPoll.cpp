// The walks of the items (a status poll, a power step until the DUT's limit,
// an inquiry until it is over): each goes round again until a reply says it
// is done, but never longer than the tester port's time-out, counted on the
// run's clock from its first round. A tester that answers "BSY" for ever, or
// a DUT that never reports its limit, would otherwise hold the run: every
// query is answered, so the host's reply time-out never fires.
#include <cstring>

#include "kitbase/ItemFrame.h"
#include "platform/clock.h"

namespace kitbase {

bool ItemFrameBase::WalkOn() {
    SubModuleLink& link = *m_pLink;
    const DWORD now = platform::GetTickCount();
    if (!link.m_bStatusPolling) {
        link.m_bStatusPolling = 1;
        link.m_dwStatusPollStart = now;
    } else if (link.m_dwTesterTimeout > 0 && now - link.m_dwStatusPollStart > link.m_dwTesterTimeout) {
        link.m_bStatusPolling = 0;
        link.m_bStatusPollExpired = 1;
        return false;
    }
    return true;
}

void ItemFrameBase::WalkDone() { m_pLink->m_bStatusPolling = 0; }

ItemFrameBase::PollOutcome ItemFrameBase::PollUntilReady(DWORD delayMs) {
    const char* reply = LastReply();
    if (reply && std::strncmp(reply, "RDY", 3) == 0) {
        WalkDone();
        return PollOutcome::Ready;
    }
    if (!WalkOn()) return PollOutcome::TimedOut;
    m_pLink->m_nStepAction = STEP_REPEAT;
    m_pLink->m_dwStepDelay = delayMs;
    return PollOutcome::Again;
}

}  // namespace kitbase
