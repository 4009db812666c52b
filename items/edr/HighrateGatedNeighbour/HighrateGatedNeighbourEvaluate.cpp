// The gated adjacent channel power item's evaluation: the readiness polls,
// the measurement around each transmit channel and the groups of the
// all-channel sweep, judged by the distance from the transmit channel.
#include <algorithm>

#include "items/br/NeighbourLeak/NeighbourLeakSteps.h"
#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbour.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "kitbase/ReplyValue.h"

using namespace gatedneighbour;
using namespace neighbourleak::steps;

namespace {

// Reply part of each position of the measurement around a transmit channel
// (-3, -2, -1, the channel itself, +1, +2, +3); the channel's part is the
// reference power Ptxref.
constexpr int kPartOfPosition[kOffsetPositions] = {12, 13, 23, 31, 24, 16, 17};
// The parts of a sweep group's six channels.
constexpr int kFirstGroupPart = 12;

bool InBand(int64_t position) { return position >= 0 && position < kBandChannels; }

}  // namespace

neighbourleak::FarLimits myTestItem::FarLimitsOf(const Param& p) {
    return {p.dLimit3, p.dLimit2, p.nLimitExceptions};
}

void myTestItem::Preset(const Param& p, Meas& m) {
    for (int c = 0; c < kMeasuredChannels; ++c) {
        std::fill_n(m.aRecord[c].adPower, kBandChannels, neighbourleak::kNotMeasured);
        if (p.bGraphics)
            std::fill_n(reinterpret_cast<HighrateGatedNeighbourMeasWithGraph&>(m).adGraph[c], kBandChannels,
                        neighbourleak::kNotMeasured);
    }
}

// Each position keeps the state of its own part: a "NAN" shows as such
// beside the values judged. The channel's state is its first value's, as
// before; the position states lie in places 0..6 of the position array,
// where the all-channel sweep keeps them too.
void myTestItem::CentreMeasurement(const Param& p, Meas& m, int c) {
    GatedNeighbourRecord& r = m.aRecord[c];
    uint8_t* states = m.abSweepExecuted[c];
    SplitLastReply();
    // A part the item cannot use refuses before anything is stored.
    if (!PartsUsable({kPartOfPosition[0], kPartOfPosition[1], kPartOfPosition[2], kPartOfPosition[3],
                      kPartOfPosition[4], kPartOfPosition[5], kPartOfPosition[6]}))
        return;
    bool read[kOffsetPositions];
    for (int position = 0; position < kOffsetPositions; ++position) {
        const kitbase::ReplyValue value = kitbase::ClassifyReplyPart(ReplyPart(kPartOfPosition[position]));
        r.adPower[position] = value.number;
        read[position] = value.IsNumber();
        states[position] = read[position] ? 1 : 0xFF;
    }
    const bool ptxref = read[kCarrierPosition];
    r.dPtxref = r.adPower[kCarrierPosition];
    r.bExecuted = read[0] ? 1 : 0xFF;

    // Without a reference the two neighbours' limit cannot be given: their
    // verdict is invalid, counted once on the reference's row, which shows
    // "NAN"; their rows show the powers the tester measured, without a
    // verdict.
    if (!ptxref) ++m_pLink->m_nInvalidCount;
    // In the order 0 to 6, so that the exceptions go first come, first served.
    for (int position = 0; position < kOffsetPositions; ++position) {
        if (position == kCarrierPosition) {
            r.abPassed[position] = 1;
            continue;
        }
        if (!read[position]) {
            ++m_pLink->m_nInvalidCount;
            continue;
        }
        if (position == 0 || position == kOffsetPositions - 1) {
            JudgeFar(FarLimitsOf(p), r, position);
        } else if (position == 1 || position == kOffsetPositions - 2) {
            JudgeUpTo(p.dLimit2, r, position);
        } else if (ptxref) {
            JudgeUpTo(r.dPtxref + p.dLimit1, r, position);
        }
    }

    if (p.bAllChannels && c > 0) neighbourleak::MoveToBand(r, states, neighbourleak::kCentreSlotInBand[c]);
}

void myTestItem::SweepGroup(Param& p, Meas& m, int c) {
    GatedNeighbourRecord& r = m.aRecord[c];
    uint8_t* sweepExecuted = m.abSweepExecuted[c];
    SplitLastReply();
    const neighbourleak::SweepPlan group = neighbourleak::SweepPlanAt(c, p.dwCounterCenter);
    for (int i : group.judgingOrder)
        if (InBand(group.slots[i])) ReadReplyPart(kFirstGroupPart + i);
    if (Refused()) return;
    // Every channel of a group lies three or more channels from the transmit
    // channel. A "NAN" is an invalid result of its channel, using no
    // exception: the value its position holds was not measured in this group.
    for (int i : group.judgingOrder) {
        if (!InBand(group.slots[i])) continue;
        const int position = static_cast<int>(group.slots[i]);
        const kitbase::ReplyValue value = kitbase::ClassifyReplyPart(ReplyPart(kFirstGroupPart + i));
        if (value.IsNan()) {
            CountInvalid(sweepExecuted[position]);
            continue;
        }
        r.adPower[position] = value.number;
        sweepExecuted[position] = 1;
        JudgeFar(FarLimitsOf(p), r, position);
    }
    NextSweep(c, p.dwCounterCenter);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithPointers(pMeas);
    switch (EvaluateWalkStep(link.m_nStep, p.bAllChannels != 0)) {
    case neighbourleak::WalkReply::Connection:
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        Preset(p, m);
        break;
    case neighbourleak::WalkReply::Centre:
        CentreMeasurement(p, m, ChannelOf(link.m_nStep));
        break;
    case neighbourleak::WalkReply::Sweep:
        SweepGroup(p, m, ChannelOf(link.m_nStep));
        break;
    case neighbourleak::WalkReply::None:
        break;
    }
    return true;
}
