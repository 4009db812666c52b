#include "items/combined/Basicsuite/Basicsuite.h"

#include "items/combined/Basicsuite/BasicsuiteDialog.h"
#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "items/combined/Basicsuite/BasicsuiteSteps.h"
#include "items/combined/Basicsuite/BasicsuiteStore.h"
#include "kitbase/PluginExports.h"

using namespace basicsuite;
using namespace basicsuite::steps;

namespace {

// Step 2, by "Packet Type Index": the packet's name in the tester's commands.
constexpr const char* kPacketNames[] = {"DH1", "DH3", "DH5"};

// Step 3, by "Hopping Scheme Index".
constexpr const char* kHoppingCommands[] = {
    "PROC:SIGN:HSCH EUSA;*OPC?",
    "PROC:SIGN:HSCH FRAN;*OPC?",
    "PROC:SIGN:HSCH RHOP;*OPC?",
    "PROC:SIGN:HSCH RXTX;*OPC?",
};

// The trace spans in slots, by span index; the modulation trace has no 3
// and 5 slot spans.
constexpr const char* kPowerSpans[] = {"0.0625", "0.125", "0.25", "0.5", "1", "3", "5"};
constexpr const char* kModulationSpans[] = {"0.0625", "0.125", "0.25", "0.5", "1"};

// The combined measurement, in the tester's commands.
constexpr const char* kMeasurement = "POW:MPR";

using combined::Entry;

int Int(uint32_t value) { return static_cast<int>(value); }

}  // namespace

// Every field of the block; its padding keeps what it held.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.bAvgFrequencyDeviationEnabled = 1;
    p.bFrequencyAccuracyEnabled = 1;
    p.bFrequencyDriftEnabled = 1;
    p.bLeakagePowerEnabled = 1;
    p.bMaxDriftRateEnabled = 1;
    p.bMaxFrequencyDeviationEnabled = 1;
    p.bMinFrequencyDeviationEnabled = 1;
    p.bNominalPowerEnabled = 1;
    p.bPacketAlignmentEnabled = 1;
    p.bPeakPowerEnabled = 1;
    p.nHoppingScheme = 0;
    p.nPacketType = 0;
    p.nTestmodeTypeIndex = 15;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwDisplayChannel = 0;
    p.dwSequenceTestLength = 27;
    p.dwRxFrequency = 78;
    p.dwTxFrequency = 0;
    p.dTxLevel = -40.0;
    p.nMeasureMode = 0;
    p.dwSelectedTests = kAllTests;
    p.bIncludingGraphics = 0;
    p.dAvgFrequencyDeviationLow = 115.0;
    p.dAvgFrequencyDeviationHigh = 175.0;
    p.dFrequencyAccuracyLow = -75.0;
    p.dFrequencyAccuracyHigh = 75.0;
    p.dFrequencyDriftLow = -25.0;
    p.dFrequencyDriftHigh = 25.0;
    p.dLeakagePowerLow = -100.0;
    p.dLeakagePowerHigh = 100.0;
    p.dMaxDriftRateLow = -20.0;
    p.dMaxDriftRateHigh = 20.0;
    p.dMaxFrequencyDeviationLow = -1000.0;
    p.dMaxFrequencyDeviationHigh = 1000.0;
    p.dMinFrequencyDeviationLow = 115.0;
    p.dMinFrequencyDeviationHigh = 175.0;
    p.dwAveraging = 10;
    p.dNominalPowerLow = -6.0;
    p.dNominalPowerHigh = 4.0;
    p.dPeakPowerLow = -100.0;
    p.dPeakPowerHigh = 23.0;
    p.dTimingErrorLow = -1000.0;
    p.dTimingErrorHigh = 1000.0;
    p.bAverageIncluded = 1;
    p.bMaximumIncluded = 0;
    p.bMinimumIncluded = 0;
    p.nStartPoint = 0;
    p.dwArrayLength = 625;
    p.bChannelScan = 0;
    p.dwStartChannel = 0;
    p.dwStopChannel = 78;
    p.dwChannelCount = p.dwStartChannel;
    p.nFilterType = 0;
    p.nFrequencyDeviationAlgorithm = 1;
    p.nDataPatternType = 2;
    p.nTestModeType = 0;
    p.nSpanModulation = 4;
    p.nSpanPower = 4;
    p.dStartPointModulation = -100.0;
    p.dStartPointPower = -100.0;
    p.bPowerGraphicsFlag = 0;
    p.bModulationGraphicsFlag = 0;
    p.bShowDetailedValues = 0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    BasicsuiteDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// ---- commands ----

void myTestItem::CheckStart(Param& p) {
    p.dwChannelCount = p.dwStartChannel;
    ForgetStartedMeasurements();
    if (!CheckInstrumentState(m_pLink->m_nSignallingState, IDS_STATE_REFUSED)) return;
    // A block edited by other means may name channels the result rows do
    // not have: such a run is refused before anything is sent.
    if (!ChannelsUsable(p)) {
        Refuse(IDS_CHANNELS_REFUSED);
        return;
    }
    p.bPowerGraphicsFlag = 0;
    p.bModulationGraphicsFlag = 0;
}

// Anything but loopback is the transmitter test, in every command.
void myTestItem::QueuePacketSetup(const Param& p) {
    QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
    const char* packet = Entry(kPacketNames, p.nPacketType);
    if (!packet) return;
    const int length = Int(p.dwSequenceTestLength);
    QueueTesterF("PROC:SSIG:TMOD:%s:PTYP %s", p.nTestModeType == 0 ? "LBT" : "TXT", packet);
    // Both test modes get the length: the tester keeps one per mode and
    // packet type.
    QueueTesterF("PROC:SSIG:TMOD:TXT:LOTS:%sP %i", packet, length);
    QueueTesterF("PROC:SSIG:TMOD:LBT:LOTS:%sP %i", packet, length);
}

// With single-frequency hopping the DUT's channels follow the scan (or the
// fixed TX channel) while the measurement stays on all channels; with the
// other schemes the measurement is narrowed to the scan's or the display
// channel.
void myTestItem::QueueChannel(const Param& p) {
    const bool scan = p.bChannelScan != 0;
    const bool singleFrequency = p.nHoppingScheme == kSingleFrequencyHopping;
    if (singleFrequency) {
        const int tx = Int(scan ? p.dwChannelCount : p.dwTxFrequency);
        QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i", tx, Int(p.dwRxFrequency));
        QueueTesterF("PROC:SSIG:TXT:FREQ %i", tx);
    }
    auto single = [this](uint32_t channel) { QueueSingleChannel(kMeasurement, Int(channel), ""); };
    if (p.nMeasureMode == 1 && !scan) single(p.dwDisplayChannel);
    if (scan && !singleFrequency) single(p.dwChannelCount);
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
        // modulation trace; after a fault whatever the pass had started).
        QueueAbortsOfRunning();
        return true;
    }
    // Without graphics the item ends after the evaluation of step 9.
    if (step >= kPowerTrace && !graphics) return true;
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
        QueueStart(kMeasurement, "INIT:POW:MPR");
        QueueTester("FETC:POW:MPR?");
        break;
    case kAbortMeasurement:
        QueueAbort(kMeasurement);
        break;
    case kPowerTrace:
        QueueTraceSetup("POW:TIME", false, p.dStartPointPower, Entry(kPowerSpans, p.nSpanPower));
        QueueStart("POW:TIME", "READ:ARR:POW:TIME:CURR?");
        break;
    case kAbortPower:
        QueueAbort("POW:TIME");
        break;
    case kModulationSetup:
        QueueTraceSetup("MOD:DEV", true, p.dStartPointModulation, Entry(kModulationSpans, p.nSpanModulation));
        break;
    case kModulationTrace:
        QueueStart("MOD:DEV", "READ:ARR:MOD:DEV:CURR?");
        break;
    default:
        break;
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
