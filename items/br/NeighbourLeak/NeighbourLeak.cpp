/*
 * Supplies the item's name, description, defaults and dialog, and turns each step of a run into
 * queued tester commands, whose replies EvaluateResult judges. The parameter block carries more
 * than settings: it also keeps the centre of the channel walk from one call to the next. The check
 * step sets that centre, so it has to come before the first sweep.
 */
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

}  // namespace

LONG myTestItem::GetMeasDataSize(void* pParam) {
    // Follows the same flag as DisplayGraphic, which writes the chart arrays behind the fixed
    // part: 5728 bytes with graphics, 3328 without them or without a parameter block.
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
    // The dialog edits its own members, so leaving it without OK keeps the block as it was.
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

NeighbourLeakMeas& myTestItem::MeasWithReferences(void* pMeas) {
    Meas& m = MeasOf(pMeas);
    // Zeroed at every entry because the block is stored raw; the records are left alone.
    for (uint32_t& reference : m.adwChartReference) reference = 0;
    return m;
}

// ---- commands ----

void myTestItem::QueuePacketType(const char* mode, int32_t packetType) {
    // The packet type is the table index, so a value outside 0 to 2 queues nothing. Type 1 with
    // "LBT" queues PROC:SSIG:TMOD:LBT:PTYP DH3, then PROC:SSIG:TMOD:LBT:LOTS:DH3P 183.
    if (packetType < 0 || packetType >= static_cast<int32_t>(std::size(kPacketCommands))) return;
    QueueTesterF(kPacketCommands[packetType].type, mode);
    QueueTesterF(kPacketCommands[packetType].length, mode);
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    if (link.m_nStep == kCheck) {
        // Without this a run would start its walk at the centre an earlier one left in the block.
        if (CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED)) p.dwCounterCenter = kWalkStart[0];
        return true;
    }
    WalkBlock walk = WalkBlockOf(p);
    walk.sweepTimeMs = p.dwSweepTime;
    QueueWalkStep(link, walk, "CONF:SPEC:ACP:GAT OFF");
    return true;
}

// No values in a demo run: every result stays "not performed".
bool myTestItem::DemoResult(void* pLink, void*, void* pMeas) {
    UseLink(pLink);
    MeasWithReferences(pMeas);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
