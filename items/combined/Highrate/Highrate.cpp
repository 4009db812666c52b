#include "items/combined/Highrate/Highrate.h"

#include <iterator>

#include "items/combined/Highrate/HighrateDialog.h"
#include "items/combined/Highrate/HighrateLayout.h"
#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/Highrate/HighrateSteps.h"
#include "items/combined/Highrate/HighrateStore.h"
#include "kitbase/PluginExports.h"

using namespace highrate;
using namespace highrate::steps;

namespace {

// Step 2, by "Packet Type": the packet's name in the tester's commands.
constexpr const char* kPacketNames[] = {"E21P", "E23P", "E25P", "E31P", "E33P", "E35P"};

// Step 3, by "Hopping Scheme".
constexpr const char* kHoppingCommands[] = {
    "PROC:SIGN:HSCH EUSA;*OPC?",
    "PROC:SIGN:HSCH FRA;*OPC?",
    "PROC:SIGN:HSCH RHOP;*OPC?",
    "PROC:SIGN:HSCH RXTX;*OPC?",
};

// The graphic spans in slots, by span index; the power span of 1/16 slot
// goes out in the form the tester's power command takes.
constexpr const char* kPowerSpans[] = {"6.25E-3", "0.125", "0.25", "0.5", "1", "3", "5"};
constexpr const char* kModulationSpans[] = {"0.0625", "0.125", "0.25", "0.5", "1", "3", "5"};

// The combined power and modulation measurement, in the tester's commands.
constexpr const char* kMeasurement = "POW:MPE";

using combined::Entry;

int Int(uint32_t value) { return static_cast<int>(value); }

}  // namespace

// Every field of the block; its padding keeps what it held.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.bAverageIncluded = 1;
    p.bPeakDevmEnabled = 1;
    p.bRmsDevmEnabled = 1;
    p.bDpskPowerEnabled = 1;
    p.bGfskPowerEnabled = 1;
    p.bMaximumIncluded = 1;
    p.bMinimumIncluded = 1;
    p.bCfsOmegaIEnabled = 1;
    p.bCfsOmegaIOEnabled = 1;
    p.bCfsOmegaOEnabled = 1;
    p.bRelativePowerEnabled = 1;
    p.bChannelScan = 0;
    p.nHoppingScheme = 0;
    p.nPacketType = 0;
    p.nDataPatternType = 4;
    p.nTestModeType = 0;
    p.dwAveraging = 10;
    p.dwStartChannel = 0;
    p.dwStopChannel = 78;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwDisplayChannel = 0;
    p.dwRxFrequency = 78;
    p.dwTxFrequency = 0;
    p.dTxLevel = -40.0;
    p.bIncludingGraphics = 0;
    p.nMeasureMode = 0;
    p.bShowDetailedValues = 0;
    p.dwChannelCount = p.dwStartChannel;
    p.nSpanModulation = 4;
    p.nSpanPower = 4;
    p.dStartPointModulation = -100.0;
    p.dStartPointPower = -100.0;
    p.bPowerGraphicsFlag = 0;
    p.bModulationGraphicsFlag = 0;
    p.dCfsOmegaILow = -75.0;
    p.dCfsOmegaIHigh = 75.0;
    p.dCfsOmegaIOLow = -75.0;
    p.dCfsOmegaIOHigh = 75.0;
    p.dCfsOmegaOLow = -10.0;
    p.dCfsOmegaOHigh = 10.0;
    p.dRelativePowerLow = -4.0;
    p.dRelativePowerHigh = 1.0;
    p.dPi4PeakDevmHigh = 35.0;
    p.dPi4RmsDevmHigh = 20.0;
    p.d8PeakDevmHigh = 25.0;
    p.d8RmsDevmHigh = 13.0;
    p.dwSequenceTestLength = 27;
    p.bGuardTimeEnabled = 0;
    p.dGuardTimeHigh = 5.25;
    p.dGuardTimeLow = 4.75;
}

// The dialog's OK takes every setting, the limits included; Cancel none.
void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    EDRTestDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// ---- commands ----

bool myTestItem::CheckStart(Param& p) {
    p.dwChannelCount = p.dwStartChannel;
    ForgetStartedMeasurements();
    if (!CheckInstrumentState(m_pLink->m_nSignallingState, IDS_STATE_REFUSED)) return false;
    if (!CheckOption("J83", IDS_OPTION_MISSING)) return false;
    // A block edited by other means may name channels the result rows do
    // not have: such a run is refused before anything is sent.
    if (!ChannelsUsable(p)) {
        Refuse(IDS_CHANNELS_REFUSED);
        return false;
    }
    return true;
}

void myTestItem::QueuePacketSetup(const Param& p) {
    QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
    if (const char* packet = Entry(kPacketNames, p.nPacketType)) {
        const char* mode = p.nTestModeType == 1 ? "TXT" : "LBT";
        const int length = Int(p.dwSequenceTestLength);
        QueueTesterF("PROC:SSIG:TMOD:%s:PTYP %s", mode, packet);
        // Both test modes get the length, as configured: the tester keeps
        // one per mode and packet type.
        QueueTesterF("PROC:SSIG:TMOD:TXT:LOTS:%s %i", packet, length);
        QueueTesterF("PROC:SSIG:TMOD:LBT:LOTS:%s %i", packet, length);
    }
    QueueTester("*OPC?");
}

void myTestItem::QueueChannel(const Param& p) {
    const bool scan = p.bChannelScan != 0;
    if (p.nHoppingScheme == kSingleFrequencyHopping) {
        const int tx = Int(scan ? p.dwChannelCount : p.dwTxFrequency);
        QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i", tx, Int(p.dwRxFrequency));
        QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    }
    int measured = -1;
    if (p.nMeasureMode != 0 && !scan) measured = Int(p.dwDisplayChannel);
    else if (scan && p.nHoppingScheme != kSingleFrequencyHopping) measured = Int(p.dwChannelCount);
    if (measured < 0) return;
    QueueSingleChannel(kMeasurement, measured, ";*OPC?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    const bool graphics = p.bIncludingGraphics != 0;

    if (step == kCheck) {
        CheckStart(p);
        return true;
    }
    if (step > kAbortModulation) return true;   // the finished flag stays set
    if (step == kAbortModulation) {
        // The last step, and the closing step: it ends the item after its
        // evaluation, having aborted what still runs (with graphics, the
        // modulation graphic; after a fault whatever the pass had started).
        QueueAbortsOfRunning();
        return true;
    }
    // Without graphics the item ends after the evaluation of step 9.
    if (step == kPowerGraphic && !graphics) return true;
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        break;
    case kPacketSetup:
        QueuePacketSetup(p);
        break;
    case kHopping:
        if (const char* command = Entry(kHoppingCommands, p.nHoppingScheme)) QueueTester(command);
        break;
    case kTestMode:
        QueueTestPattern(p.nTestModeType, p.nDataPatternType);
        break;
    case kMeasurementSetup:
        QueueMeasurementSetup(kMeasurement, p.dwAveraging);
        break;
    case kChannel:
        QueueChannel(p);
        break;
    case kMeasure:
        // The first change of the tester: the measurements it starts, the
        // combined one here and the two traces with graphics. Each is
        // aborted by the step after it (8, 10, 13); whatever ends the item
        // early goes on at step 13, which aborts those this pass started
        // and has not aborted. The level, packet, hopping, test mode and
        // channels are the test's own set-up, which every item sets as it
        // needs; the maximum level and the power control stay as they are,
        // and no generator is used.
        ClosingStepFrom(kAbortModulation);
        QueueStart(kMeasurement, "INIT:POW:MPE");
        QueueTester("FETC:POW:MPE?");
        break;
    case kAbortMeasurement:
        QueueAbort(kMeasurement);
        break;
    case kPowerGraphic:
        QueueTraceSetup("POW:REL", false, p.dStartPointPower, Entry(kPowerSpans, p.nSpanPower));
        QueueStart("POW:REL", "READ:ARR:POW:REL:CURR?");
        break;
    case kAbortPower:
        QueueAbort("POW:REL");
        break;
    case kModulationSetup:
        if (!graphics) break;
        QueueTraceSetup("MOD:DPSK", true, p.dStartPointModulation, Entry(kModulationSpans, p.nSpanModulation));
        break;
    case kModulationGraphic:
        if (graphics) QueueStart("MOD:DPSK", "READ:ARR:MOD:DPSK:CURR?");
        break;
    default:
        break;
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
