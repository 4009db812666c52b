// The EDR C/I item's interferer plan on its own: where an interferer
// channel lies from the wanted channel and its image, the levels and C/I
// texts that follow, the generator's commands in both command sets, and the
// second-shot list rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "items/edr/HighrateInterferer/HighrateInterfererPlan.h"
#include "kitbase/GeneratorCommands.h"

namespace highrateinterferer {
namespace {

// The tests build a small parameter block, ask for a plan and compare its levels and texts with
// numbers worked out by hand. Classify places an interferer channel, SweepPlan and SecondShotPlan
// turn that place into a C/I and two levels, and InterfererCommands writes the generator level as
// command text. BuildShotList picks the channels for a second shot. The last two tests hold the
// hand-written number formatting to snprintf. The block starts zeroed, so the path loss is 0
// unless a test sets it.
HighrateInterfererParam Block(int32_t packetType, int32_t image, const char* device = "Dorvel") {
    HighrateInterfererParam p{};
    p.nPacketType = packetType;
    p.nImageFrequency = image;
    p.dRefSensitivity = -70.0;
    std::strcpy(p.szDeviceName, device);
    return p;
}

// One row of the sweep table. The wanted offset is in dB above the reference sensitivity and
// depends on the distance alone: 10 up to two channels away, 3 from three channels on.
struct PlacementCase {
    int wanted;
    int image;
    int interferer;
    Placement placement;
    // The C/I expected for packet type 2; the next field is the one for packet type 3.
    const char* ciQpsk;
    const char* ci8Dpsk;
    double wantedOffset;
};

TEST(InterfererPlan, EachInterfererChannelGetsItsCaseCiAndWantedLevel) {
    // The image channel is the wanted channel plus the image frequency: 39 and 3 give 42, so 41
    // and 43 are its neighbours. Distances 0 and 1 from the wanted channel are decided before the
    // image is looked at; from distance 2 on, the image or its neighbour changes the case.
    const PlacementCase cases[] = {
        // The image channel 40 next to the wanted one is judged adjacent.
        {39, 1, 39, Placement::CoChannel, "13", "21", 10.0},
        {39, 1, 40, Placement::Adjacent, "0", "5", 10.0},
        {39, 1, 38, Placement::Adjacent, "0", "5", 10.0},
        {39, 1, 41, Placement::SecondAdjacentImageNeighbour, "-20", "-13", 10.0},
        {39, 1, 42, Placement::Far, "-40", "-33", 3.0},
        {39, 3, 42, Placement::FarImage, "-7", "0", 3.0},
        {39, 3, 41, Placement::SecondAdjacentImageNeighbour, "-20", "-13", 10.0},
        {39, 3, 43, Placement::FarImageNeighbour, "-20", "-13", 3.0},
        {39, 3, 37, Placement::SecondAdjacent, "-30", "-25", 10.0},
        {39, -2, 37, Placement::SecondAdjacentImage, "-7", "0", 10.0},
        // The image channel -3 lies outside the band: no channel is near it.
        {3, -6, 0, Placement::Far, "-40", "-33", 3.0},
        {3, -6, 1, Placement::SecondAdjacent, "-30", "-25", 10.0},
        {78, 1, 0, Placement::Far, "-40", "-33", 3.0},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "W " << c.wanted << " M " << c.image << " I " << c.interferer);
        EXPECT_EQ(Classify(c.wanted, c.interferer, c.image), c.placement);
        for (const int packet : {2, 3}) {
            const std::optional<InterfererPlan> plan =
                SweepPlan(Block(packet, c.image), static_cast<uint32_t>(c.wanted), static_cast<uint32_t>(c.interferer));
            ASSERT_TRUE(plan);
            EXPECT_STREQ(plan->ciText, packet == 2 ? c.ciQpsk : c.ci8Dpsk);
            EXPECT_DOUBLE_EQ(plan->wantedLevel, -70.0 + c.wantedOffset);
            // The interferer is set so that wanted minus interferer equals the C/I. On the wanted
            // channel with packet type 2 that is -60 - 13 = -73, and far away it is -67 + 40 =
            // -27.
            EXPECT_DOUBLE_EQ(plan->generatorLevel, -70.0 + c.wantedOffset - plan->ci);
        }
    }
}

// Channel 45 is six away from 39 and not near the image 40, so the C/I is -40. The generator level
// is -67 + 40 + 2.5 = -24.5, while the wanted level stays free of the path loss.
TEST(InterfererPlan, TheGeneratorLevelAddsThePathLoss) {
    HighrateInterfererParam p = Block(2, 1);
    p.dPathloss = 2.5;
    const std::optional<InterfererPlan> plan = SweepPlan(p, 39, 45);
    ASSERT_TRUE(plan);
    EXPECT_DOUBLE_EQ(plan->wantedLevel, -67.0);
    EXPECT_DOUBLE_EQ(plan->generatorLevel, -24.5);
    EXPECT_EQ(InterfererCommands(false, 45, false, false, plan->generatorLevel),
              (std::vector<std::string>{"FREQ 2447 MHZ", "BB:DM:STAN BLU", "POW -24.5;*OPC?"}));
}

// The second shot keeps the wanted level of the sweep but takes one C/I for every distance in the
// table: -15 for packet type 2, -10 for types 3 and 5. Channel 41 with type 2 gives -60 + 15 =
// -45, where the sweep's -20 would give -40.
TEST(InterfererPlan, TheSecondShotRelaxesTheCiByModulation) {
    struct Case {
        int32_t packet;
        uint32_t interferer;
        double wantedLevel;
        double generatorLevel;
        const char* ci;
    };
    const Case cases[] = {
        {2, 41, -60.0, -45.0, "-15"},
        {2, 45, -67.0, -52.0, "-15"},
        {5, 41, -60.0, -50.0, "-10"},
        {3, 12, -67.0, -57.0, "-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "packet " << c.packet << " I " << c.interferer);
        const std::optional<InterfererPlan> plan = SecondShotPlan(Block(c.packet, 1), 39, c.interferer);
        ASSERT_TRUE(plan);
        EXPECT_DOUBLE_EQ(plan->wantedLevel, c.wantedLevel);
        EXPECT_DOUBLE_EQ(plan->generatorLevel, c.generatorLevel);
        EXPECT_STREQ(plan->ciText, c.ci);
    }
}

TEST(InterfererPlan, APacketTypeOutsideTheSixHasNoPlan) {
    // The values -1 and 6 lie just outside the valid range 0 to 5. Callers must test the optional
    // before they use the plan.
    for (const int32_t packet : {-1, 6, 1000}) {
        EXPECT_FALSE(SweepPlan(Block(packet, 1), 39, 40)) << packet;
        EXPECT_FALSE(SecondShotPlan(Block(packet, 1), 39, 45)) << packet;
    }
}

// The comparison is exact: a trailing space or another case selects the other command set.
TEST(InterfererPlan, OnlyTheExactNameTavrinSpeaksTheDmCommandSet) {
    const std::pair<const char*, bool> names[] = {
        {"Tavrin", true}, {"Tavrin ", false}, {"tavrin", false}, {"TAVRIN", false}, {"Dorvel", false}, {"", false}};
    for (const auto& [name, dm] : names) EXPECT_EQ(SpeaksDm(Block(2, 1, name)), dm) << '"' << name << '"';
}

TEST(InterfererPlan, GeneratorCommandsInBothCommandSets) {
    // Only the DM set switches the reference oscillator to external, and it does so between the
    // reset and the identity query.
    EXPECT_EQ(GeneratorResetCommands(false), (std::vector<std::string>{"*CLS;*RST", "*IDN?"}));
    EXPECT_EQ(GeneratorResetCommands(true), (std::vector<std::string>{"*CLS;*RST", "SOUR:ROSC:SOUR EXT", "*IDN?"}));
    EXPECT_EQ(SourceSetupCommands(true), (std::vector<std::string>{"FREQ:MODE FIX", "POW:MODE FIX", "DM:SOUR PRBS",
                                                                   "DM:PRBS 15", "DM:STAT ON", "OUTP:STAT ON;*STB?"}));
    EXPECT_EQ(SourceSetupCommands(false),
              (std::vector<std::string>{"FREQ:MODE FIX", "POW:MODE FIX", "BB:DM:SOUR PRBS", "BB:DM:PRBS 15",
                                        "BB:DM:STAT ON", "OUTP:STAT ON;*STB?"}));
    // The third argument chooses between the five modulation commands and the single standard
    // "BLU". With it false, as in the last check, the fourth argument leaves no trace in the
    // commands. The frequency is 2402 MHz plus the channel, so 39 gives 2441.
    EXPECT_EQ(InterfererCommands(true, 39, true, false, -73.0),
              (std::vector<std::string>{"FREQ 2441 MHZ", "DM:FORM P4DQ", "DM:SRAT 1.0 MHZ", "DM:COD OFF",
                                        "DM:FILT:TYPE SCOS", "DM:FILT:PAR 0.4", "POW -73.0;*OPC?"}));
    EXPECT_EQ(InterfererCommands(false, 78, true, true, -81.0),
              (std::vector<std::string>{"FREQ 2480 MHZ", "BB:DM:FORM PSK8", "BB:DM:SRAT 1.0 MHZ", "BB:DM:COD DIFF",
                                        "BB:DM:FILT:TYPE RCOS", "BB:DM:FILT:PAR:RCOS 0.4", "POW -81.0;*OPC?"}));
    EXPECT_EQ(InterfererCommands(true, 0, false, true, -30.0),
              (std::vector<std::string>{"FREQ 2402 MHZ", "DM:STAN BLU", "POW -30.0;*OPC?"}));
}

// Channels closer than two to the wanted one are dropped and set the wrong flag. The count covers
// all that remain, even those beyond the five stored entries, and a second shot is due only for a
// count of 1 to 5.
TEST(InterfererPlan, TheSecondShotListKeepsFiveChannelsTwoOrMoreAway) {
    struct Case {
        std::vector<uint32_t> spurious;
        int32_t count;
        std::vector<uint32_t> entries;
        bool wrong;
        bool due;
    };
    // In the first row 40 is one away from 39 and is dropped, which leaves 12 and 41. In the
    // second all six remain, so the count is 6, five are stored and no shot is due.
    const Case cases[] = {
        {{12, 40, 41}, 2, {12, 41}, true, true},
        {{2, 10, 20, 30, 50, 60}, 6, {2, 10, 20, 30, 50}, false, false},
        {{38, 39, 40}, 0, {}, true, false},
        {{}, 0, {}, false, false},
        {{0, 1, 2, 3, 4}, 5, {0, 1, 2, 3, 4}, false, true},
    };
    for (const Case& c : cases) {
        // The wanted channel follows from the length of the list, so any new row with five
        // channels is judged against 70 as well.
        const uint32_t wanted = c.spurious.size() == 5 ? 70 : 39;
        const ShotList list = BuildShotList(c.spurious.data(), static_cast<int>(c.spurious.size()), wanted);
        EXPECT_EQ(list.count, c.count);
        // The count can exceed the array, as the row with six shows, so the copy must stop at
        // five.
        EXPECT_EQ(std::vector<uint32_t>(list.entries, list.entries + std::min(list.count, 5)), c.entries);
        EXPECT_EQ(list.wrong, c.wrong);
        EXPECT_EQ(list.Due(), c.due);
    }
}

// The frequency and level commands go out of every step of a sweep, put
// together without a format: they read exactly as the printf forms
// "FREQ %i MHZ" and "POW %3.1f;*OPC?" write them, rounding ties and the
// numbers that are no numbers included.
TEST(InterfererPlan, InterfererFrequencyAndLevelReadAsTheirPrintfForms) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // 0.25 and 2.25 are exact in binary and therefore real ties, while 0.05 and -12.35 are not.
    // -0.04 and -0.0 check that the sign survives rounding to zero.
    const double levels[] = {-73.0, -81.25, -0.04, 0.04, 0.05, 0.25, 2.25, -12.35, 7.0,   123.456,
                             -1e6,  1e22,   0.0,   -0.0, 9.95, 99.95, -kInfinity, kInfinity,
                             std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::max()};
    for (const double level : levels) {
        // The largest finite double has 309 digits before the point, which with sign, decimals and
        // command text needs well over 300 characters.
        char expected[400];
        std::snprintf(expected, sizeof expected, "POW %3.1f;*OPC?", level);
        EXPECT_EQ(kitbase::InterfererLevelCommand(level), expected) << level;
    }
    for (const int megahertz : {0, 7, 2402, 2480, -5, INT_MAX, INT_MIN}) {
        char expected[40];
        std::snprintf(expected, sizeof expected, "FREQ %i MHZ", megahertz);
        EXPECT_EQ(kitbase::InterfererFrequencyCommand(megahertz), expected) << megahertz;
    }
}

// The level's digits are counted in tenths where the value allows it: ties
// of every hundredth and twentieth, values a rounding step either side of
// them, the bounds of that way and random doubles of every size read as the
// printf form writes them.
TEST(InterfererPlan, LevelsOfEverySizeReadAsThePrintfForm) {
    std::vector<double> levels;
    // Covers -200.00 to 200.00 in hundredths. The twentieths reach from -1000 to 1000 and end on a
    // half tenth at every odd step; adding 1e9 repeats the fractions where a double has fewer bits
    // left for them.
    for (int hundredths = -20000; hundredths <= 20000; ++hundredths) {
        const double level = hundredths / 100.0;
        levels.insert(levels.end(), {level, std::nextafter(level, -1e300), std::nextafter(level, 1e300),
                                     hundredths / 20.0, hundredths / 100.0 + 1e9});
    }
    // 4503599627370496 is 2 to the power 52, from where a double has no fraction bits. 5e-324 is
    // the smallest positive double, so its neighbour toward zero is zero itself, tried with both
    // signs.
    for (const double bound : {1e14, 99999999999999.95, 99999999999999.94, 4503599627370496.0, 1e-320, 5e-324})
        levels.insert(levels.end(), {bound, -bound, std::nextafter(bound, 0.0), -std::nextafter(bound, 0.0)});
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937_64 random(60);
    for (int i = 0; i < 100000; ++i) {
        // Raw bits spread over all exponents and may also form infinities or NaNs.
        double level = std::bit_cast<double>(random());
        // Raw bits seldom give everyday sizes, so every other value is a 53-bit integer, which a
        // double holds exactly, divided by a power of two up to 2 to the 59.
        if (i % 2) level = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60));
        // The sign follows i in steps of two, so both kinds of value occur with and without the
        // negation.
        levels.push_back(i % 4 < 2 ? level : -level);
    }
    for (const double level : levels) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "POW %3.1f;*OPC?", level);
        // The assertion stops at the first mismatch instead of reporting thousands, and hexfloat
        // prints the value without loss.
        ASSERT_EQ(kitbase::InterfererLevelCommand(level), expected) << std::hexfloat << level;
    }
}

}  // namespace
}  // namespace highrateinterferer
