#include "items/br/OutputLevel/OutputLevel.h"

#include <algorithm>

#include "items/br/OutputLevel/OutputLevelDialog.h"
#include "items/br/OutputLevel/OutputLevelResources.h"
#include "items/br/OutputLevel/OutputLevelSteps.h"
#include "kitbase/PluginExports.h"
#include "kitbase/ReplyValue.h"
#include "platform/numbers.h"

using namespace outputlevel;

namespace {

// The tester's maximum input level follows the DUT's power with a margin,
// never above what the tester takes.
constexpr double kMarginAboveReading = 5.0;
constexpr double kMarginAtMinimum = 13.0;
constexpr double kHighestMaxLevel = 26.0;
constexpr DWORD kStateQueryDelayMs = 10;
// Highest packet type of the basic rate; above it the EDR option is needed.
constexpr int32_t kLastBasicRatePacket = 2;
constexpr int kReadingPart = 1;   // average power of a "READ:POW:TIME?" reply
constexpr int kPeakPart = 11;     // peak power
constexpr int kPeakBasePart = 9;  // the reading the peak is taken against

struct PacketCommands {
    const char* type;
    const char* length;
};
// By "Packet Type"; %s is the test-mode word ("TXT" or "LBT").
constexpr PacketCommands kPacketCommands[] = {
    {"PROC:SSIG:TMOD:%s:PTYP DH1", "PROC:SSIG:TMOD:%s:LOTS:DH1P 27"},
    {"PROC:SSIG:TMOD:%s:PTYP DH3", "PROC:SSIG:TMOD:%s:LOTS:DH3P 183"},
    {"PROC:SSIG:TMOD:%s:PTYP DH5", "PROC:SSIG:TMOD:%s:LOTS:DH5P 339"},
    {"PROC:SSIG:TMOD:%s:PTYP E21P", "PROC:SSIG:TMOD:%s:LOTS:E21P 54"},
    {"PROC:SSIG:TMOD:%s:PTYP E23P", "PROC:SSIG:TMOD:%s:LOTS:E23P 367"},
    {"PROC:SSIG:TMOD:%s:PTYP E25P", "PROC:SSIG:TMOD:%s:LOTS:E25P 679"},
    {"PROC:SSIG:TMOD:%s:PTYP E31P", "PROC:SSIG:TMOD:%s:LOTS:E31P 83"},
    {"PROC:SSIG:TMOD:%s:PTYP E33P", "PROC:SSIG:TMOD:%s:LOTS:E33P 552"},
    {"PROC:SSIG:TMOD:%s:PTYP E35P", "PROC:SSIG:TMOD:%s:LOTS:E35P 1021"},
};

// A part the evaluation has found usable: "NAN" has no value and is stored as 0.
bool IsNan(const char* part) { return kitbase::ClassifyReplyPart(part).IsNan(); }
double Number(const char* part) { return kitbase::ClassifyReplyPart(part).number; }

double MaxLevelAbove(double reading, double margin) { return std::min(reading + margin, kHighestMaxLevel); }

}  // namespace

using namespace outputlevel::steps;

LONG myTestItem::GetMeasDataSize(void* pParam) {
    const bool graph = pParam && ParamOf(pParam).bGraphicsSelected;
    return static_cast<LONG>(graph ? sizeof(OutputLevelMeasWithGraph) : sizeof(OutputLevelMeas));
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nPacketType = 2;
    p.nScenario = 1;
    p.dwBursts = 1;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dLimitClass1Upp = 20.0;
    p.dLimitClass2Low = -6.0;
    p.dLimitClass2Upp = 4.0;
    p.dLimitControlAverage = 4.0;
    p.dLimitPeakUpp = 23.0;
    p.dLimitStepLow = 2.0;
    p.dLimitStepUpp = 8.0;
    p.adwRxFrequency[0] = 78;
    p.adwTxFrequency[1] = 39;
    p.adwTxFrequency[2] = 78;
    p.dTxLevel = -40.0;
    p.nPowerClass = 1;
    p.nStepDelay = 300;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    OutputLevelDialog dlg(m_hInstance);
    dlg.m_nScenario = p.nScenario;
    dlg.m_nHoppingScheme = p.nHoppingScheme;
    dlg.m_nPacketType = p.nPacketType;
    dlg.m_nPowerClass = p.nPowerClass;
    dlg.m_nMeasurement = p.nMeasurement;
    dlg.m_nBursts = p.dwBursts;
    dlg.m_strDescription =
        kitbase::ShownDescription(m_hInstance, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    dlg.m_dLimitClass1Low = p.dLimitClass1Low;
    dlg.m_dLimitClass1Upp = p.dLimitClass1Upp;
    dlg.m_dLimitClass2Low = p.dLimitClass2Low;
    dlg.m_dLimitClass2Upp = p.dLimitClass2Upp;
    dlg.m_dLimitClass3Upp = p.dLimitClass3Upp;
    dlg.m_dLimitControlAverage = p.dLimitControlAverage;
    dlg.m_dLimitPeakUpp = p.dLimitPeakUpp;
    dlg.m_dLimitStepLow = p.dLimitStepLow;
    dlg.m_dLimitStepUpp = p.dLimitStepUpp;
    for (int c = 0; c < kOutputLevelChannels; ++c) {
        dlg.m_anRxFrequency[c] = p.adwRxFrequency[c];
        dlg.m_anTxFrequency[c] = p.adwTxFrequency[c];
    }
    dlg.m_dTxLevel = p.dTxLevel;
    dlg.m_bGraphicsSelected = p.bGraphicsSelected;
    dlg.m_bLevelControl = p.bLevelControl;
    dlg.m_nStepDelay = p.nStepDelay;
    if (dlg.DoModal() != IDOK) return;
    p.nScenario = dlg.m_nScenario;
    p.nHoppingScheme = dlg.m_nHoppingScheme;
    p.nPacketType = dlg.m_nPacketType;
    p.nPowerClass = dlg.m_nPowerClass;
    p.nMeasurement = dlg.m_nMeasurement;
    p.dwBursts = dlg.m_nBursts;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, dlg.m_strDescription);
    p.dLimitClass1Low = dlg.m_dLimitClass1Low;
    p.dLimitClass1Upp = dlg.m_dLimitClass1Upp;
    p.dLimitClass2Low = dlg.m_dLimitClass2Low;
    p.dLimitClass2Upp = dlg.m_dLimitClass2Upp;
    p.dLimitClass3Upp = dlg.m_dLimitClass3Upp;
    p.dLimitControlAverage = dlg.m_dLimitControlAverage;
    p.dLimitPeakUpp = dlg.m_dLimitPeakUpp;
    p.dLimitStepLow = dlg.m_dLimitStepLow;
    p.dLimitStepUpp = dlg.m_dLimitStepUpp;
    for (int c = 0; c < kOutputLevelChannels; ++c) {
        p.adwRxFrequency[c] = dlg.m_anRxFrequency[c];
        p.adwTxFrequency[c] = dlg.m_anTxFrequency[c];
    }
    p.dTxLevel = dlg.m_dTxLevel;
    p.bGraphicsSelected = dlg.m_bGraphicsSelected ? 1 : 0;
    p.bLevelControl = dlg.m_bLevelControl ? 1 : 0;
    p.nStepDelay = dlg.m_nStepDelay;
}

OutputLevelMeas& myTestItem::MeasWithReference(void* pMeas) {
    Meas& m = MeasOf(pMeas);
    m.dwGraphReference = 0;
    return m;
}

bool myTestItem::HasGraphArea(const Param& p) {
    return p.bGraphicsSelected && p.nMeasurement == MEASURE_POWER_CONTROL;
}

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    MeasWithReference(pMeas);
    kitbase::LoadFields(link, pMeas, OutputLevelLayout::kMeasFields);
    if (HasGraphArea(ParamOf(pParam))) kitbase::LoadFields(link, pMeas, OutputLevelLayout::kGraphFields);
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    MeasWithReference(pMeas);
    kitbase::SaveFields(link, pMeas, OutputLevelLayout::kMeasFields);
    if (HasGraphArea(ParamOf(pParam))) kitbase::SaveFields(link, pMeas, OutputLevelLayout::kGraphFields);
}

// ---- commands ----

void myTestItem::QueueLevel(const Param& p, double level) {
    if (p.bLevelControl) QueueTesterF("LEV:MAX %3.1f", level);
}

void myTestItem::QueueDutFrequency(const Param& p, int channel) {
    const int tx = static_cast<int>(p.adwTxFrequency[channel]);
    const int rx = static_cast<int>(p.adwRxFrequency[channel]);
    if (p.nScenario == 0) QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    else if (p.nScenario == 1) QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i;*OPC?", tx, rx);
}

void myTestItem::QueueChannelFrequencies(const Param& p, int channel) {
    QueueTesterF("CONF:POW:TIME:MFR %i", static_cast<int>(p.adwTxFrequency[channel]));
    QueueDutFrequency(p, channel);
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    const bool outputPower = p.nMeasurement == MEASURE_OUTPUT_POWER;
    const bool powerControl = p.nMeasurement == MEASURE_POWER_CONTROL;

    if (step == kCheck) {
        // What the closing step puts back is what this pass reads.
        m_bMaxLevelRead = false;
        p.bEnhancedWasAuto = 0;
        if (!CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED)) return true;
        if (p.nPacketType > kLastBasicRatePacket && !CheckOption("J83", IDS_EDR_OPTION_MISSING)) return true;
        p.dwStepCounter = 0;
        for (int c = 0; c < kOutputLevelChannels; ++c) {
            p.aChannel[c] = {};
            p.abChannelDone[c] = 0;
            p.abChannelDownDone[c] = 0;
        }
        if (powerControl) QueueTester("SINF:FEAT:PCON?");
        return true;
    }
    if (step > kLast) return true;
    link.m_bFinished = step == kLast ? 1 : 0;

    switch (step) {
    case kConnection:
        p.bLevelControl = link.m_bLevelModeAuto == 0 ? 1 : 0;
        QueueTester("SIGN:STAT?");
        return true;
    case kPacketSetup: {
        // The first change of the tester. What the item changes and where it
        // puts it back, all in its closing step kLast:
        // - the maximum input level (LEV:MAX), read here and stepped with the
        //   DUT's power in the power-control walk: restored to what was read;
        // - the enhanced power control, read at kHopping and switched off at
        //   kMeasurementSetup when it was "AUT": switched back on;
        // - the power-versus-time measurement, started by every reading:
        //   aborted (ABOR:POW:TIME).
        // The call's transmit level, packet type and length, hopping scheme,
        // test mode and frequencies are the test's own set-up, which every
        // item sets as it needs; no generator is used.
        ClosingStepFrom(kLast);
        QueueTesterF("CONF:MSIG:TXL %3.1f", p.dTxLevel);
        if (p.nPacketType >= 0 && p.nPacketType < static_cast<int32_t>(std::size(kPacketCommands))) {
            const char* mode = p.nScenario == 0 ? "TXT" : "LBT";
            QueueTesterF(kPacketCommands[p.nPacketType].type, mode);
            QueueTesterF(kPacketCommands[p.nPacketType].length, mode);
        }
        if (p.bLevelControl) QueueTester("LEV:MAX?");
        return true;
    }
    case kHopping:
        if (p.nHoppingScheme == 0) QueueTester("PROC:SIGN:HSCH EUSA");
        else if (p.nHoppingScheme == 1) QueueTester("PROC:SIGN:HSCH RXTX");
        QueueTester("PROC:SSIG:PCTR:ENH?");
        return true;
    case kTestMode:
        QueueDutTestMode(p.nScenario);
        return true;
    case kMeasurementSetup:
        QueueTester("CONF:POW:TIME:CONT:REP SING,NONE,NONE");
        QueueTester("CONF:POW:TIME:CONT:RMOD SCAL");
        QueueTesterF("CONF:POW:TIME:CONT:STAT %i", static_cast<int>(p.dwBursts));
        QueueTester("CONF:POW:TIME:MMOD SING");
        QueueTester("CONF:POW:TIME:MFR:UNIT CH");
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        if (p.bEnhancedWasAuto) QueueTester("PROC:SSIG:PCTR:ENH OFF");
        QueueChannelFrequencies(p, 0);
        return true;
    case kLast:
        // Also the closing step after a fault (or a stop): it puts back only
        // what this pass read.
        QueueTester("ABOR:POW:TIME");
        if (m_bMaxLevelRead) QueueLevel(p, p.dSavedMaxLevel);
        if (p.bEnhancedWasAuto) QueueTester("PROC:SSIG:PCTR:ENH AUT");
        return true;
    default:
        break;
    }

    if (step >= kFirstOutputReading && step < kFirstPowerControl) {
        if (!outputPower) return true;
        if (IsOutputReading(step)) QueueTester("READ:POW:TIME?");
        else QueueChannelFrequencies(p, OutputChannelMovedTo(step));
        return true;
    }
    if (step < kFirstPowerControl || !powerControl) return true;
    const int channel = PowerControlChannel(step);
    switch (PowerControlPhase(step)) {
    case Phase::Reference:
        // A channel after the first has its reference reading on the next
        // slot; with none left the walk has run out (the evaluation says so).
        if (channel > 0 && p.dwStepCounter >= static_cast<uint32_t>(kPowerControlSlots - 1)) break;
        QueueTester("READ:POW:TIME?");
        break;
    case Phase::DownReading:
    case Phase::UpReading:
        QueueTester("READ:POW:TIME?");
        break;
    case Phase::StepDown:
        QueueLevel(p, p.dSteppingMaxLevel);
        QueueTester("PROC:PCON:STEP DOWN;*OPC?");
        link.m_dwStepDelay = static_cast<DWORD>(std::max<int32_t>(p.nStepDelay, 0));
        break;
    case Phase::StepUp:
        QueueLevel(p, p.dSteppingMaxLevel);
        QueueTester("PROC:PCON:STEP UP;*OPC?");
        link.m_dwStepDelay = static_cast<DWORD>(std::max<int32_t>(p.nStepDelay, 0));
        break;
    case Phase::DownState:
    case Phase::UpState:
        QueueTester("PCON:STAT?");
        link.m_dwStepDelay = kStateQueryDelayMs;
        break;
    case Phase::EndOfChannel:
        // Channels 1 and 2 end by moving to the next channel.
        QueueLevel(p, p.dSavedMaxLevel);
        QueueChannelFrequencies(p, channel + 1);
        break;
    }
    return true;
}

// ---- evaluation ----

void myTestItem::JumpTo(int step) {
    m_pLink->m_nStep = step - 1;
    m_pLink->m_nStepAction = STEP_CONTINUE;
    m_pLink->m_bFinished = 0;
}

void myTestItem::OutputPowerReading(const Param& p, Meas& m, int c) {
    SplitLastReply();
    if (!PartsUsable({kReadingPart, kPeakBasePart, kPeakPart})) return;
    const char* average = ReplyPart(kReadingPart);
    const char* peak = ReplyPart(kPeakPart);
    m.adPowerAverage[c] = Number(average);
    m.adPowerPeak[c] = Number(peak);
    SubModuleLink& link = *m_pLink;

    auto judge = [&](bool passed, uint8_t& verdict, uint8_t& executed) {
        executed = 1;
        verdict = passed ? 1 : 0;
        CountVerdict(passed);
    };
    const double avg = m.adPowerAverage[c];
    if (IsNan(average)) {
        m.abPowerAverageExecuted[c] = 0xFF;
        ++link.m_nInvalidCount;
    } else if (p.nPowerClass == 0) {
        judge(p.dLimitClass1Low <= avg && avg <= p.dLimitClass1Upp, m.abPowerAveragePassed[c],
              m.abPowerAverageExecuted[c]);
    } else if (p.nPowerClass == 1) {
        judge(p.dLimitClass2Low <= avg && avg <= p.dLimitClass2Upp, m.abPowerAveragePassed[c],
              m.abPowerAverageExecuted[c]);
    } else if (p.nPowerClass == 2) {
        judge(avg <= p.dLimitClass3Upp, m.abPowerAveragePassed[c], m.abPowerAverageExecuted[c]);
    }
    // The peak is only as good as both parts it comes from.
    if (IsNan(peak) || IsNan(ReplyPart(kPeakBasePart))) {
        m.abPowerPeakExecuted[c] = 0xFF;
        ++link.m_nInvalidCount;
    } else {
        judge(m.adPowerPeak[c] <= p.dLimitPeakUpp, m.abPowerPeakPassed[c], m.abPowerPeakExecuted[c]);
    }
}

// The reading's part has been found usable (ReadingUsable). A "NAN"
// reading is counted as invalid where the report shows it: a reference
// reading here, on its own row; a reading after a step on the step's row
// (StepReading), and once more where it becomes the minimum or the maximum
// of its channel, whose rows show it too.
bool myTestItem::StoreReading(Meas& m, int k, bool reference) {
    const char* part = ReplyPart(kReadingPart);
    m.adPowerControl[k] = Number(part);
    if (IsNan(part)) {
        m.abPowerControlExecuted[k] = 0xFF;
        if (reference) ++m_pLink->m_nInvalidCount;
        return false;
    }
    m.abPowerControlExecuted[k] = 1;
    return true;
}

// The arrays hold 100 readings for the three channels together, and a
// channel's walk ends only on the DUT's word. A walk that needs a reading
// beyond them has run out: the item fails with a line naming the end it
// waited for, the readings taken and the tester's last answer, and goes on
// at its closing step, which aborts the measurement and puts the maximum
// input level and the enhanced power control back. The readings taken
// stay in the report.
bool myTestItem::RoomForReading(const Param& p, int c, bool down) {
    if (p.dwStepCounter < static_cast<uint32_t>(kPowerControlSlots - 1)) return true;
    CString awaited;
    awaited.Format(String(down ? IDS_WALK_MINIMUM : IDS_WALK_MAXIMUM), static_cast<int>(p.adwTxFrequency[c]));
    CString spent;
    spent.Format(String(IDS_WALK_READINGS), static_cast<int>(p.dwStepCounter) + 1);
    WalkRanOut(awaited, spent);
    return false;
}

bool myTestItem::ReadingUsable() {
    SplitLastReply();
    return PartsUsable({kReadingPart});
}

void myTestItem::ReferenceReading(Param& p, Meas& m, int c) {
    // Channels 2 and 3 start on the next slot; none left, nothing was asked.
    if (c > 0 && !RoomForReading(p, c, true)) return;
    if (!ReadingUsable()) return;
    if (c > 0) ++p.dwStepCounter;
    const int k = static_cast<int>(p.dwStepCounter);
    if (StoreReading(m, k, true))
        p.dSteppingMaxLevel = MaxLevelAbove(m.adPowerControl[k], kMarginAboveReading);
    else if (c == 0)
        p.dSteppingMaxLevel = p.dSavedMaxLevel;   // no reading of this run yet: the tester's own level
}

void myTestItem::StepReading(Param& p, Meas& m, int c, bool down) {
    if (!RoomForReading(p, c, down) || !ReadingUsable()) return;
    const int k = static_cast<int>(++p.dwStepCounter);
    const bool valid = StoreReading(m, k, false);
    // A step from a reading that was not measured is no step: it stays unjudged.
    if (valid && m.abPowerControlExecuted[k - 1] == 1) {
        const double change = m.adPowerControl[k] - m.adPowerControl[k - 1];
        const double size = down ? std::abs(change) : change;
        m.adPowerStep[k] = size;
        const bool passed = p.dLimitStepLow <= size && size <= p.dLimitStepUpp;
        m.abPowerStepPassed[k] = passed ? 1 : 0;
        m.abPowerStepExecuted[k] = 1;
        CountVerdict(passed);
    } else {
        m.abPowerStepExecuted[k] = 0xFF;
        ++m_pLink->m_nInvalidCount;
    }
    // An invalid reading reads as 0 dBm; the maximum input level keeps its last
    // measured base so that a strong DUT cannot overload the tester.
    if (valid)
        p.dSteppingMaxLevel =
            MaxLevelAbove(m.adPowerControl[k], down ? kMarginAboveReading : kMarginAtMinimum);
    JumpTo(down ? StepOf(c, Phase::StepDown) : StepOf(c, Phase::StepUp));
}

void myTestItem::ReachedMinimum(Param& p, Meas& m, int c) {
    const int k = static_cast<int>(std::min<uint32_t>(p.dwStepCounter, kPowerControlSlots - 1));
    p.abChannelDownDone[c] = 1;
    p.aChannel[c].nDownCounter = k;
    m.adPowerMin[c] = m.adPowerControl[k];
    // Judged on its upper limit for every class, and counted as a step is:
    // a minimum above the limit fails the DUT.
    m.abPowerMinPassed[c] = m.adPowerMin[c] <= p.dLimitControlAverage ? 1 : 0;
    m.abPowerMinExecuted[c] = m.abPowerControlExecuted[k];
    if (m.abPowerControlExecuted[k] == 1) {
        CountVerdict(m.abPowerMinPassed[c] == 1);
        p.dSteppingMaxLevel = MaxLevelAbove(m.adPowerControl[k], kMarginAtMinimum);
    } else {
        ++m_pLink->m_nInvalidCount;   // the minimum's row shows "NAN"
    }
    JumpTo(StepOf(c, Phase::StepUp));
}

void myTestItem::EndOfChannel(Param& p, const Meas& m, int c) {
    const int k = static_cast<int>(std::min<uint32_t>(p.dwStepCounter, kPowerControlSlots - 1));
    p.abChannelDone[c] = 1;
    p.aChannel[c].nCounter = k;
    if (m.abPowerControlExecuted[k] != 1) ++m_pLink->m_nInvalidCount;   // the maximum's row shows "NAN"
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithReference(pMeas);
    const int step = link.m_nStep;
    const bool outputPower = p.nMeasurement == MEASURE_OUTPUT_POWER;
    const bool powerControl = p.nMeasurement == MEASURE_POWER_CONTROL;

    switch (step) {
    case kCheck:
        // Nothing to judge after a refusal of the step itself.
        if (powerControl && !link.m_bFinished && !LastReplyIsWholeWord("ON")) Refuse(IDS_NO_POWER_CONTROL);
        return true;
    case kConnection:
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    case kPacketSetup:
        if (!p.bLevelControl) return true;
        if (const std::optional<double> level = RequireNumber(LastReply())) {
            p.dSavedMaxLevel = *level;
            m_bMaxLevelRead = true;
        }
        return true;
    case kHopping:
        // Only "AUT" is switched off for the test and back on at its end;
        // any other reply ("ERR" too) leaves the control as it is.
        p.bEnhancedWasAuto = LastReplyWholeWordOr<uint8_t>({{"AUT", 1}}, 0);
        return true;
    default:
        break;
    }
    if (step >= kFirstOutputReading && step < kFirstPowerControl) {
        if (outputPower && IsOutputReading(step)) OutputPowerReading(p, m, OutputChannelRead(step));
        return true;
    }
    if (step < kFirstPowerControl || step > kLast || !powerControl) return true;
    const int channel = PowerControlChannel(step);
    switch (PowerControlPhase(step)) {
    case Phase::Reference:
        ReferenceReading(p, m, channel);
        break;
    case Phase::DownState:
        // Any other state: a step down and a reading, while there is room for it.
        if (LastReplyIsWholeWord("RMIN")) ReachedMinimum(p, m, channel);
        else RoomForReading(p, channel, true);
        break;
    case Phase::DownReading:
        StepReading(p, m, channel, true);
        break;
    case Phase::UpState:
        // The DUT at its maximum ends the channel: its maximum is taken
        // here, with the state that says so. The step that ends the last
        // channel is the item's closing step, which judges nothing: a write
        // it loses must not take a reading with it.
        if (LastReplyIsWholeWord("RMAX")) {
            EndOfChannel(p, m, channel);
            JumpTo(StepOf(channel, Phase::EndOfChannel));
        } else {
            RoomForReading(p, channel, false);
        }
        break;
    case Phase::UpReading:
        StepReading(p, m, channel, false);
        break;
    case Phase::EndOfChannel:
    case Phase::StepDown:
    case Phase::StepUp:
        break;
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
