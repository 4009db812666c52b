// The low-energy in-band emissions item's demo values: a clean spectrum
// around each channel with one exception on the third, and in full band a
// floor across the band with a few exceptions.
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakage.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageSteps.h"

using namespace lowchannelleakage;
using namespace lowchannelleakage::steps;

namespace {
constexpr double kDemoFloorLow = -56.0;
constexpr double kDemoFloorHigh = -46.0;
constexpr double kDemoCarrierLow = 0.3;
constexpr double kDemoCarrierHigh = 10.3;
constexpr double kDemoNeighbourHigh = -10.0;
constexpr double kDemoNeighbourAboveL3 = 5.0;
}  // namespace

void myTestItem::DemoSet(LowChannelLeakageRecord& r, int entry, double value) {
    r.adPower[entry] = value;
    r.abPassed[entry] = 1;
    r.abExecuted[entry] = 1;
}

// The values -3 to +3 MHz around a channel from entry first on, count of
// them; with exceptFirst the -3 MHz value lies between the limits and takes
// an exception, and +3 MHz is below both.
void myTestItem::DemoPattern(const Param& p, LowChannelLeakageRecord& r, int first, int count, bool exceptFirst) {
    SubModuleLink& link = *m_pLink;
    const double l2 = p.dLimitChannels2;
    const double l3 = p.dLimitChannels3;
    double values[kNarrowPositions];
    values[0] = exceptFirst ? link.Randomize(l3, l2) : link.Randomize(kDemoFloorLow, l3);
    values[1] = link.Randomize(l3, l2);
    values[2] = link.Randomize(l3 + kDemoNeighbourAboveL3, kDemoNeighbourHigh);
    values[3] = link.Randomize(kDemoCarrierLow, kDemoCarrierHigh);
    values[4] = link.Randomize(l3 + kDemoNeighbourAboveL3, kDemoNeighbourHigh);
    values[5] = values[1] - 1.5;
    values[6] = exceptFirst ? link.Randomize(kDemoFloorLow, l3) : values[0] - 1.3;
    for (int i = 0; i < count; ++i) DemoSet(r, first + i, values[i]);
    if (exceptFirst) {
        r.abExcepted[first] = 1;
        ++r.nExceptions;
    }
}

void myTestItem::DemoBand(const Param& p, LowChannelLeakageRecord& r, int c) {
    SubModuleLink& link = *m_pLink;
    const double l2 = p.dLimitChannels2;
    const double l3 = p.dLimitChannels3;
    for (int k = 0; k < kLeakagePositions; ++k) DemoSet(r, k, link.Randomize(kDemoFloorLow, kDemoFloorHigh));
    link.m_nPassedCount += kLeakagePositions;
    const bool type1 = p.bDeviceType != 0;
    if (c == 0 && type1) {
        // Channel 0: -1 MHz is the band's first frequency.
        DemoSet(r, 0, link.Randomize(l3 + kDemoNeighbourAboveL3, kDemoNeighbourHigh));
        DemoSet(r, 1, link.Randomize(kDemoCarrierLow, kDemoCarrierHigh));
        DemoSet(r, 2, link.Randomize(l3 + kDemoNeighbourAboveL3, kDemoNeighbourHigh));
        DemoSet(r, 3, link.Randomize(l3, l2));
        DemoSet(r, 4, link.Randomize(kDemoFloorLow, l3));
        link.m_nPassedCount += 3;
    } else if (c == 2 && type1) {
        // Channel 39: +2 MHz is past the band's last frequency.
        DemoPattern(p, r, 76, 5, false);
        link.m_nPassedCount += 3;
    } else {
        static constexpr int kFirstEntry[2][kLeakageChannels] = {{2, 36, 72}, {0, 22, 0}};
        DemoPattern(p, r, kFirstEntry[type1 ? 1 : 0][c], kNarrowPositions, false);
        link.m_nPassedCount += 5;
    }
    auto except = [&](int entry) {
        DemoSet(r, entry, link.Randomize(l3, l2));
        r.abExcepted[entry] = 1;
        ++r.nExceptions;
    };
    if (c == 0) except(40);
    if (c == 1) {
        except(55);
        except(10);
    }
}

// No step goes back in a demo run: the steps run once from 0 to 45.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    const bool band = p.bAllChannels != 0;
    if (step == kLevelQuery && link.m_bLevelModeAuto) {
        p.dTempMaxLevel = link.Randomize(3.6, 15.4);
    } else if (step == kLevelSet) {
        m_bLevelMeasuring = false;
    } else if (!band && (step == kCentre1 || step == kCentre2 || step == kCentre3)) {
        const int c = ChannelAmong(step, kCentre1, kCentre2);
        DemoPattern(p, m.aRecord[c], 0, kNarrowPositions, c == 2);
        link.m_nPassedCount += 5;
    } else if (band && (step == kWalk1 || step == kWalk2 || step == kWalk3)) {
        const int c = ChannelAmong(step, kWalk1, kWalk2);
        DemoBand(p, m.aRecord[c], c);
    }
    return true;
}
