// The basic-rate test set's evaluation: the connection check, the
// measurement of one channel with its verdicts and the channel scan's way
// back to the channel step, the two traces; and the demo values.

#include "items/combined/Basicsuite/Basicsuite.h"
#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "items/combined/Basicsuite/BasicsuiteScan.h"
#include "items/combined/Basicsuite/BasicsuiteSteps.h"
#include "items/combined/Basicsuite/BasicsuiteTraces.h"
#include "kitbase/ReplyValue.h"

using namespace basicsuite;
using namespace basicsuite::steps;

namespace {

// The measurement reply: per quantity four parts, the first unused, then
// Average, Minimum and Maximum; then the three counts of bursts out of
// tolerance.
constexpr int kMeasurementParts = 43;
constexpr int kBurstsPart = 40;
int StatisticPart(int q, int s) { return 4 * q + 1 + s; }

// The modulation trace comes in Hz and is kept in kHz.
constexpr double kHzPerKhz = 1000.0;

bool InBand(uint32_t channel) { return channel <= kLastChannel; }

double* BurstsOf(void* meas) { return &static_cast<BasicsuiteResults*>(meas)->dBurstsPower; }

}  // namespace

// A selected quantity's flags and counts. Without an average the quantity
// was not measured at all: its three statistics are invalid, counted for
// each included one. Otherwise each included statistic is judged on its
// own, a "NAN" part being invalid by itself; a scan shows its values
// without verdicts. The reply's parts have been found usable.
void myTestItem::JudgeQuantity(const Param& p, void* meas, int quantity, uint32_t c) {
    const Quantity q = static_cast<Quantity>(quantity);
    const scancurves::GroupView g = Group(meas, q);
    if (kitbase::ClassifyReplyPart(ReplyPart(StatisticPart(q, Average))).IsNan()) {
        for (int s = 0; s < kStatistics; ++s) {
            g.Executed(c, s) = 0xFF;
            if (Included(p, s)) ++m_pLink->m_nInvalidCount;
        }
        return;
    }
    const Bounds limits = LimitsOf(p, q);
    for (int s = 0; s < kStatistics; ++s) {
        if (!Included(p, s)) continue;
        const char* part = ReplyPart(StatisticPart(q, s));
        if (!p.bChannelScan) {
            Judge(part, {limits.low, limits.high}, g.Value(c, s), g.Passed(c, s), g.Executed(c, s));
        } else if (kitbase::ClassifyReplyPart(part).IsNumber()) {
            g.Executed(c, s) = 1;
        } else {
            g.Executed(c, s) = 0xFF;
            ++m_pLink->m_nInvalidCount;
        }
    }
}

void myTestItem::Measurement(Param& p, void* meas) {
    if (!SplitReplyOfAtLeast(kMeasurementParts)) return;
    const uint32_t c = p.dwChannelCount;
    if (InBand(c)) {
        for (int q = 0; q < kQuantities; ++q)
            for (int s = 0; s < kStatistics; ++s) ReadReplyPart(StatisticPart(q, s));
        if (!PartRangeUsable(kBurstsPart, 3)) return;
        // Every value is stored, selected or not; 0 for a "NAN" part.
        for (int q = 0; q < kQuantities; ++q) {
            const scancurves::GroupView g = Group(meas, static_cast<Quantity>(q));
            for (int s = 0; s < kStatistics; ++s)
                g.Value(c, s) = kitbase::ClassifyReplyPart(ReplyPart(StatisticPart(q, s))).number;
        }
        double* bursts = BurstsOf(meas);
        for (int i = 0; i < 3; ++i) bursts[i] = kitbase::ClassifyReplyPart(ReplyPart(kBurstsPart + i)).number;
        for (int q = 0; q < kQuantities; ++q)
            if (Selected(p, static_cast<Quantity>(q))) JudgeQuantity(p, meas, q, c);
    }
    if (p.bChannelScan) {
        ++p.dwChannelCount;
        // The host's step increment leads back to the channel step.
        if (p.dwChannelCount <= p.dwStopChannel) m_pLink->m_nStep = kMeasurementSetup;
        // After the last channel the scan's curves and extremes are there
        // for every report pass, also one that draws no chart.
        else RefreshFinishedScans(p, meas);
    }
    m_pLink->m_bFinished = 0;
}

void myTestItem::PowerTrace(Param& p, void* meas) {
    CStringArray parts;
    const int points = PowerTracePoints(p.nPacketType, p.nSpanPower);
    double* trace = scancurves::ArrayAt(meas, offsetof(BasicsuiteResults, powerGraphic));
    if (!TraceReply(parts, points, IDS_TOO_FEW_VALUES) || !trace) return;
    // A "NAN" point is a gap in the chart.
    if (!ReadTracePoints(parts, points, trace, kTraceGap)) return;
    p.bPowerGraphicsFlag = 1;
}

void myTestItem::ModulationTrace(Param& p, void* meas) {
    CStringArray parts;
    const int points = ModulationTracePoints(p.nSpanModulation);
    double* trace = scancurves::ArrayAt(meas, offsetof(BasicsuiteResults, modulationGraphic));
    if (!TraceReply(parts, points, IDS_TOO_FEW_VALUES) || !trace) return;
    if (!ReadTracePoints(parts, points, trace, kTraceGap, kHzPerKhz)) return;
    p.bModulationGraphicsFlag = 1;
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
    case kMeasure:
        Measurement(p, pMeas);
        break;
    case kPowerTrace:
        if (graphics) PowerTrace(p, pMeas);
        break;
    case kModulationTrace:
        if (graphics) ModulationTrace(p, pMeas);
        break;
    default:
        break;
    }
    return true;
}

// Made-up values between each quantity's limits for the channel the run
// stands on, every selected quantity passed; flat traces with graphics. The
// run state ("Channel Count", the trace flags) is left as the first step
// set it.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    AbortsTaken();
    ApplyLayout(p, pMeas);
    auto& results = *static_cast<BasicsuiteResults*>(pMeas);

    switch (link.m_nStep) {
    case kMeasure: {
        const uint32_t c = p.dwChannelCount;
        if (InBand(c)) {
            for (int q = 0; q < kQuantities; ++q) {
                const Bounds limits = LimitsOf(p, static_cast<Quantity>(q));
                const scancurves::GroupView g = Group(pMeas, static_cast<Quantity>(q));
                for (int s = 0; s < kStatistics; ++s) g.Value(c, s) = link.Randomize(limits.low, limits.high);
            }
            double* bursts = BurstsOf(pMeas);
            for (int i = 0; i < 3; ++i) bursts[i] = link.Randomize(p.dFrequencyAccuracyLow, p.dFrequencyAccuracyHigh);
            for (int q = 0; q < kQuantities; ++q) {
                if (!Selected(p, static_cast<Quantity>(q))) continue;
                link.m_nPassedCount += scancurves::PassIncludedStatistics(Group(pMeas, static_cast<Quantity>(q)), c,
                                                                          [&](int s) { return Included(p, s); });
            }
        }
        link.m_bFinished = 0;
        break;
    }
    case kAbortMeasurement:
        if (double* trace = scancurves::ArrayAt(pMeas, offsetof(BasicsuiteResults, powerGraphic))) {
            for (int i = 0; i < kTracePoints; ++i) trace[i] = -10.0;
            results.powerGraphic.bExecuted = 1;
            link.m_bFinished = 0;
        }
        break;
    case kModulationSetup:
        if (double* trace = scancurves::ArrayAt(pMeas, offsetof(BasicsuiteResults, modulationGraphic))) {
            for (int i = 0; i < kTracePoints; ++i) trace[i] = 10.0;
            results.modulationGraphic.bExecuted = 1;
            link.m_bFinished = 0;
        }
        break;
    default:
        break;
    }
    return true;
}
