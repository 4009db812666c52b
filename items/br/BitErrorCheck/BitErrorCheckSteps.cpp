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
#include "kitbase/ReplyNumber.h"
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
constexpr const char* kLoopbackPrefix = "PROC:SSIG:TMOD:LBT";
constexpr DWORD kPollDelayMs = 50;
constexpr uint8_t kMeasured = 1;
constexpr uint8_t kInvalid = 0xFF;

const char* OnOff(uint8_t flag) { return flag ? "ON" : "OFF"; }

}  // namespace

// The channel a result is stored under must have its place in the result
// arrays; so must the last channel of a scan, which must not lie below the
// first.
bool myTestItem::CheckStart(Param& p) {
    if (!CheckInstrumentState(m_pLink->m_nSignallingState, IDS_STATE_REFUSED)) return false;
    if (IsEdrPacket(p.nPacketType) && !CheckOption("J83", IDS_OPTION_MISSING)) return false;
    if (!dirtytx::ChannelsHeld(p.dwStartChannel, p.dwStopChannel, p.bScanEnable != 0, ScanRuns(p))) {
        Refuse(IDS_CHANNEL_RANGE);
        return false;
    }
    // A second pass in the same run (a loop back) scans from the start again.
    p.dwChannelCount = p.dwStartChannel;
    return true;
}

void myTestItem::QueuePacketCommands(const Param& p) {
    const PacketType* packet = PacketOf(p.nPacketType);
    if (!packet) return;
    QueueAll(dirtytx::PacketCommands(kTestSetPrefix, packet->testerWord, packet->lengthWord, p.dwLength));
}

void myTestItem::QueueAll(const std::vector<std::string>& commands) {
    for (const std::string& command : commands) QueueTester(command.c_str());
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        CheckStart(p);
        return true;
    }
    if (step < kCheck || step > kEnd) return true;
    if (step != kEnd) link.m_bFinished = 0;

    switch (step) {
    case kConnection: QueueTester("SIGN:STAT?"); break;
    case kTestMode:
        QueueTester("PROC:SSIG:TMOD:TMTY LBT");
        QueueTesterF("%s:LEV %3.1f", kTestSetPrefix, p.dTxLevel);
        QueuePacketCommands(p);
        break;
    case kHopping: QueueAll(dirtytx::HoppingCommands(kTestSetPrefix, p.nHoppingScheme)); break;
    case kLoopback: {
        QueueTesterF("%s:DEL %s", kTestSetPrefix, OnOff(p.bLoopbackDelay));
        QueueTesterF("%s:WHIT %s", kTestSetPrefix, OnOff(p.bWhitening));
        QueueTesterF("%s:WHIT %s", kLoopbackPrefix, OnOff(p.bWhitening));
        const char* pattern = p.nPatternType == 1 ? "DPRS" : "SPRS";
        QueueTesterF("%s:PATT %s", kTestSetPrefix, pattern);
        QueueTesterF("%s:PATT %s", kLoopbackPrefix, pattern);
        break;
    }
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
    case kStart: QueueTester("INIT:RXQ:BER"); break;
    case kPoll: QueueTester("FETC:RXQ:BER:STAT?"); break;
    case kFetch: QueueTester("FETC:RXQ:BER?"); break;
    case kEnd: QueueTester("ABOR:RXQ:BER"); break;
    default: break;
    }
    return true;
}

namespace {

// One value of the fetch reply against its upper limit (inclusive): a part
// without a value ("NAN", not one number, or one the reply lacks) is
// invalid and judged no further.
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
    const std::optional<double> ber = kitbase::ReplyNumber(ReplyPart(0));
    const std::optional<double> per = kitbase::ReplyNumber(ReplyPart(1));
    const uint32_t ch = p.dwChannelCount;
    if (ch <= kLastChannel) {
        m.adBer[ch] = ber.value_or(0.0) / 100.0;
        m.adPer[ch] = per.value_or(0.0);
        if (p.dwSelectedTests & kBerTest)
            JudgeUpper(link, ber.has_value(), m.adBer[ch], p.dBerLimit2 * 0.000001, m.abBerPassed[ch],
                       m.abBerExecuted[ch]);
        if (p.dwSelectedTests & kPerTest)
            JudgeUpper(link, per.has_value(), m.adPer[ch], p.dPerLimit, m.abPerPassed[ch], m.abPerExecuted[ch]);
    }
    NextScanChannel(p);
}

void myTestItem::NextScanChannel(Param& p) {
    if (!ScanRuns(p)) return;
    p.dwChannelCount += 1;
    // Steps 7 to 10 again for the next channel.
    if (p.dwChannelCount <= p.dwStopChannel) m_pLink->m_nStep = kChannelPair - 1;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    SetScanReferences(p, pMeas);
    switch (link.m_nStep) {
    case kConnection: RefuseUnlessConnected(IDS_CONNECTION_LOST); break;
    case kPoll: PollUntilReady(kPollDelayMs); break;
    case kFetch: Fetch(p, MeasOf(pMeas)); break;
    default: break;
    }
    return true;
}
