// The loopback bit error rate item's configuration dialog with a scripted
// operator: what OK stores and what it leaves, the length that follows the
// packet type and its range check, the enabling rules, the editors of the
// impaired transmitter by packet class and their values kept out of the
// block by Cancel, and the German packet list.
#include <gtest/gtest.h>

#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "platform/dialog.h"
#include "platform/strtable.h"
#include "tests/biterrorcheck/BitErrorCheckTesting.h"

namespace biterrorchecktest {
namespace {

using namespace biterrorcheck;
using itemharness::Block;
using Script = std::function<void(platform::Dialog&)>;

// Puts the dialog harness on top of the item's fixture, so that a test can prepare a block with
// Defaults() and P() and hand it to Configure() with a script.
struct BitErrorCheckDialogTest : itemharness::DialogFixture<BitErrorCheckTest> {};

// The block is seeded with values that differ from the defaults, so a field the dialog should
// leave alone would show it if OK wrote to it.
TEST_F(BitErrorCheckDialogTest, OkStoresTheSettingsAndLeavesWhatTheDialogDoesNotShow) {
    Block param = Defaults();
    P(param).bBerSelected = 0;
    P(param).nScenario = 9;
    P(param).nDirtyTransmitter = 3;
    P(param).dDtIndex = 1.5;
    P(param).dNumberOfBit = 77.0;
    P(param).dwChannelCount = 40;
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "BER Test Configuration");
        // Worked out, not read from the block, which holds 77: 100 packets of 27 bytes with 8 bits
        // each make 21600.
        EXPECT_EQ(c.GetText(IDC_NUMBER_OF_BIT), "21600");
        // Checked although bBerSelected is 0: the two boxes follow dwSelectedTests, whose default
        // of 3 has both bits set.
        EXPECT_EQ(c.GetCheck(IDC_BER), 1);
        EXPECT_EQ(c.GetCheck(IDC_PER), 1);
        d.Click(IDC_BER);
        // Comes before the frequency and the scan because those controls are disabled under the
        // default hopping scheme.
        d.Select(IDC_HOPPING, 2);
        d.Select(IDC_PATTERN, 1);
        d.Type(IDC_TX_LEVEL, "-52.5");
        d.Type(IDC_TX_FREQUENCY, "12");
        d.Type(IDC_PACKETS, "250");
        // Follows the packet count as soon as it is typed: 250 * 27 * 8 = 54000.
        EXPECT_EQ(c.GetText(IDC_NUMBER_OF_BIT), "54000");
        d.Type(IDC_BER_LIMIT, "0.25");
        d.Type(IDC_PER_LIMIT, "7.5");
        // Switching the scan on enables the channel edits and the detailed values used next.
        d.Click(IDC_SCAN);
        d.Type(IDC_START_CHANNEL, "5");
        d.Type(IDC_STOP_CHANNEL, "60");
        d.Click(IDC_DETAILED_VALUES);
        d.Click(IDC_LOOPBACK_DELAY);
        d.Click(IDC_WHITENING);
        d.Select(IDC_DIRTY_TX, 1);
        d.Type(IDC_DESCRIPTION, "A description of forty-five characters, long.");
        d.Click(IDOK);
    });
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    const BitErrorCheckParam& p = P(param);
    // The click cleared bit 0, BER, and left bit 1, PER: 3 became 2.
    EXPECT_EQ(p.dwSelectedTests, 2u);
    // The limit is stored scaled by 10000, so 0.25 becomes 2500; the default pair of 0.1 and 1000
    // follows the same rule.
    EXPECT_DOUBLE_EQ(p.dBerLimit2, 0.25 * 10000);
    EXPECT_EQ(p.nHoppingScheme, 2);
    EXPECT_EQ(p.nPatternType, 1);
    EXPECT_EQ(p.dTxLevel, -52.5);
    EXPECT_EQ(p.dwTxFrequency, 12u);
    EXPECT_EQ(p.dwPackets, 250u);
    EXPECT_EQ(p.dPerLimit, 7.5);
    EXPECT_EQ(p.bScanEnable, 1);
    EXPECT_EQ(p.dwStartChannel, 5u);
    EXPECT_EQ(p.dwStopChannel, 60u);
    // Seeded with 40, so OK does write this field. The 5 equals the start channel; it is not the
    // 56 channels from 5 to 60.
    EXPECT_EQ(p.dwChannelCount, 5u);
    EXPECT_EQ(p.bShowDetailedValues, 1);
    EXPECT_EQ(p.bLoopbackDelay, 1);
    EXPECT_EQ(p.bWhitening, 1);
    EXPECT_EQ(p.nDirtyTxMode, 1);
    // The field holds 40 bytes, so 39 of the 45 characters are kept, with the terminator after
    // them.
    EXPECT_STREQ(p.szDescription, "A description of forty-five characters,");
    // Not the dialog's to change.
    EXPECT_EQ(p.bBerSelected, 0);
    EXPECT_EQ(p.bPerSelected, 1);
    EXPECT_EQ(p.nScenario, 9);
    EXPECT_EQ(p.nDirtyTransmitter, 3);
    EXPECT_EQ(p.dDtIndex, 1.5);
    // The edit showed 54000, but OK does not store the displayed number of bits.
    EXPECT_EQ(p.dNumberOfBit, 77.0);
}

// Choosing a type writes its maximum into the length edit without a message; the range is checked
// only when OK is clicked.
TEST_F(BitErrorCheckDialogTest, ThePacketTypeSetsItsMaximumLengthWhichOkChecks) {
    Block param = Defaults();
    Configure(param, [this](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        d.Type(IDC_LENGTH, "1500");
        d.Select(IDC_PACKET_TYPE, 8);
        EXPECT_EQ(c.GetText(IDC_LENGTH), "1021");
        const char* const lengths[] = {"27", "183", "339", "54", "367", "679", "83", "552", "1021"};
        // Going from type 8 to type 0 and up again shows that the length is set, not just cut
        // down: 27 at type 0 becomes 183 at type 1.
        for (int type = 0; type < 9; ++type) {
            d.Select(IDC_PACKET_TYPE, type);
            EXPECT_EQ(c.GetText(IDC_LENGTH), lengths[type]);
        }
        EXPECT_TRUE(Boxes().empty());
        d.Select(IDC_PACKET_TYPE, 0);
        // One above the maximum of type 0. OK then shows the message and keeps the dialog open, so
        // the script can correct the value and confirm again.
        d.Type(IDC_LENGTH, "28");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Please enter an integer between 0 and 27."}));
        d.Type(IDC_LENGTH, "27");
        d.Click(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    EXPECT_EQ(P(param).nPacketType, 0);
    EXPECT_EQ(P(param).dwLength, 27u);
}

// The scan and the detailed values are stored as on while the hopping scheme keeps its default, a
// combination the dialog has to resolve when it opens.
TEST_F(BitErrorCheckDialogTest, TheControlsFollowHoppingScanAndMode) {
    Block param = Defaults();
    P(param).bScanEnable = 1;
    P(param).bShowDetailedValues = 1;
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // Gives the states in the order of the ids, so each expected vector below reads position
        // by position against its list.
        const auto enabled = [&](std::initializer_list<int> ids) {
            std::vector<bool> e;
            for (int id : ids) e.push_back(c.IsEnabled(id));
            return e;
        };
        const auto single = {IDC_TX_FREQUENCY, IDC_RX_FREQUENCY, IDC_SCAN, IDC_START_CHANNEL, IDC_STOP_CHANNEL,
                             IDC_DETAILED_VALUES, IDC_START_LABEL, IDC_STOP_LABEL};
        // Europe/USA: the stored scan is switched off with everything of a single frequency.
        EXPECT_EQ(enabled(single), std::vector<bool>(8, false));
        EXPECT_EQ(c.GetCheck(IDC_SCAN), 0);
        EXPECT_EQ(c.GetCheck(IDC_DETAILED_VALUES), 0);
        d.Select(IDC_HOPPING, 2);
        // With a single frequency and no scan, the two frequencies and the scan box are enabled;
        // the channel range and the detailed values wait for the scan.
        EXPECT_EQ(enabled(single), (std::vector<bool>{true, true, true, false, false, false, false, false}));
        d.Click(IDC_SCAN);
        // The scan takes over the receive channels: the RX frequency is disabled and everything
        // that belongs to the range is enabled.
        EXPECT_EQ(enabled(single), (std::vector<bool>{true, false, true, true, true, true, true, true}));
        d.Select(IDC_HOPPING, 1);
        EXPECT_EQ(enabled(single), std::vector<bool>(8, false));
        EXPECT_EQ(c.GetCheck(IDC_SCAN), 0);

        EXPECT_EQ(enabled({IDC_EDIT_TABLE, IDC_EDIT_SINGLE}), (std::vector<bool>{false, false}));
        const std::vector<bool> byMode[] = {{false, false}, {false, false}, {true, false}, {false, true}};
        // Indexed by mode: 2 enables the table editor, 3 the single values, 0 and 1 neither.
        // Starting at 3 makes every step a real change from the selection before it.
        for (int mode = 3; mode >= 0; --mode) {
            d.Select(IDC_DIRTY_TX, mode);
            EXPECT_EQ(enabled({IDC_EDIT_TABLE, IDC_EDIT_SINGLE}), byMode[mode]) << mode;
        }
        d.Click(IDCANCEL);
    });
}

// Enters a value into one edit of an editor and confirms it.
Script Enter(int id, const char* value) {
    // Captures by value because the script runs after Enter has returned. Only the pointer to the
    // text is copied, so the text must outlive the script, as a string literal does.
    return [id, value](platform::Dialog& d) {
        d.Type(id, value);
        d.Click(IDOK);
    };
}

// Packet types 0 and 2 open the basic rate editors, 3 and 8 the EDR ones; the button decides
// between table and single values. The value typed must arrive in the matching part of the block.
TEST_F(BitErrorCheckDialogTest, TheEditorsOpenByPacketClassAndReachTheBlockOnlyWithOk) {
    const struct {
        int packet;
        int button;
        UINT editor;
    } cases[] = {
        {2, IDC_EDIT_TABLE, IDD_BASIC_TABLE},
        {3, IDC_EDIT_TABLE, IDD_EDR_TABLE},
        {0, IDC_EDIT_SINGLE, IDD_BASIC_SINGLE},
        {8, IDC_EDIT_SINGLE, IDD_EDR_SINGLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        // Drops the dialogs recorded for the previous case, so that the count and the indexes
        // below belong to this one.
        host.Clear();
        Block param = Defaults();
        P(param).nPacketType = c.packet;
        P(param).dwLength = 1;
        // The mode must enable the button the script clicks: 2 for the table, 3 for the single
        // values.
        P(param).nDirtyTxMode = c.button == IDC_EDIT_TABLE ? 2 : 3;
        Configure(param, [&c](platform::Dialog& d) {
            d.Click(c.button);
            d.Click(IDOK);
        }, {Enter(c.button == IDC_EDIT_TABLE ? IDC_DT_SET_FREQUENCY_OFFSET[1] : IDC_DT_FREQUENCY_OFFSET, "33.5")});
        ASSERT_EQ(host.Dialogs().size(), 2u);
        // The editor comes first in the record because it closes before the configuration dialog
        // that opened it.
        EXPECT_EQ(host.Dialogs()[0].templateId, c.editor);
        EXPECT_EQ(host.Dialogs()[0].result, IDOK);
        const BitErrorCheckParam& p = P(param);
        // The table's controls count from 0 and the block's rows from 1, so the edit with index 1
        // ends up in element 2.
        const double entered = c.editor == IDD_BASIC_TABLE ? p.basicRate.adTableFrequencyOffset[2]
                               : c.editor == IDD_EDR_TABLE ? p.edr.adTableFrequencyOffset[2]
                               : c.editor == IDD_BASIC_SINGLE ? p.basicRate.dSingleFrequencyOffset
                                                              : p.edr.dSingleFrequencyOffset;
        EXPECT_EQ(entered, 33.5);
    }
}

// Both editors are confirmed with changed values, but their OK hands the values to the
// configuration dialog only; its Cancel must leave the whole block equal to the copy taken before.
TEST_F(BitErrorCheckDialogTest, CancelAfterAnEditorsOkLeavesEveryByte) {
    Block param = Defaults();
    P(param).nDirtyTxMode = 2;
    const Block before = param;
    Configure(
        param,
        [](platform::Dialog& d) {
            d.Click(IDC_EDIT_TABLE);
            // The single values' button is enabled only in mode 3, so the mode changes between the
            // two editors.
            d.Select(IDC_DIRTY_TX, 3);
            d.Click(IDC_EDIT_SINGLE);
            d.Type(IDC_TX_LEVEL, "-20");
            d.Click(IDCANCEL);
        },
        {[](platform::Dialog& table) {
             EXPECT_EQ(table.Controls().GetText(IDC_DT_SET_MODULATION_INDEX[0]), "0.28");
             EXPECT_EQ(table.Controls().GetCurSel(IDC_DT_DRIFT), 0);
             table.Select(IDC_DT_DRIFT, 1);
             table.Type(IDC_DT_SET_SYMBOL_ERROR[9], "5");
             table.Click(IDOK);
         },
         Enter(IDC_DT_MODULATION_INDEX, "0.4")});
    // Two editors and the configuration dialog, which closes last and so has index 2.
    ASSERT_EQ(host.Dialogs().size(), 3u);
    EXPECT_EQ(host.Dialogs()[2].result, IDCANCEL);
    EXPECT_EQ(param, before);
}

// One editor is opened three times within one run of the dialog: the first confirms its values,
// the second is closed without OK, and the third shows that the first one's values still stand.
TEST_F(BitErrorCheckDialogTest, AnEditorReopenedShowsWhatItsOkKept) {
    Block param = Defaults();
    P(param).nDirtyTxMode = 3;
    // Type 4 is an EDR packet and 367 its maximum length, so OK passes the range check and the
    // values land in the EDR part.
    P(param).nPacketType = 4;
    P(param).dwLength = 367;
    Configure(
        param,
        [](platform::Dialog& d) {
            d.Click(IDC_EDIT_SINGLE);
            d.Click(IDC_EDIT_SINGLE);
            d.Click(IDC_EDIT_SINGLE);
            d.Click(IDOK);
        },
        {[](platform::Dialog& e) {
             EXPECT_EQ(e.Controls().Caption(), "Dirty TX Single Values");
             e.Select(IDC_DT_DRIFT, 1);
             e.Type(IDC_DT_SYMBOL_ERROR, "-12.5");
             e.Click(IDOK);
         },
         // Closed without OK (the editors have no Cancel button): the
         // operator's typing is dropped.
         [](platform::Dialog& e) {
             EXPECT_EQ(e.Controls().GetText(IDC_DT_SYMBOL_ERROR), "-12.5");
             e.Type(IDC_DT_SYMBOL_ERROR, "99");
         },
         [](platform::Dialog& e) {
             EXPECT_EQ(e.Controls().GetText(IDC_DT_SYMBOL_ERROR), "-12.5");
             EXPECT_EQ(e.Controls().GetCurSel(IDC_DT_DRIFT), 1);
         }});
    EXPECT_EQ(P(param).edr.dSingleSymbolError, -12.5);
    EXPECT_EQ(P(param).edr.nSingleDrift, 1);
}

// The language is a setting of the whole process, so the previous one is put back after the
// dialog; the other tests compare English captions.
TEST_F(BitErrorCheckDialogTest, TheGermanDialogOffersEveryPacketType) {
    const platform::Language previous = platform::UiLanguage();
    platform::SetUiLanguage(platform::Language::German);
    Block param = Defaults();
    P(param).nPacketType = 6;
    P(param).dwLength = 83;
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "BER Test Konfiguration");
        // Nine entries, one for each packet type from 0 to 8, so the stored type 6 can be selected
        // and survives OK.
        EXPECT_EQ(d.Controls().Entries(IDC_PACKET_TYPE).size(), 9u);
        EXPECT_EQ(d.Controls().GetCurSel(IDC_PACKET_TYPE), 6);
        d.Click(IDOK);
    });
    platform::SetUiLanguage(previous);
    EXPECT_EQ(P(param).nPacketType, 6);
}

// The German template is a little larger than the English one; both are as
// high as a 1024x768 screen allows.
TEST_F(BitErrorCheckDialogTest, TheGermanTemplateHasItsOwnSize) {
    // One template serves both languages, and the size is asked for by language. A failed lookup
    // must end the test here, as the pointer is dereferenced next.
    const platform::DialogTemplate* t = platform::FindDialogTemplate(item.Module(), IDD_CONFIGURATION);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(platform::TemplateSize(*t, platform::Language::English), CSize(495, 283));
    EXPECT_EQ(platform::TemplateSize(*t, platform::Language::German), CSize(497, 284));
}

}  // namespace
}  // namespace biterrorchecktest
