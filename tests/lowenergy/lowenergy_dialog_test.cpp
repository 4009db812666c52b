// The configuration dialogs of the low-energy items with a scripted
// operator: the payload length default, the range checks, the hidden skip
// box and Ctrl+Tab, the maximum level that follows Autoranging, and the
// description cut to its field.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishResources.h"
#include "items/lowenergy/LowOutputLevel/LowOutputLevelResources.h"
#include "platform/dialog.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
namespace llo = lowoutputlevel;
namespace lle = lowlinkestablish;

// Runs an item's configuration dialog against a recording host, with a lambda playing the
// operator. Configure queues that lambda and calls the item's ConfigureTest on a raw parameter
// block. What the operator sees is checked inside the lambda, what was stored is checked
// afterwards through the block, and host holds the message boxes and dialog results in between.
struct LowEnergyDialogTest : LowEnergyTest {
    platform::RecordingRunHost host;
    // Declared after host because it holds host's address: members are destroyed in reverse order,
    // so the scope goes first.
    platform::ScopedRunHost scope{&host};

    int Configure(const itemharness::LoadedItem& item, Block& param, std::function<void(platform::Dialog&)> actions) {
        // The script has to be queued before ConfigureTest, which opens the dialog that plays it.
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
        // The host may hold several dialogs when a test configures twice, so the last entry is the
        // one just run. back() needs at least one.
        return host.Dialogs().back().result;
    }
};

TEST_F(LowEnergyDialogTest, PayloadLengthZeroShows37AndKeepsItOnCancel) {
    Block b = power.Defaults();
    PowerParam(b).dwPayloadLength = 0;
    const int result = Configure(power, b, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "Bluetooth LE - Power - Configuration");
        EXPECT_EQ(d.Controls().GetText(llo::IDC_PAYLOAD_LENGTH), "37");
        EXPECT_EQ(d.Controls().GetText(llo::IDC_CHANNEL_2), "19");
        EXPECT_EQ(d.Controls().GetText(llo::IDC_DESCRIPTION), "Enter your description here");
        d.Type(llo::IDC_PAYLOAD_LENGTH, "200");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // The reference is a fresh default block, not a copy of b taken after the 0 was written.
    // Equality therefore needs the default payload length back in b, and no trace of the typed
    // 200.
    Block expected = power.Defaults();
    EXPECT_EQ(b, expected);
}

TEST_F(LowEnergyDialogTest, OkChecksTheRangesAndStoresTheFields) {
    struct Case {
        int id;
        const char* text;
        const char* message;   // null: accepted
    };
    // The limits are tried from both sides: 39 passes and 40 fails, 255 passes while 256 and 0
    // fail. A negative channel gets the message about the sign, not the one about the range.
    const Case cases[] = {
        {llo::IDC_CHANNEL_1, "40", "Please enter an integer between 0 and 39."},
        {llo::IDC_CHANNEL_3, "-1", "Please enter a positive integer."},
        {llo::IDC_PAYLOAD_LENGTH, "256", "Please enter an integer between 1 and 255."},
        {llo::IDC_PAYLOAD_LENGTH, "0", "Please enter an integer between 1 and 255."},
        {llo::IDC_CHANNEL_3, "39", nullptr},
        {llo::IDC_PAYLOAD_LENGTH, "255", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
        // Drops the boxes of the previous case, so the count below is this case's alone.
        host.Clear();
        Block b = power.Defaults();
        const Block before = b;
        const int result = Configure(power, b, [&c](platform::Dialog& d) {
            d.Type(c.id, c.text);
            d.Click(IDOK);
            // A refused OK leaves the dialog open with the focus on the offending field, so the
            // script has to end it with Cancel.
            if (c.message) {
                EXPECT_FALSE(d.IsEnded());
                EXPECT_EQ(d.Controls().m_nFocus, c.id);
                d.Click(IDCANCEL);
            }
        });
        if (c.message) {
            // ASSERT stops the test here, since reading Boxes()[0] from an empty list would be
            // undefined.
            ASSERT_EQ(host.Boxes().size(), 1u);
            EXPECT_EQ(host.Boxes()[0].text, c.message);
            EXPECT_EQ(result, IDCANCEL);
            EXPECT_EQ(b, before);
        } else {
            EXPECT_TRUE(host.Boxes().empty());
            EXPECT_EQ(result, IDOK);
        }
    }

    // The three channels get different numbers, so values stored in the wrong order would show.
    // The limits are exact in binary, which lets the doubles be compared with EXPECT_EQ.
    Block b = power.Defaults();
    Configure(power, b, [](platform::Dialog& d) {
        d.Type(llo::IDC_CHANNEL_1, "5");
        d.Type(llo::IDC_CHANNEL_2, "6");
        d.Type(llo::IDC_CHANNEL_3, "7");
        d.Type(llo::IDC_PAYLOAD_LENGTH, "100");
        d.Type(llo::IDC_BURSTS, "12");
        d.Type(llo::IDC_LIMIT_LOW, "-15.5");
        d.Type(llo::IDC_LIMIT_UPP, "4.25");
        d.Type(llo::IDC_LIMIT_DIFF_UPP, "2");
        // 45 characters: the field keeps 39.
        d.Type(llo::IDC_DESCRIPTION, "123456789012345678901234567890123456789012345");
        d.Click(llo::IDC_TC_NAME);
        d.Click(IDOK);
    });
    const LowOutputLevelParam& p = PowerParam(b);
    EXPECT_EQ(p.adwChannel[0], 5u);
    EXPECT_EQ(p.adwChannel[1], 6u);
    EXPECT_EQ(p.adwChannel[2], 7u);
    EXPECT_EQ(p.dwPayloadLength, 100u);
    EXPECT_EQ(p.dwBursts, 12u);
    EXPECT_EQ(p.dLimitLow, -15.5);
    EXPECT_EQ(p.dLimitUpp, 4.25);
    EXPECT_EQ(p.dLimitDiffUpp, 2.0);
    // Of the 45 characters typed, three full tens and 1 to 9 remain. Building the string reads up
    // to the terminator, so one must follow the 39th character.
    EXPECT_EQ(std::string(p.szDescription), "123456789012345678901234567890123456789");
    EXPECT_EQ(p.bTcName, 1);
    EXPECT_EQ(p.bSkipTest, 0);
    // The description default gives no description of its own.
    EXPECT_STREQ(power.Item().GetDescription(b.data()), "123456789012345678901234567890123456789");
    Block defaults = power.Defaults();
    EXPECT_EQ(power.Item().GetDescription(defaults.data()), nullptr);
}

// The skip box is hidden until Ctrl+Tab shows it; a block that skips opens
// with it shown. Ctrl+Tab is consumed, Tab alone is not.
TEST_F(LowEnergyDialogTest, CtrlTabShowsAndHidesTheSkipBox) {
    Block b = power.Defaults();
    Configure(power, b, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(llo::IDC_TC_NAME), "Show name of test item ");
        EXPECT_FALSE(d.Controls().IsVisible(llo::IDC_SKIP_TEST));
        EXPECT_FALSE(d.PressKey(platform::VK_TAB, 0));
        EXPECT_FALSE(d.Controls().IsVisible(llo::IDC_SKIP_TEST));
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        EXPECT_TRUE(d.Controls().IsVisible(llo::IDC_SKIP_TEST));
        // Ticked while visible and then hidden again before OK, so the stored value comes from a
        // box the operator no longer sees.
        d.Click(llo::IDC_SKIP_TEST);
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        EXPECT_FALSE(d.Controls().IsVisible(llo::IDC_SKIP_TEST));
        d.Click(IDOK);
    });
    // The hidden box keeps its value.
    EXPECT_EQ(PowerParam(b).bSkipTest, 1);

    // The same block is opened again with bSkipTest at 1. The box starts visible, so here the
    // first Ctrl+Tab hides it and the second brings it back; the click then takes the tick from 1
    // to 0.
    Configure(power, b, [](platform::Dialog& d) {
        EXPECT_TRUE(d.Controls().IsVisible(llo::IDC_SKIP_TEST));
        EXPECT_EQ(d.Controls().GetCheck(llo::IDC_SKIP_TEST), 1);
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        EXPECT_FALSE(d.Controls().IsVisible(llo::IDC_SKIP_TEST));
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        d.Click(llo::IDC_SKIP_TEST);
        d.Click(IDOK);
    });
    EXPECT_EQ(PowerParam(b).bSkipTest, 0);
}

TEST_F(LowEnergyDialogTest, TheMaximumLevelFollowsAutorangingAtOnce) {
    Block b = setup.Defaults();
    const int result = Configure(setup, b, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "Bluetooth LE - Connection Setup - Configuration");
        EXPECT_EQ(d.Controls().GetText(lle::IDC_TC_NAME), "Show name of test item ");
        EXPECT_EQ(d.Controls().GetCheck(lle::IDC_AUTORANGING), 1);
        EXPECT_EQ(d.Controls().GetCheck(lle::IDC_CONNECTION_CHECK), 1);
        EXPECT_FALSE(d.Controls().IsEnabled(lle::IDC_MAX_LEVEL));
        // Ctrl+Tab is nothing to a dialog without a skip box.
        EXPECT_FALSE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        // The click clears the tick that was set on opening, and the level field must be enabled
        // before OK is pressed.
        d.Click(lle::IDC_AUTORANGING);
        EXPECT_TRUE(d.Controls().IsEnabled(lle::IDC_MAX_LEVEL));
        d.Type(lle::IDC_MAX_LEVEL, "-12.5");
        d.Type(lle::IDC_INPUT_ATTENUATION, "3.5");
        d.Type(lle::IDC_OUTPUT_ATTENUATION, "-1");
        // This box also starts ticked, so one click stores 0, while the click on the name box
        // below stores 1.
        d.Click(lle::IDC_CONNECTION_CHECK);
        d.Click(lle::IDC_TC_NAME);
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const LowLinkEstablishParam& p = SetupParam(b);
    EXPECT_EQ(p.bAutoRanging, 0);
    EXPECT_EQ(p.dMaxLevel, -12.5);
    EXPECT_EQ(p.dInputAttenuation, 3.5);
    EXPECT_EQ(p.dOutputAttenuation, -1.0);
    EXPECT_EQ(p.bConnectionCheck, 0);
    EXPECT_EQ(p.bTcName, 1);

    // A number field takes only a number.
    host.Clear();
    // The block still carries bAutoRanging 0 from the first dialog, so the level field is enabled
    // from the start without a click.
    Configure(setup, b, [](platform::Dialog& d) {
        EXPECT_TRUE(d.Controls().IsEnabled(lle::IDC_MAX_LEVEL));
        d.Type(lle::IDC_INPUT_ATTENUATION, "three");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Please enter a number.");
    // 3.5 is the value stored by the first dialog. Text converted to 0 and written anyway would
    // fail here.
    EXPECT_EQ(SetupParam(b).dInputAttenuation, 3.5);
}

}  // namespace
}  // namespace lowenergytest
