// The blocking test item's evaluation: the call check, the generator's
// model, the supervision timeout, the readings of the three runs, the
// connection checks that survive an invalid reading or a lost link, the
// wait for the re-activated test mode, and the verdict.
#include <iterator>
#include <limits>

#include "items/br/JammerResilience/JammerResilience.h"
#include "items/br/JammerResilience/JammerResilienceResources.h"
#include "items/br/JammerResilience/JammerResilienceRules.h"
#include "items/br/JammerResilience/JammerResilienceSteps.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/runhost.h"

using namespace jammerresilience;
using namespace jammerresilience::steps;

namespace {

// Generators that reach no further than 6 GHz, by the model field of their
// identification.
constexpr const char* kSixGigahertzModels[] = {"Rostel80", "Quoren60", "Pellan40", "Morvik", "TavrinQ7"};
constexpr uint32_t kSixGigahertz = 6000;
constexpr double kMsPerSlot = 0.625;
constexpr DWORD kPollDelayMs = 100;
constexpr DWORD kReconnectPollMs = 200;
constexpr DWORD kReconnectTimeoutMs = 10000;

// A stored tick count back as the tick count it was (0 for what none can be).
DWORD StoredTick(double value) {
    if (!(value >= 0.0 && value <= static_cast<double>(std::numeric_limits<DWORD>::max()))) return 0;
    return static_cast<DWORD>(value);
}

// Index of the current entry of an array of `capacity` entries.
int EntryIndex(int32_t counter, int capacity) { return EntryCount(counter, capacity - 1); }

enum Run { kFirstRun = 1, kSecondRun = 2, kThirdRun = 3 };

}  // namespace

void myTestItem::ClampToSixGigahertz(Param& p) {
    SubModuleLink& link = *m_pLink;
    const char* identity = LastGeneratorReply();
    if (!identity) return;
    const CString reply = identity;
    SeparateParts(&link.m_saParts, &reply);
    // Without a model field there is nothing to go by.
    if (link.m_saParts.GetSize() < 2 || p.aRange[kRanges - 1].dwStop <= kSixGigahertz) return;
    for (const char* model : kSixGigahertzModels)
        if (link.m_saParts[1] == model) p.aRange[kRanges - 1].dwStop = kSixGigahertz;
}

kitbase::ReplyValue myTestItem::Reading() {
    SplitLastReply();
    const kitbase::ReplyValue reading = ReadReplyPart(0);
    // The measurement has given its result ("NAN" too): it runs no more.
    if (!reading.IsUnusable()) m_bMeasurementRunning = false;
    return reading;
}

void myTestItem::FirstRunReading(Param& p, Meas& m, int r) {
    SubModuleLink& link = *m_pLink;
    const JammerRange& range = p.aRange[r];
    const int e = EntryIndex(p.anSpuriousCounter[kFirstRunTotal], kFirstRunEntries);
    const kitbase::ReplyValue reading = Reading();
    if (reading.IsUnusable()) return;
    m.adwSpurious1st[e] = range.dwStart + static_cast<uint32_t>(p.nChannelCounter);
    const double ber = reading.number;
    if (reading.IsNan()) {
        p.bInvalidReply = 1;
        p.bWaitDue = 1;
        link.m_nStep = RangeBase(r);
        return;
    }
    m.adBer1st[e] = ber;
    m.abExecuted1st[e] = 1;
    if (ber > p.dBerLimit) {
        ++p.anSpuriousCounter[r];
        ++p.anSpuriousCounter[kFirstRunTotal];
    }
    if (p.nChannelCounter < static_cast<int64_t>(range.dwStop) - static_cast<int64_t>(range.dwStart)) {
        ++p.nChannelCounter;
        link.m_nStep = RangeBase(r) - 1;
    } else {
        p.nChannelCounter = 0;
        p.abFinishedRange[r] = 1;
    }
}

void myTestItem::EarlyExit(Param& p, bool third) {
    const int32_t allowed = third ? p.nExceptions3rd : p.nExceptions2nd;
    const int32_t failures = p.anSpuriousCounter[third ? kThirdRunFailures : kSecondRunFailures];
    if (!p.bEarlyExit || allowed >= failures) return;
    m_pLink->m_nStep = kEnd - 1;
    p.abFinishedRange[third ? kThirdRunDone : kSecondRunDone] = 1;
}

void myTestItem::LaterRunReading(Param& p, Meas& m, bool third) {
    SubModuleLink& link = *m_pLink;
    const int setup = third ? kThirdRunSetup : kSecondRunSetup;
    const int i = EntryIndex(p.nChannelCounter, third ? kThirdRunEntries : kFirstRunEntries);
    const kitbase::ReplyValue reading = Reading();
    if (reading.IsUnusable()) return;
    if (!third)
        m.adwSpurious2nd[EntryIndex(p.anSpuriousCounter[kSecondRunFailures], kFirstRunEntries)] = p.adwSecondRunList[i];
    const double ber = reading.number;
    if (reading.IsNan()) {
        p.bInvalidReply = 1;
        p.bWaitDue = 1;
        link.m_nStep = RunBase(setup);
        return;
    }
    double& value = third ? m.adBer3rd[i] : m.adBer2nd[i];
    uint8_t& passed = third ? m.abPassed3rd[i] : m.abPassed2nd[i];
    (third ? m.abExecuted3rd[i] : m.abExecuted2nd[i]) = 1;
    value = ber;
    if (ber <= p.dBerLimit) {
        passed = 1;
    } else {
        passed = 0;
        ++p.anSpuriousCounter[third ? kThirdRunFailures : kSecondRunFailures];
    }
    const int32_t entries = p.anSpuriousCounter[third ? kSecondRunFailures : kFirstRunTotal];
    if (p.nChannelCounter < entries - 1) {
        ++p.nChannelCounter;
        link.m_nStep = setup;
    } else {
        p.nChannelCounter = 0;
        p.abFinishedRange[third ? kThirdRunDone : kSecondRunDone] = 1;
    }
    EarlyExit(p, third);
}

// After a reading of "NAN" the link is judged only after one supervision
// timeout; a lost link is re-activated. Either way the frequency counts as
// failing and the run goes on with the next one.
void myTestItem::ConnectionCheck(Param& p, Meas& m, int run, int r) {
    SubModuleLink& link = *m_pLink;
    const bool connected = LastReplyIsWholeWord("CONN");
    if (connected && p.bInvalidReply && p.bWaitDue) {
        p.bWaitDue = 0;
        link.m_nStepAction = STEP_REPEAT;
        const double wait = p.dSupervisionTime;
        link.m_dwStepDelay = wait > 0.0 && wait < static_cast<double>(std::numeric_limits<DWORD>::max())
                                 ? static_cast<DWORD>(wait)
                                 : 0;
        return;
    }
    p.bWaitDue = 0;
    if (connected && !p.bInvalidReply) return;

    const int e = EntryIndex(p.anSpuriousCounter[kFirstRunTotal], kFirstRunEntries);
    const int i2 = EntryIndex(p.nChannelCounter, kFirstRunEntries);
    const int i3 = EntryIndex(p.nChannelCounter, kThirdRunEntries);
    if (!connected) {
        link.m_nStep = kReactivate - 1;
        if (run == kFirstRun) {
            m.adwSpurious1st[e] = p.aRange[r].dwStart + static_cast<uint32_t>(p.nChannelCounter);
            m.adBer1st[e] = kLostBer;
        } else if (run == kSecondRun) {
            m.adwSpurious2nd[EntryIndex(p.anSpuriousCounter[kSecondRunFailures], kFirstRunEntries)] =
                p.adwSecondRunList[i2];
            m.adBer2nd[i2] = kLostBer;
        } else {
            m.adBer3rd[i3] = kLostBer;
        }
    } else {
        link.m_nStep = kReconnect - 1;
    }
    p.bInvalidReply = 0;

    bool more = false;
    if (run == kFirstRun) {
        m.abExecuted1st[e] = 0xFF;
        ++p.anSpuriousCounter[r];
        ++p.anSpuriousCounter[kFirstRunTotal];
        more = p.nChannelCounter <
               static_cast<int64_t>(p.aRange[r].dwStop) - static_cast<int64_t>(p.aRange[r].dwStart);
    } else if (run == kSecondRun) {
        m.abExecuted2nd[i2] = 0xFF;
        ++p.anSpuriousCounter[kSecondRunFailures];
        more = p.nChannelCounter < p.anSpuriousCounter[kFirstRunTotal] - 1;
    } else {
        m.abExecuted3rd[i3] = 0xFF;
        ++p.anSpuriousCounter[kThirdRunFailures];
        more = p.nChannelCounter < p.anSpuriousCounter[kSecondRunFailures] - 1;
    }
    const int next = run == kFirstRun ? RangeBase(r) - 1 : run == kSecondRun ? kSecondRunSetup : kThirdRunSetup;
    const int last = run == kFirstRun ? RangeBase(r) + 4 : run == kSecondRun ? kThirdRunSetup - 1 : kEnd - 1;
    const int done = run == kFirstRun ? r : run == kSecondRun ? kSecondRunDone : kThirdRunDone;
    if (more) {
        ++p.nChannelCounter;
        p.nResumeStep = next;
    } else {
        p.nChannelCounter = 0;
        p.abFinishedRange[done] = 1;
        p.nResumeStep = last;
    }
    if (run != kFirstRun) EarlyExit(p, run == kThirdRun);
}

void myTestItem::PollMeasurement() { PollUntilReady(kPollDelayMs); }

// The invalid-reply flag stays set after a failed reconnection: the verdict
// counts such a run as failed.
void myTestItem::Reconnect(Param& p) {
    SubModuleLink& link = *m_pLink;
    if (LastReplyIsWholeWord("CONN") || LastReplyIsWholeWord("TEST")) {
        link.m_nStep = p.nResumeStep;
        return;
    }
    const DWORD waited = platform::GetTickCount() - StoredTick(p.dReconnectStart);
    if (waited <= kReconnectTimeoutMs) {
        link.m_nStepAction = STEP_REPEAT;
        link.m_dwStepDelay = kReconnectPollMs;
        return;
    }
    link.m_nStep = kEnd - 1;
    p.abFinishedRange[kThirdRunDone] = 1;
    p.bInvalidReply = 1;
    const CString text = String(IDS_CONNECTION_LOST);
    platform::MessageBox(text.str(), "Telvano", platform::MB_OK);
}

void myTestItem::Verdict(const Param& p) {
    SubModuleLink& link = *m_pLink;
    if (p.bInvalidReply) {
        ++link.m_nFailedCount;
        return;
    }
    if (p.anSpuriousCounter[kFirstRunTotal] == 0) ++link.m_nPassedCount;
    if (p.bDo3rdRun)
        ++(p.nExceptions3rd < p.anSpuriousCounter[kThirdRunFailures] ? link.m_nFailedCount : link.m_nPassedCount);
    else if (p.bDo2ndRun)
        ++(p.nExceptions2nd < p.anSpuriousCounter[kSecondRunFailures] ? link.m_nFailedCount : link.m_nPassedCount);
}

// The runs are over in the item's own course once the evaluation sends it
// on to its end step: the verdict is taken then, with the reading (or the
// early exit, or the failed reconnection) that ended them. Not at the end
// step itself, which is also the item's closing step: a write of the
// closing that fails takes no result with it, and a closing step sent again
// after a pause judges nothing twice. A run that something cut short (a
// refusal, a walk that ran out: the host sends the item to its closing step
// after the fault) stays unfinished in the report, its fault its verdict.
void myTestItem::VerdictAtTheRunsEnd(Param& p) {
    const SubModuleLink& link = *m_pLink;
    const bool toEnd = link.m_nStep == kEnd - 1 && link.m_nStepAction == STEP_CONTINUE && !link.m_bFinished;
    if (!toEnd || link.m_bRefused || link.m_bWalkExpired || p.bFinishedAll) return;
    p.bFinishedAll = 1;
    Verdict(p);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    EvaluateStep(UseLink(pLink), ParamOf(pParam), MeasOf(pMeas));
    VerdictAtTheRunsEnd(ParamOf(pParam));
    return true;
}

void myTestItem::EvaluateStep(SubModuleLink& link, Param& p, Meas& m) {
    const int step = link.m_nStep;

    if (IsFirstRunStep(step)) {
        const int r = RangeOf(step);
        if (!p.aRange[r].bEnabled) return;
        switch (FirstRunPhase(step)) {
        case Phase::ConnectionCheck: ConnectionCheck(p, m, kFirstRun, r); break;
        case Phase::Poll: PollMeasurement(); break;
        case Phase::Fetch: FirstRunReading(p, m, r); break;
        default: break;
        }
        return;
    }
    for (const bool third : {false, true}) {
        const int setup = third ? kThirdRunSetup : kSecondRunSetup;
        if (step <= setup || step > setup + kStepsPerFrequency) continue;
        if (!(third ? p.bDo3rdRun : p.bDo2ndRun)) return;
        switch (RunPhase(step, setup)) {
        case Phase::ConnectionCheck: ConnectionCheck(p, m, third ? kThirdRun : kSecondRun, 0); break;
        case Phase::Poll: PollMeasurement(); break;
        case Phase::Fetch: LaterRunReading(p, m, third); break;
        default: break;
        }
        return;
    }

    switch (step) {
    case kConnection:
        if (!LastReplyIsWholeWord("CONN")) Refuse(IDS_CONNECTION_LOST);
        break;
    case kGeneratorReset: ClampToSixGigahertz(p); break;
    case kFirstRunSetup:
        if (const std::optional<double> slots = RequireNumber(LastReply())) p.dSupervisionTime = *slots * kMsPerSlot;
        break;
    case kSecondRunSetup:
        if (p.bDo2ndRun)
            for (int j = 0; j < FirstRunEntries(p); ++j) p.adwSecondRunList[j] = m.adwSpurious1st[j];
        break;
    case kThirdRunSetup:
        if (p.bDo3rdRun)
            for (int j = 0; j < ThirdRunEntries(p); ++j) p.adwThirdRunList[j] = m.adwSpurious2nd[j];
        break;
    case kReconnect: Reconnect(p); break;
    default: break;
    }
}
