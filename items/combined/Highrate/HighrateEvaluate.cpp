// The EDR test set's evaluation: the connection check, the measurement of
// one channel with its verdicts and the channel scan's way back to the
// channel step, the two graphic arrays; and the demo values.

#include "items/combined/Highrate/Highrate.h"
#include "items/combined/Highrate/HighrateGraphics.h"
#include "items/combined/Highrate/HighrateLayout.h"
#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/Highrate/HighrateScan.h"
#include "items/combined/Highrate/HighrateSteps.h"
#include "kitbase/ReplyValue.h"

using namespace highrate;
using namespace highrate::steps;

namespace {

// The measurement reply: per quantity four parts, the first unused, then
// Average, Minimum and Maximum. The part of each quantity's Average:
constexpr int kAveragePart[kQuantities] = {
    9,    // Relative Power
    1,    // GFSK Power
    5,    // DPSK Power
    17,   // CFS omega i
    21,   // CFS omega i + omega o
    25,   // CFS omega o
    29,   // DEVM RMS
    33,   // DEVM Peak
    13,   // Guard Time
};
constexpr int kMeasurementParts = 36;

// DEVM comes as a fraction and is kept in percent.
double Scale(Quantity q) { return q == DevmRms || q == DevmPeak ? 100.0 : 1.0; }

// The power graphic's point for a part without a value.
constexpr double kNanPowerPoint = -999.0;

bool InBand(uint32_t channel) { return channel <= kLastChannel; }

// The verdict of a value; the powers and the guard time pass whatever they are.
bool Passes(const HighrateParams& p, Quantity q, double v) {
    const bool pi4 = p.nPacketType < 3;
    switch (q) {
    case RelativePower: return p.dRelativePowerLow <= v && v <= p.dRelativePowerHigh;
    case CfsOmegaI: return p.dCfsOmegaILow <= v && v <= p.dCfsOmegaIHigh;
    case CfsOmegaIO: return p.dCfsOmegaIOLow <= v && v <= p.dCfsOmegaIOHigh;
    case CfsOmegaO: return p.dCfsOmegaOLow <= v && v <= p.dCfsOmegaOHigh;
    case DevmRms: return v <= (pi4 ? p.dPi4RmsDevmHigh : p.d8RmsDevmHigh);
    case DevmPeak: return v <= (pi4 ? p.dPi4PeakDevmHigh : p.d8PeakDevmHigh);
    case GfskPower:
    case DpskPower:
    case GuardTime: return true;
    }
    return true;
}

}  // namespace

void myTestItem::NextScanChannel(Param& p, void* meas) {
    if (!p.bChannelScan) return;
    ++p.dwChannelCount;
    // The host's step increment leads back to the channel step.
    if (p.dwChannelCount <= p.dwStopChannel) m_pLink->m_nStep = kMeasurementSetup;
    // After the last channel the scan's curves and extremes are there for
    // every report pass, also one that draws no chart.
    else RefreshFinishedScans(p, meas);
}

void myTestItem::Measurement(Param& p, void* meas) {
    if (!SplitReplyOfAtLeast(kMeasurementParts)) return;
    const uint32_t c = p.dwChannelCount;
    if (InBand(c)) {
        for (int qi = 0; qi < kQuantities; ++qi) PartRangeUsable(kAveragePart[qi], kStatistics);
        if (Refused()) return;
        // Every value is stored, 0 for a "NAN" part.
        for (int qi = 0; qi < kQuantities; ++qi) {
            const Quantity q = static_cast<Quantity>(qi);
            const GroupView g(meas, q);
            for (int s = 0; s < kStatistics; ++s)
                g.Value(c, s) = kitbase::ClassifyReplyPart(ReplyPart(kAveragePart[q] + s)).number * Scale(q);
        }
        const bool scan = p.bChannelScan != 0;
        for (Quantity q : kEvaluationOrder) {
            if (!Enabled(p, q)) continue;
            const GroupView g(meas, q);
            // Without an average the quantity was not measured at all.
            if (kitbase::ClassifyReplyPart(ReplyPart(kAveragePart[q])).IsNan()) {
                for (int s = 0; s < kStatistics; ++s) {
                    g.Executed(c, s) = 0xFF;
                    if (Included(p, s)) ++m_pLink->m_nInvalidCount;
                }
                continue;
            }
            for (int s = 0; s < kStatistics; ++s) {
                if (!Included(p, s)) continue;
                // A minimum or maximum without a value of its own is invalid
                // like the average.
                if (kitbase::ClassifyReplyPart(ReplyPart(kAveragePart[q] + s)).IsNan()) {
                    g.Executed(c, s) = 0xFF;
                    ++m_pLink->m_nInvalidCount;
                    continue;
                }
                // A scan shows its values without verdicts.
                if (!scan) {
                    const bool passed = Passes(p, q, g.Value(c, s));
                    g.Passed(c, s) = passed ? 1 : 0;
                    ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
                }
                g.Executed(c, s) = 1;
            }
        }
    }
    NextScanChannel(p, meas);
    m_pLink->m_bFinished = 0;
}

void myTestItem::PowerGraphic(Param& p, void* meas) {
    CStringArray parts;
    const int points = PowerPoints(p.nPacketType, p.nSpanPower);
    double* graphic = ArrayAt(meas, offsetof(HighrateResults, powerGraphic));
    if (!TraceReply(parts, points, IDS_TOO_FEW_VALUES) || !graphic) return;
    if (!ReadTracePoints(parts, points, graphic, kNanPowerPoint)) return;
    p.bPowerGraphicsFlag = 1;
    m_pLink->m_bFinished = 0;
}

void myTestItem::ModulationGraphic(Param& p, void* meas) {
    CStringArray parts;
    const int points = ModulationPoints(p.nSpanModulation);
    double* graphic = ArrayAt(meas, offsetof(HighrateResults, modulationGraphic));
    if (!TraceReply(parts, points, IDS_TOO_FEW_VALUES) || !graphic) return;
    // A "NAN" point is a gap in the chart.
    if (!ReadTracePoints(parts, points, graphic, kCurveGap)) return;
    p.bModulationGraphicsFlag = 1;
    m_pLink->m_bFinished = 0;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    AbortsTaken();
    ApplyLayout(p, pMeas);
    const bool graphics = p.bIncludingGraphics != 0;

    switch (link.m_nStep) {
    case kConnection:
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        break;
    case kPacketSetup:
    case kHopping:
    case kTestMode:
    case kMeasurementSetup:
    case kChannel:
        link.m_bFinished = 0;
        break;
    case kMeasure:
        Measurement(p, pMeas);
        break;
    case kPowerGraphic:
        if (graphics) PowerGraphic(p, pMeas);
        break;
    case kModulationGraphic:
        if (graphics) ModulationGraphic(p, pMeas);
        break;
    default:
        break;
    }
    return true;
}

// Random values for the one channel, every enabled quantity passed; no
// graphics.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    AbortsTaken();
    ApplyLayout(p, pMeas);
    if (link.m_nStep != kMeasure) return true;

    const uint32_t c = p.dwChannelCount;
    if (InBand(c)) {
        const GroupView gfsk(pMeas, GfskPower), dpsk(pMeas, DpskPower), relative(pMeas, RelativePower);
        for (int s = 0; s < kStatistics; ++s) gfsk.Value(c, s) = link.Randomize(0.0, 1.0);
        for (int s = 0; s < kStatistics; ++s) dpsk.Value(c, s) = link.Randomize(-1.0, 0.0);
        for (int s = 0; s < kStatistics; ++s) relative.Value(c, s) = dpsk.Value(c, s) - gfsk.Value(c, s);
        struct Range {
            Quantity q;
            double low, high;
        };
        const Range ranges[] = {
            {GuardTime, p.dGuardTimeLow, p.dGuardTimeHigh},
            {CfsOmegaI, -75.0, 75.0},
            {CfsOmegaIO, -75.0, 75.0},
            {CfsOmegaO, -10.0, 10.0},
            {DevmRms, 0.0, 13.0},
            {DevmPeak, 0.0, 25.0},
        };
        for (const Range& r : ranges) {
            const GroupView g(pMeas, r.q);
            for (int s = 0; s < kStatistics; ++s) g.Value(c, s) = link.Randomize(r.low, r.high);
        }
        for (Quantity q : kEvaluationOrder) {
            if (!Enabled(p, q)) continue;
            link.m_nPassedCount +=
                scancurves::PassIncludedStatistics(GroupView(pMeas, q), c, [&](int s) { return Included(p, s); });
        }
    }
    NextScanChannel(p, pMeas);
    link.m_bFinished = 0;
    return true;
}
