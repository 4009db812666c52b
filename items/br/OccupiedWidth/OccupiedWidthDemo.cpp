// The 20 dB bandwidth item's demo values. They come from ranges of their own,
// not from the item's limits, and every one of them is marked passed; the
// traces start from a fixed spectrum and sink a little from channel to
// channel.
#include "items/br/OccupiedWidth/OccupiedWidth.h"
#include "items/br/OccupiedWidth/OccupiedWidthSteps.h"

using namespace occupiedwidth::steps;

namespace {

constexpr double kDemoTrace[kLongTracePoints] = {
#include "items/br/OccupiedWidth/DemoTrace.inc"
};

struct DemoRanges {
    double peakLow, peakHigh;
    double lowFrom, lowTo;
    double highFrom, highTo;
};
constexpr DemoRanges kDemoRanges[kOccupiedWidthChannels] = {
    {1.0, 5.5, -500.0, -400.0, 400.0, 500.0},
    {-5.0, -0.01, -700.0, -500.0, 500.0, 700.0},
    {-5.0, 5.0, -500.0, -350.0, 350.0, 500.0},
};
// How far each point of trace 2 and 3 lies below the trace before it.
constexpr double kTraceDrop[kOccupiedWidthChannels][2] = {{0.0, 0.0}, {-1.0, -0.01}, {-2.0, -0.01}};

}  // namespace

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    MeasWithReferences(pMeas);
    const int step = link.m_nStep;
    if (step < kFirstBandwidth || step > kLastMeasurement) return true;
    const int c = ChannelOf(step);
    if (c > 0 && p.bOnlyFirstChannel) return true;

    if (PhaseOf(step) == Phase::Bandwidth) {
        const DemoRanges& range = kDemoRanges[c];
        OccupiedWidthChannel& r = MeasOf(pMeas).aChannel[c];
        r.dPeak = link.Randomize(range.peakLow, range.peakHigh);
        r.dLow = link.Randomize(range.lowFrom, range.lowTo);
        r.dHigh = link.Randomize(range.highFrom, range.highTo);
        r.dWidth = r.dHigh - r.dLow;
        for (uint8_t* passed : {&r.bLowPassed, &r.bHighPassed, &r.bWidthPassed}) *passed = 1;
        for (uint8_t* executed : {&r.bLowExecuted, &r.bHighExecuted, &r.bWidthExecuted}) *executed = 1;
        link.m_nPassedCount += 3;
    } else if (PhaseOf(step) == Phase::Trace && p.bGraphicsSelected) {
        const int n = TracePoints(p);
        double* trace = Trace(pMeas, c, n);
        if (c == 0) {
            for (int i = 0; i < n; ++i) trace[i] = kDemoTrace[i];
        } else {
            const double* before = Trace(pMeas, c - 1, n);
            for (int i = 0; i < n; ++i) trace[i] = before[i] + link.Randomize(kTraceDrop[c][0], kTraceDrop[c][1]);
        }
    }
    return true;
}
