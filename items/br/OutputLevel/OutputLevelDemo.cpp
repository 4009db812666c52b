// The output power item's demo values: random readings within the limits
// for the output power, a fixed pattern of three steps down and three up on
// every channel for the power control.
#include <cmath>

#include "items/br/OutputLevel/OutputLevel.h"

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
    auto step = [&](int i, double size) {
        m.adPowerStep[i] = size;
        m.abPowerStepPassed[i] = 1;
        m.abPowerStepExecuted[i] = 1;
        ++link.m_nPassedCount;
    };
    // A channel's walk: the reference reading at `first`, three readings
    // down, the minimum repeated, three readings up; the step sizes go to
    // the fixed places of the pattern from firstStep on.
    auto walkDown = [&](int first, int firstStep) {
        reading(first, link.Randomize(p.dLimitClass2Low, p.dLimitClass2Upp));
        for (int i = first + 1; i <= first + 3; ++i) {
            reading(i, r[i - 1] - stepSize());
            step(firstStep + (i - first - 1), std::abs(r[i] - r[i - 1]));
        }
    };
    auto walkUp = [&](int first, int firstStep) {
        reading(first, r[first - 1]);
        for (int i = first + 1; i <= first + 3; ++i) {
            reading(i, r[i - 1] + stepSize());
            step(firstStep + (i - first - 1), r[i] - r[i - 1]);
        }
    };
    auto minimum = [&](int c, int i) {
        m.adPowerMin[c] = r[i];
        m.abPowerMinPassed[c] = 1;
        m.abPowerMinExecuted[c] = 1;
    };
    auto channelDone = [&](int c, int down, int last) {
        p.abChannelDownDone[c] = 1;
        p.aChannel[c].nDownCounter = down;
        p.abChannelDone[c] = 1;
        p.aChannel[c].nCounter = last;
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
            ++link.m_nPassedCount;
        }
        break;
    case 15:
        if (powerControl) walkDown(0, 1);
        break;
    case 16:
        if (powerControl) minimum(0, 3);
        break;
    case 18:
        if (powerControl) walkUp(4, 4);
        break;
    case 19:
        if (powerControl) channelDone(0, 3, 6);
        break;
    case 23:
        if (powerControl) walkDown(8, 7);
        break;
    case 24:
        if (powerControl) minimum(1, 11);
        break;
    case 26:
        if (powerControl) walkUp(12, 10);
        break;
    case 27:
        if (powerControl) channelDone(1, 10, 13);
        break;
    case 31:
        if (powerControl) walkDown(16, 13);
        break;
    case 32:
        if (powerControl) minimum(2, 19);
        break;
    case 34:
        if (powerControl) walkUp(20, 16);
        break;
    case 35:
        if (powerControl) channelDone(2, 16, 18);
        break;
    default:
        break;
    }
    return true;
}
