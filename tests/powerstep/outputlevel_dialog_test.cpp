// The output power item's configuration dialog with a scripted operator: the
// block shown and taken back on OK, the enabling of the limits by power class
// and of the receive channels by test mode, the step delay's range, and
// Cancel keeping every byte.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "platform/dialog.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;

// Control ids of the dialog, passed as plain int to platform::Dialog. They are unscoped so that
// they convert without a cast, and must match the ids the item's dialog uses.
enum Control : int {
    TEST_MODE = 7001, HOPPING = 7002, PACKET = 7003,
    TX1 = 7007, RX1 = 7008, TX2 = 7009, RX2 = 7010, TX_LEVEL = 7011, TX3 = 7013, RX3 = 7014,
    OUTPUT_POWER = 1008, POWER_CONTROL = 1009, CLASS1 = 1010, CLASS2 = 1011, CLASS3 = 1012,
    GRAPHICS = 6000, LEVEL_CONTROL = 6001, DESCRIPTION = 9019,
    CLASS1_LOW = 9036, CLASS1_UPP = 9037, CONTROL_AVERAGE = 9038, CLASS2_LOW = 9042, BURSTS = 9043,
    CLASS2_UPP = 9044, CLASS3_UPP = 9046, STEP_LOW = 9047, STEP_UPP = 9048, STEP_DELAY = 9049, PEAK_UPP = 9050,
};

// The edits whose enabling depends on the power class and on the test mode.
const std::set<int> kClassLimits{CLASS1_LOW, CLASS1_UPP, CONTROL_AVERAGE, CLASS2_LOW, CLASS2_UPP, CLASS3_UPP};
const std::set<int> kReceiveChannels{RX1, RX2, RX3};

// LoadedItem::Get hands out a reference, so every test here works on the same item and keeps its
// own data in param.
const LoadedItem& Level() { return LoadedItem::Get("OutputLevel"); }

// Views the block's bytes as the parameter struct. The reference points into the block, so a write
// through it is what ConfigureTest sees next, and it holds only while the block keeps its storage.
OutputLevelParam& Output(Block& b) { return *reinterpret_cast<OutputLevelParam*>(b.data()); }

// Returns the subset of ids that is enabled now. Comparing that subset with an expected set checks
// both directions: a control wrongly enabled fails the test as much as one wrongly disabled.
std::set<int> Enabled(platform::Dialog& d, const std::set<int>& ids) {
    std::set<int> enabled;
    for (int id : ids)
        if (d.Controls().IsEnabled(id)) enabled.insert(id);
    return enabled;
}

// googletest builds a new fixture for each test, so param starts from the defaults each time.
// scope is declared after host and therefore destroyed before it, so the host outlives its
// registration.
struct OutputLevelDialogTest : ::testing::Test {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    Block param = Level().Defaults();

    // Queues the operator's script, lets ConfigureTest open the dialog that plays it, and returns
    // the result of the last dialog recorded. The checks on controls sit inside the script, while
    // the dialog is open; checks on param follow the call. A script that ends without closing the
    // dialog yields IDCANCEL.
    int Configure(std::function<void(platform::Dialog&)> operatorActions) {
        host.QueueDialog(std::move(operatorActions));
        Level().Item().ConfigureTest(param.data());
        return host.Dialogs().back().result;
    }
};

TEST_F(OutputLevelDialogTest, ShowsTheDefaults) {
    Configure([](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Power");
        EXPECT_EQ(c.Entries(TEST_MODE), (std::vector<CString>{"TX Test", "Loopback"}));
        EXPECT_EQ(c.Entries(HOPPING), (std::vector<CString>{"Europe/USA", "RX/TX on single"}));
        EXPECT_EQ(c.Entries(PACKET).size(), 9u);
        EXPECT_EQ(c.Entries(PACKET)[8], "3-DH5 ( 1021 byte )");
        const std::pair<int, const char*> shown[] = {
            {TEST_MODE, "Loopback"}, {HOPPING, "Europe/USA"}, {PACKET, "DH5 ( 339 byte )"}, {BURSTS, "1"},
            {DESCRIPTION, "Enter your description here"}, {CLASS1_UPP, "20"}, {CLASS1_LOW, "0"},
            {CLASS2_LOW, "-6"}, {CLASS2_UPP, "4"}, {CLASS3_UPP, "0"}, {CONTROL_AVERAGE, "4"}, {PEAK_UPP, "23"},
            {STEP_LOW, "2"}, {STEP_UPP, "8"}, {RX1, "78"}, {TX2, "39"}, {TX3, "78"}, {TX_LEVEL, "-40"},
            {STEP_DELAY, "300"},
        };
        for (const auto& [id, text] : shown) EXPECT_EQ(c.GetText(id), text) << id;
        // The block's nPowerClass counts from 0, so the default 1 is class 2.
        EXPECT_EQ(c.GetCheck(CLASS2), 1);
        EXPECT_EQ(c.GetCheck(OUTPUT_POWER), 1);
        EXPECT_EQ(c.GetCheck(GRAPHICS), 0);
        // The level control is part of the dialog but hidden, which lets its check state mirror
        // bLevelControl without the operator seeing it.
        EXPECT_TRUE(c.At(LEVEL_CONTROL).def->style & platform::DCS_HIDDEN);
    });
}

// Where ShowsTheDefaults lists a default for a typed control, the text typed here differs from it,
// for example 39 becomes 40 for TX2. A field that was not taken back therefore can't pass by
// chance.
TEST_F(OutputLevelDialogTest, OkTakesEveryFieldBack) {
    Configure([](platform::Dialog& d) {
        d.Select(TEST_MODE, 0);
        d.Select(HOPPING, 1);
        d.Select(PACKET, 7);
        // Class 1 enables CLASS1_LOW, CLASS1_UPP and CONTROL_AVERAGE, which are typed into below,
        // and disables the class 2 limits that were enabled by default.
        d.Click(CLASS1);
        d.Click(POWER_CONTROL);
        d.Click(GRAPHICS);
        const std::pair<int, const char*> typed[] = {
            {BURSTS, "20"}, {DESCRIPTION, "Left unit"}, {CLASS1_LOW, "-1.5"}, {CLASS1_UPP, "19.75"},
            {CONTROL_AVERAGE, "-30"}, {PEAK_UPP, "22.5"}, {STEP_LOW, "1"}, {STEP_UPP, "9"}, {TX1, "1"},
            {TX2, "40"}, {TX3, "77"}, {TX_LEVEL, "-33.5"}, {STEP_DELAY, "1000"},
        };
        for (const auto& [id, text] : typed) d.Type(id, text);
        d.Click(IDOK);
    });
    const OutputLevelParam& p = Output(param);
    EXPECT_EQ(p.nScenario, 0);
    EXPECT_EQ(p.nHoppingScheme, 1);
    EXPECT_EQ(p.nPacketType, 7);
    EXPECT_EQ(p.nPowerClass, 0);
    EXPECT_EQ(p.nMeasurement, MEASURE_POWER_CONTROL);
    EXPECT_EQ(p.bGraphicsSelected, 1);
    EXPECT_EQ(p.dwBursts, 20u);
    EXPECT_STREQ(p.szDescription, "Left unit");
    // Exact comparison of doubles works here because -1.5, 19.75, 22.5 and -33.5 have exact binary
    // forms. A value such as 0.1 would depend on how the text is converted.
    EXPECT_EQ(p.dLimitClass1Low, -1.5);
    EXPECT_EQ(p.dLimitClass1Upp, 19.75);
    EXPECT_EQ(p.dLimitControlAverage, -30.0);
    EXPECT_EQ(p.dLimitPeakUpp, 22.5);
    EXPECT_EQ(p.dLimitStepLow, 1.0);
    EXPECT_EQ(p.dLimitStepUpp, 9.0);
    EXPECT_EQ(p.adwTxFrequency[0], 1u);
    EXPECT_EQ(p.adwTxFrequency[1], 40u);
    EXPECT_EQ(p.adwTxFrequency[2], 77u);
    EXPECT_EQ(p.adwRxFrequency[0], 78u);   // disabled in TX test, kept
    EXPECT_EQ(p.dTxLevel, -33.5);
    EXPECT_EQ(p.nStepDelay, 1000);
    EXPECT_EQ(p.dLimitClass2Low, -6.0);    // disabled for class 1, kept
}

TEST_F(OutputLevelDialogTest, TheLimitsOfTheChosenClassAndTheReceiveChannelsInLoopbackAreEnabled) {
    struct Case {
        const char* what;
        int32_t powerClass;          // in the block
        int click;                   // a power-class radio, or 0
        int testMode;                // chosen in the list, or -2 to leave it
        // The complete set expected from kClassLimits; any limit not listed must be disabled.
        std::set<int> limits;
        bool receive;
    };
    // A power class outside 0 to 2 is treated as class 3, and a test mode of -1, meaning no entry
    // chosen, leaves the receive channels enabled as loopback does.
    const Case cases[] = {
        {"class 2 from the block, loopback", 1, 0, -2, {CLASS2_LOW, CLASS2_UPP}, true},
        {"class 1", 1, CLASS1, -2, {CLASS1_LOW, CLASS1_UPP, CONTROL_AVERAGE}, true},
        {"class 3", 1, CLASS3, -2, {CLASS3_UPP}, true},
        {"class 2 again", 0, CLASS2, -2, {CLASS2_LOW, CLASS2_UPP}, true},
        {"no class chosen counts as class 3", 7, 0, -2, {CLASS3_UPP}, true},
        {"TX test", 1, 0, 0, {CLASS2_LOW, CLASS2_UPP}, false},
        {"loopback again", 1, 0, 1, {CLASS2_LOW, CLASS2_UPP}, true},
        {"no test mode chosen", 1, 0, -1, {CLASS2_LOW, CLASS2_UPP}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No script here clicks OK, so the block keeps its default test mode, loopback, through
        // all rounds; only the power class is set anew.
        Output(param).nPowerClass = c.powerClass;
        Configure([&](platform::Dialog& d) {
            // Moves to the other mode first, so that the selection below is a real change: for 1
            // the list goes to 0 and back to 1, which must enable the receive channels again. The
            // value -1 is left out because 1 - (-1) = 2 is no entry of the list.
            if (c.testMode != -1 && c.testMode != -2) d.Select(TEST_MODE, 1 - c.testMode);
            if (c.click) d.Click(c.click);
            if (c.testMode != -2) d.Select(TEST_MODE, c.testMode);
            EXPECT_EQ(Enabled(d, kClassLimits), c.limits);
            EXPECT_EQ(Enabled(d, kReceiveChannels), c.receive ? kReceiveChannels : std::set<int>{});
            // The rest stay enabled whatever is chosen.
            for (int id : {TX1, TX2, TX3, TX_LEVEL, BURSTS, PEAK_UPP, STEP_LOW, STEP_UPP, STEP_DELAY, GRAPHICS,
                           OUTPUT_POWER, POWER_CONTROL})
                EXPECT_TRUE(d.Controls().IsEnabled(id)) << id;
        });
    }
}

TEST_F(OutputLevelDialogTest, TheStepDelayIsTakenFrom0To10000) {
    struct Case {
        const char* typed;
        bool taken;
    };
    // Both ends of the range belong to it, so each is tried together with its nearest neighbour
    // outside.
    for (const Case& c : {Case{"0", true}, Case{"10000", true}, Case{"10001", false}, Case{"-1", false}}) {
        SCOPED_TRACE(c.typed);
        // Drops the boxes of the round before; otherwise the second refused value would find two
        // boxes instead of one.
        host.Clear();
        // Without this reset the refused 10001 would find the 10000 taken in the previous round,
        // not 300.
        Output(param).nStepDelay = 300;
        const int result = Configure([&](platform::Dialog& d) {
            d.Type(STEP_DELAY, c.typed);
            d.Click(IDOK);
            if (!c.taken) {
                // A refused OK keeps the dialog open and puts the focus on the offending edit. The
                // script then ends without another click, hence IDCANCEL below.
                EXPECT_FALSE(d.IsEnded());
                EXPECT_EQ(d.Controls().m_nFocus, STEP_DELAY);
            }
        });
        EXPECT_EQ(result, c.taken ? IDOK : IDCANCEL);
        EXPECT_EQ(Output(param).nStepDelay, c.taken ? std::stoi(c.typed) : 300);
        if (c.taken) {
            EXPECT_TRUE(host.Boxes().empty());
        } else {
            // Must be an ASSERT, since the next line indexes the list.
            ASSERT_EQ(host.Boxes().size(), 1u);
            EXPECT_EQ(host.Boxes()[0].text, "Please enter an integer between 0 and 10000.");
        }
    }
}

// A number being corrected is checked on OK only, not on every repaint.
TEST_F(OutputLevelDialogTest, AFieldThatIsNoNumberIsRefusedOnOkOnly) {
    Configure([](platform::Dialog& d) {
        d.Type(CLASS2_UPP, "4 dBm");
        // Class 1 disables the edit with the bad text and CLASS2 enables it again. Each click
        // updates the enabling, and neither may complain about the text or change it.
        d.Click(CLASS1);
        d.Select(TEST_MODE, 0);
        d.Click(CLASS2);
        EXPECT_TRUE(d.Controls().IsEnabled(CLASS2_UPP));
        EXPECT_EQ(d.Controls().GetText(CLASS2_UPP), "4 dBm");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.Controls().m_nFocus, CLASS2_UPP);
        d.Type(CLASS2_UPP, "4.5");
        d.Click(IDOK);
    });
    // One box for the whole script shows that only the first OK complained: not the clicks before
    // it, nor the OK after the correction.
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Please enter a number.");
    EXPECT_EQ(Output(param).dLimitClass2Upp, 4.5);
}

TEST_F(OutputLevelDialogTest, CancelLeavesEveryByteAlsoTheLevelControl) {
    Output(param).bLevelControl = 1;
    Output(param).dSavedMaxLevel = 7.5;
    Output(param).dwStepCounter = 12;
    Output(param).bEnhancedWasAuto = 1;
    std::memset(Output(param).szDescription, 'x', sizeof Output(param).szDescription);  // unterminated, from a file
    // The copy covers every byte, so a change to a field without a control, such as dwStepCounter,
    // shows up too.
    const Block before = param;
    Configure([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetCheck(LEVEL_CONTROL), 1);
        d.Select(TEST_MODE, 0);
        d.Select(PACKET, 0);
        d.Click(CLASS3);
        d.Click(LEVEL_CONTROL);
        d.Type(TX_LEVEL, "-10");
        d.Type(DESCRIPTION, "changed");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
    // With no host registered there is no dialog to run, and ConfigureTest must return with the
    // block unchanged. This scope is a local, so it ends before the fixture's own.
    platform::ScopedRunHost none(nullptr);
    Level().Item().ConfigureTest(param.data());
    EXPECT_EQ(param, before);
}

TEST_F(OutputLevelDialogTest, OkKeepsTheHiddenLevelControlAndWritesBooleansAsZeroOrOne) {
    Output(param).bLevelControl = 1;
    // Any value but 0 shows as checked, and OK writes the check state back: 0xFF comes out as 1.
    Output(param).bGraphicsSelected = 0xFF;   // from a file
    Configure([](platform::Dialog& d) { d.Click(IDOK); });
    EXPECT_EQ(Output(param).bLevelControl, 1);
    EXPECT_EQ(Output(param).bGraphicsSelected, 1);
}

}  // namespace
