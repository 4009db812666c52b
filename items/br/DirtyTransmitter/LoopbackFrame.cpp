/*
 * Holds the parts of the loopback steps that need no parameter block type: the step gate, the
 * queueing of command lists and the report's header line, which the header's templates or the
 * derived items call.
 */
#include "items/br/DirtyTransmitter/LoopbackFrame.h"

namespace dirtytx {

bool LoopbackFrame::BeginLoopbackStep(SubModuleLink& link, int lastStep) {
    const int step = link.m_nStep;
    // With lastStep 8, steps 0 to 7 clear the finished flag, 8 returns true without touching it,
    // and 9 returns false.
    if (step < 0 || step > lastStep) return false;
    if (step != lastStep) link.m_bFinished = 0;
    return true;
}

void LoopbackFrame::QueueAll(const std::vector<std::string>& commands) {
    for (const std::string& command : commands) QueueTester(command.c_str());
}

CString LoopbackFrame::HeaderLine(int32_t hoppingScheme, int32_t packetType, uint32_t length, uint32_t txChannel,
                                  std::optional<uint32_t> rxChannel, const PacketHeaderTexts& texts) const {
    // An unknown scheme or packet type gives an empty text instead of indexing past the arrays;
    // the line is still built.
    const bool knownScheme = hoppingScheme >= 0 && hoppingScheme < 3;
    const CString hopping = knownScheme ? String(texts.hopping[hoppingScheme]) : CString();
    const CString packet = PacketOf(packetType) ? String(texts.packets[packetType]) : CString();
    const int bytes = static_cast<int>(length);
    const int tx = static_cast<int>(txChannel);
    CString line;
    if (hoppingScheme == kSingleFrequency && rxChannel)
        line.Format(String(texts.singleFrequency), hopping.c_str(), packet.c_str(), bytes, tx, static_cast<int>(*rxChannel));
    else if (hoppingScheme == kSingleFrequency)
        line.Format(String(texts.scan), hopping.c_str(), packet.c_str(), bytes, tx);
    else
        line.Format(String(texts.hopped), hopping.c_str(), packet.c_str(), bytes);
    return line;
}

}  // namespace dirtytx
