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

void myTestItem::SweepReading(Param& p, Meas& m, int n) {
    SubModuleLink& link = *m_pLink;
    const int i = EntryCount(p.nChannelCounter, kLastInterferer);
    SplitLastReply();
    const kitbase::ReplyValue ber = ReadReplyPart(0);
    if (ber.IsUnusable()) return;
    const auto addSpurious = [&] {
        const int count = EntryCount(p.adwSpuriousCounter[n], kSweepEntries);
        if (count < kSweepEntries) m.adwSpurious[n][count] = static_cast<uint32_t>(i);
        ++p.adwSpuriousCounter[n];
    };
    if (ber.IsNumber()) {
        m.adBer[n][i] = ber.number;
        m.aSweep[n].abExecuted[i] = 1;
        m.aSweep[n].abPassed[i] = ber.number <= p.dBerLimit ? 1 : 0;
        if (!m.aSweep[n].abPassed[i]) addSpurious();
        return;
    }
    m.aSweep[n].abExecuted[i] = 0xFF;
    addSpurious();
    p.nFlagChannel = n + 1;
    link.m_dwStepDelay = WaitMs(m.dSupervisionTimeout + kNanWaitMs);
    link.m_nStep = kBeforeLinkCheck;
}

// A failing interferer channel whose second shot measures it again rests
// its verdict on that shot; every other one stays failed, as its line
// shows, and so do the verdict lines "More then 5 spurious frequencies
// detected !" and "Spurious distance < 2 MHz" (after the last channel also
// the one on the three channels' count together).
void myTestItem::CountSweepFailures(const Param& p, const Meas& m, int n) {
    const bool shot = p.abShot2[n] != 0;
    const int count = EntryCount(p.adwSpuriousCounter[n], kSweepEntries);
    for (int j = 0; j < count; ++j) {
        const uint32_t interferer = m.adwSpurious[n][j];
        if (interferer >= kSweepEntries) continue;
        const bool failed = m.aSweep[n].abExecuted[interferer] == 1 && m.aSweep[n].abPassed[interferer] == 0;
        const int64_t distance = static_cast<int64_t>(interferer) - p.adwRxFrequency[n];
        const bool measuredAgain = shot && (distance >= 2 || distance <= -2);
        if (failed && !measuredAgain) CountVerdict(false);
    }
    if (p.anShotCount[n] > kShotEntries) CountVerdict(false);
    if (m.abWrongSpurious[n]) CountVerdict(false);
    if (n == kMeasured - 1) {
        const int64_t total = static_cast<int64_t>(p.anShotCount[0]) + p.anShotCount[1] + p.anShotCount[2];
        if (total > kShotEntries) CountVerdict(false);
    }
}

void myTestItem::EvaluateSweep(Param& p, Meas& m, int n, int phase) {
    switch (static_cast<Phase>(phase)) {
    // A measurement that never gets ready: the generator is switched off as the item ends.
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
        CountSweepFailures(p, m, n);
        break;
    }
    default: break;
    }
}

// A second shot's reading is the verdict of its interferer channel: a
// failing one counts as failed, a "NAN" one as invalid.
void myTestItem::ShotReading(const Param& p, Meas& m, int n) {
    const int k = EntryCount(p.nChannelCounter2, kShotEntries - 1);
    SplitLastReply();
    const kitbase::ReplyValue ber = ReadReplyPart(0);
    if (ber.IsUnusable()) return;
    if (ber.IsNan()) {
        // No look at the link here: the entry alone is invalid.
        CountInvalid(m.aShot[n].abExecuted[k]);
        return;
    }
    m.adBerShot[n][k] = ber.number;
    m.aShot[n].abExecuted[k] = 1;
    m.aShot[n].abPassed[k] = ber.number <= p.dBerLimit ? 1 : 0;
    if (!m.aShot[n].abPassed[k]) CountVerdict(false);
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
    if (LastReplyIsWholeWord("CONN") || LastReplyIsWholeWord("TEST")) {
        Resume(p);
        return;
    }
    // Unsigned: the tick count may wrap between the re-activation and now.
    const DWORD waited = platform::GetTickCount() - StoredTick(p.dCallStartTime);
    if (waited > kTestModeTimeoutMs) {
        m_bLinkLost = true;
        link.m_nStep = kEnd - 1;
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
        if (const std::optional<double> slots = RequireNumber(LastReply())) m.dSupervisionTimeout = *slots * kMsPerSlot;
        break;
    case kGeneratorOn: CheckGeneratorStatus(IDS_GENERATOR_ERROR); break;
    case kLinkCheck:
        if (LastReplyIsWholeWord("CONN")) Resume(p);
        break;
    case kAwaitTestMode: AwaitTestMode(p); break;
    // With the generator off, the item ends as a refusal.
    case kEnd:
        if (m_bLinkLost) Refuse(IDS_CONNECTION_LOST);
        break;
    default: break;
    }
    return true;
}
