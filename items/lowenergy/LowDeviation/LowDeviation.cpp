#include "items/lowenergy/LowDeviation/LowDeviation.h"

#include <algorithm>
#include <cmath>

#include "items/lowenergy/LeCommon/ChannelSteps.h"
#include "items/lowenergy/LowDeviation/LowDeviationDialog.h"
#include "items/lowenergy/LowDeviation/LowDeviationResources.h"
#include "items/lowenergy/LowDeviation/LowDeviationSteps.h"
#include "kitbase/PluginExports.h"

using namespace lowdeviation;
using namespace lowdeviation::steps;
using lowenergy::steps::kCheck;
using lowenergy::steps::kMeasurementSetup;
using lowenergy::steps::kPacketSetup;

namespace {

constexpr uint32_t kDefaultChannels[lowenergy::kChannels] = {0, 19, 39};
// The average deviation in the modulation deviation reply, and the share of
// bits above the threshold in its own reply.
constexpr int kAverageDeviationPart = 17;
constexpr int kBitsAbovePart = 0;
// The upper end of the demo values: deviation in kHz, share in %.
constexpr double kDemoF2High = 200.0;
constexpr double kDemoBitsHigh = 100.0;

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.dwBursts = 10;
    p.dDeltaLimit = 0.8;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dLimitF1Low = 225.0;
    p.dLimitF1Upp = 275.0;
    p.dLimitF2 = 185.0;
    for (int c = 0; c < lowenergy::kChannels; ++c) p.adwTxFrequency[c] = kDefaultChannels[c];
    p.dThreshold = 99.9;
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    p.bTcName = 0;
    p.bSkipTest = 0;
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowDeviationDialog>(ParamOf(pParam)); }

// ---- steps ----

void myTestItem::QueueChannelStep(const Param& p, int step) {
    const int channel = static_cast<int>(p.adwTxFrequency[ChannelOf(step)]);
    const int length = static_cast<int>(p.dwPayloadLength);
    switch (PhaseOf(step)) {
    case Phase::F1Test:
        StartTransmitterTest(channel, lowenergy::PATTERN_11110000, length);
        break;
    case Phase::F1Tune:
        QueueTesterF("CONF:EUTS:FREQ %d", channel);
        QueueTester("CONF:EUTS:PATT P44");
        break;
    case Phase::F1Measure:
    case Phase::F2Measure:
        QueueTester("INIT:MOD:DEV");
        QueueTester("FETC:MOD:DEV?");
        break;
    case Phase::F1TestEnd:
        EndDutTest();
        break;
    case Phase::F2Test:
        StartTransmitterTest(channel, lowenergy::PATTERN_10101010, length);
        break;
    case Phase::F2Pattern:
        // The tester stays on the channel; only the pattern changes.
        QueueTester("CONF:EUTS:PATT P11");
        break;
    case Phase::BitsAndTestEnd:
        QueueTester("FETC:MOD:DEV:BATH?");
        EndDutTest();
        break;
    }
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        AcceptStepZero(p.bSkipTest != 0, IDS_STATE_REFUSED, kitbase::RefusalWay::Application);
        return true;
    }
    if (step == kEnd) {
        // The closing step, also after a fault (or a stop). The finished
        // flag stays set: the item ends.
        QueueMeasurementEnd("MOD:DEV");
        return true;
    }
    if (step > kEnd) return true;
    link.m_bFinished = 0;
    if (step == kPacketSetup) {
        QueuePacketSetup(p.dwPayloadLength);
    } else if (step == kMeasurementSetup) {
        QueueTester("CONF:MOD:DEV:CONT:REP SING,NONE,NONE");
        QueueTesterF("CONF:MOD:DEV:CONT SCAL,%d,SING,NONE,NONE", static_cast<int>(p.dwBursts));
        QueueTester("CONF:MOD:DEV:CONT:RMOD SCAL");
        QueueTesterF("CONF:MOD:DEV:BATH:THR %3.1f;*OPC?", p.dLimitF2);
        EndDutTest();
    } else {
        if (step == kFirstChannel) {
            // The first change. What the item changes and where it puts it
            // back, all in its closing step kEnd: the DUT's transmitter test,
            // started twice a channel and ended after each measurement:
            // ended when one still runs; the modulation measurement, started
            // by every reading: aborted. The test packets, patterns, channel,
            // the measurement's count and the threshold of the bits above it
            // are the test's own set-up, which every item sets as it needs;
            // no generator is used.
            ClosingStepFrom(kEnd);
        }
        QueueChannelStep(p, step);
    }
    return true;
}

// ---- evaluation ----

// Delta f2 avg is kept as measured; its verdict is the ratio to the delta f1
// avg the same run measured on the channel. Without a measured, non-zero
// delta f1 avg there is no ratio: the result is invalid.
void myTestItem::JudgeF2Average(const Param& p, Meas& m, int c) {
    SplitLastReply();
    const kitbase::ReplyValue f2 = ReadReplyPart(kAverageDeviationPart);
    if (f2.IsUnusable()) return;
    const double f1 = m.f1Average.adValue[c];
    lowenergy::ChannelResults& r = m.f2Average;
    if (f2.IsNan() || m.f1Average.abExecuted[c] != 1 || f1 == 0.0) {
        CountInvalid(r.abExecuted[c]);
        return;
    }
    double ratio = 0.0;
    JudgeValue(f2.number / f1, {p.dDeltaLimit, std::nullopt}, ratio, r.abPassed[c], r.abExecuted[c]);
    r.adValue[c] = f2.number;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        ClampPayloadLength(p.dwPayloadLength, IDS_FIRMWARE);
        return true;
    }
    if (!IsChannelStep(step)) return true;
    Meas& m = MeasOf(pMeas);
    const int c = ChannelOf(step);
    switch (PhaseOf(step)) {
    case Phase::F1Measure:
        SplitLastReply();
        Judge(ReplyPart(kAverageDeviationPart), {p.dLimitF1Low, p.dLimitF1Upp}, m.f1Average.adValue[c],
              m.f1Average.abPassed[c], m.f1Average.abExecuted[c]);
        break;
    case Phase::F2Measure:
        JudgeF2Average(p, m, c);
        break;
    case Phase::BitsAndTestEnd:
        SplitLastReply();
        Judge(ReplyPart(kBitsAbovePart), {p.dThreshold, std::nullopt}, m.bitsAbove.adValue[c], m.bitsAbove.abPassed[c],
              m.bitsAbove.abExecuted[c]);
        break;
    default:
        break;
    }
    return true;
}

// The demo delta f2 avg keeps the ratio the report shows at or above its
// limit: drawn from at least "Limit F2" and the limit times delta f1 avg.
void myTestItem::DemoF2Average(const Param& p, Meas& m, int c) {
    const double f1 = m.f1Average.adValue[c];
    const double low = std::max(p.dLimitF2, p.dDeltaLimit * f1);
    double f2 = m_pLink->Randomize(low, std::max(kDemoF2High, low));
    // The product may round to just below the limit.
    for (int i = 0; i < 4 && f1 > 0.0 && f2 / f1 < p.dDeltaLimit; ++i) f2 = std::nextafter(f2, HUGE_VAL);
    lowenergy::ChannelResults& r = m.f2Average;
    r.adValue[c] = f2;
    r.abPassed[c] = 1;
    r.abExecuted[c] = 1;
    ++m_pLink->m_nPassedCount;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (!IsChannelStep(step)) return true;
    Meas& m = MeasOf(pMeas);
    const int c = ChannelOf(step);
    switch (PhaseOf(step)) {
    case Phase::F1Measure:
        DemoValue(p.dLimitF1Low, p.dLimitF1Upp, m.f1Average.adValue[c], m.f1Average.abPassed[c],
                  m.f1Average.abExecuted[c]);
        break;
    case Phase::F2Measure:
        DemoF2Average(p, m, c);
        break;
    case Phase::BitsAndTestEnd:
        DemoValue(p.dThreshold, std::max(kDemoBitsHigh, p.dThreshold), m.bitsAbove.adValue[c],
                  m.bitsAbove.abPassed[c], m.bitsAbove.abExecuted[c]);
        break;
    default:
        break;
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
