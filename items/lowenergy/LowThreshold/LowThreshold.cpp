#include "items/lowenergy/LowThreshold/LowThreshold.h"

#include "items/lowenergy/LowThreshold/LowThresholdDialog.h"
#include "items/lowenergy/LowThreshold/LowThresholdResources.h"
#include "items/lowenergy/LeCommon/ChannelSteps.h"
#include "kitbase/PluginExports.h"

using namespace lowthreshold;
using namespace lowenergy::steps;

namespace {

constexpr uint32_t kDefaultChannels[kLeRxChannels] = {0, 19, 39};
constexpr int32_t kDefaultPattern = 4;   // PRBS 9
constexpr int32_t kDefaultDirtyTrans = 1;   // standard table
// The packets a demo measurement loses, at least and at most.
constexpr uint32_t kDemoLostLeast = 2;
constexpr uint32_t kDemoLostMost = 100;

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (int c = 0; c < kLeRxChannels; ++c) p.adwChannel[c] = kDefaultChannels[c];
    p.nPayloadPattern = kDefaultPattern;
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    p.dTxLevel = -70.0;
    p.dwBursts = 1500;
    p.dLimitPer = 30.8;
    p.nDirtyTrans = kDefaultDirtyTrans;
    p.bTcName = 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.nDtDriftSingle = 0;
    p.dDtSymbolErrorSingle = 0.0;
    p.dDtModulationIndexSingle = 0.5;
    p.dDtFrequencyOffsetSingle = 0.0;
    p.bSkipTest = 0;
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowThresholdDialog>(ParamOf(pParam)); }

// ---- steps ----

void myTestItem::QueueChannelStep(const Param& p, int step) {
    const int channel = static_cast<int>(p.adwChannel[ChannelOf(step)]);
    switch (PhaseOf(step)) {
    case Phase::DutTest:
        StartReceiverTest(channel);
        break;
    case Phase::Tune:
        QueueTesterF("CONF:RXQ:RQG:FREQ %d", channel);
        break;
    case Phase::Measure:
        QueueTester("INIT:RXQ:PER");
        QueueTester("FETC:RXQ:PER?");
        break;
    case Phase::TestEnd:
        PostTestEnd();
        break;
    }
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        QueueReceiverCheck(p.bSkipTest != 0, IDS_STATE_REFUSED);
        return true;
    }
    if (step == kEnd) {
        // The closing step, also after a fault (or a stop).
        QueuePerMeasurementEnd();
        return true;
    }
    if (step > kEnd) return true;
    link.m_bFinished = 0;
    if (step == kPacketSetup) {
        QueueTesterF("CONF:RXQ:RQG:LEV %3.1f", p.dTxLevel);
        QueuePacketGenerator(p.dwPayloadLength, p.nPayloadPattern);
    } else if (step == kMeasurementSetup) {
        QueueTesterF("CONF:RXQ:PER:CONT:STAT %d", static_cast<int>(p.dwBursts));
        QueueTesterF("CONF:RXQ:PER:LIM:SCAL:ASYM:VAL %3.1f", p.dLimitPer);
        QueueDirtyTransmitter(p.nDirtyTrans, lowenergy::SinglesOf(p));
        PostTestEnd();
    } else {
        // The first change. What the item changes and where it puts it back,
        // all in its closing step kEnd: the DUT's receiver test, started for
        // each channel and ended after its measurement: ended when one still
        // runs; the PER measurement with the tester's test packets, started
        // on each channel: aborted. The packets' level, pattern and channel,
        // the dirty transmitter, the packet count and the PER limit are the
        // test's own set-up, which every receiver item sets as it needs; no
        // generator is used.
        if (step == kFirstChannel) ClosingStepFrom(kEnd);
        QueueChannelStep(p, step);
    }
    return true;
}

// ---- evaluation ----

void myTestItem::JudgeChannel(const Param& p, Meas& m, int c, const PerReading& reading) {
    m.adCorrectPackets[c] = reading.correctPackets;
    JudgeValue(reading.per, {std::nullopt, p.dLimitPer}, m.adPer[c], m.abPerPassed[c], m.abPerExecuted[c]);
    m.abCorrectPacketsPassed[c] = m.abPerPassed[c];
    m.abCorrectPacketsExecuted[c] = m.abPerExecuted[c];
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        EvaluateReceiverCheck(p.dTxLevel, p.dwPayloadLength, IDS_ATTENUATION_QUESTION, IDS_FIRMWARE);
        return true;
    }
    if (!IsChannelStep(step)) return true;
    Meas& m = MeasOf(pMeas);
    const int c = ChannelOf(step);
    if (PhaseOf(step) == Phase::Measure) {
        if (const std::optional<PerReading> reading = ReadPerFetch()) {
            JudgeChannel(p, m, c, *reading);
        } else if (!Refused()) {
            m.abPerExecuted[c] = 0xFF;
            m.abCorrectPacketsExecuted[c] = 0xFF;
        }
    } else if (PhaseOf(step) == Phase::TestEnd && m.abPerExecuted[c] == 0xFF) {
        if (const std::optional<PerReading> reading = FallbackPer(p.dwBursts)) JudgeChannel(p, m, c, *reading);
    }
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (!IsChannelStep(step) || PhaseOf(step) != Phase::Measure) return true;
    Meas& m = MeasOf(pMeas);
    const int c = ChannelOf(step);
    // A few packets lost, never more than were sent.
    const uint32_t lost = link.Randomize(kDemoLostLeast, kDemoLostMost);
    const uint32_t correct = p.dwBursts > lost ? p.dwBursts - lost : 0;
    m.adCorrectPackets[c] = correct;
    m.adPer[c] = p.dwBursts > 0 ? 100.0 - correct * 100.0 / p.dwBursts : 100.0;
    // Demo values pass whatever the limit.
    m.abCorrectPacketsPassed[c] = m.abPerPassed[c] = 1;
    m.abCorrectPacketsExecuted[c] = m.abPerExecuted[c] = 1;
    ++link.m_nPassedCount;
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
