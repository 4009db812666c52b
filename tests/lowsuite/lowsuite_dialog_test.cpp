// The low-energy test set's configuration dialogs with a scripted
// operator: what OK stores, the checks at OK with their messages in both
// languages, the payload length that opens as 37, the on/off boxes, the
// channel fields by channel mode, the hidden skip box, and limits that
// reach the block only with the configuration's OK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/combined/Lowsuite/LowsuiteDialogIds.h"
#include "platform/dialog.h"
#include "platform/strtable.h"
#include "tests/lowsuite/LowsuiteDisplayTesting.h"

namespace lowsuitetest {
namespace {

using namespace lowsuite;
using Script = itemharness::ScriptedConfiguration::Script;

// The host reference is bound to a part of dialogs, so dialogs must stay declared before it:
// members are initialised in the order of their declaration.
struct LowsuiteDialogTest : LowsuiteTest {
    itemharness::ScriptedConfiguration dialogs;
    platform::RecordingRunHost& host = dialogs.host;

    // Runs the item's configuration on param in place. The first script operates the configuration
    // dialog itself; those in then operate the dialogs opened from it, one script per opening, in
    // order.
    void Configure(Block& param, Script actions, std::vector<Script> then = {}) {
        dialogs.Configure(item, param, std::move(actions), std::move(then));
    }
    // The message box texts so far, oldest first. They add up over several Configure calls in one
    // test, so loops clear the host between cases.
    std::vector<std::string> Shown() const { return dialogs.Boxes(); }
};

TEST_F(LowsuiteDialogTest, OkStoresEverySettingAndLeavesTheRunState) {
    Block param = Defaults();
    // No control of the dialog shows these three values. They are given recognisable numbers so
    // that an OK that rebuilt the block instead of updating it would be noticed at the end.
    P(param).nChannelCount = 12;
    P(param).bPowerGraphFlag = 1;
    P(param).nModElements = 313;
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // Before anything is entered, the controls must show what Defaults() holds. The clicks
        // below toggle boxes, so their results depend on this starting state.
        EXPECT_EQ(c.Caption(), "Bluetooth LE - Test Set - Configuration");
        EXPECT_EQ(c.GetText(IDC_PACKET_TYPE), "RF_PHY_Test_Ref");
        EXPECT_FALSE(c.IsEnabled(IDC_PACKET_TYPE));
        EXPECT_EQ(c.GetText(IDC_SYNC_WORD), "71764129");
        EXPECT_FALSE(c.IsEnabled(IDC_SYNC_WORD));
        EXPECT_EQ(c.GetText(IDC_PAYLOAD_PATTERN), "10101010");
        EXPECT_EQ(c.GetCheck(IDC_SINGLE_CHANNEL), 1);
        EXPECT_EQ(c.GetCheck(IDC_POWER_ON_OFF), 1);
        EXPECT_EQ(c.GetCheck(IDC_MODULATION_ON_OFF), 1);
        EXPECT_FALSE(c.IsVisible(IDC_SKIP_TEST));
        d.Select(IDC_PAYLOAD_PATTERN, 0);
        d.Type(IDC_PAYLOAD_LENGTH, "255");
        // The scan is chosen before its channels are typed, because the start and stop fields are
        // enabled only in scan mode.
        d.Click(IDC_CHANNEL_SCAN);
        // Start and stop may be equal: 5 to 5 is a scan of one channel, while 6 to 5 is refused in
        // the next test.
        d.Type(IDC_CHANNEL_START, "5");
        d.Type(IDC_CHANNEL_STOP, "5");
        d.Click(IDC_DETAILED_VALUES);
        d.Type(IDC_BURSTS, "999");
        // A click inverts a box. Minimum, Leakage Power and Frequency Drift start set and end as
        // 0; Graphics and the TC name start clear and end as 1.
        d.Click(IDC_MINIMUM);
        d.Click(IDC_LEAKAGE_POWER);
        d.Click(IDC_FREQUENCY_DRIFT);
        d.Click(IDC_GRAPHICS);
        d.Click(IDC_TC_NAME);
        // Exactly 39 characters, the longest description the dialog accepts; the last test covers
        // the 40th.
        d.Type(IDC_DESCRIPTION, "A description of thirty-nine characters");
        d.Click(IDOK);
    });
    // Fatal on purpose, since the next line indexes the first dialog and must not run on an empty
    // list.
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    EXPECT_TRUE(Shown().empty());
    const LowsuiteParams& p = P(param);
    EXPECT_EQ(p.nPayloadPattern, 0);
    EXPECT_EQ(p.dwPayloadLength, 255u);
    EXPECT_EQ(p.bChannelScan, 1);
    EXPECT_EQ(p.dwChannelStart, 5u);
    EXPECT_EQ(p.dwChannelStop, 5u);
    EXPECT_EQ(p.bDetailedValues, 1);
    EXPECT_EQ(p.dwBursts, 999u);
    EXPECT_EQ(p.bMinimum, 0);
    EXPECT_EQ(p.bLeakagePower, 0);
    EXPECT_EQ(p.bFrequencyDrift, 0);
    // Nominal Power was not clicked, so it stays set and shows that clearing Leakage Power leaves
    // its neighbour alone.
    EXPECT_EQ(p.bNominalPower, 1);
    EXPECT_EQ(p.bGraphics, 1);
    EXPECT_EQ(p.bTcName, 1);
    EXPECT_STREQ(p.szDescription, "A description of thirty-nine characters");
    // The sync word and packet type sit in disabled controls, yet OK must still leave their stored
    // values intact.
    EXPECT_STREQ(p.szSyncWord, "71764129");
    EXPECT_EQ(p.nPacketType, 3);
    // The run state is not the dialog's.
    EXPECT_EQ(p.nChannelCount, 12);
    EXPECT_EQ(p.bPowerGraphFlag, 1);
    EXPECT_EQ(p.nModElements, 313);
}

// The checks at OK, in their order; the first that fails shows its message
// and the dialog stays open.
TEST_F(LowsuiteDialogTest, OkChecksTheEntriesInOrderInBothLanguages) {
    // These three helpers build scripts for the tables below. The returned lambdas capture by
    // value because they are run long after the helper has returned; text is copied as a pointer
    // only, which is enough for string literals.
    const auto type = [](int id, const char* text) { return [=](platform::Dialog& d) { d.Type(id, text); }; };
    const auto click = [](int id) { return [=](platform::Dialog& d) { d.Click(id); }; };
    // Runs a, then b. Nesting it gives longer sequences, as in the cases that switch to scan mode
    // and then type both channels.
    const auto both = [](Script a, Script b) { return [=](platform::Dialog& d) { a(d); b(d); }; };
    const std::string payload = "The Payload length must be in the range 1 to 255!";
    const std::string channels = "Please check channel Frequencies.\nThe frequencies must be in the range 0 to 39.";
    const std::string bursts = "The Bursts must be in the range 1 to 999!";
    const std::string statistics =
        "Please check measurement-result modes (Avg, Min, Max).\nAt least one has to be activated.";
    const std::string quantities = "Please check measurements (Power, Modulation).\nAt least one has to be activated.";
    const struct {
        const char* name;
        Script entries;
        std::string message;   // empty: accepted
    } cases[] = {
        {"payload 0", type(IDC_PAYLOAD_LENGTH, "0"), payload},
        {"payload 1", type(IDC_PAYLOAD_LENGTH, "1"), ""},
        {"payload 255", type(IDC_PAYLOAD_LENGTH, "255"), ""},
        {"payload 256", type(IDC_PAYLOAD_LENGTH, "256"), payload},
        {"payload -3", type(IDC_PAYLOAD_LENGTH, "-3"), payload},
        {"channel 39", type(IDC_TX_CHANNEL, "39"), ""},
        {"channel 40", type(IDC_TX_CHANNEL, "40"), channels},
        {"scan 5-5", both(click(IDC_CHANNEL_SCAN), both(type(IDC_CHANNEL_START, "5"), type(IDC_CHANNEL_STOP, "5"))), ""},
        {"scan 6-5", both(click(IDC_CHANNEL_SCAN), both(type(IDC_CHANNEL_START, "6"), type(IDC_CHANNEL_STOP, "5"))),
         channels},
        {"scan to 40", both(click(IDC_CHANNEL_SCAN), type(IDC_CHANNEL_STOP, "40")), channels},
        // The single channel is not the scan's business.
        {"single 45 in a scan", both(type(IDC_TX_CHANNEL, "45"), click(IDC_CHANNEL_SCAN)), ""},
        {"bursts 0", type(IDC_BURSTS, "0"), bursts},
        {"bursts 1", type(IDC_BURSTS, "1"), ""},
        {"bursts 999", type(IDC_BURSTS, "999"), ""},
        {"bursts 1000", type(IDC_BURSTS, "1000"), bursts},
        {"no statistic", both(click(IDC_AVERAGE), both(click(IDC_MINIMUM), click(IDC_MAXIMUM))), statistics},
        {"no quantity", both(click(IDC_POWER_ON_OFF), click(IDC_MODULATION_ON_OFF)), quantities},
        // The first check that fails speaks.
        {"payload and channel", both(type(IDC_TX_CHANNEL, "40"), type(IDC_PAYLOAD_LENGTH, "0")), payload},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block param = Defaults();
        // A copy to compare with after a refused OK and a Cancel: neither may have changed the
        // block.
        const Block before = param;
        // Capturing by reference is fine here because Configure runs the script before it returns,
        // while c and param still exist.
        Configure(param, [&](platform::Dialog& d) {
            c.entries(d);
            d.Click(IDOK);
            EXPECT_EQ(d.IsEnded(), c.message.empty());
            // A refused OK leaves the dialog open, so the script has to end it with Cancel. After
            // an accepted OK it has already ended.
            if (!d.IsEnded()) d.Click(IDCANCEL);
        });
        if (c.message.empty()) {
            EXPECT_TRUE(Shown().empty()) << ::testing::PrintToString(Shown());
        } else {
            // Comparing the whole list also proves that only one check spoke. In "payload and
            // channel" the channel is typed first, but the payload message is expected: the order
            // of the checks counts, not that of the entries.
            EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
            EXPECT_EQ(param, before);
        }
        // Without this, the message of one case would still be in the list when the next case
        // compares it.
        host.Clear();
    }

    // German: the German template and messages.
    platform::SetUiLanguage(platform::Language::German);
    // Only refused entries are listed, so the script below can cancel without asking whether the
    // dialog has ended.
    const struct {
        Script entries;
        const char* message;
    } german[] = {
        {type(IDC_PAYLOAD_LENGTH, "0"), "Die Payload Länge muss im Bereich von 1 bis 255 liegen!"},
        {type(IDC_TX_CHANNEL, "40"),
         "Bitte überprüfen Sie die Kanalanzahl.\nDie Anzahl muss zwischen 0 und 39 liegen."},
        {type(IDC_BURSTS, "1000"), "Die Bursts müssen im Bereich von 1 bis 999 liegen!"},
        {both(click(IDC_AVERAGE), both(click(IDC_MINIMUM), click(IDC_MAXIMUM))),
         "Bitte die Messergebnis-Modi prüfen (Avg, Min, Max).\nEs muss mindestens einer ausgewählt sein."},
        {both(click(IDC_POWER_ON_OFF), click(IDC_MODULATION_ON_OFF)),
         "Bitte die Messungen prüfen (Leistung, Modulation).\nEs muss mindestens eine ausgewählt sein."},
    };
    for (const auto& c : german) {
        SCOPED_TRACE(c.message);
        Block param = Defaults();
        Configure(param, [&](platform::Dialog& d) {
            EXPECT_EQ(d.Controls().Caption(), "Bluetooth LE - Testsatz - Konfiguration");
            c.entries(d);
            d.Click(IDOK);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        host.Clear();
    }
    // The language is set by a free function and not by the fixture, so it has to be put back for
    // tests that expect English texts. Only EXPECT checks stand before this line; a failing ASSERT
    // would return early and skip it.
    platform::SetUiLanguage(platform::Language::English);
}

// The replacement of 0 by 37 is written to the block even when the dialog is cancelled, unlike
// anything typed. The 100 entered here is dropped by Cancel, and 37 remains instead of the
// original 0.
TEST_F(LowsuiteDialogTest, APayloadLengthOf0OpensAs37AndStays37) {
    Block param = Defaults();
    P(param).dwPayloadLength = 0;
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(IDC_PAYLOAD_LENGTH), "37");
        d.Type(IDC_PAYLOAD_LENGTH, "100");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(P(param).dwPayloadLength, 37u);
}

// The on/off boxes follow their quantities, and set them all.
TEST_F(LowsuiteDialogTest, TheOnOffBoxesFollowAndSetTheirQuantities) {
    // Peak Power is left as the only quantity selected, so one click on it is enough to empty the
    // power group.
    Block param = Selecting(Defaults(), {&LowsuiteParams::bPeakPower});
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.GetCheck(IDC_POWER_ON_OFF), 1);
        EXPECT_EQ(c.GetCheck(IDC_MODULATION_ON_OFF), 0);
        d.Click(IDC_PEAK_POWER);   // the last power quantity
        EXPECT_EQ(c.GetCheck(IDC_POWER_ON_OFF), 0);
        // One quantity is enough to set its group's box: Modulation goes on although the other
        // three are still clear.
        d.Click(IDC_FREQUENCY_OFFSET);
        EXPECT_EQ(c.GetCheck(IDC_MODULATION_ON_OFF), 1);
        // The box is clear at this point, so the click sets it and all four power quantities with
        // it, including the three that were not selected at the start.
        d.Click(IDC_POWER_ON_OFF);
        for (int id : {IDC_NOMINAL_POWER, IDC_LEAKAGE_POWER, IDC_PEAK_POWER, IDC_PEAK_AVG_DIFF})
            EXPECT_EQ(c.GetCheck(id), 1) << id;
        // Here the box is set with only Frequency Offset behind it, so the click clears the group
        // rather than completing it.
        d.Click(IDC_MODULATION_ON_OFF);
        for (int id : {IDC_FREQUENCY_ACCURACY, IDC_FREQUENCY_OFFSET, IDC_FREQUENCY_DRIFT, IDC_FREQUENCY_DEVIATION})
            EXPECT_EQ(c.GetCheck(id), 0) << id;
        d.Click(IDOK);
    });
    const LowsuiteParams& p = P(param);
    // Each flag counts as 0 or 1, so a sum of 4 means all four are set and a sum of 0 that none
    // is.
    EXPECT_EQ(p.bNominalPower + p.bLeakagePower + p.bPeakPower + p.bPeakAvgDiff, 4);
    EXPECT_EQ(p.bFrequencyAccuracy + p.bFrequencyOffset + p.bFrequencyDrift + p.bFrequencyDeviation, 0);
}

// The channel fields of the mode chosen are the ones enabled, at once; a
// number half typed raises nothing until OK.
TEST_F(LowsuiteDialogTest, TheChannelFieldsFollowTheModeWithoutCheckingNumbersEarly) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // Returns the states in the order of the ids, so that a failed comparison shows which
        // control is wrong.
        const auto enabled = [&](std::initializer_list<int> ids) {
            std::vector<bool> e;
            for (int id : ids) e.push_back(c.IsEnabled(id));
            return e;
        };
        // With auto, the braces become a std::initializer_list<int>, which is what the helper
        // takes; its elements live as long as scanFields does.
        const auto scanFields = {IDC_CHANNEL_START_LABEL, IDC_CHANNEL_START, IDC_CHANNEL_STOP_LABEL, IDC_CHANNEL_STOP,
                                 IDC_DETAILED_VALUES};
        EXPECT_EQ(enabled({IDC_TX_CHANNEL_LABEL, IDC_TX_CHANNEL}), std::vector<bool>(2, true));
        EXPECT_EQ(enabled(scanFields), std::vector<bool>(5, false));
        // Two fields are left with unfinished text while boxes and modes are clicked. A click
        // handler that checked every field would raise a message here.
        d.Type(IDC_BURSTS, "1x");
        d.Type(IDC_TX_CHANNEL, "");
        d.Click(IDC_CHANNEL_SCAN);
        EXPECT_EQ(enabled({IDC_TX_CHANNEL_LABEL, IDC_TX_CHANNEL}), std::vector<bool>(2, false));
        EXPECT_EQ(enabled(scanFields), std::vector<bool>(5, true));
        // Takes the two quantity handlers through the same unfinished text. The modulation
        // quantities stay selected, so the check for at least one measurement is still met.
        d.Click(IDC_NOMINAL_POWER);
        d.Click(IDC_POWER_ON_OFF);
        d.Click(IDC_SINGLE_CHANNEL);
        EXPECT_EQ(enabled({IDC_TX_CHANNEL_LABEL, IDC_TX_CHANNEL}), std::vector<bool>(2, true));
        d.Click(IDOK);   // the number is checked now
        EXPECT_FALSE(d.IsEnded());
        d.Click(IDCANCEL);
    });
    // The count covers the whole dialog: one message from OK, and therefore none from the clicks
    // before it, even with two fields unfinished.
    EXPECT_EQ(Shown().size(), 1u);
}

// Ctrl+Tab shows the hidden skip box and hides it again; a block to skip
// shows it from the start.
TEST_F(LowsuiteDialogTest, CtrlTabShowsTheSkipBox) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // PressKey tells whether the dialog used the key. Tab without Ctrl is not taken and must
        // not reveal the box.
        EXPECT_FALSE(d.PressKey(platform::VK_TAB, 0));
        EXPECT_FALSE(c.IsVisible(IDC_SKIP_TEST));
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        EXPECT_TRUE(c.IsVisible(IDC_SKIP_TEST));
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        EXPECT_FALSE(c.IsVisible(IDC_SKIP_TEST));
        // After two presses the box is hidden again, so a third is needed before it can be
        // clicked.
        d.PressKey(platform::VK_TAB, platform::KEY_CTRL);
        d.Click(IDC_SKIP_TEST);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).bSkipTest, 1);

    // The same block is opened again, now with bSkipTest stored as 1, so the box must be visible
    // without any key.
    Configure(param, [](platform::Dialog& d) {
        EXPECT_TRUE(d.Controls().IsVisible(IDC_SKIP_TEST));
        EXPECT_EQ(d.Controls().GetCheck(IDC_SKIP_TEST), 1);
        d.Click(IDCANCEL);
    });
}

TEST_F(LowsuiteDialogTest, LimitsReachTheBlockOnlyWithTheConfigurationsOk) {
    Block param = Defaults();
    const Block before = param;
    // Used by both Configure calls below. Its checks on the opening values thus also prove, the
    // second time, that the cancelled first call left "10" and "1" in place.
    const Script limits = [](platform::Dialog& l) {
        platform::DialogControls& c = l.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth LE - TS - Limit / Graphic Settings");
        EXPECT_EQ(c.GetText(IDC_NOM_POW_UPP), "10");
        EXPECT_EQ(c.GetText(IDC_POWER_SPAN), "1");
        EXPECT_EQ(c.Entries(IDC_POWER_SPAN).size(), 8u);
        EXPECT_EQ(c.Entries(IDC_POWER_SPAN)[1], "1 /  8");
        EXPECT_EQ(c.Entries(IDC_MOD_SPAN).size(), 5u);
        l.Type(IDC_NOM_POW_UPP, "12.5");
        l.Type(IDC_DIFF_UPP, "2.5");
        // The index of the entry is what gets stored: 3 here is read back as nLengthMod 3.
        l.Select(IDC_MOD_SPAN, 3);
        // OK must refuse this with one message and keep the limits open; the same dialog then
        // accepts 2182.
        l.Type(IDC_POWER_START_POINT, "-161");   // before the earliest bit
        l.Click(IDOK);
        EXPECT_FALSE(l.IsEnded());
        l.Type(IDC_POWER_START_POINT, "2182");
        l.Click(IDOK);
    };
    // Each click on the limits button uses up one script of the list: the first accepts, the
    // second leaves by the close box, the third only looks.
    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_LIMITS);
        d.Click(IDC_LIMITS);
        d.Click(IDC_LIMITS);
        d.Click(IDCANCEL);
    }, {limits, [](platform::Dialog& l) {
            // Opened again within the call, it shows what it took.
            EXPECT_EQ(l.Controls().GetText(IDC_NOM_POW_UPP), "12.5");
            l.Type(IDC_NOM_POW_LOW, "-5");
            l.OnCancel();   // the close box
        }, [](platform::Dialog& l) {
            // What the close box left is not taken.
            EXPECT_EQ(l.Controls().GetText(IDC_NOM_POW_LOW), "-20");
        }});
    // Limits accepted with their own OK are held by the configuration dialog alone, so its Cancel
    // drops them too.
    EXPECT_EQ(param, before);
    ASSERT_EQ(Shown().size(), 1u);   // the start point's range

    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_LIMITS);
        d.Click(IDOK);
    }, {limits});
    const LowsuiteParams& p = P(param);
    // Exact comparison works because 12.5, 2.5, 2182 and -20 all have exact binary
    // representations.
    EXPECT_EQ(p.dNomPowUpp, 12.5);
    EXPECT_EQ(p.dDiffUpp, 2.5);
    EXPECT_EQ(p.nLengthMod, 3);
    EXPECT_EQ(p.dStartPointPow, 2182.0);
    // Never entered in this call, so the lower limit must come through both OKs unchanged.
    EXPECT_EQ(p.dNomPowLow, -20.0);
}

TEST_F(LowsuiteDialogTest, TheDescriptionKeepsAtMost39Characters) {
    // The limit counts bytes, not characters. In UTF-8 an umlaut takes two, so 24 of them need 48
    // bytes and are refused, while "Prüfplatz 3" needs 12 and fits.
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {
        {"123456789012345678901234567890123456789", true},
        {"1234567890123456789012345678901234567890", false},
        {"Prüfplatz 3", true},
        {"äöüäöüäöüäöüäöüäöüäöüäöü", false},   // 24 characters, more bytes than the field keeps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Block param = Defaults();
        Configure(param, [&](platform::Dialog& d) {
            d.Type(IDC_DESCRIPTION, c.typed);
            d.Click(IDOK);
            if (!d.IsEnded()) d.Click(IDCANCEL);
        });
        // Both checks work in both directions: accepted text is stored whole and without a
        // message, refused text is not stored as typed and a message is shown.
        EXPECT_EQ(std::string(P(param).szDescription) == c.typed, c.accepted);
        EXPECT_EQ(Shown().empty(), c.accepted);
        host.Clear();
    }
}

}  // namespace
}  // namespace lowsuitetest
