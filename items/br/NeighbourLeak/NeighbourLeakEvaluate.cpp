// The adjacent channel power item's evaluation: the readiness polls, the
// measurement around each transmit channel and the sweeps of the channel
// walk, judged by the distance from the transmit channel.
#include <cstring>

#include "items/br/NeighbourLeak/NeighbourLeak.h"
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "items/br/NeighbourLeak/NeighbourLeakSteps.h"
#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "kitbase/ReplyValue.h"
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

// Parts the evaluation has found usable: "NAN" has no value.
bool IsNan(const char* part) { return kitbase::ClassifyReplyPart(part).IsNan(); }

bool InArray(int64_t slot) { return slot >= 0 && slot < kAcpSlots; }

}  // namespace

bool myTestItem::StoreReading(NeighbourLeakRecord& r, int slot, int part) {
    const char* text = ReplyPart(part);
    if (IsNan(text)) {
        r.abExecuted[slot] = 0xFF;
        return false;
    }
    r.adPower[slot] = kitbase::ClassifyReplyPart(text).number;
    r.abExecuted[slot] = 1;
    return true;
}

FarLimits myTestItem::FarLimitsOf(const Param& p) {
    return {p.dLimitChannels3, p.dLimitChannels2, p.nLimitExceptions};
}

void myTestItem::CentreMeasurement(const Param& p, Meas& m, int c) {
    NeighbourLeakRecord& r = m.aRecord[c];
    const FarLimits far = FarLimitsOf(p);
    SplitLastReply();
    if (!PartRangeUsable(kFirstOffsetPart, kOffsetSlots)) return;
    // Every value is stored as read; a "NAN" part reads as 0.
    for (int slot = 0; slot < kOffsetSlots; ++slot) {
        const kitbase::ReplyValue value = kitbase::ClassifyReplyPart(ReplyPart(kCentrePartOfSlot[slot]));
        r.adPower[slot] = value.number;
        r.abExecuted[slot] = value.IsNumber() ? 1 : 0xFF;
    }
    // A position the tester could not measure is an invalid result, shown
    // as such: its 0 is no reading to judge.
    auto measured = [&](int slot) {
        if (r.abExecuted[slot] == 1) return true;
        CountInvalid(r.abExecuted[slot]);
        return false;
    };
    if (measured(0)) JudgeFar(far, r, 0);
    if (measured(1)) JudgeUpTo(p.dLimitChannels2, r, 1);
    // The neighbours at +-1 are shown without a limit.
    for (int slot : {2, 4}) {
        if (!measured(slot)) continue;
        r.abPassed[slot] = 1;
        ++m_pLink->m_nPassedCount;
    }
    r.abPassed[kCarrierSlot] = 1;
    if (measured(5)) JudgeUpTo(p.dLimitChannels2, r, 5);
    if (measured(6)) JudgeFar(far, r, 6);
    if (p.bAllChannels && c > 0) MoveToBand(r, r.abExecuted, kCentreSlotInBand[c]);
}

void myTestItem::WalkSweep(Param& p, Meas& m, int c) {
    NeighbourLeakRecord& r = m.aRecord[c];
    SplitLastReply();
    const SweepPlan sweep = SweepPlanAt(c, p.dwCounterCenter);
    for (int i = 0; i < 6; ++i)
        if (InArray(sweep.slots[i])) ReadReplyPart(kFirstOffsetPart + i);
    if (Refused()) return;
    bool measured[6] = {};
    for (int i = 0; i < 6; ++i)
        if (InArray(sweep.slots[i])) measured[i] = StoreReading(r, static_cast<int>(sweep.slots[i]), kFirstOffsetPart + i);
    // Every channel of a walk lies four or more channels from the transmit
    // channel. A "NAN" is an invalid result of its channel: the value the
    // slot holds was not measured in this sweep.
    for (int i : sweep.judgingOrder) {
        if (!InArray(sweep.slots[i])) continue;
        const int slot = static_cast<int>(sweep.slots[i]);
        if (measured[i]) JudgeFar(FarLimitsOf(p), r, slot);
        else CountInvalid(r.abExecuted[slot]);
    }
    NextSweep(c, p.dwCounterCenter);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithReferences(pMeas);
    switch (EvaluateWalkStep(link.m_nStep, p.bAllChannels != 0)) {
    case WalkReply::Connection:
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        break;
    case WalkReply::Centre:
        CentreMeasurement(p, m, ChannelOf(link.m_nStep));
        break;
    case WalkReply::Sweep:
        WalkSweep(p, m, ChannelOf(link.m_nStep));
        break;
    case WalkReply::None:
        break;
    }
    return true;
}
