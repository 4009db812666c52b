// The EDR C/I item's evaluation: the call check, the supervision timeout,
// the generator's status byte, the readings of the sweeps with their
// spurious lists, the second-shot lists and readings, and the look at the
// link after a "NAN" reading, which re-activates the test mode and waits
// at most ten seconds for it.
#include <limits>

#include "items/edr/HighrateInterferer/HighrateInterferer.h"
#include "items/edr/HighrateInterferer/HighrateInterfererPlan.h"
#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "items/edr/HighrateInterferer/HighrateInterfererSteps.h"
#include "kitbase/ReplyNumber.h"
#include "platform/clock.h"

using namespace highrateinterferer;
using namespace highrateinterferer::steps;

namespace {

constexpr double kMsPerSlot = 0.625;
constexpr DWORD kPollDelayMs = 100;
constexpr double kNanWaitMs = 1000.0;
constexpr DWORD kTestModePollMs = 200;
constexpr DWORD kTestModeTimeoutMs = 10000;

// A stored tick count back as the tick count it was (0 for what none can be).
DWORD StoredTick(double value) {
    if (!(value >= 0.0 && value <= static_cast<double>(std::numeric_limits<DWORD>::max()))) return 0;
    return static_cast<DWORD>(value);
}

// A wait in whole milliseconds; none for what is no wait.
DWORD WaitMs(double ms) {
    if (!(ms > 0.0)) return 0;
    return ms >= static_cast<double>(std::numeric_limits<DWORD>::max()) ? std::numeric_limits<DWORD>::max()
                                                                        : static_cast<DWORD>(ms);
}

}  // namespace

void myTestItem::GeneratorStatus() {
    SubModuleLink& link = *m_pLink;
    const int count = link.m_nAux1ReplyCount;
    const char* reply =
        count >= 1 && count <= link.m_saAux1Replies.GetSize() ? link.m_saAux1Replies[count - 1].c_str() : nullptr;
    // A status byte that is not one number is no better than one that is not 0.
    const std::optional<double> status = kitbase::ReplyNumber(reply);
    if (!status || *status != 0.0) Refuse(IDS_GENERATOR_ERROR);
}

void myTestItem::SweepReading(Param& p, Meas& m, int n) {
    SubModuleLink& link = *m_pLink;
    const int i = EntryCount(p.nChannelCounter, kLastInterferer);
    SplitLastReply();
    // A missing part, or one that is not one number, is as good as "NAN".
    const std::optional<double> ber = kitbase::ReplyNumber(ReplyPart(0));
    const auto addSpurious = [&] {
        const int count = EntryCount(p.adwSpuriousCounter[n], kSweepEntries);
        if (count < kSweepEntries) m.adwSpurious[n][count] = static_cast<uint32_t>(i);
        ++p.adwSpuriousCounter[n];
    };
    if (ber) {
        m.adBer[n][i] = *ber;
        m.aSweep[n].abExecuted[i] = 1;
        m.aSweep[n].abPassed[i] = *ber <= p.dBerLimit ? 1 : 0;
        if (!m.aSweep[n].abPassed[i]) addSpurious();
        return;
    }
    m.aSweep[n].abExecuted[i] = 0xFF;
    addSpurious();
    p.nFlagChannel = n + 1;
    link.m_dwStepDelay = WaitMs(m.dSupervisionTimeout + kNanWaitMs);
    link.m_nStep = kBeforeLinkCheck;
}

void myTestItem::EvaluateSweep(Param& p, Meas& m, int n, int phase) {
    switch (static_cast<Phase>(phase)) {
    case Phase::Poll: PollUntilReady(kPollDelayMs); break;
    case Phase::Fetch: SweepReading(p, m, n); break;
    case Phase::Next: {
        if (p.nChannelCounter < kLastInterferer) {
            ++p.nChannelCounter;
            m_pLink->m_nStep = kSweepBase[n];
        }
        if (m.aSweep[n].abExecuted[kLastInterferer] == 0) break;
        const ShotList list =
            BuildShotList(m.adwSpurious[n], EntryCount(p.adwSpuriousCounter[n], kSweepEntries), p.adwRxFrequency[n]);
        p.anShotCount[n] = list.count;
        for (int k = 0; k < kShotEntries && k < list.count; ++k) p.adwShotList[n][k] = list.entries[k];
        if (list.wrong) m.abWrongSpurious[n] = 1;
        if (list.Due()) p.abShot2[n] = 1;
        break;
    }
    default: break;
    }
}

void myTestItem::ShotReading(const Param& p, Meas& m, int n) {
    const int k = EntryCount(p.nChannelCounter2, kShotEntries - 1);
    SplitLastReply();
    const std::optional<double> ber = kitbase::ReplyNumber(ReplyPart(0));
    if (!ber) {
        // No look at the link here: the entry alone is invalid.
        m.aShot[n].abExecuted[k] = 0xFF;
        return;
    }
    m.adBerShot[n][k] = *ber;
    m.aShot[n].abExecuted[k] = 1;
    m.aShot[n].abPassed[k] = *ber <= p.dBerLimit ? 1 : 0;
}

void myTestItem::EvaluateShot(Param& p, Meas& m, int n, int phase) {
    if (!p.abShot2[n]) return;
    switch (static_cast<Phase>(phase)) {
    case Phase::Poll: PollUntilReady(kPollDelayMs); break;
    case Phase::Fetch: ShotReading(p, m, n); break;
    case Phase::Next:
        if (p.nChannelCounter2 < EntryCount(p.anShotCount[n], kShotEntries) - 1) {
            ++p.nChannelCounter2;
            m_pLink->m_nStep = ShotBase(n) - 1;
        } else {
            m.abShotDone[n] = 1;
            p.nChannelCounter2 = 0;
        }
        break;
    default: break;
    }
}

// The sweep goes on after the fetch of the channel whose reading was "NAN",
// so that the next interferer channel follows; without a channel to resume
// the steps run on and end the item.
void myTestItem::Resume(const Param& p) {
    if (p.nFlagChannel >= 1 && p.nFlagChannel <= kMeasured) m_pLink->m_nStep = FetchStep(p.nFlagChannel - 1);
}

void myTestItem::AwaitTestMode(Param& p) {
    SubModuleLink& link = *m_pLink;
    if (LastReplyIs("CONN") || LastReplyIs("TEST")) {
        Resume(p);
        return;
    }
    // Unsigned: the tick count may wrap between the re-activation and now.
    const DWORD waited = platform::GetTickCount() - StoredTick(p.dCallStartTime);
    if (waited > kTestModeTimeoutMs) {
        Refuse(IDS_CONNECTION_LOST);
        return;
    }
    link.m_nStepAction = STEP_REPEAT;
    link.m_dwStepDelay = kTestModePollMs;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;

    if (const int n = SweepChannel(step); n >= 0) {
        EvaluateSweep(p, m, n, static_cast<int>(SweepPhase(step, n)));
        return true;
    }
    if (const int n = ShotChannel(step); n >= 0) {
        EvaluateShot(p, m, n, static_cast<int>(ShotPhase(step)));
        return true;
    }
    switch (step) {
    case kConnection:
        for (uint8_t& flag : m.abShotDone) flag = 0;
        for (uint8_t& flag : m.abWrongSpurious) flag = 0;
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        break;
    case kPacketSetup:
        // A reply without a number gives no wait to keep.
        m.dSupervisionTimeout = kitbase::ReplyNumber(LastReply()).value_or(0.0) * kMsPerSlot;
        break;
    case kGeneratorOn: GeneratorStatus(); break;
    case kLinkCheck:
        if (LastReplyIs("CONN")) Resume(p);
        break;
    case kAwaitTestMode: AwaitTestMode(p); break;
    default: break;
    }
    return true;
}
