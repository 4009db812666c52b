// The EDR C/I item's commands, step by step: the checks, the generator's
// reset, the BER test set and the DUT's loopback, the generator's source,
// the three sweeps of the interferer over the 79 channels, the second
// shots, the generator off at the end, and the look at the link after a
// "NAN" reading.
#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "items/edr/HighrateInterferer/HighrateInterferer.h"
#include "items/edr/HighrateInterferer/HighrateInterfererPlan.h"
#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "items/edr/HighrateInterferer/HighrateInterfererSteps.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/runhost.h"

using namespace highrateinterferer;
using namespace highrateinterferer::steps;

namespace {

constexpr const char* kTestSetPrefix = "CONF:RXQ:BER:TSET1";
constexpr const char* kLoopbackPrefix = "PROC:SSIG:TMOD:LBT";

const char* OnOff(uint8_t flag) { return flag ? "ON" : "OFF"; }

}  // namespace

bool myTestItem::CheckStart(Param& p) {
    for (uint32_t& count : p.adwSpuriousCounter) count = 0;
    for (int32_t& count : p.anShotCount) count = 0;
    for (uint8_t& flag : p.abShot2) flag = 0;
    if (!CheckInstrumentState(m_pLink->m_nSignallingState, IDS_STATE_REFUSED)) return false;
    if (!CheckOption("J83", IDS_OPTION_MISSING)) return false;
    // Without a packet type there are no packets and no levels to send.
    if (!SweepPlan(p, 0, 0)) {
        Refuse(IDS_PACKET_TYPE_UNKNOWN);
        return false;
    }
    return true;
}

void myTestItem::QueueTestSetSetup(const Param& p) {
    QueueTesterF("%s:HSCH RXTX", kTestSetPrefix);
    QueueTester("PROC:SIGN:HSCH RXTX");
    QueueTester("PROC:SSIG:TMOD:TMTY LBT");
    QueueTesterF("%s:DEL %s", kTestSetPrefix, OnOff(p.bLoopbackDelay));
    const char* pattern = p.nPatternType == 1 ? "DPRS" : "SPRS";
    QueueTesterF("%s:PATT %s", kTestSetPrefix, pattern);
    QueueTesterF("%s:PATT %s", kLoopbackPrefix, pattern);
    QueueTesterF("%s:WHIT %s", kTestSetPrefix, OnOff(p.bWhitening));
    QueueTesterF("%s:WHIT %s", kLoopbackPrefix, OnOff(p.bWhitening));
    const edr::PacketType& packet = edr::kPacket[p.nPacketType];
    // The measurement's type and length first, then the DUT's loopback's.
    const std::vector<std::string> c =
        dirtytx::PacketCommands(kTestSetPrefix, packet.testerWord, packet.testerWord, packet.maxPayload);
    for (const std::string& command : {c[0], c[2], c[1], c[3]}) QueueTester(command.c_str());
}

void myTestItem::QueueChannelPair(const Param& p, int n) {
    for (const std::string& command : dirtytx::ChannelPairCommands(
             kTestSetPrefix, static_cast<int>(p.adwTxFrequency[n]), static_cast<int>(p.adwRxFrequency[n])))
        QueueTester(command.c_str());
}

void myTestItem::ShowRunning(int n) {
    // The main window reads the text while this call lasts.
    const CString text = String(IDS_RUNNING[n]);
    platform::SendToMainWindow(WM_TV_SHOW_OPERATOR_MESSAGE, reinterpret_cast<WPARAM>(text.c_str()), 1);
}

void myTestItem::CloseRunning() { platform::SendToMainWindow(WM_TV_CLOSE_OPERATOR_MESSAGE); }

void myTestItem::StartBer() {
    m_bBerStarted = true;
    QueueTester("INIT:RXQ:BER");
}

void myTestItem::QueueSweepStep(const Param& p, int n, int phase) {
    const uint32_t wanted = p.adwRxFrequency[n];
    const uint32_t interferer = static_cast<uint32_t>(EntryCount(p.nChannelCounter, kLastInterferer));
    const InterfererPlan plan = *SweepPlan(p, wanted, interferer);
    switch (static_cast<Phase>(phase)) {
    case Phase::Generator:
        QueueGenerator(p, InterfererCommands(SpeaksDm(p), interferer, plan.placement == Placement::CoChannel,
                                             edr::IsEightDpsk(p.nPacketType), plan.generatorLevel));
        break;
    case Phase::WantedLevel: QueueTesterF("%s:LEV %3.1f", kTestSetPrefix, plan.wantedLevel); break;
    case Phase::Start: StartBer(); break;
    case Phase::Poll: QueueTester("FETC:RXQ:BER:STAT?"); break;
    case Phase::Fetch: QueueTester("FETC:RXQ:BER?"); break;
    case Phase::Next: break;
    }
}

void myTestItem::QueueShotStep(const Param& p, int n, int phase) {
    if (!p.abShot2[n]) return;
    const uint32_t wanted = p.adwRxFrequency[n];
    const uint32_t interferer = p.adwShotList[n][EntryCount(p.nChannelCounter2, kShotEntries - 1)];
    const InterfererPlan plan = *SecondShotPlan(p, wanted, interferer);
    switch (static_cast<Phase>(phase)) {
    case Phase::Generator:
        ShowRunning(n);
        QueueGenerator(p, InterfererCommands(SpeaksDm(p), interferer, false, false, plan.generatorLevel));
        break;
    case Phase::WantedLevel:
        QueueTesterF("%s:LEV %3.1f", kTestSetPrefix, plan.wantedLevel);
        QueueChannelPair(p, n);
        break;
    case Phase::Start: StartBer(); break;
    case Phase::Poll: QueueTester("FETC:RXQ:BER:STAT?"); break;
    case Phase::Fetch: QueueTester("FETC:RXQ:BER?"); break;
    case Phase::Next: break;
    }
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kCheck) {
        m_bLinkLost = false;
        m_bBerStarted = false;
        CheckStart(p);
        return true;
    }
    const int sweep = SweepChannel(step);
    const int shot = ShotChannel(step);
    const bool known = (step > kCheck && step <= kEnd) || step == kAbortMeasurement || step == kLinkCheck || step == kReactivate ||
                       step == kAwaitTestMode;
    // Any other step ends the item, as step 45 does: the finished flag stays set.
    if (!known) return true;
    if (step != kEnd && step != kAbortMeasurement) link.m_bFinished = 0;

    if (sweep >= 0) {
        QueueSweepStep(p, sweep, static_cast<int>(SweepPhase(step, sweep)));
        if (step == kSweepBase[2] + kStepsPerInterferer) p.nChannelCounter2 = 0;
        return true;
    }
    if (shot >= 0) {
        QueueShotStep(p, shot, static_cast<int>(ShotPhase(step)));
        return true;
    }
    switch (step) {
    case kConnection: QueueTester("SIGN:STAT?"); break;
    case kGeneratorReset: QueueGenerator(p, GeneratorResetCommands(p.bExternalSync != 0)); break;
    case kTestSetSetup: QueueTestSetSetup(p); break;
    case kPacketSetup:
        QueueTesterF("%s:CONT:REP SING,NONE,NONE", kTestSetPrefix);
        QueueTesterF("%s:CONT:STAT %i", kTestSetPrefix, static_cast<int>(p.dwPackets));
        QueueTester("CONF:RXQ:BER:TSET T1");
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        QueueTester("CONF:MSIG:SVT?");
        break;
    case kFirstChannelPair:
        p.nChannelCounter = 0;
        QueueChannelPair(p, 0);
        break;
    case kGeneratorOn:
        // The first change that outlasts the item. What it changes and where
        // it puts it back, in its closing step kEnd: the generator's output,
        // switched on here (the reset at kGeneratorReset leaves it off):
        // switched off, with the operator's message closed; after a fault, a
        // BER measurement the pass started is aborted at kAbortMeasurement,
        // once the generator is off. The generator's frequency, level and
        // modulation, and the Mestor's BER test set, loopback, hopping
        // scheme and channels are the test's own set-up, which every item
        // sets as it needs. The generator is switched off first, so it is
        // off also when the Mestor's line is gone.
        ClosingStepFrom(kEnd);
        QueueGenerator(p, SourceSetupCommands(SpeaksDm(p)));
        ShowRunning(0);
        break;
    case kSweepBase[1]:
    case kSweepBase[2]: {
        const int n = step == kSweepBase[1] ? 1 : 2;
        CloseRunning();
        p.nChannelCounter = 0;
        QueueChannelPair(p, n);
        ShowRunning(n);
        break;
    }
    case kEnd:
        // Also the closing step after a fault (or a stop).
        CloseRunning();
        QueueGenerator(p, {kGeneratorOff});
        // A pass that ran to its end fetched every measurement it started.
        if (ClosingAfterFault() && m_bBerStarted) link.m_bFinished = 0;
        break;
    case kAbortMeasurement: QueueTester("ABOR:RXQ:BER"); break;
    case kLinkCheck: QueueTester("SIGN:STAT?"); break;
    case kReactivate:
        QueueTester("PROC:SIGN:ACT TEST");
        p.dCallStartTime = static_cast<double>(platform::GetTickCount());
        break;
    case kAwaitTestMode: QueueTester("SIGN:XST?"); break;
    default: break;
    }
    return true;
}
