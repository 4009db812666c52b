// The status poll loop every item uses while the tester measures: asked
// again until it reports ready, but never longer than the tester port's
// time-out, counted on the run's clock from the loop's first poll. A tester
// that answers "BSY" for ever would otherwise hold the run: every poll is
// answered, so the host's reply time-out never fires.
#include <cstring>

#include "kitbase/ItemFrame.h"
#include "platform/clock.h"

namespace kitbase {

ItemFrameBase::PollOutcome ItemFrameBase::PollUntilReady(DWORD delayMs) {
    SubModuleLink& link = *m_pLink;
    const char* reply = LastReply();
    if (reply && std::strncmp(reply, "RDY", 3) == 0) {
        link.m_bStatusPolling = 0;
        return PollOutcome::Ready;
    }
    const DWORD now = platform::GetTickCount();
    if (!link.m_bStatusPolling) {
        link.m_bStatusPolling = 1;
        link.m_dwStatusPollStart = now;
    } else if (link.m_dwTesterTimeout > 0 && now - link.m_dwStatusPollStart > link.m_dwTesterTimeout) {
        link.m_bStatusPolling = 0;
        link.m_bStatusPollExpired = 1;
        return PollOutcome::TimedOut;
    }
    link.m_nStepAction = STEP_REPEAT;
    link.m_dwStepDelay = delayMs;
    return PollOutcome::Again;
}

}  // namespace kitbase
