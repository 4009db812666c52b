// The loopback bit error rate item's steps: the start checks, the call
// check, the DUT's loopback test mode and the tester's test set, the
// impaired-transmitter commands, the channel pair, the measurement with its
// status polls, the fetch with its verdicts and the walk over the scan's
// channels, and the end of the measurement.
#include <cstring>

#include "items/br/BitErrorCheck/BitErrorCheck.h"
#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "items/br/BitErrorCheck/BitErrorCheckScan.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "platform/numbers.h"

using namespace biterrorcheck;

namespace {

enum Step {
    kCheck = 0,
    kConnection = 1,
    kTestMode = 2,
    kHopping = 3,
    kLoopback = 4,
    kDirtyTransmitter = 5,
    kTestSet = 6,
    kChannelPair = 7,
    kStart = 8,
    kPoll = 9,
    kFetch = 10,
    kEnd = 11,
};

constexpr const char* kTestSetPrefix = "CONF:RXQ:BER:TSET1";
constexpr DWORD kPollDelayMs = 50;
constexpr uint8_t kMeasured = 1;
constexpr uint8_t kInvalid = 0xFF;

}  // namespace

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        CheckLoopbackStart(p, {IDS_STATE_REFUSED, IDS_OPTION_MISSING, IDS_CHANNEL_RANGE});
        return true;
    }
    if (!BeginLoopbackStep(link, kEnd)) return true;

    switch (step) {
    case kConnection: QueueTester("SIGN:STAT?"); break;
    case kTestMode:
        QueueTester("PROC:SSIG:TMOD:TMTY LBT");
        QueueTesterF("%s:LEV %3.1f", kTestSetPrefix, p.dTxLevel);
        QueuePacketCommands(kTestSetPrefix, p);
        break;
    case kHopping: QueueAll(dirtytx::HoppingCommands(kTestSetPrefix, p.nHoppingScheme)); break;
    case kLoopback:
        QueueAll(dirtytx::LoopbackSettingCommands(kTestSetPrefix, p.bLoopbackDelay, p.bWhitening, p.nPatternType, true));
        break;
    case kDirtyTransmitter:
        QueueAll(dirtytx::Commands(p.nDirtyTxMode, IsEdrPacket(p.nPacketType), p.basicRate, p.edr));
        break;
    case kTestSet:
        QueueTesterF("%s:CONT:REP SING,NONE,NONE", kTestSetPrefix);
        QueueTesterF("%s:CONT:STAT %i", kTestSetPrefix, static_cast<int>(p.dwPackets));
        QueueTester("CONF:RXQ:BER:TSET T1");
        if (p.nHoppingScheme == kSingleFrequency) QueueTester("PROC:SIGN:FREQ:UNIT CH");
        break;
    case kChannelPair: {
        if (p.nHoppingScheme != kSingleFrequency) break;
        const int tx = static_cast<int>(p.dwTxFrequency);
        const int rx = static_cast<int>(p.bScanEnable ? p.dwChannelCount : p.dwRxFrequency);
        QueueAll(dirtytx::ChannelPairCommands(kTestSetPrefix, tx, rx));
        break;
    }
    case kStart:
        // The first change: the BER measurement started here is aborted at
        // kEnd, the item's closing step, however the item ends. The steps
        // before it set up the DUT's loopback, the tester's test set and its
        // impaired transmitter: the test's own set-up, which each pass sends
        // anew; nothing is read to be put back, and no generator is used.
        ClosingStepFrom(kEnd);
        QueueTester("INIT:RXQ:BER");
        break;
    case kPoll: QueueTester("FETC:RXQ:BER:STAT?"); break;
    case kFetch: QueueTester("FETC:RXQ:BER?"); break;
    case kEnd: QueueTester("ABOR:RXQ:BER"); break;
    default: break;
    }
    return true;
}

namespace {

// One value of the fetch reply against its upper limit (inclusive): a "NAN"
// part is invalid and judged no further.
void JudgeUpper(SubModuleLink& link, bool measured, double value, double limit, uint8_t& passed,
                uint8_t& executed) {
    if (!measured) {
        executed = kInvalid;
        ++link.m_nInvalidCount;
        return;
    }
    passed = value <= limit ? 1 : 0;
    executed = kMeasured;
    ++(passed ? link.m_nPassedCount : link.m_nFailedCount);
}

}  // namespace

void myTestItem::Fetch(Param& p, Meas& m) {
    SubModuleLink& link = *m_pLink;
    SplitLastReply();
    // Both parts are read before anything is stored: one the item cannot use
    // (one the reply lacks included) refuses.
    const kitbase::ReplyValue ber = ReadReplyPart(0);
    const kitbase::ReplyValue per = ReadReplyPart(1);
    if (Refused()) return;
    const uint32_t ch = p.dwChannelCount;
    if (ch <= kLastChannel) {
        m.adBer[ch] = ber.number / 100.0;
        m.adPer[ch] = per.number;
        if (p.dwSelectedTests & kBerTest)
            JudgeUpper(link, ber.IsNumber(), m.adBer[ch], p.dBerLimit2 * 0.000001, m.abBerPassed[ch],
                       m.abBerExecuted[ch]);
        if (p.dwSelectedTests & kPerTest)
            JudgeUpper(link, per.IsNumber(), m.adPer[ch], p.dPerLimit, m.abPerPassed[ch], m.abPerExecuted[ch]);
    }
    NextScanChannel(p, kChannelPair);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    SetScanReferences(p, pMeas);
    switch (link.m_nStep) {
    case kConnection: RefuseUnlessConnected(IDS_CONNECTION_LOST); break;
    // A measurement that never gets ready is aborted as the item ends.
    case kPoll: PollUntilReady(kPollDelayMs); break;
    case kFetch: Fetch(p, MeasOf(pMeas)); break;
    default: break;
    }
    return true;
}
