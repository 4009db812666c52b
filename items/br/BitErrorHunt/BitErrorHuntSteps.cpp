// The BER sensitivity search's steps: the start checks, the call check,
// the packet type and the searched level range with its read-back, the
// hopping scheme, loopback delay, whitening and pattern, the search
// statistics, the impaired-transmitter commands, the channel pair, the
// search with its status polls, the fetch with the walk over the scan's
// channels, and the end of the measurement.
#include <cmath>
#include <cstring>

#include "items/br/BitErrorHunt/BitErrorHunt.h"
#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "items/br/BitErrorHunt/BitErrorHuntScan.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "kitbase/ReplyNumber.h"

using namespace biterrorhunt;

namespace {

enum Step {
    kCheck = 0,
    kConnection = 1,
    kLevels = 2,
    kHopping = 3,
    kLoopback = 4,
    kStatistics = 5,
    kDirtyTransmitter = 6,
    kChannelPair = 7,
    kStart = 8,
    kPoll = 9,
    kFetch = 10,
    kEnd = 11,
};

constexpr const char* kSearchPrefix = "CONF:RXQ:SBER";
constexpr const char* kLoopbackPrefix = "PROC:SSIG:TMOD:LBT";
constexpr DWORD kPollDelayMs = 100;
// The read-back may differ from the level sent by this much (dB); the
// margin absorbs the binary form of decimal levels, so 0.1 itself passes.
constexpr double kLevelTolerance = 0.1 + 1e-9;
constexpr double kPercent = 0.01;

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
    QueueAll(dirtytx::PacketCommands(kSearchPrefix, packet->testerWord, packet->lengthWord, p.dwLength));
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
    case kLevels:
        QueuePacketCommands(p);
        QueueTesterF("%s:LEV %3.1f,%3.1f", kSearchPrefix, p.dLowerLevel, p.dUpperLevel);
        QueueTesterF("%s:LEV?", kSearchPrefix);
        break;
    case kHopping: QueueAll(dirtytx::HoppingCommands(kSearchPrefix, p.nHoppingScheme)); break;
    case kLoopback: {
        QueueTesterF("%s:DEL %s", kSearchPrefix, OnOff(p.bLoopbackDelay));
        QueueTesterF("%s:WHIT %s", kSearchPrefix, OnOff(p.bWhitening));
        const char* pattern = p.nPatternType == 1 ? "DPRS" : "SPRS";
        QueueTesterF("%s:PATT %s", kSearchPrefix, pattern);
        QueueTesterF("%s:PATT %s", kLoopbackPrefix, pattern);
        break;
    }
    case kStatistics:
        QueueTesterF("%s:CONT:STAT %i,%3.3f,%i", kSearchPrefix, static_cast<int>(p.dwPackets), p.dSearchValue,
                     static_cast<int>(p.dwSearchCycles));
        if (p.nHoppingScheme == kSingleFrequency) QueueTester("PROC:SIGN:FREQ:UNIT CH");
        break;
    case kDirtyTransmitter:
        // A mode outside 0..3 switches the impairments off.
        QueueAll(dirtytx::Commands(p.nDirtyTxMode, IsEdrPacket(p.nPacketType), p.basicRate, p.edr, "CONF:MSIG:DTX OFF"));
        break;
    case kChannelPair: {
        if (p.nHoppingScheme != kSingleFrequency) break;
        const int tx = static_cast<int>(p.dwTxFrequency);
        const int rx = static_cast<int>(p.bScanEnable ? p.dwChannelCount : p.dwRxFrequency);
        QueueTesterF("%s:FREQ %iCH,%iCH", kSearchPrefix, tx, rx);
        QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i;*OPC?", tx, rx);
        break;
    }
    case kStart: QueueTester("INIT:RXQ:SBER"); break;
    case kPoll: QueueTester("FETC:RXQ:SBER:STAT?"); break;
    case kFetch: QueueTester("FETC:RXQ:SBER?"); break;
    case kEnd: QueueTester("ABOR:RXQ:SBER"); break;
    default: break;
    }
    return true;
}

// The tester must have taken the searched range over: both levels read
// back within 0.1 dB. A reply without both levels as numbers says it has
// not.
void myTestItem::CheckLevels(const Param& p) {
    SplitLastReply();
    const std::optional<double> lower = kitbase::ReplyNumber(ReplyPart(0));
    const std::optional<double> upper = kitbase::ReplyNumber(ReplyPart(1));
    if (lower && upper && std::fabs(*lower - p.dLowerLevel) <= kLevelTolerance &&
        std::fabs(*upper - p.dUpperLevel) <= kLevelTolerance)
        return;
    Refuse(IDS_LEVEL_REFUSED);
}

// BER (part 0, in %), PER (part 1) and the level found (part 4) are stored
// whatever the selection; each selected one counts as passed, or as
// invalid when its part is no number (parts the reply lacks included).
void myTestItem::Fetch(Param& p, Meas& m) {
    SplitLastReply();
    const uint32_t ch = p.dwChannelCount;
    if (ch <= kLastChannel) {
        const auto store = [&](int part, double scale, uint32_t bit, double& value, uint8_t& passed,
                               uint8_t& executed) {
            value = kitbase::ReplyNumber(ReplyPart(part)).value_or(0.0) * scale;
            if (p.dwSelectedTests & bit) Judge(ReplyPart(part), {}, value, passed, executed, scale);
        };
        store(0, kPercent, kBerTest, m.adBer[ch], m.abBerPassed[ch], m.abBerExecuted[ch]);
        store(1, 1.0, kPerTest, m.adPer[ch], m.abPerPassed[ch], m.abPerExecuted[ch]);
        store(4, 1.0, kSearchResultTest, m.adResult[ch], m.abResultPassed[ch], m.abResultExecuted[ch]);
    }
    NextScanChannel(p);
}

void myTestItem::NextScanChannel(Param& p) {
    if (!ScanRuns(p)) return;
    p.dwChannelCount += 1;
    // Steps 6 to 10 again for the next channel.
    if (p.dwChannelCount <= p.dwStopChannel) m_pLink->m_nStep = kDirtyTransmitter - 1;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    SetScanReference(p, pMeas);
    switch (link.m_nStep) {
    case kConnection: RefuseUnlessConnected(IDS_CONNECTION_LOST); break;
    case kLevels: CheckLevels(p); break;
    case kPoll: PollUntilReady(kPollDelayMs); break;
    case kFetch: Fetch(p, MeasOf(pMeas)); break;
    default: break;
    }
    return true;
}
