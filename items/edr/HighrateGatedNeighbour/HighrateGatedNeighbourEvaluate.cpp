// The gated adjacent channel power item's evaluation: the readiness polls,
// the measurement around each transmit channel and the groups of the
// all-channel sweep, judged by the distance from the transmit channel.
#include <algorithm>

#include "items/br/NeighbourLeak/NeighbourLeakSteps.h"
#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbour.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "kitbase/ReplyNumber.h"

using namespace gatedneighbour;
using namespace neighbourleak::steps;

namespace {

// Reply part of each position of the measurement around a transmit channel
// (-3, -2, -1, the channel itself, +1, +2, +3); the channel's part is the
// reference power Ptxref.
constexpr int kPartOfPosition[kOffsetPositions] = {12, 13, 23, 31, 24, 16, 17};
constexpr int kFirstPart = 12;
constexpr int kPtxrefPart = 31;
constexpr int kCarrierPosition = 3;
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

void myTestItem::CentreMeasurement(const Param& p, Meas& m, int c) {
    GatedNeighbourRecord& r = m.aRecord[c];
    SplitLastReply();
    // Every value is stored as read; a part without a value reads as 0 and is
    // judged as such.
    for (int position = 0; position < kOffsetPositions; ++position)
        r.adPower[position] = kitbase::ReplyNumber(ReplyPart(kPartOfPosition[position])).value_or(0.0);
    const std::optional<double> ptxref = kitbase::ReplyNumber(ReplyPart(kPtxrefPart));
    r.dPtxref = ptxref.value_or(0.0);

    if (!kitbase::ReplyNumber(ReplyPart(kFirstPart))) {
        r.bExecuted = 0xFF;
        ++m_pLink->m_nInvalidCount;
    } else {
        r.bExecuted = 1;
        JudgeFar(FarLimitsOf(p), r, 0);
    }
    JudgeUpTo(p.dLimit2, r, 1);
    for (int position : {2, 4}) {
        // Without a reference power the limit of the two neighbours is unknown.
        if (ptxref) JudgeUpTo(r.dPtxref + p.dLimit1, r, position);
        else Fail(r, position);
    }
    r.abPassed[kCarrierPosition] = 1;
    JudgeUpTo(p.dLimit2, r, 5);
    JudgeFar(FarLimitsOf(p), r, 6);

    if (!p.bAllChannels) return;
    uint8_t* sweepExecuted = m.abSweepExecuted[c];
    std::fill_n(sweepExecuted, kOffsetPositions, r.bExecuted);
    if (c > 0) neighbourleak::MoveToBand(r, sweepExecuted, neighbourleak::kCentreSlotInBand[c]);
}

void myTestItem::SweepGroup(Param& p, Meas& m, int c) {
    GatedNeighbourRecord& r = m.aRecord[c];
    uint8_t* sweepExecuted = m.abSweepExecuted[c];
    SplitLastReply();
    const neighbourleak::SweepPlan group = neighbourleak::SweepPlanAt(c, p.dwCounterCenter);
    // Every channel of a group lies three or more channels from the transmit
    // channel. A "NAN" fails its channel without using an exception: the
    // value its position holds was not measured in this group.
    for (int i : group.judgingOrder) {
        if (!InBand(group.slots[i])) continue;
        const int position = static_cast<int>(group.slots[i]);
        const std::optional<double> value = kitbase::ReplyNumber(ReplyPart(kFirstGroupPart + i));
        if (!value) {
            sweepExecuted[position] = 0xFF;
            Fail(r, position);
            continue;
        }
        r.adPower[position] = *value;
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
