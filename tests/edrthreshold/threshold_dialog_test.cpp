// The EDR receiver sensitivity item's configuration dialog with a scripted
// operator: the counts the bit targets give, the measurement modes' presets,
// the fields that follow the hopping scheme and the impaired-transmitter
// mode, a text that is no number, the editors' values kept out of the block
// by Cancel.
#include <gtest/gtest.h>

#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"
#include "platform/dialog.h"
#include "tests/edrthreshold/ThresholdTesting.h"

namespace thresholdtest {
namespace {

using namespace highratethreshold;
using itemharness::Block;
using Script = std::function<void(platform::Dialog&)>;

// Scripts an operator against the configuration dialog and checks two things: what the controls
// show while the script acts, and what the parameter block holds afterwards. A test starts from
// the default block, passes it to Configure with a lambda that selects, types and clicks, and
// reads the block again once the dialog has closed. Scripts for dialogs opened from within the
// first one go into a second list, in the order in which they open. The host reference is bound to
// a member of the scripted configuration, so that member has to be declared before it.
struct ThresholdDialogTest : ThresholdTest {
    itemharness::ScriptedConfiguration dialogs;
    platform::RecordingRunHost& host = dialogs.host;

    void Configure(Block& param, Script actions, std::vector<Script> then = {}) {
        dialogs.Configure(item, param, std::move(actions), std::move(then));
    }
};

TEST_F(ThresholdDialogTest, OkOnTheDefaultsStoresTheCountsOfTheirPacketType) {
    Block param = Defaults();
    // The copy is taken before the dialog runs and compared as a whole block at the end, so a
    // change in a byte that OK has no business with fails the test too.
    Block expected = param;
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "BT EDR Sensitivity");
        // The default target of 16000000 bits over 5432 bits a packet gives 2945 whole packets,
        // and one more makes 2946. The block itself still holds 37038 here, the count for packets
        // of 432 bits.
        EXPECT_EQ(c.GetText(IDC_PACKETS), "2946");
        for (int id : {IDC_SENSITIVITY_EARLY_LIMIT, IDC_FLOOR_EARLY_LIMIT, IDC_SENSITIVITY_LIMIT, IDC_FLOOR_LIMIT,
                       IDC_MAX_INPUT_LIMIT, IDC_EARLY_EXIT_PACKETS, IDC_EARLY_EXIT_BITS, IDC_PACKETS, IDC_BITS})
            EXPECT_FALSE(c.IsEnabled(id)) << id;
        EXPECT_FALSE(c.IsVisible(IDC_EARLY_EXIT_TARGET));
        EXPECT_FALSE(c.IsVisible(IDC_TOTAL_TARGET));
        EXPECT_EQ(c.GetText(IDC_SENSITIVITY_EARLY_LIMIT), "0.007");
        EXPECT_EQ(c.GetCheck(IDC_MODE[0]), 1);
        EXPECT_FALSE(c.IsEnabled(IDC_EDIT_TABLE));
        EXPECT_FALSE(c.IsEnabled(IDC_EDIT_SINGLE));
        d.Click(IDOK);
    });
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    // The bit counts are packets times bits per packet, not the targets: 2946 x 5432 = 16002672
    // and 295 x 5432 = 1602440.
    P(expected).dwPackets = 2946;
    P(expected).dwEarlyExitPackets = 295;
    P(expected).dwNumberOfBits = 16002672;
    P(expected).dwEarlyExitBits = 1602440;
    EXPECT_EQ(param, expected);
}

// The counts are one packet more than the quotient of target and packet
// bits, also for an exact multiple.
TEST_F(ThresholdDialogTest, TheModesSetLevelTargetsAndImpairmentsAndTheCountsFollow) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // Type 0 carries 432 bits: 16000000 / 432 gives 37037 whole packets, so 37038 are shown,
        // and 37038 x 432 = 16000416 bits.
        d.Select(IDC_PACKET_TYPE, 0);
        EXPECT_EQ(c.GetText(IDC_PACKETS), "37038");
        EXPECT_EQ(c.GetText(IDC_EARLY_EXIT_PACKETS), "3704");
        EXPECT_EQ(c.GetText(IDC_BITS), "16000416");
        EXPECT_EQ(c.GetText(IDC_EARLY_EXIT_BITS), "1600128");
        d.Click(IDC_MODE[1]);
        EXPECT_EQ(c.GetText(IDC_PACKETS), "370371");
        EXPECT_EQ(c.GetText(IDC_EARLY_EXIT_PACKETS), "18519");
        EXPECT_EQ(c.GetText(IDC_TX_LEVEL), "-60");
        EXPECT_EQ(c.GetCurSel(IDC_DIRTY_TX), 0);
        d.Select(IDC_PACKET_TYPE, 5);
        // Maximum Input uses the same target of 1600000 bits for the early exit and the total.
        // With 8168 bits a packet both counts come to 195 + 1 = 196, which leaves no packets for a
        // full pass.
        d.Click(IDC_MODE[2]);
        EXPECT_EQ(c.GetText(IDC_PACKETS), "196");
        EXPECT_EQ(c.GetText(IDC_EARLY_EXIT_PACKETS), "196");
        EXPECT_EQ(c.GetText(IDC_BITS), "1600928");
        EXPECT_EQ(c.GetText(IDC_TX_LEVEL), "-20");
        // Sensitivity brings the standard table back.
        d.Click(IDC_MODE[0]);
        EXPECT_EQ(c.GetCurSel(IDC_DIRTY_TX), 1);
        EXPECT_EQ(c.GetText(IDC_TX_LEVEL), "-70");
        // Maximum Input is chosen again so that OK stores a mode whose level, targets and
        // impairment all differ from the defaults.
        d.Click(IDC_MODE[2]);
        d.Click(IDOK);
    });
    const HighrateThresholdParam& p = P(param);
    EXPECT_EQ(p.nMeasurementMode, kMaximumInput);
    EXPECT_EQ(p.nPacketType, 5);
    EXPECT_EQ(p.dTxLevel, -20.0);
    EXPECT_EQ(p.nDirtyTransmitter, 0);
    EXPECT_EQ(p.dEarlyExitTarget, 1600000.0);
    EXPECT_EQ(p.dTotalTarget, 1600000.0);
    EXPECT_EQ(p.dwPackets, 196u);
    EXPECT_EQ(p.dwEarlyExitPackets, 196u);
    EXPECT_EQ(p.dwNumberOfBits, 1600928u);
    EXPECT_EQ(p.dwEarlyExitBits, 1600928u);
    // The limits are the dialog's to show only.
    EXPECT_EQ(p.dMaxInputLimit, 0.1);
    EXPECT_EQ(p.dMaxInputLimit2, 1000.0);

    // 8168 x 1959 bits: the target itself gives one packet more.
    Block exact = Defaults();
    // The product divides without a remainder, so this tells "quotient plus one" from rounding up:
    // rounding up would give 1959, the dialog gives 1960.
    P(exact).dTotalTarget = 8168.0 * 1959;
    P(exact).nPacketType = 5;
    Configure(exact, [](platform::Dialog& d) { d.Click(IDOK); });
    EXPECT_EQ(P(exact).dwPackets, 1960u);
}

TEST_F(ThresholdDialogTest, TheHoppingSchemeAndTheImpairmentModeEnableTheirControls) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        const struct {
            int hopping;
            bool channels;
        } hops[] = {{0, false}, {2, true}, {1, false}};
        // The schemes run off, on, off, so the channel fields are seen to become enabled and to be
        // greyed again. The last one, 1, is what OK stores.
        for (const auto& h : hops) {
            d.Select(IDC_HOPPING, h.hopping);
            for (int pair = 0; pair < kPairs; ++pair) {
                EXPECT_EQ(c.IsEnabled(IDC_TX_FREQUENCY[pair]), h.channels) << h.hopping;
                EXPECT_EQ(c.IsEnabled(IDC_RX_FREQUENCY[pair]), h.channels) << h.hopping;
            }
        }
        const struct {
            int mode;
            bool table, single;
        } modes[] = {{2, true, false}, {3, false, true}, {0, false, false}, {1, false, false}};
        // Mode 3 follows mode 2 directly, so the table button has to be greyed in the same change
        // that enables the single-values button.
        for (const auto& m : modes) {
            d.Select(IDC_DIRTY_TX, m.mode);
            EXPECT_EQ(c.IsEnabled(IDC_EDIT_TABLE), m.table) << m.mode;
            EXPECT_EQ(c.IsEnabled(IDC_EDIT_SINGLE), m.single) << m.mode;
        }
        d.Click(IDOK);
    });
    // The greyed channels keep their values.
    EXPECT_EQ(P(param).nHoppingScheme, 1);
    EXPECT_EQ(P(param).adwRxFrequency[1], 39u);
    EXPECT_EQ(P(param).adwTxFrequency[0], 78u);
}

// A text that is no number stays out of the repaints; OK names it with the
// standard message and keeps the dialog open.
TEST_F(ThresholdDialogTest, ATextThatIsNoNumberWaitsForOk) {
    Block param = Defaults();
    Configure(param, [this](platform::Dialog& d) {
        // The unreadable level is still in its field when the packet type and the mode change.
        // Both repaint the dialog, and neither may raise a message.
        d.Type(IDC_TX_LEVEL, "-7x");
        d.Select(IDC_PACKET_TYPE, 1);
        d.Click(IDC_MODE[1]);
        d.Type(IDC_TX_LEVEL, "abc");
        d.Select(IDC_HOPPING, 0);
        EXPECT_TRUE(dialogs.Boxes().empty());
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        // The assertion guards the index below it. It leaves just this lambda when it fails, not
        // the whole test.
        ASSERT_EQ(dialogs.Boxes().size(), 1u);
        EXPECT_EQ(dialogs.Boxes()[0], "Please enter a number.");
        d.Type(IDC_TX_LEVEL, "-61.5");
        d.Type(IDC_DESCRIPTION, "A description of forty-five characters, long.");
        d.Click(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(P(param).dTxLevel, -61.5);
    // The selections made around the bad text still count: packet type 1 has 2936 bits, and
    // 160000000 / 2936 gives 54495 whole packets, plus one.
    EXPECT_EQ(P(param).dwPackets, 54496u);
    // The field holds 40 bytes, so 39 characters and the terminator are kept and the tail " long."
    // is cut off.
    EXPECT_STREQ(P(param).szDescription, "A description of forty-five characters,");
}

TEST_F(ThresholdDialogTest, TheEditorsValuesReachTheBlockOnlyWithOk) {
    const struct {
        int closing;
        bool stored;
    } cases[] = {{IDOK, true}, {IDCANCEL, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closing);
        // The recorded dialogs are cleared for each case, otherwise the count of three below would
        // include those of the case before.
        host.Clear();
        Block param = Defaults();
        // Mode 2 makes the table button available from the start; the script then selects 3 to
        // reach the single values.
        P(param).nDirtyTransmitter = 2;
        const Block before = param;
        Configure(
            param,
            [&c](platform::Dialog& d) {
                d.Click(IDC_EDIT_TABLE);
                d.Select(IDC_DIRTY_TX, 3);
                d.Click(IDC_EDIT_SINGLE);
                d.Click(c.closing);
            },
            {[](platform::Dialog& table) {
                 EXPECT_EQ(table.Controls().Caption(), "User Table");
                 // Control arrays count the sets from 0 and the block's arrays from 1, so control
                 // [1] shows the offset of set 2.
                 EXPECT_EQ(table.Controls().GetText(IDC_DT_SET_FREQUENCY_OFFSET[1]), "65");
                 table.Select(IDC_DT_DRIFT, 0);
                 table.Type(IDC_DT_SET_SYMBOL_ERROR[2], "-5.5");
                 table.Click(IDOK);
             },
             [](platform::Dialog& single) {
                 EXPECT_EQ(single.Controls().Caption(), "Dirty TX Single Values");
                 single.Select(IDC_DT_DRIFT, 1);
                 single.Type(IDC_DT_FREQUENCY_OFFSET, "12.5");
                 single.Type(IDC_DT_SYMBOL_ERROR, "3");
                 single.Click(IDOK);
             }});
        // The two editors end before the dialog that opened them, so they stand at 0 and 1 in the
        // record and the main dialog comes third.
        ASSERT_EQ(host.Dialogs().size(), 3u);
        EXPECT_EQ(host.Dialogs()[0].templateId, IDD_USER_TABLE);
        EXPECT_EQ(host.Dialogs()[1].templateId, IDD_SINGLE_VALUES);
        if (!c.stored) {
            // Both editors were closed with their own OK, yet cancelling the main dialog leaves
            // the block as it was, byte for byte.
            EXPECT_EQ(param, before);
            continue;
        }
        const dirtytx::EdrGroup& edr = P(param).edr;
        EXPECT_EQ(edr.nTableDrift, 0);
        // Typed into control [2], so it arrives in element 3; the offset of set 2 was not touched
        // and keeps 65.
        EXPECT_EQ(edr.adTableSymbolError[3], -5.5);
        EXPECT_EQ(edr.adTableFrequencyOffset[2], 65.0);
        EXPECT_EQ(edr.nSingleDrift, 1);
        EXPECT_EQ(edr.dSingleFrequencyOffset, 12.5);
        EXPECT_EQ(edr.dSingleSymbolError, 3.0);
        EXPECT_EQ(P(param).nDirtyTransmitter, 3);
    }
}

}  // namespace
}  // namespace thresholdtest
