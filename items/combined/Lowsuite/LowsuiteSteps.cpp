// The low-energy test set's steps: the checks and run state of step 0, the
// tester's set-up, per channel the DUT's transmitter test, the tuning, the
// two measurements and the traces, and the closing aborts.

#include <cctype>
#include <cstring>

#include "items/combined/Lowsuite/Lowsuite.h"
#include "items/combined/Lowsuite/LowsuiteResources.h"
#include "items/combined/Lowsuite/LowsuiteSteps.h"
#include "items/combined/ScanCurves/CombinedFrame.h"

using namespace lowsuite;
using namespace lowsuite::steps;
using combined::Entry;

namespace {

// By "PacketType".
constexpr const char* kPacketCodes[] = {"ADIP", "ADNP", "DATP", "RFTP"};

// The trace windows' span in slots, by "LengthPow" and "LengthMod", and the
// modulation points the tester returns for each.
constexpr const char* kPowerSpans[] = {"0.0625", "0.125", "0.25", "0.5", "1", "2", "3", "4"};
constexpr const char* kModulationSpans[] = {"0.0625", "0.125", "0.25", "0.5", "1"};
constexpr int32_t kModulationPoints[] = {157, 313, 625, 1249, 2500};

// By "PayloadPattern": 1 and 2 have codes of their own, PRBS 9 and any
// other value go out as "OTH".
const char* PatternCode(int32_t pattern) {
    if (pattern == lowenergy::PATTERN_11110000) return "P44";
    if (pattern == lowenergy::PATTERN_10101010) return "P11";
    return "OTH";
}

int Int(uint32_t value) { return static_cast<int>(value); }

// The two measurements, by their names in the tester's commands.
constexpr char kPowerMeasurement[] = "POW:TIME";
constexpr char kModulationMeasurement[] = "MOD:DEV";

// Exactly kSyncWordDigits hexadecimal digits before the terminator: the
// text goes into a command between quotes, so nothing else may reach it.
bool SyncWordUsable(const char* field, size_t width) {
    const size_t length = strnlen(field, width);
    if (length != kSyncWordDigits) return false;
    for (size_t i = 0; i < length; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(field[i]))) return false;
    return true;
}

}  // namespace

// What reaches the tester or indexes the result slots must lie in its
// range: a block from a file, edited by other means, may hold anything.
bool myTestItem::SettingsUsable(const Param& p) {
    UINT refusal = 0;
    if (p.bChannelScan) {
        if (p.dwChannelStart > kLastChannel || p.dwChannelStop > kLastChannel || p.dwChannelStop < p.dwChannelStart)
            refusal = IDS_CHANNELS_REFUSED;
    } else if (p.dwTxChannel > kLastChannel) {
        refusal = IDS_TX_CHANNEL_REFUSED;
    }
    if (!refusal && !Entry(kPacketCodes, p.nPacketType)) refusal = IDS_PACKET_TYPE_REFUSED;
    if (!refusal && (p.dwPayloadLength < 1 || p.dwPayloadLength > kMaxPayloadLength))
        refusal = IDS_PAYLOAD_LENGTH_REFUSED;
    if (!refusal && !SyncWordUsable(p.szSyncWord, sizeof p.szSyncWord)) refusal = IDS_SYNC_WORD_REFUSED;
    if (!refusal) return true;
    Refuse(refusal, kitbase::RefusalWay::Application);
    return false;
}

// Step 0: skip, the LE state, the settings; then the run state anew.
bool myTestItem::StartRun(Param& p) {
    if (!AcceptStepZero(p.bSkipTest != 0, IDS_STATE_REFUSED, kitbase::RefusalWay::Application)) return false;
    if (!SettingsUsable(p)) return false;
    if (p.bChannelScan) {
        p.nChannelCount = static_cast<int32_t>(p.dwChannelStop - p.dwChannelStart);
        p.nCurrentChannel = static_cast<int32_t>(p.dwChannelStart);
    } else {
        p.nChannelCount = 1;
        p.nCurrentChannel = static_cast<int32_t>(p.dwTxChannel);
    }
    p.nChannelIndex = 0;
    p.bMeasurePower = (p.bNominalPower || p.bLeakagePower || p.bPeakPower || p.bPeakAvgDiff) ? 1 : 0;
    p.bMeasureModulation =
        (p.bFrequencyAccuracy || p.bFrequencyDeviation || p.bFrequencyDrift || p.bFrequencyOffset) ? 1 : 0;
    p.bPowerGraphFlag = 0;
    p.bModGraphFlag = 0;
    ForgetStartedMeasurements();
    m_pLink->m_bFinished = 0;
    return true;
}

void myTestItem::QueuePacketSetup(const Param& p) {
    const char* packet = Entry(kPacketCodes, p.nPacketType);
    if (!packet) return;   // refused at step 0
    const CString syncWord = kitbase::FieldText(p.szSyncWord, sizeof p.szSyncWord);
    QueueTesterF("CONF:EUTS:PTYP %s", packet);
    QueueTesterF("CONF:EUTS:SYNC:%s \"%s\"", packet, syncWord.c_str());
    QueueTesterF("CONF:EUTS:LOTS:%s %d", packet, Int(p.dwPayloadLength));
    QueueTester("CONF:EUTS:FREQ:UNIT CH");
    QueueTesterF("CONF:EUTS:PATT %s", PatternCode(p.nPayloadPattern));
}

void myTestItem::QueuePowerTrace(const Param& p) {
    if (const char* span = Entry(kPowerSpans, p.nLengthPow))
        QueueTesterF("CONF:POW:TIME:MRAN %f,%s", p.dStartPointPow, span);
    QueueTester("CONF:POW:TIME:CONT:RMOD ARR");
    QueueStart(kPowerMeasurement, "INIT:POW:TIME");
    QueueTester("FETC:ARR:POW:TIME:CURR?");
}

void myTestItem::QueueModulationTrace(Param& p) {
    if (const char* span = Entry(kModulationSpans, p.nLengthMod)) {
        QueueTesterF("CONF:MOD:DEV:MRAN %f,%s", p.dStartPointMod, span);
        p.nModElements = kModulationPoints[p.nLengthMod];
    }
    QueueTester("CONF:MOD:DEV:CONT:RMOD ARR");
    QueueStart(kModulationMeasurement, "INIT:MOD:DEV");
    QueueTester("FETC:ARR:MOD:DEV:CURR?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        StartRun(p);
        return true;
    }
    if (step > kAbortModulation) return true;   // the finished flag stays set
    // The last step ends the item after its evaluation.
    if (step != kAbortModulation) link.m_bFinished = 0;

    const bool traces = p.bGraphics && !p.bChannelScan;
    switch (step) {
    case kPacketSetup:
        QueuePacketSetup(p);
        break;
    case kMeasurementSetup:
        QueueTesterF("CONF:POW:TIME:CONT SCAL,%d,SING,NONE,NONE", Int(p.dwBursts));
        QueueTesterF("CONF:MOD:DEV:CONT SCAL,%d,SING,NONE,NONE;*OPC?", Int(p.dwBursts));
        link.BTLEWrapup();
        break;
    case kTransmitterTest:
        link.BTLETransmitterTest(p.nCurrentChannel, p.nPayloadPattern, Int(p.dwPayloadLength));
        break;
    case kTune:
        QueueTesterF("CONF:EUTS:FREQ %d", p.nCurrentChannel);
        break;
    case kPower:
        // The first change of the tester: the power and modulation
        // measurements it starts on every channel (and for the traces).
        // Step 10 aborts the power measurement, step 11 the modulation;
        // whatever ends the item early goes on at step 11, which aborts
        // every one this pass started and has not aborted. The test
        // packets' set-up, the statistics and the channel are the test's
        // own, which every item sets as it needs, and the DUT's transmitter
        // test is the DUT's; the maximum level stays as it is and no
        // generator is used.
        ClosingStepFrom(kAbortModulation);
        if (!p.bMeasurePower) break;
        QueueStart(kPowerMeasurement, "INIT:POW:TIME");
        QueueTester("FETC:POW:TIME?");
        break;
    case kModulation:
        if (!p.bMeasureModulation) break;
        QueueStart(kModulationMeasurement, "INIT:MOD:DEV");
        QueueTester("FETC:MOD:DEV?");
        break;
    case kPowerTrace:
        if (traces && p.bMeasurePower) QueuePowerTrace(p);
        break;
    case kModulationTrace:
        if (traces && p.bMeasureModulation) QueueModulationTrace(p);
        break;
    case kChannelEnd:
        link.BTLEWrapup();
        break;
    case kAbortPower:
        if (!p.bMeasurePower) break;
        QueueAbort(kPowerMeasurement);
        QueueTester("FETC:POW:TIME:STAT?");
        break;
    case kAbortModulation:
        // Also the closing step: it aborts every measurement this pass
        // started and has not aborted (in the pass's own course the
        // modulation measurement) before any state is asked, so a lost
        // answer leaves none running. After a fault no state is asked.
        QueueAbortsOfRunning();
        if (p.bMeasureModulation && !ClosingAfterFault()) QueueTester("FETC:MOD:DEV:STAT?");
        break;
    default:
        break;
    }
    return true;
}
