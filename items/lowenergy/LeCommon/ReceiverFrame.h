// What the low-energy receiver items share (receiver sensitivity, PER
// search, C/I performance, report integrity): the tester's packet generator
// with its payload patterns and dirty transmitter, the attenuation question
// at the evaluation of step 0, the PER fetch and the packet-count fallback,
// which takes the DUT's own count of received packets when the tester
// answers "NAN".
#pragma once

#include <cstdint>
#include <optional>

#include "items/lowenergy/LeCommon/LowEnergyFrame.h"

namespace lowenergy {

// The generator's payload pattern ("Payload Pattern" 0 to 3; any other
// value PRBS 9): its command without the state prefix, and its report text.
const char* GeneratorPatternCommand(int32_t pattern);
const char* GeneratorPatternText(int32_t pattern);

// The dirty transmitter's modes ("Dirty Trans"); any value outside 0..2
// sends nothing and is reported as the standard table.
enum class DirtyTransmitter { Off, StandardTable, SingleValues };
DirtyTransmitter DirtyTransmitterReported(int32_t mode);
// The report text of the mode, from the item's string ids of the three.
UINT DirtyTransmitterTextId(int32_t mode, UINT offId, UINT standardTableId, UINT singleValuesId);

// The single values of the dirty transmitter, as the blocks keep them.
struct DirtySingles {
    int32_t nDrift;              // 0 off, any other value on
    double dSymbolError;         // ppm
    double dModulationIndex;
    double dFrequencyOffset;     // kHz
};
template <class P>
DirtySingles SinglesOf(const P& p) {
    return {p.nDtDriftSingle, p.dDtSymbolErrorSingle, p.dDtModulationIndexSingle, p.dDtFrequencyOffsetSingle};
}

// The lowest level the tester's generator reaches without an external
// attenuation, dBm.
constexpr double kLowestGeneratorLevel = -90.0;

// The DUT's packet count as the LE device's control reports it: hexadecimal
// text ("5dc", "0x5DC"), read into a signed 32-bit number; a text that does
// not begin with a hexadecimal digit reads 0.
int32_t PacketCountOf(const char* text);

class ReceiverFrame : public LowEnergyFrame {
protected:
    // Step 0: Skip Test, the LE state check or the refusal (in a box of the
    // main window), and for an item that goes on the question for the
    // tester's output attenuation.
    void QueueReceiverCheck(bool skipTest, UINT stateMessage);
    // Its evaluation: the attenuation question (CheckAttenuation) for an
    // item that asked, then the payload length rule.
    void EvaluateReceiverCheck(double& level, uint32_t& payloadLength, UINT questionId, UINT firmwareMessage);
    // The last step: the PER measurement stopped and its state asked for
    // (the reply is not evaluated), a DUT's test left running ended first
    // (QueueMeasurementEnd); the finished flag stays set.
    void QueuePerMeasurementEnd();

    // The test packets of the generator: type, access address, device
    // address, channel numbering, payload length and pattern.
    void QueuePacketGenerator(uint32_t payloadLength, int32_t pattern);
    // The dirty transmitter's commands for its mode (none outside 0..2).
    void QueueDirtyTransmitter(int32_t mode, const DirtySingles& singles);

    // The evaluation of step 0 when the item asked for the tester's output
    // attenuation (it was neither skipped nor refused): a level the
    // generator cannot reach through that attenuation is offered raised to
    // what it can, with the question questionId (level, attenuation, new
    // level). Yes sets the level in the run's block; No ends the item
    // untested (false). An attenuation reply that is no number ("NAN"
    // included) refuses (false).
    bool CheckAttenuation(double& level, UINT questionId);

    // The DUT's test ends; the LE replies are noted first, so that the
    // evaluation of this step can tell whether the test end added a count.
    void PostTestEnd();

    // The PER fetch: part 0 the PER in percent, part 1 the correct packets.
    // Unless both are numbers it gives nothing: with a "NAN" part the fetch
    // counts once as invalid; with a part the item cannot use it has
    // refused (Refused()), and the step stores nothing more.
    struct PerReading {
        double per;
        double correctPackets;
    };
    std::optional<PerReading> ReadPerFetch();

    // The packet-count fallback, at the evaluation of the test end that
    // follows a fetch that gave nothing: the DUT's count, when this test end
    // reported one, as the PER of bursts packets; the invalid result of the
    // fetch is then withdrawn. Nothing (the result stays invalid, counted
    // once) without a fresh count, with a negative count or without packets.
    std::optional<PerReading> FallbackPer(uint32_t bursts);

private:
    int m_nLeRepliesAtTestEnd = 0;
};

}  // namespace lowenergy
