// The relative transmit power item's evaluation and demo values: three
// results from each relative power reply, the tester's levels and states
// the power-control steps read.
#include <algorithm>

#include "items/edr/HighrateLevelRatio/HighrateLevelRatio.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioResources.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioSteps.h"

using namespace levelratio;
using namespace levelratio::steps;

namespace {

// Reply parts of the relative power reading.
constexpr int kGfskPart = 1;
constexpr int kDpskPart = 5;
constexpr int kDifferencePart = 9;
// The level reading's part 1 is the DUT's power; the maximum level is set
// this far above it while stepping down, and up.
constexpr int kLevelPart = 1;
constexpr double kHeadroomDown = 5.0;
constexpr double kHeadroomUp = 13.0;
constexpr double kHighestMaxLevel = 26.0;

// A measurement step of a selected packet type at a channel that is
// measured: the measured channel, or -1.
int MeasuredChannelAt(const HighrateLevelRatioParam& p, int step) {
    if (!IsChannelPart(step) || !IsMeasurement(step) || !p.abSelected[PacketOf(step)]) return -1;
    const int f = ChannelOf(step);
    return f == 0 || p.nHoppingScheme == kSingleFrequency ? f : -1;
}

int PassOf(const HighrateLevelRatioParam& p) { return p.nMinimumPowerPass != 0 ? 1 : 0; }

}  // namespace

void myTestItem::Measurement(const Param& p, Meas& m, int f, int packet) {
    SplitLastReply();
    const int pass = PassOf(p);
    auto judge = [&](LevelRatioResult result, int part, const kitbase::Limits& limits) {
        LevelRatioGroup& g = m.aGroup[result];
        // The value is stored as read, 0 for a "NAN" part.
        JudgeStoringNan(ReplyPart(part), limits, g.adValue[f][packet][pass], g.abPassed[f][packet][pass],
                        g.abExecuted[f][packet][pass]);
    };
    judge(kDifference, kDifferencePart, {p.dLowLimit, p.dHighLimit});
    // The two powers have no limits: measured is passed.
    judge(kGfsk, kGfskPart, {});
    judge(kDpsk, kDpskPart, {});
}

void myTestItem::EvaluatePowerSteps(Param& p, int step) {
    SubModuleLink& link = *m_pLink;
    if (!p.bMinimumPower) return;
    const bool firstPass = p.nMinimumPowerPass == 0;
    // The maximum level follows the DUT's power; after a "NAN" it stays.
    auto followLevel = [&](double headroom) {
        SplitLastReply();
        const kitbase::ReplyValue level = ReadReplyPart(kLevelPart);
        if (level.IsNumber()) p.dTempMaxLevel = std::min(level.number + headroom, kHighestMaxLevel);
    };
    switch (step) {
    case kDownLevel:
        if (firstPass && p.bMaxLevelControl) followLevel(kHeadroomDown);
        break;
    case kDownState:
        // Another step down until the DUT reports its minimum; a DUT that
        // never does ends the walk as a reply time-out, and the item goes
        // on at the step that puts the tester back.
        if (!firstPass) break;
        if (LastReplyIsWholeWord("RMIN")) WalkDone();
        else if (WalkOn(IDS_WALK_MINIMUM)) link.m_nStep = kDownLevel;
        break;
    case kUpLevel:
        if (p.bMaxLevelControl) followLevel(kHeadroomUp);
        break;
    case kUpState:
        if (LastReplyIsWholeWord("RMAX")) WalkDone();
        else if (WalkOn(IDS_WALK_MAXIMUM)) link.m_nStep = kMinimumPass;
        break;
    default:
        break;
    }
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    switch (step) {
    case kConnection:
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    case kMeasurementSetup:
        if (p.bMaxLevelControl) {
            SplitLastReply();
            if (const std::optional<double> level = RequireNumber(ReplyPart(0))) p.dSavedMaxLevel = *level;
        }
        return true;
    case kHopping:
        // Only "AUT" is switched off for the test and back on at its end;
        // any other reply ("ERR" too) leaves the control as it is.
        p.bEnhancedWasAuto = LastReplyWholeWordOr<uint8_t>({{"AUT", 1}}, 0);
        return true;
    default:
        break;
    }
    if (const int f = MeasuredChannelAt(p, step); f >= 0) Measurement(p, MeasOf(pMeas), f, PacketOf(step));
    else if (step >= kDownLevel) EvaluatePowerSteps(p, step);
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kMeasurementSetup) p.dSavedMaxLevel = 5.0;
    if (step == kHopping) p.bEnhancedWasAuto = 0;
    const int f = MeasuredChannelAt(p, step);
    if (f < 0) return true;
    const int packet = PacketOf(step);
    const int pass = PassOf(p);
    Meas& m = MeasOf(pMeas);
    const double gfsk = pass == 0 ? link.Randomize(-2.0, 2.5) : link.Randomize(-35.8, -33.5);
    // Whole dB, not judged against the limits; the DPSK power agrees with
    // the difference shown beside it.
    const double difference = static_cast<double>(link.Randomize(int32_t{-4}, int32_t{1}));
    const double values[kResults] = {difference, gfsk, gfsk + difference};
    for (int r = 0; r < kResults; ++r) {
        LevelRatioGroup& g = m.aGroup[r];
        g.adValue[f][packet][pass] = values[r];
        g.abPassed[f][packet][pass] = 1;
        g.abExecuted[f][packet][pass] = 1;
    }
    link.m_nPassedCount += kResults;
    return true;
}
