// The in-band emissions item's configuration dialog with a scripted
// operator: the defaults, full band keeping the typed channels in the
// Reminder while the device type sets them, the sweeps rounded to a
// multiple of 5 with the hint, and the texts cut to their fields.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "platform/dialog.h"
#include "tests/lowenergy/LowChannelLeakageTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
namespace ibe = lowchannelleakage;

// `host` is declared before `scope`, so it exists when `scope` is given its address, and it is
// destroyed after it.
struct LowChannelLeakageDialogTest : LowChannelLeakageTest {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};

    // The operator's actions must be queued before ConfigureTest, because the dialog has come and
    // gone by the time that call returns. The last recorded dialog is then the one just run, and
    // its result is the button that closed it. The block is edited in place.
    int Configure(Block& param, std::function<void(platform::Dialog&)> actions) {
        host.QueueDialog(std::move(actions));
        leakage.Item().ConfigureTest(param.data());
        return host.Dialogs().back().result;
    }
};

// Reads the channels as the fields show them, so a check can tell what is displayed from what OK
// later stores.
std::vector<std::string> Channels(platform::Dialog& d) {
    return {d.Controls().GetText(ibe::IDC_CHANNEL_1).str(), d.Controls().GetText(ibe::IDC_CHANNEL_2).str(),
            d.Controls().GetText(ibe::IDC_CHANNEL_3).str()};
}

using Texts = std::vector<std::string>;

TEST_F(LowChannelLeakageDialogTest, ShowsTheDefaultsAndGraphicsEnlargeTheResults) {
    Block b = leakage.Defaults();
    // The size depends on the block: 2704 bytes with the defaults and 4648 once graphics are
    // selected. A caller has to ask again after the dialog has changed the block.
    EXPECT_EQ(leakage.Item().GetMeasDataSize(b.data()), 2704);
    const int result = Configure(b, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth LE - In-Band Emission - Configuration");
        EXPECT_EQ(Channels(d), (Texts{"2", "19", "37"}));
        EXPECT_EQ(c.GetText(ibe::IDC_SWEEPS), "10");
        EXPECT_EQ(c.GetText(ibe::IDC_LIMIT_2), "-20");
        EXPECT_EQ(c.GetText(ibe::IDC_LIMIT_3), "-30");
        EXPECT_EQ(c.GetText(ibe::IDC_LIMIT_EXCEPTIONS), "3");
        EXPECT_EQ(c.GetText(ibe::IDC_PAYLOAD_LENGTH), "37");
        EXPECT_EQ(c.GetCheck(ibe::IDC_DEVICE_TYPE_0), 1);
        EXPECT_EQ(c.GetCheck(ibe::IDC_ALL_CHANNELS), 0);
        // Narrow mode: the channels are typed, the device type waits.
        EXPECT_TRUE(c.IsEnabled(ibe::IDC_CHANNEL_1));
        EXPECT_FALSE(c.IsEnabled(ibe::IDC_DEVICE_TYPE_0));
        EXPECT_FALSE(c.IsEnabled(ibe::IDC_DEVICE_TYPE_1));
        EXPECT_FALSE(c.IsVisible(ibe::IDC_SWEEPS_HINT));
        EXPECT_FALSE(c.IsVisible(ibe::IDC_SKIP_TEST));
        EXPECT_FALSE(c.IsVisible(ibe::IDC_REMINDER));
        d.Click(ibe::IDC_GRAPHICS);
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(P(b).bGraphicsSelected, 1);
    EXPECT_EQ(leakage.Item().GetMeasDataSize(b.data()), 4648);
    // Comparing whole blocks shows that OK changed the graphics flag and nothing else.
    Block expected = leakage.Defaults();
    P(expected).bGraphicsSelected = 1;
    EXPECT_EQ(b, expected);
}

// Full band keeps the typed channels in the Reminder and shows the device
// type's; leaving it brings them back from the Reminder, a missing number
// reading as 0.
TEST_F(LowChannelLeakageDialogTest, FullBandKeepsTheTypedChannelsInTheReminder) {
    Block b = leakage.Defaults();
    Configure(b, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // The typed channels differ from both device types' sets, 2, 19, 37 and 0, 12, 39, so each
        // later check can tell where the shown numbers came from.
        d.Type(ibe::IDC_CHANNEL_1, "5");
        d.Type(ibe::IDC_CHANNEL_2, "20");
        d.Type(ibe::IDC_CHANNEL_3, "30");
        d.Click(ibe::IDC_ALL_CHANNELS);
        EXPECT_EQ(c.GetText(ibe::IDC_REMINDER), "5;20;30");
        EXPECT_EQ(Channels(d), (Texts{"2", "19", "37"}));
        EXPECT_FALSE(c.IsEnabled(ibe::IDC_CHANNEL_2));
        EXPECT_TRUE(c.IsEnabled(ibe::IDC_DEVICE_TYPE_1));
        // Changing the device type in full band replaces the shown channels but must leave the
        // Reminder alone, or the typed 5, 20 and 30 could not come back below.
        d.Click(ibe::IDC_DEVICE_TYPE_1);
        EXPECT_EQ(Channels(d), (Texts{"0", "12", "39"}));
        d.Click(ibe::IDC_DEVICE_TYPE_0);
        EXPECT_EQ(Channels(d), (Texts{"2", "19", "37"}));
        d.Click(ibe::IDC_ALL_CHANNELS);
        EXPECT_EQ(Channels(d), (Texts{"5", "20", "30"}));
        EXPECT_TRUE(c.IsEnabled(ibe::IDC_CHANNEL_2));
        EXPECT_FALSE(c.IsEnabled(ibe::IDC_DEVICE_TYPE_0));
        // The dialog is closed in full band with device type 1, so OK must store that type's
        // channels while the Reminder still holds the typed ones.
        d.Click(ibe::IDC_ALL_CHANNELS);
        d.Click(ibe::IDC_DEVICE_TYPE_1);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(b).bAllChannels, 1);
    EXPECT_EQ(P(b).bDeviceType, 1);
    EXPECT_EQ((std::vector<uint32_t>{P(b).adwTxFrequency[0], P(b).adwTxFrequency[1], P(b).adwTxFrequency[2]}),
              (std::vector<uint32_t>{0, 12, 39}));
    EXPECT_STREQ(P(b).szReminder, "5;20;30");

    struct Case {
        const char* reminder;
        Texts channels;
    };
    // With a single separator the second number also fills the third field: "1;2" gives 1, 2, 2.
    // Without a separator both later fields are 0. An empty place between separators and a text
    // that is no number read as 0 too.
    const Case cases[] = {
        {"", {"0", "0", "0"}}, {"7", {"7", "0", "0"}}, {"1;2", {"1", "2", "2"}}, {"4;;9", {"4", "0", "9"}},
        {"x;5;6", {"0", "5", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reminder);
        Block stored = leakage.Defaults();
        // The block starts in full band, so the one click below turns it off and brings the
        // channels back from the Reminder.
        P(stored).bAllChannels = 1;
        std::strcpy(P(stored).szReminder, c.reminder);
        Configure(stored, [&c](platform::Dialog& d) {
            d.Click(ibe::IDC_ALL_CHANNELS);
            EXPECT_EQ(Channels(d), c.channels);
            // Cancel is enough here, since only the shown fields are judged.
            d.Click(IDCANCEL);
        });
    }
}

TEST_F(LowChannelLeakageDialogTest, SweepsBecomeAMultipleOfFiveWithTheHint) {
    struct Case {
        const char* typed;
        const char* shown;
        bool hint;
    };
    // Values round to the nearest multiple: 12 goes down to 10 and 13 up to 15, both with the
    // hint. A value of 0 or 3 is raised to 5 without it, and 20 is a multiple already and stays.
    const Case cases[] = {
        {"3", "5", false}, {"11", "10", true}, {"12", "10", true}, {"13", "15", true},
        {"14", "15", true}, {"20", "20", false}, {"0", "5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Block b = leakage.Defaults();
        Configure(b, [&c](platform::Dialog& d) {
            platform::DialogControls& controls = d.Controls();
            d.Type(ibe::IDC_SWEEPS, c.typed);
            // The number is rounded when the field is left, so the checks follow this call and not
            // the typing.
            d.Leave(ibe::IDC_SWEEPS);
            EXPECT_EQ(controls.GetText(ibe::IDC_SWEEPS), c.shown);
            EXPECT_EQ(controls.IsVisible(ibe::IDC_SWEEPS_HINT), c.hint);
            EXPECT_EQ(controls.At(ibe::IDC_SWEEPS_HINT).textColour, RGB(0, 155, 0));
            // Once shown, the hint stays.
            d.Type(ibe::IDC_SWEEPS, "25");
            d.Leave(ibe::IDC_SWEEPS);
            // 25 needs no rounding, so a hint seen here is the earlier one still standing, and
            // where none was shown none may appear.
            EXPECT_EQ(controls.IsVisible(ibe::IDC_SWEEPS_HINT), c.hint);
            // The case's own value is entered again, so that OK stores its rounded form and not
            // the 25.
            d.Type(ibe::IDC_SWEEPS, c.typed);
            d.Leave(ibe::IDC_SWEEPS);
            d.Click(IDOK);
        });
        EXPECT_EQ(std::to_string(P(b).dwSweeps), c.shown);
    }
}

// The texts are cut to their fields; a payload of 0 shows and stays 37,
// Cancel or not; the run state is never the dialog's.
TEST_F(LowChannelLeakageDialogTest, TextsAreCutAndTheRunStateStays) {
    Block b = leakage.Defaults();
    P(b).dwPayloadLength = 0;
    // The three run state fields get distinct values other than zero, so a dialog that cleared or
    // overwrote one would be noticed.
    P(b).nCounterCenter = 52;
    P(b).dTempMaxLevel = 4.5;
    P(b).nLevelCounter = 3;
    Configure(b, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(ibe::IDC_PAYLOAD_LENGTH), "37");
        d.Click(IDCANCEL);
    });
    // The block holds 37 although the dialog was cancelled, so the replacement of a zero length
    // does not depend on OK.
    EXPECT_EQ(P(b).dwPayloadLength, 37u);

    Configure(b, [](platform::Dialog& d) {
        d.Type(ibe::IDC_DESCRIPTION, std::string(45, 'd').c_str());
        d.Type(ibe::IDC_REMINDER, "12;34;56;78");
        d.Click(IDOK);
    });
    // Of the 45 characters typed 39 remain, and of the Reminder's 11 the first 9, which leaves
    // room for the closing zero in fields of 40 and 10. The cut falls wherever the field ends,
    // even in the middle of a list of numbers.
    EXPECT_EQ(std::string(P(b).szDescription), std::string(39, 'd'));
    EXPECT_EQ(std::string(P(b).szReminder), "12;34;56;");
    // By now the block has been through one cancelled and one accepted dialog, and neither may
    // touch these fields.
    EXPECT_EQ(P(b).nCounterCenter, 52);
    EXPECT_EQ(P(b).dTempMaxLevel, 4.5);
    EXPECT_EQ(P(b).nLevelCounter, 3);
}

}  // namespace
}  // namespace lowenergytest
