#include "items/lowenergy/LeCommon/ReceiverFrame.h"

#include <cmath>
#include <cstdlib>

#include "kitbase/Refusal.h"
#include "kitbase/ReplyValue.h"
#include "platform/numbers.h"
#include "platform/runhost.h"

namespace lowenergy {
namespace {

struct Pattern {
    const char* command;
    const char* text;
};
constexpr Pattern kPatterns[] = {
    {"CONF:RXQ:RQG:PATT P44", "11110000"},
    {"CONF:RXQ:RQG:PATT P11", "10101010"},
    {"CONF:RXQ:RQG:PATT ALL0", "00000000"},
    {"CONF:RXQ:RQG:PATT ALL1", "11111111"},
};
constexpr Pattern kPrbs9 = {"CONF:RXQ:RQG:PATT PRBS", "PRBS 9"};

const Pattern& PatternOf(int32_t pattern) {
    return pattern >= 0 && pattern < static_cast<int32_t>(std::size(kPatterns)) ? kPatterns[pattern] : kPrbs9;
}

constexpr int kPerPart = 0;
constexpr int kCorrectPacketsPart = 1;

}  // namespace

const char* GeneratorPatternCommand(int32_t pattern) { return PatternOf(pattern).command; }
const char* GeneratorPatternText(int32_t pattern) { return PatternOf(pattern).text; }

DirtyTransmitter DirtyTransmitterReported(int32_t mode) {
    if (mode == 0) return DirtyTransmitter::Off;
    if (mode == 2) return DirtyTransmitter::SingleValues;
    return DirtyTransmitter::StandardTable;
}

UINT DirtyTransmitterTextId(int32_t mode, UINT offId, UINT standardTableId, UINT singleValuesId) {
    switch (DirtyTransmitterReported(mode)) {
    case DirtyTransmitter::Off: return offId;
    case DirtyTransmitter::SingleValues: return singleValuesId;
    case DirtyTransmitter::StandardTable: break;
    }
    return standardTableId;
}

int32_t PacketCountOf(const char* text) {
    if (!text) return 0;
    // The LE dispatch hands on at most seven digits, or a "0x" count as the
    // program wrote it; more than 32 bits keep their low ones, as a
    // hexadecimal read into 32 bits does.
    const unsigned long long count = std::strtoull(text, nullptr, 16);
    return static_cast<int32_t>(static_cast<uint32_t>(count));
}

void ReceiverFrame::QueueReceiverCheck(bool skipTest, UINT stateMessage) {
    if (AcceptStepZero(skipTest, stateMessage, kitbase::RefusalWay::MainWindow)) QueueTester("SOUR:CORR:LOSS?");
}

void ReceiverFrame::EvaluateReceiverCheck(double& level, uint32_t& payloadLength, UINT questionId,
                                          UINT firmwareMessage) {
    // Only an item that goes on asked for the attenuation.
    if (!m_pLink->m_bFinished && !CheckAttenuation(level, questionId)) return;
    ClampPayloadLength(payloadLength, firmwareMessage);
}

void ReceiverFrame::QueuePerMeasurementEnd() { QueueMeasurementEnd("RXQ:PER"); }

void ReceiverFrame::QueuePacketGenerator(uint32_t payloadLength, int32_t pattern) {
    QueueTester("CONF:RXQ:RQG:PTYP RFTP");
    QueueTester("CONF:RXQ:RQG:SYNC:RFTP \"71764129\"");
    QueueTester("CONF:RXQ:RQG:ADAD \"0009B8123456\"");
    QueueTester("CONF:RXQ:RQG:FREQ:UNIT CH");
    QueueTesterF("CONF:RXQ:RQG:PLEN %d", static_cast<int>(payloadLength));
    QueueTester(GeneratorPatternCommand(pattern));
}

void ReceiverFrame::QueueDirtyTransmitter(int32_t mode, const DirtySingles& singles) {
    switch (mode) {
    case 0:
        QueueTester("CONF:RXQ:RQG:DTX OFF;*OPC?");
        break;
    case 1:
        QueueTester("CONF:RXQ:RQG:DTX STAB;*OPC?");
        break;
    case 2:
        QueueTester("CONF:RXQ:RQG:DTX SING");
        QueueTester(singles.nDrift == 0 ? "CONF:RXQ:RQG:SDTX:FDR OFF" : "CONF:RXQ:RQG:SDTX:FDR ON");
        QueueTesterF("CONF:RXQ:RQG:SDTX:STER %3.0f", singles.dSymbolError);
        QueueTesterF("CONF:RXQ:RQG:SDTX:MIND %1.2f", singles.dModulationIndex);
        QueueTesterF("CONF:RXQ:RQG:SDTX:FOFF %3.0f;*OPC?", singles.dFrequencyOffset);
        break;
    default:
        break;
    }
}

bool ReceiverFrame::CheckAttenuation(double& level, UINT questionId) {
    // Without the attenuation the item would measure at a level it does not
    // know: a reply that is no number refuses.
    const std::optional<double> attenuation = RequireNumber(LastReply());
    if (!attenuation) return false;
    // What arrives at the DUT is the generator's level less the attenuation.
    const double missing = std::fabs(level) + kLowestGeneratorLevel;
    if (!(missing > *attenuation)) return true;
    const double reachable = missing + level - *attenuation;
    char question[256];
    platform::FormatC(question, sizeof question, StringInLinkLanguage(questionId).c_str(), level, *attenuation,
                      reachable);
    if (platform::MessageBox(question, "Telvano", platform::MB_YESNO) == IDYES) {
        level = reachable;
        return true;
    }
    // The DUT was not tested: the item ends as a refusal does, counted once
    // as failed, without a further message; its report says why.
    kitbase::RefuseDeclined(*m_pLink);
    return false;
}

void ReceiverFrame::PostTestEnd() {
    m_nLeRepliesAtTestEnd = m_pLink->m_nLeReplyCount;
    EndDutTest();
}

std::optional<ReceiverFrame::PerReading> ReceiverFrame::ReadPerFetch() {
    SplitLastReply();
    if (!PartsUsable({kPerPart, kCorrectPacketsPart})) return std::nullopt;
    const kitbase::ReplyValue per = kitbase::ClassifyReplyPart(ReplyPart(kPerPart));
    const kitbase::ReplyValue correct = kitbase::ClassifyReplyPart(ReplyPart(kCorrectPacketsPart));
    if (per.IsNumber() && correct.IsNumber()) return PerReading{per.number, correct.number};
    ++m_pLink->m_nInvalidCount;
    return std::nullopt;
}

std::optional<ReceiverFrame::PerReading> ReceiverFrame::FallbackPer(uint32_t bursts) {
    const SubModuleLink& link = *m_pLink;
    // Only a count that this test end added is the DUT's count of this
    // measurement; an older one belongs to another channel or item.
    const int count = link.m_nLeReplyCount;
    if (count <= m_nLeRepliesAtTestEnd || count < 1 || count > link.m_saLeReplies.GetSize()) return std::nullopt;
    const int32_t packets = PacketCountOf(link.m_saLeReplies[count - 1]);
    if (packets < 0 || bursts == 0) return std::nullopt;
    --m_pLink->m_nInvalidCount;
    return PerReading{100.0 - packets * 100.0 / bursts, static_cast<double>(packets)};
}

}  // namespace lowenergy
