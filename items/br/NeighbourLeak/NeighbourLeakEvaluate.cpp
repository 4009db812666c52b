// The adjacent channel power item's evaluation: the readiness polls, the
// measurement around each transmit channel and the sweeps of the channel
// walk, judged by the distance from the transmit channel.
#include <cstring>

#include "items/br/NeighbourLeak/NeighbourLeak.h"
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "items/br/NeighbourLeak/NeighbourLeakSteps.h"
#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "kitbase/ReplyNumber.h"
#include "platform/numbers.h"

using namespace neighbourleak;
using namespace neighbourleak::steps;

namespace {

// The powers at the six configured offsets, then the centre channel's.
constexpr int kFirstOffsetPart = 12;
constexpr int kCentrePart = 18;
// Array slot of each reply part of the measurement around a transmit
// channel: -3, -2, -1, carrier, +1, +2, +3.
constexpr int kCentrePartOfSlot[kOffsetSlots] = {12, 13, 14, 18, 15, 16, 17};
constexpr int kCarrierSlot = 3;
constexpr DWORD kFirstPollDelayMs = 100;
constexpr DWORD kPollDelayMs = 250;
// Left in the slots that a transmit channel's values move out of, until the
// walk overwrites them.
constexpr double kVacatedValue = -999.0;

// "NAN", a part that is not one number, or none: no value.
bool IsNan(const char* part) { return !kitbase::ReplyNumber(part); }

bool InArray(int64_t slot) { return slot >= 0 && slot < kAcpSlots; }

void MoveValues(NeighbourLeakRecord& r, int to) {
    for (int i = kOffsetSlots - 1; i >= 0; --i) {
        r.adPower[to + i] = r.adPower[i];
        r.abPassed[to + i] = r.abPassed[i];
        r.abExcepted[to + i] = r.abExcepted[i];
        r.abExecuted[to + i] = r.abExecuted[i];
        r.adPower[i] = kVacatedValue;
        r.abPassed[i] = r.abExcepted[i] = r.abExecuted[i] = 0;
    }
}

}  // namespace

bool myTestItem::StoreReading(NeighbourLeakRecord& r, int slot, int part) {
    const char* text = ReplyPart(part);
    if (IsNan(text)) {
        r.abExecuted[slot] = 0xFF;
        return false;
    }
    r.adPower[slot] = *kitbase::ReplyNumber(text);
    r.abExecuted[slot] = 1;
    return true;
}

void myTestItem::JudgeUpTo(double limit, NeighbourLeakRecord& r, int slot) {
    const bool passed = r.adPower[slot] <= limit;
    r.abPassed[slot] = passed ? 1 : 0;
    ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
}

void myTestItem::JudgeFar(const Param& p, NeighbourLeakRecord& r, int slot) {
    const double value = r.adPower[slot];
    if (value <= p.dLimitChannels3) {
        r.abPassed[slot] = 1;
        ++m_pLink->m_nPassedCount;
    } else if (value <= p.dLimitChannels2 && r.nExceptions < p.nLimitExceptions) {
        // First come, first served, until the transmit channel's budget is used up.
        r.abExcepted[slot] = 1;
        ++r.nExceptions;
        r.abPassed[slot] = 1;
        ++m_pLink->m_nPassedCount;
    } else {
        r.abPassed[slot] = 0;
        ++m_pLink->m_nFailedCount;
    }
}

void myTestItem::CentreMeasurement(const Param& p, Meas& m, int c) {
    NeighbourLeakRecord& r = m.aRecord[c];
    SplitLastReply();
    // Every value is stored as read; a part without a value reads as 0.
    for (int slot = 0; slot < kOffsetSlots; ++slot) {
        const std::optional<double> value = kitbase::ReplyNumber(ReplyPart(kCentrePartOfSlot[slot]));
        r.adPower[slot] = value.value_or(0.0);
        r.abExecuted[slot] = value ? 1 : 0xFF;
    }
    if (IsNan(ReplyPart(kFirstOffsetPart))) ++m_pLink->m_nInvalidCount;
    else JudgeFar(p, r, 0);
    JudgeUpTo(p.dLimitChannels2, r, 1);
    for (int slot : {2, 4}) {
        // The neighbours at +-1 are shown without a limit, but one that was
        // not measured is no pass.
        if (r.abExecuted[slot] != 1) {
            ++m_pLink->m_nInvalidCount;
            continue;
        }
        r.abPassed[slot] = 1;
        ++m_pLink->m_nPassedCount;
    }
    r.abPassed[kCarrierSlot] = 1;
    JudgeUpTo(p.dLimitChannels2, r, 5);
    JudgeFar(p, r, 6);
    if (p.bAllChannels && c > 0) MoveValues(r, kCentreSlotInBand[c]);
}

void myTestItem::WalkSweep(Param& p, Meas& m, int c) {
    NeighbourLeakRecord& r = m.aRecord[c];
    SplitLastReply();
    const SweepPlan sweep = SweepPlanAt(c, p.dwCounterCenter);
    bool measured[6] = {};
    for (int i = 0; i < 6; ++i)
        if (InArray(sweep.slots[i])) measured[i] = StoreReading(r, static_cast<int>(sweep.slots[i]), kFirstOffsetPart + i);
    // Every channel of a walk lies four or more channels from the transmit
    // channel. A "NAN" fails its channel: the value the slot holds was not
    // measured in this sweep.
    for (int i : sweep.judgingOrder) {
        if (!InArray(sweep.slots[i])) continue;
        const int slot = static_cast<int>(sweep.slots[i]);
        if (measured[i]) {
            JudgeFar(p, r, slot);
        } else {
            r.abPassed[slot] = 0;
            ++m_pLink->m_nFailedCount;
        }
    }
    // The host's step increment leads back to the walk's configure step.
    if (AdvanceWalk(c, p.dwCounterCenter)) m_pLink->m_nStep = StepOf(c, Phase::CentreFetch);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithReferences(pMeas);
    const int step = link.m_nStep;

    if (step == kConnection) {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    }
    if (!IsChannelStep(step)) return true;
    const int c = ChannelOf(step);
    const bool walk = p.bAllChannels != 0;
    switch (PhaseOf(step)) {
    case Phase::CentrePoll:
        PollUntilReady(step == StepOf(0, Phase::CentrePoll) ? kFirstPollDelayMs : kPollDelayMs);
        break;
    case Phase::CentreFetch:
        CentreMeasurement(p, m, c);
        break;
    case Phase::WalkPoll:
        if (walk) PollUntilReady(kPollDelayMs);
        break;
    case Phase::WalkFetch:
        if (walk) WalkSweep(p, m, c);
        break;
    default:
        break;
    }
    return true;
}
