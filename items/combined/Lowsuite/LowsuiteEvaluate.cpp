// The low-energy test set's evaluation: the firmware's payload rule, the
// power and modulation results of a channel, the two traces, the channel
// scan's way back to the transmitter step; and the demo values.

#include <algorithm>
#include <span>

#include "items/combined/Lowsuite/Lowsuite.h"
#include "items/combined/Lowsuite/LowsuiteResources.h"
#include "items/combined/Lowsuite/LowsuiteSteps.h"
#include "items/combined/ScanCurves/ResultGroup.h"
#include "kitbase/graphaxis.h"

using namespace lowsuite;
using namespace lowsuite::steps;

namespace {

// Each quantity's reply takes four parts: one unused, then the average,
// minimum and maximum. The part of the average, power quantities in the
// power reply, modulation quantities in the modulation reply.
int AveragePart(Quantity q) {
    switch (q) {
    case NominalPower: return 1;
    case LeakagePower: return 5;
    case PeakPower: return 9;
    case PeakAvgDiff: return 13;
    case FrequencyAccuracy: return 1;
    case FrequencyDrift: return 5;
    case MaximumDriftRate: return 9;
    case InitialFrequencyDrift: return 13;
    case AverageDeviation: return 17;
    case MinimumDeviation: return 21;
    case MaximumDeviation: return 25;
    case FrequencyOffset: return 29;
    }
    return 0;
}

// The modulation trace comes in Hz and is kept in kHz.
constexpr double kHzPerKHz = 1000.0;

// The quantities the reply of a measuring step holds, when its measurement
// was made; none otherwise.
std::span<const Quantity> MeasuredAt(const LowsuiteParams& p, int step) {
    if (step == kPower && p.bMeasurePower) return kPowerQuantities;
    if (step == kModulation && p.bMeasureModulation) return kModulationQuantities;
    return {};
}

// The slot a step writes into; none for a run state no run has set.
bool SlotUsable(const LowsuiteParams& p) {
    return p.nChannelIndex >= 0 && static_cast<uint32_t>(p.nChannelIndex) < ChannelSlots(p);
}

}  // namespace

// A scan shows its values without verdicts: every value passes.
void myTestItem::JudgeReply(const Param& p, void* meas, std::span<const Quantity> quantities) {
    if (!SlotUsable(p)) return;
    const uint32_t c = static_cast<uint32_t>(p.nChannelIndex);
    SplitLastReply();
    for (Quantity q : quantities) {
        if (!Enabled(p, q)) continue;
        kitbase::Limits limits;
        if (!p.bChannelScan) {
            const QuantityLimits l = LimitsOf(p, q);
            if (l.hasLow) limits.low = l.low;
            limits.high = l.high;
        }
        const GroupView g(meas, q);
        // Only the statistics the report shows are judged and counted: a DUT
        // never fails on a value no line of its report shows. The others are
        // stored as read and stay unjudged.
        for (int k = 0; k < kStatistics; ++k) {
            const char* part = ReplyPart(AveragePart(q) + k);
            if (Included(p, k)) {
                Judge(part, limits, g.Value(c, k), g.Passed(c, k), g.Executed(c, k));
            } else {
                const kitbase::ReplyValue value = ReadPart(part);
                if (value.IsNumber()) g.Value(c, k) = value.number;
            }
        }
    }
}

void myTestItem::StorePowerTrace(Param& p, void* meas) {
    double* trace = PowerTrace(meas);
    if (!trace) return;
    // More points than the trace holds are cut off at its end.
    const int parts = SplitLastReply();
    const int points = std::min(parts, kTracePoints);
    if (!ReadTracePoints(m_pLink->m_saParts, points, trace, kCurveGap)) return;
    p.nPowerElements = points;
    p.bPowerGraphFlag = 1;
}

// A trace shorter than the window's points ends the item: its chart would
// show a part of the window as if it were all of it.
void myTestItem::StoreModulationTrace(Param& p, void* meas) {
    double* trace = ModulationTrace(meas);
    if (!trace) return;
    const int parts = SplitLastReply();
    const int points = static_cast<int>(TracePoints(p.nModElements));
    if (parts < points) {
        Refuse(IDS_TOO_FEW_VALUES, kitbase::RefusalWay::Application);
        return;
    }
    if (!ReadTracePoints(m_pLink->m_saParts, points, trace, kCurveGap, kHzPerKHz)) return;
    p.nModElements = points;
    p.bModGraphFlag = 1;
}

// Only a scan walks on: the next channel's slot, back to the step before
// the transmitter test while channels are left.
void myTestItem::NextScanChannel(Param& p) {
    if (!p.bChannelScan) return;
    ++p.nChannelIndex;
    ++p.nCurrentChannel;
    if (p.nChannelIndex <= p.nChannelCount) m_pLink->m_nStep = kMeasurementSetup;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    AbortsTaken();
    ApplyLayout(p, pMeas);
    const bool traces = HasTraces(p);

    switch (link.m_nStep) {
    case kCheck:
        ClampPayloadLength(p.dwPayloadLength, IDS_FIRMWARE);
        break;
    case kPower:
    case kModulation:
        if (const auto quantities = MeasuredAt(p, link.m_nStep); !quantities.empty()) JudgeReply(p, pMeas, quantities);
        link.m_bFinished = 0;
        break;
    case kPowerTrace:
        if (traces && p.bMeasurePower) StorePowerTrace(p, pMeas);
        link.m_bFinished = 0;
        break;
    case kModulationTrace:
        link.m_bFinished = 0;
        if (traces && p.bMeasureModulation) StoreModulationTrace(p, pMeas);
        break;
    case kChannelEnd:
        NextScanChannel(p);
        link.m_bFinished = 0;
        break;
    default:
        break;
    }
    return true;
}

// The average between the limits, the minimum below and the maximum above
// it; all passed. PeakAvgDiff draws from the 4 dB below its limit, the
// maximum deviation from ±50 kHz.
void myTestItem::DemoGroups(const Param& p, void* meas, std::span<const Quantity> quantities) {
    if (!SlotUsable(p)) return;
    const uint32_t c = static_cast<uint32_t>(p.nChannelIndex);
    SubModuleLink& link = *m_pLink;
    for (Quantity q : quantities) {
        if (!Enabled(p, q)) continue;
        const QuantityLimits l = LimitsOf(p, q);
        double low = l.hasLow ? l.low : l.high - 4.0;
        double high = l.high;
        if (q == MaximumDeviation) {
            low = -50.0;
            high = 50.0;
        }
        const GroupView g(meas, q);
        const double average = link.Randomize(low, high);
        g.Value(c, Average) = average;
        g.Value(c, Minimum) = link.Randomize(low, average);
        g.Value(c, Maximum) = link.Randomize(average, high);
        link.m_nPassedCount += scancurves::PassIncludedStatistics(g, c, [&](int s) { return Included(p, s); });
    }
}

// No firmware check and no traces: the graph flags stay 0.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    AbortsTaken();
    switch (link.m_nStep) {
    case kPower:
    case kModulation:
        DemoGroups(p, pMeas, MeasuredAt(p, link.m_nStep));
        link.m_bFinished = 0;
        break;
    case kChannelEnd:
        NextScanChannel(p);
        link.m_bFinished = 0;
        break;
    default:
        break;
    }
    return true;
}
