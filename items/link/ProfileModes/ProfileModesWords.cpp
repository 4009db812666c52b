/*
 * Holds the tables that turn a sub mode or a setting's index into the tester's word and the
 * report's text. The index is the only link between the tables of one setting, so their entries
 * must stay in the same order. Compile-time checks tie the table sizes to the counts used
 * elsewhere for the same settings.
 */
#include "items/link/ProfileModes/ProfileModesWords.h"

#include <iterator>

#include "items/link/ProfileModes/ProfileModesBlocks.h"

namespace profilemodes {
namespace {

// By "SubMode". The two audio-gateway names hold two blanks.
constexpr SubModeWords kSubModeWords[] = {
    {"HFR", "HFR", "Handsfree profile"},
    {"HEAD", "HEAD", "Headset profile"},
    {"HFAG", "HFAG", "Handsfree Audio Gateway profile"},
    {"HAG", "HAG", "Headset  Audio Gateway profile"},
    {"SINK", kA2dpState, "A2DP (Sink) profile"},
    {"AUD", "AUD", "Audio profile"},
    {"TEST", "TEST", "Test mode"},
    {"SNIF", "SNIF", "Sniff mode"},
    {"PARK", "PARK", "Park mode"},
    {"HOLD", "HOLD", "Hold mode"},
    {nullptr, nullptr, "exit previous submode (normal)"},
};
// SubModeWordsOf tests against kSubModes alone, so this equality is what keeps its access inside
// the table.
static_assert(std::size(kSubModeWords) == kSubModes);

}  // namespace

// The last entry, which exits the previous sub mode, gives a valid pointer whose command and state
// are null; a caller must test those as well as the pointer.
const SubModeWords* SubModeWordsOf(int32_t subMode) {
    return subMode >= 0 && subMode < kSubModes ? &kSubModeWords[subMode] : nullptr;
}

const char* const kConnectorWords[6] = {"MONO", "AST", "DST", "MTES", "STES", "ALT"};
const char* const kConnectorTexts[6] = {"Analog Mono Audio", "Analog Stereo Audio",   "Digital Stereo Audio",
                                        "Microphone Test",   "Earphone/Speaker Test", "Audio Link Test"};
const char* const kBitStreamWords[5] = {"AIO", "AIOL", "ECHO", "DCAL", "ECAL"};
// The echo entry is a format that BitText fills in, so it must keep exactly one %i.
const char* const kBitStreamTexts[5] = {"Analog In/Out", "Analog In/Out (Low)", "Echo (Delay Time: %i ms)",
                                        "Decoder calibration", "Encoder calibration"};
const char* const kPacketWords[3] = {"HV1", "HV2", "HV3"};
const char* const kChannelModeWords[4] = {"JOIN", "STER", "DUAL", "MONO"};
const char* const kChannelModeTexts[4] = {"Joint Stereo", "Stereo", "Dual", "Mono"};
// The report has no texts for these two tables: it computes the numbers from the index, so their
// order must stay falling in steps of 4.
const char* const kBlockLengthWords[4] = {"BL16", "BL12", "BL8", "BL4"};
const char* const kSubBandWords[2] = {"SB8", "SB4"};
const char* const kAllocationWords[2] = {"LOUD", "SNR"};
const char* const kAirCodingWords[3] = {"CVSD", "ULAW", "ALAW"};
const char* const kAirCodingTexts[3] = {"CVSD", "µ-law", "A-law"};

// The pages clamp an index to its count less one, so equal sizes mean that a clamped index has an
// entry here.
static_assert(std::size(kConnectorWords) == kConnectorConfigurations);
static_assert(std::size(kBitStreamWords) == kBitStreams);
static_assert(std::size(kPacketWords) == kPacketTypes);
static_assert(std::size(kChannelModeWords) == kChannelModes);
static_assert(std::size(kBlockLengthWords) == kBlockLengths);
static_assert(std::size(kSubBandWords) == kSubBandCounts);
static_assert(std::size(kAllocationWords) == kAllocationMethods);
static_assert(std::size(kAirCodingWords) == kAirCodings);

}  // namespace profilemodes
