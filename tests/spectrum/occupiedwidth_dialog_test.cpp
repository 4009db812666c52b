// The 20 dB bandwidth item's configuration dialog with a scripted operator:
// what OK copies back, what Cancel leaves, and which frequency edits the
// test mode and the single-channel box leave enabled.
#include <cstring>

#include "items/br/OccupiedWidth/OccupiedWidthResources.h"
#include "platform/dialog.h"
#include "platform/strtable.h"
#include "tests/spectrum/OccupiedWidthFixture.h"

namespace spectrum {
namespace {

using namespace occupiedwidth;

// The host is declared before the scope that holds its address, so it is built first and destroyed
// last.
struct OccupiedWidthDialogTest : OccupiedWidthTest {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
};

// Apart from the sweeps typed again after the refused OK, each field is set to something other
// than its default, so a field that OK fails to copy shows up below.
TEST_F(OccupiedWidthDialogTest, OkCopiesEveryFieldBack) {
    Block param = Defaults();
    host.QueueDialog([](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth Spectrum 20 dB");
        EXPECT_EQ(c.GetCurSel(IDC_SCENARIO), 1);
        EXPECT_EQ(c.GetText(IDC_PACKET_TYPE), "DH5 ( 339 byte )");
        EXPECT_EQ(c.GetText(IDC_HOPPING), "RX/TX on single");
        EXPECT_EQ(c.GetText(IDC_LIMIT_WIDTH_2), "1500");
        EXPECT_EQ(c.GetText(IDC_DETECTION_LEVEL), "-20");
        EXPECT_EQ(c.GetText(IDC_DESCRIPTION), "Enter your description here");
        d.Select(IDC_HOPPING, 0);
        d.Select(IDC_PACKET_TYPE, 1);
        d.Type(IDC_TX_FREQUENCY_1, "3");
        d.Type(IDC_RX_FREQUENCY_1, "75");
        d.Type(IDC_TX_FREQUENCY_2, "40");
        d.Type(IDC_RX_FREQUENCY_2, "38");
        d.Type(IDC_TX_FREQUENCY_3, "77");
        d.Type(IDC_RX_FREQUENCY_3, "1");
        d.Type(IDC_TX_LEVEL, "-35.5");
        d.Type(IDC_SWEEPS, "20");
        d.Type(IDC_DETECTION_LEVEL, "-18.5");
        d.Click(IDC_GRAPHICS);
        d.Type(IDC_LIMIT_WIDTH, "990.25");
        d.Type(IDC_LIMIT_WIDTH_2, "0");
        // The text has 45 characters. The field keeps the first 39, up to "forty", which with the
        // terminating zero fill 40 bytes.
        d.Type(IDC_DESCRIPTION, "A description that is longer than forty bytes");
        // A word where a number belongs keeps the dialog open.
        d.Type(IDC_SWEEPS, "many");
        // This OK is refused and puts up the one message box counted after the dialog. The second
        // OK, with the number restored, must add no further box.
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.Type(IDC_SWEEPS, "20");
        // The test mode and the single-channel box are changed last because together they disable
        // every frequency edit but the first TX one. The values typed before, such as 40 for the
        // second TX and 75 for the first RX frequency, must still be copied back from the disabled
        // edits.
        d.Select(IDC_SCENARIO, 0);
        d.Click(IDC_SINGLE_CHANNEL);
        d.Click(IDOK);
    });
    item.Item().ConfigureTest(param.data());
    ASSERT_EQ(host.Boxes().size(), 1u);
    const OccupiedWidthParam& p = P(param);
    EXPECT_EQ(p.nScenario, 0);
    EXPECT_EQ(p.nHoppingScheme, 0);
    EXPECT_EQ(p.nPacketType, 1);
    EXPECT_EQ(p.adwTxFrequency[0], 3u);
    EXPECT_EQ(p.adwRxFrequency[0], 75u);
    EXPECT_EQ(p.adwTxFrequency[1], 40u);
    EXPECT_EQ(p.adwRxFrequency[1], 38u);
    EXPECT_EQ(p.adwTxFrequency[2], 77u);
    EXPECT_EQ(p.adwRxFrequency[2], 1u);
    EXPECT_EQ(p.bOnlyFirstChannel, 1);
    EXPECT_EQ(p.dTxLevel, -35.5);
    EXPECT_EQ(p.dwBursts, 20u);
    EXPECT_EQ(p.dDetectionLevel, -18.5);
    EXPECT_EQ(p.bGraphicsSelected, 1);
    EXPECT_EQ(p.dLimitWidth, 990.25);
    // Zero is accepted as a second limit and replaces the default of 1500.
    EXPECT_EQ(p.dLimitWidth2, 0.0);
    EXPECT_STREQ(p.szDescription, "A description that is longer than forty");
    // No step of the script sets this flag, yet it must be 1 after OK.
    EXPECT_EQ(p.bLongTrace, 1);
}

TEST_F(OccupiedWidthDialogTest, CancelLeavesEveryByte) {
    Block param = Defaults();
    // The default packet type is listed with 339 byte, so 183 does not fit it. If the dialog
    // worked out the length anew despite Cancel, the comparison would show it.
    P(param).dwPayloadLength = 183;
    const Block before = param;
    host.QueueDialog([](platform::Dialog& d) {
        d.Select(IDC_SCENARIO, 0);
        d.Type(IDC_TX_LEVEL, "3");
        d.Click(IDC_GRAPHICS);
        d.Click(IDCANCEL);
    });
    item.Item().ConfigureTest(param.data());
    EXPECT_EQ(param, before);
}

// The cases are the full truth table of two controls. The first TX edit is always enabled and the
// first RX edit only in mode 1. The second and third TX edits need the single-channel box clear,
// and the RX edits beside them need both mode 1 and a clear box.
TEST_F(OccupiedWidthDialogTest, FrequencyEditsFollowTestModeAndSingleChannel) {
    struct Case {
        int scenario;
        bool single;
        bool rx1, rx23, tx23;
    };
    const Case cases[] = {
        {0, false, false, false, true},
        {0, true, false, false, false},
        {1, false, true, true, true},
        {1, true, true, false, false},
    };
    auto expectStates = [](platform::DialogControls& c, const Case& e) {
        EXPECT_TRUE(c.IsEnabled(IDC_TX_FREQUENCY_1));
        EXPECT_EQ(c.IsEnabled(IDC_RX_FREQUENCY_1), e.rx1);
        EXPECT_EQ(c.IsEnabled(IDC_RX_FREQUENCY_2), e.rx23);
        EXPECT_EQ(c.IsEnabled(IDC_RX_FREQUENCY_3), e.rx23);
        EXPECT_EQ(c.IsEnabled(IDC_TX_FREQUENCY_2), e.tx23);
        EXPECT_EQ(c.IsEnabled(IDC_TX_FREQUENCY_3), e.tx23);
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(std::to_string(start.scenario) + (start.single ? " single" : " all"));
        Block param = Defaults();
        // The starting state is put into the block and not clicked, so the first check covers what
        // the dialog sets up on opening, before any control has changed.
        P(param).nScenario = start.scenario;
        P(param).bOnlyFirstChannel = start.single ? 1 : 0;
        host.QueueDialog([&](platform::Dialog& d) {
            // As the dialog opens, then after every change of the two controls.
            expectStates(d.Controls(), start);
            // Each of the four starts walks through all four cases, so the states are checked 4 x
            // 5 = 20 times in all.
            for (const Case& next : cases) {
                if (d.Controls().GetCurSel(IDC_SCENARIO) != next.scenario) d.Select(IDC_SCENARIO, next.scenario);
                // A click toggles the box, so it is made only when the box differs from the wanted
                // state; an unconditional click would leave it wrong whenever it was already
                // right.
                if ((d.Controls().GetCheck(IDC_SINGLE_CHANNEL) != 0) != next.single) d.Click(IDC_SINGLE_CHANNEL);
                expectStates(d.Controls(), next);
            }
            d.Click(IDCANCEL);
        });
        item.Item().ConfigureTest(param.data());
    }
}

TEST_F(OccupiedWidthDialogTest, TheGermanTemplateHasItsOwnCaption) {
    Block param = Defaults();
    platform::SetUiLanguage(platform::Language::German);
    // The language is set outside the fixture and would stay German for later tests. The
    // destructor sets it back to English on every way out of the test, including an exception.
    struct Restore {
        ~Restore() { platform::SetUiLanguage(platform::Language::English); }
    } restore;
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "Bluetooth Spektrum 20 dB");
        EXPECT_EQ(d.Controls().GetText(IDCANCEL), "Abbrechen");
    });
    item.Item().ConfigureTest(param.data());
}

}  // namespace
}  // namespace spectrum
