#include "items/edr/HighratePhaseCoding/HighratePhaseCoding.h"

#include <cstring>

#include "items/edr/HighratePhaseCoding/HighratePhaseCodingDialog.h"
#include "items/edr/HighratePhaseCoding/HighratePhaseCodingResources.h"
#include "kitbase/PluginExports.h"
#include "kitbase/ReplyValue.h"
#include "platform/numbers.h"

using namespace phasecoding;

namespace {

// Steps 0 to 3 check the call and set the tester up; every packet type then
// takes two steps (the DUT's test packet, the measurement); step 16 stops the
// measurement and step 17 ends the item.
constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kSetup = 2;
constexpr int kHopping = 3;
constexpr int kFirstPacket = 4;
constexpr int kAbort = kFirstPacket + 2 * edr::kPacketTypes;
static_assert(kAbort == 16);

constexpr bool IsPacketStep(int step) { return step >= kFirstPacket && step < kAbort; }
constexpr int PacketOf(int step) { return (step - kFirstPacket) / 2; }
constexpr bool IsMeasurement(int step) { return (step - kFirstPacket) % 2 == 1; }

// The packet type whose measurement step this is, when it is selected; -1 otherwise.
int MeasuredPacketAt(const HighratePhaseCodingParam& p, int step) {
    if (!IsPacketStep(step) || !IsMeasurement(step) || !p.abSelected[PacketOf(step)]) return -1;
    return PacketOf(step);
}

constexpr double kDemoBerMax = 0.01;
constexpr double kAllPackets = 100.0;

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) p.abSelected[packet] = packet == 0 || packet == 3 ? 1 : 0;
    p.bBerShown = 0;
    p.bShareShown = 1;
    p.nHoppingScheme = 1;
    p.dwBursts = 100;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwTxFrequency = 0;
    p.dTxLevel = -40.0;
    p.dShareLimit = 99.0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    EDRPhaseEncDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kCheck) {
        if (CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED)) CheckOption("J83", IDS_OPTION_MISSING);
        return true;
    }
    if (step > kAbort) return true;   // the finished flag stays set: the item ends
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        break;
    case kSetup:
        QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
        QueueTester("CONF:MOD:ENC:CONT:REP SING,NONE,NONE");
        QueueTesterF("CONF:MOD:ENC:CONT:STAT %i", static_cast<int>(p.dwBursts));
        QueueTester("PROC:SSIG:TMOD:TMTY TXT");
        QueueTester("PROC:SSIG:TMOD:TXT:PATT SPRS");
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        // Sent whatever the hopping scheme.
        QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", static_cast<int>(p.dwTxFrequency));
        break;
    case kHopping:
        QueueHoppingScheme(p.nHoppingScheme);
        break;
    case kAbort:
        // Also the closing step after a fault (or a stop).
        QueueTester("ABOR:MOD:ENC");
        break;
    default: {
        const int packet = PacketOf(step);
        if (!p.abSelected[packet]) break;
        if (IsMeasurement(step)) {
            // The first change that outlasts the item. What it changes and
            // where it puts it back: the phase encoding measurement, started
            // here, is aborted in its closing step kAbort. The transmit
            // level, the measurement's configuration, the test mode, packet
            // type, hopping scheme and channel are the test's own set-up,
            // which every item sets as it needs. No generator is used.
            ClosingStepFrom(kAbort);
            QueueTester("INIT:MOD:ENC");
            QueueTester("FETC:MOD:ENC?");
        } else {
            // Always TX test mode with the packet type's longest payload.
            QueueTester(edr::PacketTypeCommand("TXT", packet));
            QueueTester(edr::PacketLengthCommand("TXT", packet, edr::kPacket[packet].maxPayload));
        }
        break;
    }
    }
    return true;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kConnection) {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    }
    const int packet = MeasuredPacketAt(p, step);
    if (packet < 0) return true;
    Meas& m = MeasOf(pMeas);
    // "BER,share": the share alone decides; both are stored as read ("NAN" as 0).
    SplitLastReply();
    if (!PartsUsable({0, 1})) return true;
    m.adBer[packet] = kitbase::ClassifyReplyPart(ReplyPart(0)).number;
    JudgeStoringNan(ReplyPart(1), {p.dShareLimit, std::nullopt}, m.adShare[packet], m.abPassed[packet],
                    m.abExecuted[packet]);
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int packet = MeasuredPacketAt(p, link.m_nStep);
    if (packet < 0) return true;
    Meas& m = MeasOf(pMeas);
    m.adBer[packet] = link.Randomize(0.0, kDemoBerMax);
    // A share that meets the limit, as the passed verdict says.
    DemoValue(p.dShareLimit, kAllPackets, m.adShare[packet], m.abPassed[packet], m.abExecuted[packet]);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
