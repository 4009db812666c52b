#include "items/edr/HighrateThreshold/HighrateThreshold.h"

#include "items/br/DirtyTransmitter/DirtyTransmitterSettings.h"
#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "items/edr/HighrateThreshold/HighrateThresholdDialog.h"
#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"
#include "items/edr/HighrateThreshold/HighrateThresholdSteps.h"
#include "kitbase/PluginExports.h"

using namespace highratethreshold;
using namespace highratethreshold::steps;

namespace {

constexpr const char* kTestSetPrefix = "CONF:RXQ:BER:TSET1";
constexpr const char* kLoopbackPrefix = "PROC:SSIG:TMOD:LBT";
constexpr uint32_t kDefaultRxChannels[kPairs] = {0, 39, 78};
constexpr uint32_t kDefaultTxChannels[kPairs] = {78, 0, 0};

const char* OnOff(uint8_t flag) { return flag ? "ON" : "OFF"; }

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The packet counts are the Sensitivity counts of 2-DH1; the bit counts
// and the run state are left as they are.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.bBerSelected = 1;
    p.bLoopbackDelay = 0;
    p.bPerSelected = 0;
    p.bWhitening = 1;
    p.nHoppingScheme = kSingleFrequency;
    p.nPacketType = 2;
    p.nPatternType = 0;
    p.dFloorLimit = 0.001;
    p.dFloorEarlyLimit = 0.0007;
    p.dMaxInputLimit = 0.1;
    p.dSensitivityLimit = 0.01;
    p.dSensitivityEarlyLimit = 0.007;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwPackets = 37038;
    p.dwEarlyExitPackets = 3704;
    for (int pair = 0; pair < kPairs; ++pair) {
        p.adwRxFrequency[pair] = kDefaultRxChannels[pair];
        p.adwTxFrequency[pair] = kDefaultTxChannels[pair];
    }
    p.dTxLevel = -70.0;
    p.nMeasurementMode = kSensitivity;
    p.dEarlyExitTarget = 1600000.0;
    p.dTotalTarget = 16000000.0;
    dirtytx::BasicRateGroup unusedBasicRate{};
    dirtytx::LoadDefaults(p.nDirtyTransmitter, unusedBasicRate, p.edr);
    p.nDirtyTransmitter = dirtytx::kTesterTable;
    p.dFloorLimit2 = 10.0;
    p.dFloorEarlyLimit2 = 7.0;
    p.dMaxInputLimit2 = 1000.0;
    p.dSensitivityLimit2 = 100.0;
    p.dSensitivityEarlyLimit2 = 70.0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    HighrateThresholdDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

bool myTestItem::CheckStart(Param& p) {
    for (uint8_t& flag : p.abEarlyExit) flag = 1;
    // Each pair sets its own passes when its full passes begin.
    p.nLoopCount = 0;
    if (!CheckInstrumentState(m_pLink->m_nSignallingState, IDS_STATE_REFUSED)) return false;
    if (!CheckOption("J83", IDS_OPTION_MISSING)) return false;
    // Without a packet type there are no packets to send and no bits to count.
    const uint32_t bits = BitsPerPacket(p.nPacketType);
    if (bits == 0) {
        Refuse(IDS_PACKET_TYPE_UNKNOWN);
        return false;
    }
    // The dialog computes the bit counts; a block it never confirmed has none.
    if (p.dwNumberOfBits == 0) p.dwNumberOfBits = p.dwPackets * bits;
    if (p.dwEarlyExitBits == 0) p.dwEarlyExitBits = p.dwEarlyExitPackets * bits;
    return true;
}

void myTestItem::QueueAll(const std::vector<std::string>& commands) {
    for (const std::string& command : commands) QueueTester(command.c_str());
}

void myTestItem::QueueTestSet(const Param& p) {
    QueueTesterF("%s:CONT:REP SING,NONE,NONE", kTestSetPrefix);
    QueueTesterF("%s:CONT:STAT %i", kTestSetPrefix, static_cast<int>(p.dwEarlyExitPackets));
    QueueTester("CONF:RXQ:BER:TSET T1");
    if (p.nHoppingScheme == kSingleFrequency) QueueTester("PROC:SIGN:FREQ:UNIT CH");
}

void myTestItem::QueuePairSteps(const Param& p, int pair, int position) {
    switch (position) {
    case kChannels:
        if (pair > 0) QueueTesterF("%s:CONT:STAT %i", kTestSetPrefix, static_cast<int>(p.dwEarlyExitPackets));
        if (p.nHoppingScheme == kSingleFrequency)
            QueueAll(dirtytx::ChannelPairCommands(kTestSetPrefix, static_cast<int>(p.adwTxFrequency[pair]),
                                                  static_cast<int>(p.adwRxFrequency[pair])));
        break;
    case kFullStart:
        QueueTesterF("%s:CONT:STAT %i", kTestSetPrefix, static_cast<int>(p.dwActualPackets));
        [[fallthrough]];
    case kEarlyStart: QueueTester("INIT:RXQ:BER"); break;
    case kEarlyPoll:
    case kFullPoll: QueueTester("FETC:RXQ:BER:STAT?"); break;
    default: QueueTester("FETC:RXQ:BER?"); break;
    }
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    const bool singleFrequency = p.nHoppingScheme == kSingleFrequency;

    if (step == kCheck) {
        CheckStart(p);
        return true;
    }
    // The finished flag stays set: the item ends. Also the closing step
    // after a fault (or a stop).
    if (step == kEnd) {
        QueueTester("ABOR:RXQ:BER");
        return true;
    }
    if (step < kCheck || step > kEnd || (!singleFrequency && step >= kHoppingEnd)) return true;
    link.m_bFinished = 0;

    switch (step) {
    case kConnection: QueueTester("SIGN:STAT?"); return true;
    case kHopping: QueueAll(dirtytx::HoppingCommands(kTestSetPrefix, p.nHoppingScheme)); return true;
    case kLoopback: {
        QueueTesterF("%s:DEL %s", kTestSetPrefix, OnOff(p.bLoopbackDelay));
        QueueTester("PROC:SSIG:TMOD:TMTY LBT");
        const char* pattern = p.nPatternType == 1 ? "DPRS" : "SPRS";
        QueueTesterF("%s:PATT %s", kTestSetPrefix, pattern);
        QueueTesterF("%s:PATT %s", kLoopbackPrefix, pattern);
        QueueTesterF("%s:WHIT %s", kLoopbackPrefix, OnOff(p.bWhitening));
        QueueTesterF("%s:WHIT %s;*OPC?", kTestSetPrefix, OnOff(p.bWhitening));
        return true;
    }
    case kPacket: {
        QueueTesterF("%s:LEV %3.1f", kTestSetPrefix, p.dTxLevel);
        if (BitsPerPacket(p.nPacketType) == 0) return true;
        const edr::PacketType& packet = edr::kPacket[p.nPacketType];
        // The measurement's type and length first, then the DUT's loopback's.
        const std::vector<std::string> c =
            dirtytx::PacketCommands(kTestSetPrefix, packet.testerWord, packet.testerWord, packet.maxPayload);
        QueueAll({c[0], c[2], c[1], c[3]});
        return true;
    }
    case kDirtyTransmitter: {
        static const dirtytx::BasicRateGroup kNoBasicRate{};
        QueueAll(dirtytx::Commands(p.nDirtyTransmitter, true, kNoBasicRate, p.edr));
        return true;
    }
    case kTestSet: QueueTestSet(p); return true;
    default: break;
    }
    // The first change that outlasts the item. What it changes and where it
    // puts it back: the BER measurement, started here, is aborted in its
    // closing step kEnd. The test set, the DUT's loopback, the packet type,
    // the dirty transmitter, the hopping scheme and the channels are the
    // test's own set-up, which every receiver item sets as it needs. No
    // generator is used.
    if (step == StepOf(0, kEarlyStart)) ClosingStepFrom(kEnd);
    const int pair = PairOf(step);
    if (pair == 0 || singleFrequency) QueuePairSteps(p, pair, PositionOf(step));
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
