/*
 * Sets up and drives a gated adjacent channel power run on three transmit channels. The defaults
 * and the dialog fill the parameter block, which every later operation reads. Step 0 only checks
 * that the run may start and resets the sweep counter; each later step hands the block to the walk
 * shared with the neighbour leak code, which calls back for the packet type. The block sizes must
 * agree with what evaluation and charts write.
 */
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
using neighbourleak::kDefaultRxChannels;
using neighbourleak::kDefaultTxChannels;
using neighbourleak::kWalkStart;

LONG myTestItem::GetMeasDataSize(void* pParam) {
    // The longer block adds 3 * 100 doubles, 5784 bytes against 3384. Code that writes the graph
    // copies tests the same flag, so flag and allocated size must agree.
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
    // Limit 1 is relative to the measured reference, the other two are absolute: with Ptxref at 2
    // dBm the nearest neighbours may reach -24 dBm.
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
    // The first of three adjacent pointer words: it ends the last record at offset 3068, and the
    // other two follow at 3072 and 3076.
    m.aRecord[kMeasuredChannels - 1].dwReserved = 0;
    for (uint32_t& pointer : m.adwGraphPointer) pointer = 0;
    return m;
}

// ---- commands ----

void myTestItem::CheckStart(Param& p) {
    if (!CheckInstrumentState(m_pLink->m_nSignallingState, IDS_STATE_REFUSED)) return;
    // The counter lives in the parameter block, so a value left by an earlier run would otherwise
    // select the first sweep group.
    p.dwCounterCenter = kWalkStart[0];
    // A missing option shows the state message.
    if (!CheckOption("J83", IDS_STATE_REFUSED)) return;
    // The sweep stores its channels at places fixed to the transmit channels
    // 3, 39 and 75: with any others its results would name wrong channels.
    if (p.bAllChannels && !std::equal(std::begin(p.adwTxFrequency), std::end(p.adwTxFrequency), kDefaultTxChannels))
        Refuse(IDS_SWEEP_CHANNELS_REFUSED);
}

void myTestItem::QueuePacketType(const char* mode, int32_t packetType) {
    // The index reads edr::kPacket below, so a value outside 0 to 5 queues nothing.
    if (packetType < 0 || packetType >= edr::kPacketTypes) return;
    QueueTester(edr::PacketTypeCommand(mode, packetType));
    QueueTester(edr::PacketLengthCommand(mode, packetType, edr::kPacket[packetType].maxPayload, false));
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    if (link.m_nStep == kCheck) CheckStart(p);
    else QueueWalkStep(link, neighbourleak::WalkBlockOf(p), "CONF:SPEC:ACP:GAT ON");
    // Returned even when CheckStart refuses; the refusal does not travel through this result.
    return true;
}

// No values in a demo run: every result stays "not performed".
bool myTestItem::DemoResult(void* pLink, void*, void* pMeas) {
    UseLink(pLink);
    MeasWithPointers(pMeas);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
