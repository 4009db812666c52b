#include "items/lowenergy/LowSoundness/LowSoundness.h"

#include "items/lowenergy/LowSoundness/LowSoundnessDialog.h"
#include "items/lowenergy/LowSoundness/LowSoundnessResources.h"
#include "items/lowenergy/LowSoundness/RandomPacketCount.h"
#include "kitbase/PluginExports.h"

using namespace lowsoundness;

namespace {

// Step 0 checks the state (and draws a random count), step 1 sets up the
// generator's test packets, step 2 the PER measurement with report
// integrity and ends whatever test the DUT still ran; steps 3 to 6 are the
// channel: the DUT's receiver test, the generator's channel, the
// measurement, the DUT's test end (its packet count may stand in for a
// "NAN" fetch); step 7 switches report integrity off, step 8 ends.
enum Step : int {
    kCheck = 0,
    kPacketSetup = 1,
    kMeasurementSetup = 2,
    kReceive = 3,
    kTune = 4,
    kMeasure = 5,
    kTestEnd = 6,
    kIntegrityOff = 7,
    kEnd = 8,
};

constexpr int32_t kDefaultPattern = 4;   // PRBS 9

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.dwChannel = 19;
    p.nPayloadPattern = kDefaultPattern;
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    p.dTxLevel = -30.0;
    p.nBurstType = 0;
    p.dwBursts = 1500;
    p.dLimitPerLow = 50.0;
    p.dLimitPerUpp = 65.4;
    p.bTcName = 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.bSkipTest = 0;
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowSoundnessDialog>(ParamOf(pParam)); }

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int channel = static_cast<int>(p.dwChannel);
    switch (link.m_nStep) {
    case kCheck:
        // The run's copy of the block takes the count; the sequence keeps its own.
        if (AcceptStepZero(p.bSkipTest != 0, IDS_STATE_REFUSED, kitbase::RefusalWay::Application) &&
            p.nBurstType == kRandomBursts)
            p.dwBursts = static_cast<uint32_t>(RandomPacketCount());
        return true;
    case kPacketSetup:
        QueueTesterF("CONF:RXQ:RQG:LEV %3.1f", p.dTxLevel);
        QueuePacketGenerator(p.dwPayloadLength, p.nPayloadPattern);
        break;
    case kMeasurementSetup:
        // The first change. What the item changes and where it puts it back,
        // in its closing steps kIntegrityOff and kEnd: the DUT's receiver
        // test, started at kReceive and ended at kTestEnd: ended when it
        // still runs; the PER measurement's report integrity, switched on
        // here: off again; the PER measurement with the tester's test
        // packets, started at kMeasure: aborted. The packets' level, pattern
        // and channel, the dirty transmitter and the packet count are the
        // test's own set-up, which every receiver item sets as it needs; no
        // generator is used.
        ClosingStepFrom(kIntegrityOff);
        QueueTesterF("CONF:RXQ:PER:CONT:STAT %d", static_cast<int>(p.dwBursts));
        QueueTester("CONF:RXQ:RQG:DTX OFF");
        QueueTester("CONF:RXQ:PER:RINT ON;*OPC?");
        PostTestEnd();
        break;
    case kReceive:
        StartReceiverTest(channel);
        break;
    case kTune:
        QueueTesterF("CONF:RXQ:RQG:FREQ %d", channel);
        break;
    case kMeasure:
        QueueTester("INIT:RXQ:PER");
        QueueTester("FETC:RXQ:PER?");
        break;
    case kTestEnd:
        PostTestEnd();
        break;
    case kIntegrityOff:
        // The closing, also after a fault (or a stop); the DUT's test first,
        // which a closed tester line cannot keep from it.
        EndDutTestLeftRunning();
        QueueTester("CONF:RXQ:PER:RINT OFF");
        break;
    case kEnd:
        // The finished flag stays set: the item ends.
        QueuePerMeasurementEnd();
        return true;
    default:
        return true;
    }
    link.m_bFinished = 0;
    return true;
}

void myTestItem::JudgePer(const Param& p, Meas& m, double per) {
    JudgeValue(per, {p.dLimitPerLow, p.dLimitPerUpp}, m.dPer, m.bPerPassed, m.bPerExecuted);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    switch (link.m_nStep) {
    case kCheck:
        ClampPayloadLength(p.dwPayloadLength, IDS_FIRMWARE);
        break;
    case kMeasure:
        if (const std::optional<PerReading> reading = ReadPerFetch())
            JudgePer(p, m, reading->per);
        else if (!Refused())
            m.bPerExecuted = 0xFF;
        break;
    case kTestEnd:
        if (m.bPerExecuted != 0xFF) break;
        if (const std::optional<PerReading> reading = FallbackPer(p.dwBursts)) JudgePer(p, m, reading->per);
        break;
    default:
        break;
    }
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    if (link.m_nStep != kMeasure) return true;
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    DemoValue(p.dLimitPerLow, p.dLimitPerUpp, m.dPer, m.bPerPassed, m.bPerExecuted);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
