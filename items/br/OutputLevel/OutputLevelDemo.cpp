// The output power item's demo values: random readings within the limits
// for the output power; for the power control a walk of three steps down
// and three up on every channel, laid out as a run's walk lays out its
// readings, so that the report shows each channel's readings under it.
#include <cmath>

#include "items/br/OutputLevel/OutputLevel.h"
#include "items/br/OutputLevel/OutputLevelSteps.h"

using namespace outputlevel;

namespace {

// A channel's readings: its reference, three down, three up; the minimum is
// the last reading down.
constexpr int kDemoReadingsPerChannel = 7;
constexpr int kDemoStepsDown = 3;

int FirstDemoReading(int channel) { return channel * kDemoReadingsPerChannel; }

}  // namespace

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithReference(pMeas);
    double* r = m.adPowerControl;
    const bool outputPower = p.nMeasurement == MEASURE_OUTPUT_POWER;
    const bool powerControl = p.nMeasurement == MEASURE_POWER_CONTROL;
    auto stepSize = [&] { return link.Randomize(p.dLimitStepLow, p.dLimitStepUpp); };
    auto reading = [&](int i, double value) {
        r[i] = value;
        m.abPowerControlExecuted[i] = 1;
    };
    // Reading i after a step of the size given, down or up, and that step.
    auto step = [&](int i, double size, bool down) {
        reading(i, down ? r[i - 1] - size : r[i - 1] + size);
        m.adPowerStep[i] = down ? std::abs(r[i] - r[i - 1]) : r[i] - r[i - 1];
        m.abPowerStepPassed[i] = 1;
        m.abPowerStepExecuted[i] = 1;
        CountVerdict(true);
    };
    auto walkDown = [&](int c) {
        const int first = FirstDemoReading(c);
        reading(first, link.Randomize(p.dLimitClass2Low, p.dLimitClass2Upp));
        for (int i = first + 1; i <= first + kDemoStepsDown; ++i) step(i, stepSize(), true);
    };
    // The minimum is judged and counted as in a run.
    auto minimum = [&](int c) {
        const int i = FirstDemoReading(c) + kDemoStepsDown;
        m.adPowerMin[c] = r[i];
        m.abPowerMinPassed[c] = r[i] <= p.dLimitControlAverage ? 1 : 0;
        m.abPowerMinExecuted[c] = 1;
        CountVerdict(m.abPowerMinPassed[c] == 1);
    };
    auto walkUp = [&](int c) {
        const int first = FirstDemoReading(c);
        for (int i = first + kDemoStepsDown + 1; i < first + kDemoReadingsPerChannel; ++i) step(i, stepSize(), false);
    };
    auto channelDone = [&](int c) {
        const int first = FirstDemoReading(c);
        p.abChannelDownDone[c] = 1;
        p.aChannel[c].nDownCounter = first + kDemoStepsDown;
        p.abChannelDone[c] = 1;
        p.aChannel[c].nCounter = first + kDemoReadingsPerChannel - 1;
        p.dwStepCounter = static_cast<uint32_t>(p.aChannel[c].nCounter);
    };

    switch (link.m_nStep) {
    case 2:
        p.dSavedMaxLevel = 5.0;
        p.dSteppingMaxLevel = 0.0;
        break;
    case 3:
        p.bEnhancedWasAuto = 0;
        break;
    case 7:
    case 9:
    case 11:
        if (outputPower) {
            const int c = (link.m_nStep - 7) / 2;
            if (p.nPowerClass == 0) DemoValue(p.dLimitClass1Low, p.dLimitClass1Upp, m.adPowerAverage[c],
                                              m.abPowerAveragePassed[c], m.abPowerAverageExecuted[c]);
            else if (p.nPowerClass == 1) DemoValue(p.dLimitClass2Low, p.dLimitClass2Upp, m.adPowerAverage[c],
                                                   m.abPowerAveragePassed[c], m.abPowerAverageExecuted[c]);
            else if (p.nPowerClass == 2) DemoValue(-6.0, p.dLimitClass3Upp, m.adPowerAverage[c],
                                                   m.abPowerAveragePassed[c], m.abPowerAverageExecuted[c]);
            m.adPowerPeak[c] = m.adPowerAverage[c] + 0.1;
            m.abPowerPeakPassed[c] = 1;
            m.abPowerPeakExecuted[c] = 1;
            CountVerdict(true);
        }
        break;
    default:
        break;
    }
    if (!powerControl || link.m_nStep < steps::kFirstPowerControl || link.m_nStep > steps::kLast) return true;
    // The walk's steps do not go round in a demo run: each phase comes once
    // a channel, and fills what the walk's rounds would.
    const int c = steps::PowerControlChannel(link.m_nStep);
    switch (steps::PowerControlPhase(link.m_nStep)) {
    case steps::Phase::DownReading: walkDown(c); break;
    case steps::Phase::StepUp: minimum(c); break;
    case steps::Phase::UpReading: walkUp(c); break;
    case steps::Phase::EndOfChannel: channelDone(c); break;
    default: break;
    }
    return true;
}
