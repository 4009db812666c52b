/*
 * Runs the item step by step: each ExecuteTest call reads the link's step number and queues the
 * tester commands of that step alone, from the parameter block that LoadDefaults fills and
 * ConfigureTest edits. The early steps check the instrument and set up measurement, hopping and
 * test mode; the later ones are split by channel and packet type, with packet setup and
 * measurement in separate steps. A step that does not apply queues nothing and still returns true,
 * so the numbering does not depend on the settings.
 */
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracy.h"

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyDialog.h"
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyResources.h"
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracySteps.h"
#include "kitbase/PluginExports.h"

using namespace carrieraccuracy;
using namespace carrieraccuracy::steps;

namespace {

// Read by index together with the TX row below: the default pairs are RX 78 with TX 0, RX 0 with
// TX 39 and RX 0 with TX 78.
constexpr uint32_t kDefaultRxChannels[kMeasuredChannels] = {78, 0, 0};
constexpr uint32_t kDefaultTxChannels[kMeasuredChannels] = {0, 39, 78};
// Default payload lengths by packet index.
constexpr uint32_t kDefaultLengths[edr::kPacketTypes] = {31, 356, 656, 11, 536, 986};

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
        // Packets 2 and 5 are 2-DH5 and 3-DH5, the largest payload of each modulation.
        p.abSelected[packet] = packet == 2 || packet == 5 ? 1 : 0;
        // ExecuteTest reads the length through the same slot mapping, so both places must keep
        // using it.
        p.adwLength[kLengthSlot[packet]] = kDefaultLengths[packet];
    }
    p.nHoppingScheme = kSingleFrequency;
    p.nScenario = 1;
    p.dwBursts = 4;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dOmegaILow = -75.0;
    p.dOmegaIHigh = 75.0;
    p.dOmegaIOLow = -75.0;
    p.dOmegaIOHigh = 75.0;
    p.dOmegaOLow = -10.0;
    p.dOmegaOHigh = 10.0;
    p.dqpsk = {0.30, 0.35, 0.20, 99.0};
    p.eightDpsk = {0.20, 0.25, 0.13, 99.0};
    for (int f = 0; f < kMeasuredChannels; ++f) {
        p.adwRxFrequency[f] = kDefaultRxChannels[f];
        p.adwTxFrequency[f] = kDefaultTxChannels[f];
    }
    p.dTxLevel = -40.0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    HighrateCarrierAccuracyDialog dlg(m_hInstance);
    dlg.From(p);
    // Only OK writes the dialog's values back to the block.
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// Tunes the tester's measurement first, then the DUT. Loopback sends TX before RX, so default pair
// 0 gives "0,78"; any other scenario leaves the DUT's channel alone.
void myTestItem::QueueChannel(const Param& p, int f) {
    const int tx = static_cast<int>(p.adwTxFrequency[f]);
    QueueTesterF("CONF:MOD:DPSK:MFR %i", tx);
    if (p.nScenario == 0) QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    else if (p.nScenario == 1)
        QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i;*OPC?", tx, static_cast<int>(p.adwRxFrequency[f]));
}

// No closing step: the item changes nothing that outlasts it (the transmit
// level, the DPSK measurement's configuration and its single shots, the
// hopping scheme, test mode, packet types and channels are the test's own
// set-up, which every item sets as it needs), and it uses no generator.
bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kCheck) {
        // The option is checked only once the signalling state has passed.
        if (CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED)) CheckOption("J83", IDS_OPTION_MISSING);
        return true;
    }
    if (step >= kEnd) return true;   // the finished flag stays set: the item ends
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        return true;
    case kMeasurementSetup:
        QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
        QueueTester("CONF:MOD:DPSK:CONT:REP SING,NONE,NONE");
        QueueTester("CONF:MOD:DPSK:CONT:RMOD SCAL");
        QueueTesterF("CONF:MOD:DPSK:CONT:STAT %i", static_cast<int>(p.dwBursts));
        QueueTester(p.nHoppingScheme == kSingleFrequency ? "CONF:MOD:DPSK:MMOD SING" : "CONF:MOD:DPSK:MMOD ALL");
        QueueTester("CONF:MOD:DPSK:MFR:UNIT CH");
        QueueTesterF("CONF:MOD:DPSK:DEVM:THR %2.2f,%2.2f", p.dqpsk.d99Devm, p.eightDpsk.d99Devm);
        return true;
    case kHopping:
        QueueHoppingScheme(p.nHoppingScheme);
        return true;
    case kTestMode:
        QueueDutTestMode(p.nScenario);
        return true;
    default:
        break;
    }

    // The second and third channel are measured with the single frequency only.
    const int f = ChannelOf(step);
    const bool singleFrequency = p.nHoppingScheme == kSingleFrequency;
    if (f > 0 && !singleFrequency) return true;
    if (OffsetOf(step) == 0) {
        // QueueChannel sends bare channel numbers, so their unit is set once, ahead of the first.
        if (f == 0) QueueTester("PROC:SIGN:FREQ:UNIT CH");
        if (singleFrequency) QueueChannel(p, f);
        return true;
    }
    const int packet = PacketOf(step);
    if (!p.abSelected[packet]) return true;
    if (IsPacketSetup(step)) {
        // Null for a scenario other than 0 or 1: no packet setup is sent then.
        if (const char* mode = edr::TestModeWord(p.nScenario)) {
            QueueTester(edr::PacketTypeCommand(mode, packet));
            // With the defaults, packet 2 in loopback sends PTYP E25P, then LOTS:E25P 656;*OPC?,
            // so only the second command waits for completion.
            QueueTester(edr::PacketLengthCommand(mode, packet, p.adwLength[kLengthSlot[packet]]));
        }
    } else {
        // Starts the single shot configured in kMeasurementSetup and asks for its result within
        // the same step.
        QueueTester("INIT:MOD:DPSK");
        QueueTester("FETC:MOD:DPSK?");
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
