#include "items/br/NeighbourLeak/NeighbourLeak.h"

#include <iterator>

#include "items/br/NeighbourLeak/NeighbourLeakDialog.h"
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "items/br/NeighbourLeak/NeighbourLeakSteps.h"
#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "kitbase/PluginExports.h"

using namespace neighbourleak;
using namespace neighbourleak::steps;

namespace {

struct PacketCommands {
    const char* type;
    const char* length;
};
// By "Packet Type"; %s is the test-mode word ("TXT" or "LBT").
constexpr PacketCommands kPacketCommands[] = {
    {"PROC:SSIG:TMOD:%s:PTYP DH1", "PROC:SSIG:TMOD:%s:LOTS:DH1P 27"},
    {"PROC:SSIG:TMOD:%s:PTYP DH3", "PROC:SSIG:TMOD:%s:LOTS:DH3P 183"},
    {"PROC:SSIG:TMOD:%s:PTYP DH5", "PROC:SSIG:TMOD:%s:LOTS:DH5P 339"},
};

// The test-mode word of "Scenario", or null outside its two values.
const char* TestModeWord(int32_t scenario) { return scenario == 0 ? "TXT" : scenario == 1 ? "LBT" : nullptr; }

constexpr const char* kCentreOffsets = "-3,-2,-1,1,2,3";

}  // namespace

LONG myTestItem::GetMeasDataSize(void* pParam) {
    const bool graphics = pParam && ParamOf(pParam).bGraphicsSelected;
    return static_cast<LONG>(graphics ? sizeof(NeighbourLeakMeasWithGraph) : sizeof(NeighbourLeakMeas));
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nHoppingScheme = 1;
    p.nScenario = 1;
    p.dwBursts = 10;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dLimitChannels2 = -20.0;
    p.dLimitChannels3 = -40.0;
    for (int c = 0; c < kTransmitChannels; ++c) {
        p.adwRxFrequency[c] = kDefaultRxChannels[c];
        p.adwTxFrequency[c] = kDefaultTxChannels[c];
    }
    p.dTxLevel = -40.0;
    p.nLimitExceptions = 3;
    p.dwSweepTime = 100;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    NeighbourLeakDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

NeighbourLeakMeas& myTestItem::MeasWithReferences(void* pMeas) {
    Meas& m = MeasOf(pMeas);
    for (uint32_t& reference : m.adwChartReference) reference = 0;
    return m;
}

// ---- commands ----

void myTestItem::QueueDutChannel(const Param& p, int c) {
    const int tx = static_cast<int>(p.adwTxFrequency[c]);
    QueueTester("PROC:SIGN:FREQ:UNIT CH");
    if (p.nScenario == 0) QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    else if (p.nScenario == 1) QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i", tx, static_cast<int>(p.adwRxFrequency[c]));
}

void myTestItem::QueueMeasurement(const char* offsets, int centreChannel) {
    QueueTesterF("CONF:SPEC:ACP:MCH:REL %s", offsets);
    QueueTesterF("CONF:SPEC:ACP:CCH %i", centreChannel);
    QueueTester("INIT:SPEC:ACP");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kCheck) {
        if (CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED)) p.dwCounterCenter = kWalkStart[0];
        return true;
    }
    if (step > kAbort) return true;   // the finished flag stays set: the item ends
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        return true;
    case kPacketSetup: {
        QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
        const char* mode = TestModeWord(p.nScenario);
        if (mode && p.nPacketType >= 0 && p.nPacketType < static_cast<int32_t>(std::size(kPacketCommands))) {
            QueueTesterF(kPacketCommands[p.nPacketType].type, mode);
            QueueTesterF(kPacketCommands[p.nPacketType].length, mode);
        }
        QueueHoppingScheme(p.nHoppingScheme);
        return true;
    }
    case kTestMode:
        QueueDutTestMode(p.nScenario);
        QueueTesterF("CONF:SPEC:ACP:SWE %i", static_cast<int>(p.dwSweepTime));
        return true;
    case kAbort:
        QueueTester("ABOR:SPEC:ACP");
        return true;
    default:
        break;
    }

    const int c = ChannelOf(step);
    const bool walk = p.bAllChannels != 0;
    switch (PhaseOf(step)) {
    case Phase::DutChannel:
        QueueDutChannel(p, c);
        if (c == 2) p.dwCounterCenter = kWalkStart[2];
        break;
    case Phase::CentreSetup:
        if (c == 0) {
            QueueTester("CONF:SPEC:ACP:GAT OFF");
            QueueTester("CONF:SPEC:ACP:CONT:REP SING,NONE,NONE");
            QueueTesterF("CONF:SPEC:ACP:CONT:STAT %i", static_cast<int>(p.dwBursts));
            QueueTester("CONF:SPEC:ACP:DMOD AVG");
            QueueTester("CONF:SPEC:ACP:LUN ABS");
        }
        QueueMeasurement(kCentreOffsets, static_cast<int>(p.adwTxFrequency[c]));
        break;
    case Phase::CentrePoll:
    case Phase::WalkPoll:
        if (PhaseOf(step) == Phase::CentrePoll || walk) QueueTester("FETC:SPEC:ACP:STAT?");
        break;
    case Phase::CentreFetch:
        QueueTester("FETC:SPEC:ACP?");
        if (c == 1) p.dwCounterCenter = kWalkStart[1];
        break;
    case Phase::WalkSetup:
        if (walk) {
            const SweepPlan sweep = SweepPlanAt(c, p.dwCounterCenter);
            QueueMeasurement(sweep.offsets.c_str(), sweep.centreChannel);
        }
        break;
    case Phase::WalkFetch:
        if (walk) QueueTester("FETC:SPEC:ACP?");
        break;
    }
    return true;
}

// No values in a demo run: every result stays "not performed".
bool myTestItem::DemoResult(void* pLink, void*, void* pMeas) {
    UseLink(pLink);
    MeasWithReferences(pMeas);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
