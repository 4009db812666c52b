/*
 * Turns a pair of wanted and interferer channels into signal levels and generator commands, and
 * sorts a sweep's failing channels for the second shot. Classify names the placement, whose enum
 * value picks the row of kCases; SweepPlan hands that row to Levels, while SecondShotPlan hands
 * over one fixed row and chooses the offset by distance. The resulting generator level is what
 * InterfererCommands takes as its last argument. Nothing is kept between calls.
 */
#include "items/edr/HighrateInterferer/HighrateInterfererPlan.h"

#include <cstdlib>
#include <iterator>

#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

namespace highrateinterferer {

namespace {

constexpr int kFirstChannelMhz = 2402;
// Both in dB above the reference sensitivity: the near one serves interferers up to two channels
// away, the far one those from three on.
constexpr double kNearOffset = 10.0;
constexpr double kFarOffset = 3.0;

// Each C/I stands here twice, as the number that sets the generator level and as the text the
// report prints, so the two must be changed together.
struct CaseRow {
    double wantedOffset;
    double ciQpsk;
    double ci8Dpsk;
    const char* textQpsk;
    const char* text8Dpsk;
};
// By Placement.
constexpr CaseRow kCases[] = {
    {kNearOffset, 13.0, 21.0, "13", "21"},   {kNearOffset, 0.0, 5.0, "0", "5"},
    {kNearOffset, -7.0, 0.0, "-7", "0"},     {kNearOffset, -20.0, -13.0, "-20", "-13"},
    {kNearOffset, -30.0, -25.0, "-30", "-25"}, {kFarOffset, -7.0, 0.0, "-7", "0"},
    {kFarOffset, -20.0, -13.0, "-20", "-13"}, {kFarOffset, -40.0, -33.0, "-40", "-33"},
};
// Catches a missing or extra row, not a swapped one, and only as long as Far stays the last
// enumerator.
static_assert(std::size(kCases) == static_cast<size_t>(Placement::Far) + 1);

// One relaxed C/I for every placement; the offset comes from SecondShotPlan, not from this row.
constexpr CaseRow kSecondShot = {0.0, -15.0, -10.0, "-15", "-10"};

bool HasPlan(const HighrateInterfererParam& p) { return p.nPacketType >= 0 && p.nPacketType < edr::kPacketTypes; }

InterfererPlan Levels(const HighrateInterfererParam& p, Placement placement, double wantedOffset, const CaseRow& row) {
    const bool eight = edr::IsEightDpsk(p.nPacketType);
    InterfererPlan plan;
    plan.placement = placement;
    plan.wantedOffset = wantedOffset;
    plan.ci = eight ? row.ci8Dpsk : row.ciQpsk;
    plan.ciText = eight ? row.text8Dpsk : row.textQpsk;
    plan.wantedLevel = p.dRefSensitivity + wantedOffset;
    // C/I is wanted minus interfering level, so the interferer lies at wanted minus C/I, and the
    // path loss is added to make up for it. With a sensitivity of -70, offset 3, C/I -40 and loss
    // 1, the wanted level is -67 and the generator's -67 + 40 + 1 = -26.
    plan.generatorLevel = plan.wantedLevel - plan.ci + p.dPathloss;
    return plan;
}

}  // namespace

// Signed 64-bit values allow an interferer below the wanted channel and a negative image offset.
// With wanted 40 and offset -2 the image is 38: channel 38 is SecondAdjacentImage, 37 is
// FarImageNeighbour, and 39 stays Adjacent although it touches the image.
Placement Classify(int64_t wanted, int64_t interferer, int64_t imageOffset) {
    const int64_t d = std::llabs(interferer - wanted);
    const int64_t image = wanted + imageOffset;
    const bool onImage = interferer == image;
    const bool nextToImage = interferer == image + 1 || interferer == image - 1;
    if (d == 0) return Placement::CoChannel;
    if (d == 1) return Placement::Adjacent;
    if (d == 2)
        return onImage       ? Placement::SecondAdjacentImage
               : nextToImage ? Placement::SecondAdjacentImageNeighbour
                             : Placement::SecondAdjacent;
    return onImage ? Placement::FarImage : nextToImage ? Placement::FarImageNeighbour : Placement::Far;
}

std::optional<InterfererPlan> SweepPlan(const HighrateInterfererParam& p, uint32_t wanted, uint32_t interferer) {
    if (!HasPlan(p)) return std::nullopt;
    const Placement placement = Classify(wanted, interferer, p.nImageFrequency);
    const CaseRow& row = kCases[static_cast<int>(placement)];
    return Levels(p, placement, row.wantedOffset, row);
}

std::optional<InterfererPlan> SecondShotPlan(const HighrateInterfererParam& p, uint32_t wanted, uint32_t interferer) {
    if (!HasPlan(p)) return std::nullopt;
    const Placement placement = Classify(wanted, interferer, p.nImageFrequency);
    // The list holds channels two or more away; nearer ones are sent as near.
    const int64_t d = std::llabs(static_cast<int64_t>(interferer) - static_cast<int64_t>(wanted));
    return Levels(p, placement, d >= 3 ? kFarOffset : kNearOffset, kSecondShot);
}

bool SpeaksDm(const HighrateInterfererParam& p) {
    return kitbase::SpeaksDm(kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName));
}

std::vector<std::string> SourceSetupCommands(bool dm) {
    const char* prefix = kitbase::DmPrefix(dm);
    // The output goes on last, with mode and data source already set, and the status query follows
    // in the same message.
    return {"FREQ:MODE FIX",
            "POW:MODE FIX",
            platform::FormatCString("%sDM:SOUR PRBS", prefix),
            platform::FormatCString("%sDM:PRBS 15", prefix),
            platform::FormatCString("%sDM:STAT ON", prefix),
            "OUTP:STAT ON;*STB?"};
}

// Gives seven commands with the EDR modulation and three without, so a sender must go by the
// vector's size. eightDpsk has no effect unless edrModulation is set.
std::vector<std::string> InterfererCommands(bool dm, uint32_t interferer, bool edrModulation, bool eightDpsk,
                                            double generatorLevel) {
    const char* prefix = kitbase::DmPrefix(dm);
    std::vector<std::string> commands{
        kitbase::InterfererFrequencyCommand(kFirstChannelMhz + static_cast<int>(interferer))};
    if (edrModulation) {
        commands.push_back(platform::FormatCString("%sDM:FORM %s", prefix, eightDpsk ? "PSK8" : "P4DQ"));
        commands.push_back(platform::FormatCString("%sDM:SRAT 1.0 MHZ", prefix));
        commands.push_back(platform::FormatCString("%sDM:COD %s", prefix, eightDpsk ? "DIFF" : "OFF"));
        // The two command sets name the same root-raised-cosine filter differently.
        commands.push_back(dm ? "DM:FILT:TYPE SCOS" : "BB:DM:FILT:TYPE RCOS");
        commands.push_back(dm ? "DM:FILT:PAR 0.4" : "BB:DM:FILT:PAR:RCOS 0.4");
    } else {
        commands.push_back(platform::FormatCString("%sDM:STAN BLU", prefix));
    }
    commands.push_back(kitbase::InterfererLevelCommand(generatorLevel));
    return commands;
}

ShotList BuildShotList(const uint32_t* spurious, int count, uint32_t wanted) {
    ShotList list;
    for (int i = 0; i < count; ++i) {
        const uint32_t s = spurious[i];
        // Unsigned, 9 - 10 would wrap to a huge distance and pass for a far channel.
        if (std::llabs(static_cast<int64_t>(s) - static_cast<int64_t>(wanted)) < 2) {
            list.wrong = true;
            continue;
        }
        // Counting goes on past the kept entries so that Due can tell too many from just enough:
        // seven far channels give count 7 with five stored. Readers of entries must therefore
        // limit the count themselves.
        if (list.count < kShotEntries) list.entries[list.count] = s;
        ++list.count;
    }
    return list;
}

}  // namespace highrateinterferer
