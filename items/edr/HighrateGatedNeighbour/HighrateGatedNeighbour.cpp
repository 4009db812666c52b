#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbour.h"

#include <algorithm>
#include <iterator>

#include "items/br/NeighbourLeak/NeighbourLeakSteps.h"
#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"
#include "items/edr/EdrCommon/EdrPackets.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourDialog.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "kitbase/PluginExports.h"

using namespace gatedneighbour;
using namespace neighbourleak::steps;
using neighbourleak::AdvanceWalk;
using neighbourleak::kDefaultRxChannels;
using neighbourleak::kDefaultTxChannels;
using neighbourleak::kWalkStart;
using neighbourleak::SweepPlan;
using neighbourleak::SweepPlanAt;

namespace {

constexpr char kCentreOffsets[] = "-3,-2,-1,1,2,3";

}  // namespace

LONG myTestItem::GetMeasDataSize(void* pParam) {
    return ParamOf(pParam).bGraphics ? static_cast<LONG>(sizeof(HighrateGatedNeighbourMeasWithGraph))
                                     : static_cast<LONG>(sizeof(Meas));
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// "Length of Testsequence" and "Counter: Center" keep what the block holds.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.bAllChannels = 0;
    p.nHoppingScheme = 1;
    p.nPacketType = 0;
    p.nScenario = 1;
    p.dwBursts = 10;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dLimit1 = -26.0;
    p.dLimit2 = -20.0;
    p.dLimit3 = -40.0;
    for (int c = 0; c < kMeasuredChannels; ++c) {
        p.adwRxFrequency[c] = kDefaultRxChannels[c];
        p.adwTxFrequency[c] = kDefaultTxChannels[c];
    }
    p.dTxLevel = -40.0;
    p.bGraphics = 0;
    p.nLimitExceptions = 3;
    p.nReserved = 0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    HighrateGatedNeighbourDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

HighrateGatedNeighbourMeas& myTestItem::MeasWithPointers(void* pMeas) {
    Meas& m = MeasOf(pMeas);
    m.aRecord[kMeasuredChannels - 1].dwReserved = 0;
    for (uint32_t& pointer : m.adwGraphPointer) pointer = 0;
    return m;
}

// ---- commands ----

void myTestItem::CheckStart(Param& p) {
    if (!CheckInstrumentState(m_pLink->m_nSignallingState, IDS_STATE_REFUSED)) return;
    p.dwCounterCenter = kWalkStart[0];
    // A missing option shows the state message.
    if (!CheckOption("J83", IDS_STATE_REFUSED)) return;
    // The sweep stores its channels at places fixed to the transmit channels
    // 3, 39 and 75: with any others its results would name wrong channels.
    if (p.bAllChannels && !std::equal(std::begin(p.adwTxFrequency), std::end(p.adwTxFrequency), kDefaultTxChannels))
        Refuse(IDS_SWEEP_CHANNELS_REFUSED);
}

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
        CheckStart(p);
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
        const char* mode = edr::TestModeWord(p.nScenario);
        if (mode && p.nPacketType >= 0 && p.nPacketType < edr::kPacketTypes) {
            QueueTester(edr::PacketTypeCommand(mode, p.nPacketType));
            QueueTester(edr::PacketLengthCommand(mode, p.nPacketType, edr::kPacket[p.nPacketType].maxPayload, false));
        }
        QueueHoppingScheme(p.nHoppingScheme);
        return true;
    }
    case kTestMode:
        QueueDutTestMode(p.nScenario);
        return true;
    case kAbort:
        QueueTester("ABOR:SPEC:ACP");
        return true;
    default:
        break;
    }

    const int c = ChannelOf(step);
    const bool sweep = p.bAllChannels != 0;
    switch (PhaseOf(step)) {
    case Phase::DutChannel:
        QueueDutChannel(p, c);
        if (c == 2) p.dwCounterCenter = kWalkStart[2];
        break;
    case Phase::CentreSetup:
        if (c == 0) {
            // The gated measurement's settings hold for the whole item.
            QueueTester("CONF:SPEC:ACP:GAT ON");
            QueueTester("CONF:SPEC:ACP:CONT:REP SING,NONE,NONE");
            QueueTesterF("CONF:SPEC:ACP:CONT:STAT %i", static_cast<int>(p.dwBursts));
            QueueTester("CONF:SPEC:ACP:DMOD AVG");
            QueueTester("CONF:SPEC:ACP:LUN ABS");
        }
        QueueMeasurement(kCentreOffsets, static_cast<int>(p.adwTxFrequency[c]));
        break;
    case Phase::CentrePoll:
    case Phase::WalkPoll:
        if (PhaseOf(step) == Phase::CentrePoll || sweep) QueueTester("FETC:SPEC:ACP:STAT?");
        break;
    case Phase::CentreFetch:
        QueueTester("FETC:SPEC:ACP?");
        if (c == 1) p.dwCounterCenter = kWalkStart[1];
        break;
    case Phase::WalkSetup:
        if (sweep) {
            const SweepPlan group = SweepPlanAt(c, p.dwCounterCenter);
            QueueMeasurement(group.offsets.c_str(), group.centreChannel);
        }
        break;
    case Phase::WalkFetch:
        if (sweep) QueueTester("FETC:SPEC:ACP?");
        break;
    }
    return true;
}

// No values in a demo run: every result stays "not performed".
bool myTestItem::DemoResult(void* pLink, void*, void* pMeas) {
    UseLink(pLink);
    MeasWithPointers(pMeas);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
