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
constexpr DWORD kPollDelayMs = 100;
// The read-back may differ from the level sent by this much (dB); the
// margin absorbs the binary form of decimal levels, so 0.1 itself passes.
constexpr double kLevelTolerance = 0.1 + 1e-9;
constexpr double kPercent = 0.01;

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
    case kLevels:
        QueuePacketCommands(kSearchPrefix, p);
        QueueTesterF("%s:LEV %3.1f,%3.1f", kSearchPrefix, p.dLowerLevel, p.dUpperLevel);
        QueueTesterF("%s:LEV?", kSearchPrefix);
        break;
    case kHopping: QueueAll(dirtytx::HoppingCommands(kSearchPrefix, p.nHoppingScheme)); break;
    case kLoopback:
        QueueAll(dirtytx::LoopbackSettingCommands(kSearchPrefix, p.bLoopbackDelay, p.bWhitening, p.nPatternType, false));
        break;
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
    case kStart:
        // The first change: the BER search started here is aborted at
        // kEnd, the item's closing step, however the item ends. The steps
        // before it set up the DUT's loopback, the tester's test set and its
        // impaired transmitter: the test's own set-up, which each pass sends
        // anew; nothing is read to be put back, and no generator is used.
        ClosingStepFrom(kEnd);
        QueueTester("INIT:RXQ:SBER");
        break;
    case kPoll: QueueTester("FETC:RXQ:SBER:STAT?"); break;
    case kFetch: QueueTester("FETC:RXQ:SBER?"); break;
    case kEnd: QueueTester("ABOR:RXQ:SBER"); break;
    default: break;
    }
    return true;
}

// The tester must have taken the searched range over: both levels read
// back within 0.1 dB. A reply without both levels as numbers says it has
// not, and refuses with the same message.
void myTestItem::CheckLevels(const Param& p) {
    SplitLastReply();
    const kitbase::ReplyValue lower = kitbase::ClassifyReplyPart(ReplyPart(0));
    const kitbase::ReplyValue upper = kitbase::ClassifyReplyPart(ReplyPart(1));
    if (lower.IsNumber() && upper.IsNumber() && std::fabs(lower.number - p.dLowerLevel) <= kLevelTolerance &&
        std::fabs(upper.number - p.dUpperLevel) <= kLevelTolerance)
        return;
    Refuse(IDS_LEVEL_REFUSED);
}

// BER (part 0, in %), PER (part 1) and the level found (part 4) are stored
// whatever the selection ("NAN" as 0); each one counted (CountsResult)
// counts as passed, or as invalid when its part is "NAN". A part that is
// neither (one the reply lacks included) refuses, and what follows it is
// left as it was.
void myTestItem::Fetch(Param& p, Meas& m) {
    SplitLastReply();
    const uint32_t ch = p.dwChannelCount;
    if (ch <= kLastChannel) {
        const auto store = [&](int part, double scale, uint32_t bit, double& value, uint8_t& passed,
                               uint8_t& executed) {
            const kitbase::ReplyValue reading = ReadReplyPart(part);
            if (reading.IsUnusable()) return;
            value = reading.number * scale;
            if (CountsResult(p, bit)) Judge(ReplyPart(part), {}, value, passed, executed, scale);
        };
        store(0, kPercent, kBerTest, m.adBer[ch], m.abBerPassed[ch], m.abBerExecuted[ch]);
        store(1, 1.0, kPerTest, m.adPer[ch], m.abPerPassed[ch], m.abPerExecuted[ch]);
        store(4, 1.0, kSearchResultTest, m.adResult[ch], m.abResultPassed[ch], m.abResultExecuted[ch]);
        if (Refused()) return;
    }
    NextScanChannel(p, kDirtyTransmitter);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    SetScanReference(p, pMeas);
    switch (link.m_nStep) {
    case kConnection: RefuseUnlessConnected(IDS_CONNECTION_LOST); break;
    case kLevels: CheckLevels(p); break;
    // A search that never gets ready is aborted as the item ends.
    case kPoll: PollUntilReady(kPollDelayMs); break;
    case kFetch: Fetch(p, MeasOf(pMeas)); break;
    default: break;
    }
    return true;
}
