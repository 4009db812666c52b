// The EDR test set's configuration dialog with a scripted operator: the
// length that follows the packet type, the pattern the TX test refuses, the
// enabling rules, limits kept out of the block by Cancel, the channel checks
// and the description's length.
#include <gtest/gtest.h>

#include "items/combined/Highrate/HighrateResources.h"
#include "platform/dialog.h"
#include "tests/highrate/HighrateTesting.h"

namespace highratetest {
namespace {

using namespace highrate;
using itemharness::Block;

// Runs the configuration dialog against scripts instead of a person. Each script types and clicks
// like an operator, and the host records the dialogs and message boxes for the checks afterwards.
struct HighrateDialogTest : HighrateTest {
    itemharness::ScriptedConfiguration dialogs;
    // A shorthand for the host inside dialogs. It must stay declared after dialogs, as members are
    // built in that order.
    platform::RecordingRunHost& host = dialogs.host;

    // The configuration dialog on the block with the operator's actions,
    // then the scripts of the dialogs it opens, in turn.
    void Configure(Block& param, std::function<void(platform::Dialog&)> actions,
                   std::vector<std::function<void(platform::Dialog&)>> then = {}) {
        dialogs.Configure(item, param, std::move(actions), std::move(then));
    }
    std::vector<std::string> Boxes() const { return dialogs.Boxes(); }
};

TEST_F(HighrateDialogTest, OkStoresEverySettingAndLeavesTheRunState) {
    Block param = Defaults();
    // The channel count and the graphics flag are written by a run, not by the operator. They get
    // unusual values here so that an OK which resets them is noticed.
    P(param).dwChannelCount = 33;
    P(param).bPowerGraphicsFlag = 1;
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "EDR Test Set Configuration");
        EXPECT_EQ(d.Controls().GetText(IDC_PATTERN), "Static PRBS");
        EXPECT_EQ(d.Controls().GetText(IDC_TX_LEVEL), "-40");
        // The order follows the enabling rules: hopping scheme 3 opens the frequency fields,
        // measure mode 1 the display channel, and the scan its channels and the detailed values.
        d.Select(IDC_HOPPING, 3);
        d.Type(IDC_TX_FREQUENCY, "12");
        d.Type(IDC_RX_FREQUENCY, "60");
        d.Type(IDC_TX_LEVEL, "-32.5");
        d.Type(IDC_BURSTS, "25");
        // A click toggles. Minimum and peak DEVM are on by default and end at 0, guard time is off
        // and ends at 1.
        d.Click(IDC_MINIMUM);
        d.Click(IDC_GUARD_TIME);
        d.Click(IDC_PEAK_DEVM);
        d.Select(IDC_MEASURE_MODE, 1);
        d.Type(IDC_DISPLAY_CHANNEL, "78");
        d.Click(IDC_GRAPHICS);
        d.Click(IDC_CHANNEL_SCAN);
        d.Type(IDC_START_CHANNEL, "5");
        // Equal start and stop channels are a valid scan of one channel; only a stop below the
        // start is refused.
        d.Type(IDC_STOP_CHANNEL, "5");
        d.Click(IDC_DETAILED_VALUES);
        d.Type(IDC_DESCRIPTION, "A description of forty-five characters, long.");
        d.Click(IDOK);
    });
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    const HighrateParams& p = P(param);
    EXPECT_EQ(p.nHoppingScheme, 3);
    // Stored although the scan, switched on later, disables the field: disabling does not empty
    // it.
    EXPECT_EQ(p.dwTxFrequency, 12u);
    EXPECT_EQ(p.dwRxFrequency, 60u);
    EXPECT_EQ(p.dTxLevel, -32.5);
    EXPECT_EQ(p.dwAveraging, 25u);
    EXPECT_EQ(p.bMinimumIncluded, 0);
    EXPECT_EQ(p.bGuardTimeEnabled, 1);
    EXPECT_EQ(p.bPeakDevmEnabled, 0);
    EXPECT_EQ(p.nMeasureMode, 1);
    EXPECT_EQ(p.dwDisplayChannel, 78u);
    EXPECT_EQ(p.bIncludingGraphics, 1);
    EXPECT_EQ(p.bChannelScan, 1);
    EXPECT_EQ(p.dwStartChannel, 5u);
    EXPECT_EQ(p.dwStopChannel, 5u);
    EXPECT_EQ(p.bShowDetailedValues, 1);
    // The 45 characters typed are cut to the first 39, which drops " long." from the end.
    EXPECT_STREQ(p.szDescription, "A description of forty-five characters,");
    EXPECT_EQ(p.dwChannelCount, 33u);
    EXPECT_EQ(p.bPowerGraphicsFlag, 1);
}

TEST_F(HighrateDialogTest, ThePacketTypeSetsTheLengthOfTheTestSequence) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        d.Select(IDC_PACKET_TYPE, 4);
        EXPECT_EQ(d.Controls().GetText(IDC_SEQUENCE_LENGTH), "552");
        // The operator's length lasts only until the next change of packet type, which puts 54 in
        // its place.
        d.Type(IDC_SEQUENCE_LENGTH, "100");
        d.Select(IDC_PACKET_TYPE, 0);
        EXPECT_EQ(d.Controls().GetText(IDC_SEQUENCE_LENGTH), "54");
        const char* const lengths[] = {"54", "367", "679", "83", "552", "1021"};
        // Counts down because type 0 is already selected: in this order each selection is a real
        // change. It ends on type 0, which is the type stored below.
        for (int type = 5; type >= 0; --type) {
            d.Select(IDC_PACKET_TYPE, type);
            EXPECT_EQ(d.Controls().GetText(IDC_SEQUENCE_LENGTH), lengths[type]);
        }
        // The operator's own length afterwards stays.
        d.Type(IDC_SEQUENCE_LENGTH, "40");
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).nPacketType, 0);
    EXPECT_EQ(P(param).dwSequenceTestLength, 40u);
}

TEST_F(HighrateDialogTest, TheTxTestRefusesTheDynamicPattern) {
    Block param = Defaults();
    // Pattern 5 is the dynamic one. It is put into the block beforehand to show that the loopback
    // test accepts it on opening.
    P(param).nDataPatternType = 5;
    Configure(
        param,
        [](platform::Dialog& d) {
            EXPECT_EQ(d.Controls().GetCurSel(IDC_PATTERN), 5);   // loopback takes it
            // The refusal works from both sides: changing to the TX test with pattern 5 set falls
            // back to 4, and so does choosing 5 while in the TX test. Each raises its own note,
            // hence the two scripts below.
            d.Select(IDC_TEST_MODE, 1);
            EXPECT_EQ(d.Controls().GetCurSel(IDC_PATTERN), 4);
            d.Select(IDC_PATTERN, 5);
            EXPECT_EQ(d.Controls().GetCurSel(IDC_PATTERN), 4);
            d.Click(IDOK);
        },
        {[](platform::Dialog& note) {
             EXPECT_EQ(note.Controls().GetText(IDOK), "OK");
             note.Click(IDOK);
         },
         [](platform::Dialog& note) { note.Click(IDOK); }});
    const auto dialogs = host.Dialogs();
    // The dialogs are recorded as they close, so the configuration, opened first, comes last after
    // its two notes.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].caption, "Wrong Pattern!");
    EXPECT_EQ(dialogs[1].caption, "Wrong Pattern!");
    EXPECT_EQ(dialogs[2].templateId, IDD_CONFIGURATION);
    EXPECT_EQ(P(param).nDataPatternType, 4);
    EXPECT_EQ(P(param).nTestModeType, 1);
}

TEST_F(HighrateDialogTest, TheControlsFollowScanHoppingTestModeAndMeasureMode) {
    Block param = Defaults();
    // A block can arrive with the details on and the scan off. The dialog clears the check on
    // opening, and OK then stores the 0.
    P(param).bShowDetailedValues = 1;
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // Reads several controls at once, so a whole group is compared in one line and a failure
        // shows which of them is wrong.
        const auto enabled = [&](std::initializer_list<int> ids) {
            std::vector<bool> e;
            for (int id : ids) e.push_back(c.IsEnabled(id));
            return e;
        };
        // Scan off: no scan fields and no details; Europe/USA: no frequency.
        EXPECT_EQ(c.GetCheck(IDC_DETAILED_VALUES), 0);
        EXPECT_EQ(enabled({IDC_START_CHANNEL, IDC_STOP_CHANNEL, IDC_START_LABEL, IDC_STOP_LABEL, IDC_DETAILED_VALUES}),
                  std::vector<bool>(5, false));
        EXPECT_EQ(enabled({IDC_TX_FREQUENCY, IDC_RX_FREQUENCY, IDC_DISPLAY_CHANNEL}), std::vector<bool>(3, false));
        d.Select(IDC_MEASURE_MODE, 1);
        EXPECT_TRUE(c.IsEnabled(IDC_DISPLAY_CHANNEL));
        d.Select(IDC_HOPPING, 3);
        EXPECT_EQ(enabled({IDC_TX_FREQUENCY, IDC_RX_FREQUENCY}), (std::vector<bool>{true, true}));
        // The TX test has no use for a receive frequency, so only the transmit field stays open.
        d.Select(IDC_TEST_MODE, 1);
        EXPECT_EQ(enabled({IDC_TX_FREQUENCY, IDC_RX_FREQUENCY}), (std::vector<bool>{true, false}));
        d.Click(IDC_CHANNEL_SCAN);
        // The scan supplies the transmit channels itself, which closes the TX frequency even under
        // hopping scheme 3.
        EXPECT_EQ(enabled({IDC_START_CHANNEL, IDC_STOP_CHANNEL, IDC_DETAILED_VALUES, IDC_TX_FREQUENCY}),
                  (std::vector<bool>{true, true, true, false}));
        d.Click(IDC_DETAILED_VALUES);
        // Switching the scan off takes the detailed values with it, although they were ticked just
        // before.
        d.Click(IDC_CHANNEL_SCAN);
        EXPECT_EQ(c.GetCheck(IDC_DETAILED_VALUES), 0);
        d.Select(IDC_HOPPING, 2);
        EXPECT_EQ(enabled({IDC_TX_FREQUENCY, IDC_RX_FREQUENCY}), (std::vector<bool>{false, false}));
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).bShowDetailedValues, 0);
    EXPECT_EQ(P(param).bChannelScan, 0);
}

TEST_F(HighrateDialogTest, LimitsAcceptedAndThenCancelLeaveTheBlock) {
    Block param = Defaults();
    const Block before = param;
    // Used in both passes below. Its first checks expect the default limits, so the second pass
    // also proves that the cancelled one left nothing behind.
    const auto limits = [](platform::Dialog& l) {
        EXPECT_EQ(l.Controls().Caption(), "EDR Limits");
        EXPECT_EQ(l.Controls().GetText(IDC_RELATIVE_POWER_LOW), "-4");
        EXPECT_EQ(l.Controls().GetText(IDC_POWER_SPAN), "1");
        l.Type(IDC_RELATIVE_POWER_LOW, "-3.5");
        l.Type(IDC_8DPSK_PEAK_DEVM, "22");
        l.Type(IDC_GUARD_TIME_HIGH, "6");
        l.Select(IDC_POWER_SPAN, 6);
        l.Type(IDC_MODULATION_START, "-20");
        l.Click(IDOK);
    };
    // The limits go into a working copy held by the configuration dialog. The second opening shows
    // the accepted -3.5, while Cancel of the outer dialog throws the copy away and the block stays
    // as it was.
    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_LIMITS);
        d.Click(IDC_LIMITS);
        d.Click(IDCANCEL);
    }, {limits, [](platform::Dialog& l) {
            // Reopened, it shows what it took.
            EXPECT_EQ(l.Controls().GetText(IDC_RELATIVE_POWER_LOW), "-3.5");
            EXPECT_EQ(l.Controls().GetCurSel(IDC_POWER_SPAN), 6);
            l.Click(IDOK);
        }});
    EXPECT_EQ(param, before);

    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_LIMITS);
        d.Click(IDOK);
    }, {limits});
    const HighrateParams& p = P(param);
    EXPECT_EQ(p.dRelativePowerLow, -3.5);
    EXPECT_EQ(p.d8PeakDevmHigh, 22.0);
    EXPECT_EQ(p.dGuardTimeHigh, 6.0);
    EXPECT_EQ(p.nSpanPower, 6);
    EXPECT_EQ(p.dStartPointModulation, -20.0);
    // A limit that was not typed keeps its default when the others are stored.
    EXPECT_EQ(p.dRelativePowerHigh, 1.0);
}

TEST_F(HighrateDialogTest, ChannelsOutsideTheBandAndAStopBelowTheStartAreRefused) {
    const struct {
        int field;
        const char* value;
        bool scan;
        const char* message;
    } cases[] = {
        {IDC_TX_FREQUENCY, "79", false, "TX Frequency (channel): the channel must lie between 0 and 78 !"},
        {IDC_RX_FREQUENCY, "100", false, "RX Frequency (channel): the channel must lie between 0 and 78 !"},
        {IDC_START_CHANNEL, "79", true, "Start Channel (TX): the channel must lie between 0 and 78 !"},
        {IDC_DISPLAY_CHANNEL, "200", false, "Display Ch: the channel must lie between 0 and 78 !"},
        {IDC_STOP_CHANNEL, "5", true,
         "Stop Channel (TX): the Stop Channel must not lie below the Start Channel !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case has its own host, so exactly one box is expected each time and the fixture's
        // host records none of them.
        platform::RecordingRunHost own;
        platform::ScopedRunHost ownScope{&own};
        Block param = Defaults();
        const Block before = param;
        own.QueueDialog([&](platform::Dialog& d) {
            // Opens the frequency and display channel fields, and the scan fields where the case
            // asks for them.
            d.Select(IDC_HOPPING, 3);
            d.Select(IDC_MEASURE_MODE, 1);
            if (c.scan) d.Click(IDC_CHANNEL_SCAN);
            // Typed before the field under test: it puts the stop channel of 5 below the start of
            // 9, and the start channel's own case overwrites it with 79.
            d.Type(IDC_START_CHANNEL, "9");
            d.Type(c.field, c.value);
            d.Click(IDOK);
            // A refused OK keeps the dialog open and puts the focus on the field at fault. The
            // script then has to cancel, and the block must be unchanged.
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.Controls().m_nFocus, c.field);
            d.Click(IDCANCEL);
        });
        item.Item().ConfigureTest(param.data());
        ASSERT_EQ(own.Boxes().size(), 1u);
        EXPECT_EQ(own.Boxes()[0].text, c.message);
        EXPECT_EQ(param, before);
    }

    // The scan off, a Stop below the Start is kept: it is not used.
    Block param = Defaults();
    // The scan is switched on only to open its fields, then off again before OK, so the comparison
    // of 5 with 9 is skipped.
    Configure(param, [](platform::Dialog& d) {
        d.Click(IDC_CHANNEL_SCAN);
        d.Type(IDC_START_CHANNEL, "9");
        d.Type(IDC_STOP_CHANNEL, "5");
        d.Click(IDC_CHANNEL_SCAN);
        d.Click(IDOK);
    });
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(P(param).dwStopChannel, 5u);
}

TEST_F(HighrateDialogTest, TheGermanTemplatesCarryTheGermanTexts) {
    // The language applies to the whole program, not to this dialog alone.
    platform::SetUiLanguage(platform::Language::German);
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "EDR Test Set Konfigurierung");
        EXPECT_EQ(d.Controls().GetText(IDC_LIMITS), "Grenzen / Parameter für Grafik");
        EXPECT_EQ(d.Controls().GetText(IDCANCEL), "Abbrechen");
        d.Click(IDC_LIMITS);
        d.Click(IDCANCEL);
    }, {[](platform::Dialog& l) {
            EXPECT_EQ(l.Controls().Caption(), "EDR Grenzen");
            l.Click(IDOK);
        }});
    // Set back before the assertion: a failing ASSERT leaves the test at once, and the tests after
    // it would then meet German texts.
    platform::SetUiLanguage(platform::Language::English);
    ASSERT_EQ(host.Dialogs().size(), 2u);
}

}  // namespace
}  // namespace highratetest
