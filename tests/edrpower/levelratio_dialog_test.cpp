// The relative transmit power item's configuration dialog with a scripted
// operator: OK, Cancel, the range of the step delay and the enabling of the
// channel edits.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioResources.h"
#include "platform/dialog.h"
#include "tests/edrmodulation/EdrTesting.h"

namespace edrtest {
namespace {

using namespace levelratio;
using itemharness::Block;

// Drives the relative transmit power item's dialog through a scripted operator and checks which
// edits are enabled and what ends up in the parameter block. Configure opens the dialog on a block
// and hands it to the lambda, which has to close it with OK or Cancel. Only an accepted OK changes
// the block, so the values are compared after Configure returns.
struct LevelRatioDialogTest : EdrDialogFixture<HighrateLevelRatioParam> {
    LevelRatioDialogTest() : EdrDialogFixture("HighrateLevelRatio") {}
};

// Transmit edits are enabled while hopping is 1, receive edits only while hopping and scenario are
// both 1. The selections walk through the four combinations and check the edits after each change,
// since each depends on the latest state of both lists.
TEST_F(LevelRatioDialogTest, ChannelEditsFollowHoppingAndTestMode) {
    Block param = item.Defaults();
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "EDR Relative Transmit Power");
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kAll3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kAll3);
        d.Select(IDC_SCENARIO, 0);
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kAll3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        d.Select(IDC_HOPPING, 0);
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kNone3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        d.Select(IDC_SCENARIO, 1);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        d.Select(IDC_HOPPING, 1);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kAll3);
        d.Click(IDCANCEL);
    });
    // The expectations above sit inside the lambda and would be skipped if no dialog opened; this
    // proves that one did.
    ASSERT_EQ(host.Dialogs().size(), 1u);
}

TEST_F(LevelRatioDialogTest, StepDelayIsCheckedAtOk) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Both ends of the range 0 to 10000 are accepted; one step outside either end is not.
    for (const Case& c : {Case{"10000", true}, Case{"0", true}, Case{"10001", false}, Case{"-1", false}}) {
        SCOPED_TRACE(c.typed);
        Block param = item.Defaults();
        bool ended = false;
        Configure(param, [&](platform::Dialog& d) {
            d.Type(IDC_STEP_DELAY, c.typed);
            d.Click(IDOK);
            ended = d.IsEnded();
            // A refused OK leaves the dialog open, so it is closed by Cancel and the block keeps
            // the default delay of 300.
            if (!ended) d.Click(IDCANCEL);
        });
        EXPECT_EQ(ended, c.accepted);
        EXPECT_EQ(P(param).nStepDelay, c.accepted ? std::atoi(c.typed) : 300);
    }
}

TEST_F(LevelRatioDialogTest, OkKeepsEveryFieldAndCancelNone) {
    Block param = item.Defaults();
    Configure(param, [](platform::Dialog& d) {
        // A click toggles: type 0 starts cleared and becomes selected, type 5 starts selected and
        // is cleared.
        d.Click(IDC_SELECTED[0]);
        d.Click(IDC_SELECTED[5]);
        d.Click(IDC_MINIMUM_POWER);
        d.Click(IDC_MAX_LEVEL_CONTROL);
        d.Type(IDC_LOW_LIMIT, "-3.5");
        d.Type(IDC_HIGH_LIMIT, "0.5");
        d.Type(IDC_BURSTS, "20");
        d.Type(IDC_TX_FREQUENCY[1], "40");
        d.Type(IDC_TX_LEVEL, "-30.5");
        // 50 characters: the field keeps 39 and its terminator.
        d.Type(IDC_DESCRIPTION, "12345678901234567890123456789012345678901234567890");
        d.Click(IDOK);
    });
    const HighrateLevelRatioParam& p = P(param);
    EXPECT_EQ(p.abSelected[0], 1);
    EXPECT_EQ(p.abSelected[5], 0);
    EXPECT_EQ(p.bMinimumPower, 1);
    EXPECT_EQ(p.bMaxLevelControl, 1);
    EXPECT_EQ(p.dLowLimit, -3.5);
    EXPECT_EQ(p.dHighLimit, 0.5);
    EXPECT_EQ(p.dwBursts, 20u);
    EXPECT_EQ(p.adwTxFrequency[1], 40u);
    EXPECT_EQ(p.dTxLevel, -30.5);
    EXPECT_STREQ(p.szDescription, "123456789012345678901234567890123456789");

    // Taken after the accepted OK, so Cancel must preserve the edited values, not bring back the
    // defaults. The comparison covers every byte of the block.
    Block before = param;
    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_MAX_LEVEL_CONTROL);
        d.Type(IDC_STEP_DELAY, "5");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
}

}  // namespace
}  // namespace edrtest
