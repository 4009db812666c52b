// The blocking test item's commands, step by step: the call check, the
// generator's reset, the loopback BER test set-up, the walk of the
// interferer over the ranges and the lists of the later runs, the
// generator off at the end, and the re-activation of a lost test mode.
#include <iterator>

#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "items/br/JammerResilience/JammerResilience.h"
#include "items/br/JammerResilience/JammerResilienceResources.h"
#include "items/br/JammerResilience/JammerResilienceRules.h"
#include "items/br/JammerResilience/JammerResilienceSteps.h"
#include "kitbase/GeneratorCommands.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"
#include "platform/strtable.h"

using namespace jammerresilience;
using namespace jammerresilience::steps;

namespace {

constexpr const char* kTestSet = "CONF:RXQ:BER:TSET1";

// Generators whose low-pass filter is switched in with the output.
bool HasLowPassFilter(const char* name) {
    const CString device = kitbase::FieldText(name, sizeof JammerResilienceParam{}.szDeviceName);
    return device == "Kelda" || device == "Kelda20";
}

}  // namespace

bool myTestItem::CheckStoredSettings(const Param& p) {
    bool anyRange = false;
    for (const JammerRange& r : p.aRange) anyRange |= r.bEnabled != 0;
    const auto exceptionsValid = [](int32_t n) { return n >= 1 && n <= kMaxExceptions; };
    if (!exceptionsValid(p.nExceptions2nd) || !exceptionsValid(p.nExceptions3rd)) {
        Refuse(IDS_EXCEPTIONS_RANGE);
        return false;
    }
    if (!anyRange) {
        Refuse(IDS_NO_RANGE);
        return false;
    }
    for (int r = 0; r < kRanges; ++r) {
        if (!p.aRange[r].bEnabled || InBounds(p.aRange[r], kRangeBounds[r])) continue;
        CString text;
        text.Format(String(IDS_FREQUENCY_BOUNDS), static_cast<int>(kRangeBounds[r].low),
                    static_cast<int>(kRangeBounds[r].high));
        RefuseWithText(text);
        return false;
    }
    return true;
}

void myTestItem::QueueTestSetSetup(const Param& p) {
    QueueTesterF("%s:HSCH RXTX", kTestSet);
    QueueTester("PROC:SIGN:HSCH RXTX");
    QueueTester("PROC:SSIG:TMOD:TMTY LBT");
    for (const std::string& command :
         dirtytx::LoopbackSettingCommands(kTestSet, p.bLoopbackDelay, p.bWhitening, p.nPatternType, true))
        QueueTester(command.c_str());
    for (const std::string& command : dirtytx::PacketTypeCommands(kTestSet, p.nPacketType)) QueueTester(command.c_str());
    QueueTesterF("%s:CONT:REP SING,NONE,NONE", kTestSet);
    QueueTester("CONF:RXQ:BER:TSET T1");
    QueueTester("PROC:SIGN:FREQ:UNIT CH");
    const int tx = static_cast<int>(p.dwTxFrequency);
    const int rx = static_cast<int>(p.dwRxFrequency);
    QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i", tx, rx);
    QueueTesterF("%s:FREQ %iCH,%iCH", kTestSet, tx, rx);
    QueueTesterF("%s:LEV %3.1f;*OPC?", kTestSet, p.dRefSensitivity + 3.0);
}

// One step of an interferer frequency's five: generator, connection check,
// start, poll, fetch.
void myTestItem::QueueFrequencySteps(const Param& p, int phase, uint32_t frequency, double level) {
    switch (static_cast<Phase>(phase)) {
    case Phase::Generator:
        QueueGenerator(p, {kitbase::InterfererFrequencyCommand(static_cast<int>(frequency)),
                           kitbase::InterfererLevelCommand(level)});
        break;
    case Phase::ConnectionCheck: QueueTester("SIGN:STAT?"); break;
    case Phase::Start:
        m_bMeasurementRunning = true;
        QueueTester("INIT:RXQ:BER");
        break;
    case Phase::Poll: QueueTester("FETC:RXQ:BER:STAT?"); break;
    case Phase::Fetch: QueueTester("FETC:RXQ:BER?"); break;
    }
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kCheck) {
        // What the closing puts back is what this pass changes.
        m_bMeasurementRunning = false;
        if (!CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED)) return true;
        if (!CheckStoredSettings(p)) return true;
        p.nChannelCounter = 0;
        for (int32_t& counter : p.anSpuriousCounter) counter = 0;
        for (uint8_t& flag : p.abFinishedRange) flag = 0;
        p.bFinishedAll = p.bDo2ndRun = p.bDo3rdRun = 0;
        p.bInvalidReply = 0;
        p.bWaitDue = 0;
        return true;
    }
    // Steps past the end are never reached; should one be, the item ends.
    if (step > kEnd && step != kAbortMeasurement && step != kReactivate && step != kReconnect) return true;
    if (step != kEnd) link.m_bFinished = 0;

    if (IsFirstRunStep(step)) {
        const int r = RangeOf(step);
        const JammerRange& range = p.aRange[r];
        if (range.bEnabled)
            QueueFrequencySteps(p, static_cast<int>(FirstRunPhase(step)),
                                range.dwStart + static_cast<uint32_t>(p.nChannelCounter), range.dLevel1 + range.dPathloss);
        return true;
    }
    if (step > kSecondRunSetup && step < kThirdRunSetup) {
        if (!p.bDo2ndRun) return true;
        const uint32_t f = p.adwSecondRunList[EntryCount(p.nChannelCounter, kFirstRunEntries - 1)];
        const JammerRange& range = p.aRange[RangeOfFrequency(p, f)];
        QueueFrequencySteps(p, static_cast<int>(RunPhase(step, kSecondRunSetup)), f, range.dLevel2 + range.dPathloss);
        return true;
    }
    if (step > kThirdRunSetup && step < kEnd) {
        if (!p.bDo3rdRun) return true;
        const uint32_t f = p.adwThirdRunList[EntryCount(p.nChannelCounter, kThirdRunEntries - 1)];
        const JammerRange& range = p.aRange[RangeOfFrequency(p, f)];
        QueueFrequencySteps(p, static_cast<int>(RunPhase(step, kThirdRunSetup)), f, p.dLevel3rd + range.dPathloss);
        return true;
    }

    switch (step) {
    case kConnection: QueueTester("SIGN:STAT?"); break;
    case kGeneratorReset:
        // The first change. What the item changes and where it puts it back,
        // in its closing step kEnd (and kAbortMeasurement after it):
        // - the generator's output, switched on at kGeneratorOn: switched
        //   off at kEnd, before anything goes to the Mestor;
        // - a BER measurement started at a frequency's start step and not
        //   read when something ended the item: aborted at kAbortMeasurement.
        // The generator's reset, reference, frequency, level and filter, and
        // the Mestor's loopback test set, packet count and channels are the
        // test's own set-up, which every interferer item sets anew after its
        // reset.
        ClosingStepFrom(kEnd);
        QueueGenerator(p, "*RST");
        if (p.bExternalSync) QueueGenerator(p, "SOUR:ROSC:SOUR EXT");
        QueueGenerator(p, "*IDN?");
        break;
    case kTestSetSetup: QueueTestSetSetup(p); break;
    case kGeneratorOn:
        QueueGenerator(p, "FREQ:MODE FIX");
        QueueGenerator(p, "POW:MODE FIX");
        if (HasLowPassFilter(p.szDeviceName)) QueueGenerator(p, "OUTP:FILT:LPAS:STAT ON");
        QueueGenerator(p, "OUTP:STAT ON;*OPC?");
        break;
    case kFirstRunSetup:
        QueueTesterF("%s:CONT:STAT %i", kTestSet, static_cast<int>(p.dwPackets1st));
        QueueTester("CONF:MSIG:SVT?");
        break;
    case kSecondRunSetup:
        if (p.anSpuriousCounter[kFirstRunTotal] > 0) {
            p.bDo2ndRun = 1;
            QueueTesterF("%s:CONT:STAT %i", kTestSet, static_cast<int>(p.dwPackets2nd));
        }
        break;
    case kThirdRunSetup: {
        const int32_t failures = p.anSpuriousCounter[kSecondRunFailures];
        if (failures > 0 && failures <= p.nExceptions2nd) {
            p.bDo3rdRun = 1;
            QueueTesterF("%s:CONT:STAT %i", kTestSet, static_cast<int>(p.dwPackets2nd));
        }
        break;
    }
    case kEnd:
        // Also the closing step after a fault (or a stop): the generator
        // off first; the measurement left running is aborted next. The
        // verdict was taken by the evaluation that ended the runs
        // (VerdictAtTheRunsEnd): a write of this step that fails takes no
        // result with it.
        QueueGenerator(p, "OUTP:STAT OFF");
        link.m_bFinished = m_bMeasurementRunning ? 0 : 1;
        break;
    case kAbortMeasurement:
        QueueTester("ABOR:RXQ:BER");
        m_bMeasurementRunning = false;
        link.m_bFinished = 1;
        break;
    case kReactivate:
        QueueTester("PROC:SIGN:ACT TEST");
        p.dReconnectStart = static_cast<double>(platform::GetTickCount());
        break;
    case kReconnect: QueueTester("SIGN:XST?"); break;
    default: break;
    }
    return true;
}
