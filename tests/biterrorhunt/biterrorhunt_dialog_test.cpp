// The BER sensitivity search's configuration dialog with a scripted
// operator: what OK stores and what it leaves, the range checks in their
// order with the length last, an unknown impairment mode, the editors'
// values kept out of the block by Cancel, and the German labels.
#include <gtest/gtest.h>

#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "platform/dialog.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"
#include "tests/biterrorhunt/BitErrorHuntTesting.h"

namespace biterrorhunttest {
namespace {

using namespace biterrorhunt;
using itemharness::Block;
using Script = std::function<void(platform::Dialog&)>;

struct BitErrorHuntDialogTest : itemharness::DialogFixture<BitErrorHuntTest> {};

TEST_F(BitErrorHuntDialogTest, OkStoresTheSettingsAndLeavesWhatTheDialogDoesNotShow) {
    Block param = Defaults();
    // None of these five is the default, so a field that OK resets would show. The first four must
    // come back unchanged; the channel count is the one OK replaces.
    P(param).nScenario = 9;
    P(param).nDirtyTransmitter = 3;
    P(param).dDtIndex = 1.5;
    P(param).dNumberOfBit = 77.0;
    P(param).dwChannelCount = 40;
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "BER Search Configuration");
        // 20 packets of 183 bytes of 8 bits: 20 * 183 * 8 = 29280.
        EXPECT_EQ(c.GetText(IDC_NUMBER_OF_BIT), "29280");
        EXPECT_EQ(c.GetCheck(IDC_BER), 1);
        EXPECT_EQ(c.GetCheck(IDC_PER), 0);
        EXPECT_EQ(c.GetCheck(IDC_SEARCH_RESULT), 1);
        // A click toggles: PER goes from 0 to 1, and the search result from 1 to 0.
        d.Click(IDC_PER);
        d.Click(IDC_SEARCH_RESULT);
        d.Select(IDC_PATTERN, 1);
        d.Type(IDC_LOWER_LEVEL, "-95.5");
        d.Type(IDC_UPPER_LEVEL, "-60");
        d.Type(IDC_TX_FREQUENCY, "12");
        d.Type(IDC_PACKETS, "250");
        // The figure follows the typing before OK is pressed: 250 * 183 * 8 = 366000.
        EXPECT_EQ(c.GetText(IDC_NUMBER_OF_BIT), "366000");
        d.Type(IDC_SEARCH_VALUE, "0.25");
        d.Type(IDC_SEARCH_CYCLES, "100");
        // Has to come before the two channel entries, whose edits take input only while the scan
        // is on.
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
    const BitErrorHuntParam& p = P(param);
    EXPECT_EQ(p.bBerSelected, 1);
    EXPECT_EQ(p.bPerSelected, 1);
    EXPECT_EQ(p.bSearchResultSelected, 0);
    EXPECT_EQ(p.dSearchValue, 0.25);
    // The same limit on a scale 10000 times finer: 0.25 becomes 2500, just as the default 0.1 goes
    // with 1000.
    EXPECT_DOUBLE_EQ(p.dSearchValue2, 2500.0);
    EXPECT_EQ(p.dwSearchCycles, 100u);
    EXPECT_EQ(p.nPatternType, 1);
    EXPECT_EQ(p.dLowerLevel, -95.5);
    EXPECT_EQ(p.dUpperLevel, -60.0);
    EXPECT_EQ(p.dwTxFrequency, 12u);
    EXPECT_EQ(p.dwPackets, 250u);
    EXPECT_EQ(p.bScanEnable, 1);
    EXPECT_EQ(p.dwStartChannel, 5u);
    EXPECT_EQ(p.dwStopChannel, 60u);
    // Replaces the 40 set above. The stored number equals the start channel, not the 56 channels
    // of 5..60.
    EXPECT_EQ(p.dwChannelCount, 5u);
    EXPECT_EQ(p.bShowDetailedValues, 1);
    EXPECT_EQ(p.bLoopbackDelay, 1);
    EXPECT_EQ(p.bWhitening, 1);
    EXPECT_EQ(p.nDirtyTxMode, 1);
    // Of the 45 characters 39 are kept, which with the terminator fill the 40 bytes from offset 20
    // up to the length at 60.
    EXPECT_STREQ(p.szDescription, "A description of forty-five characters,");
    // Not the dialog's to change.
    EXPECT_EQ(p.dwSelectedTests, 7u);
    EXPECT_EQ(p.nScenario, 9);
    EXPECT_EQ(p.nDirtyTransmitter, 3);
    EXPECT_EQ(p.dDtIndex, 1.5);
    // The bit count is only shown: the block keeps its 77 although the dialog displayed 366000.
    EXPECT_EQ(p.dNumberOfBit, 77.0);
}

// A value out of range shows the range message and keeps the dialog open;
// the bounds themselves are taken.
TEST_F(BitErrorHuntDialogTest, OkChecksEveryRangeAndTakesItsBounds) {
    // Each row pairs a value just outside a range with the bound next to it. The length's upper
    // bound of 183 is the one met with the default packet type.
    const struct {
        int id;
        const char* bad;
        const char* bound;
    } cases[] = {
        {IDC_PACKETS, "0", "1"},          {IDC_PACKETS, "40001", "40000"}, {IDC_SEARCH_CYCLES, "0", "1"},
        {IDC_SEARCH_CYCLES, "101", "100"}, {IDC_SEARCH_VALUE, "100.5", "100"}, {IDC_SEARCH_VALUE, "-0.5", "0"},
        {IDC_RX_FREQUENCY, "94", "93"},   {IDC_TX_FREQUENCY, "94", "93"},  {IDC_START_CHANNEL, "94", "93"},
        {IDC_STOP_CHANNEL, "94", "93"},   {IDC_LENGTH, "184", "183"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.bad);
        // Drops the dialogs and message boxes of the row before; otherwise the count of one box
        // and the first dialog's result below would belong to an earlier row.
        host.Clear();
        Block param = Defaults();
        // The channel fields a scan uses are enabled only with it.
        P(param).bScanEnable = c.id == IDC_START_CHANNEL || c.id == IDC_STOP_CHANNEL;
        Configure(param, [&](platform::Dialog& d) {
            d.Type(c.id, c.bad);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_NE(Boxes()[0].find("between"), std::string::npos) << Boxes()[0];
            // The same dialog goes on after the refusal, so correcting the one field must be
            // enough for the second OK to close it.
            d.Type(c.id, c.bound);
            d.Click(IDOK);
            EXPECT_TRUE(d.IsEnded());
        });
        EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    }
}

// The first field out of range in the exchange's order is named; the
// length, checked last, only when everything else is in range.
TEST_F(BitErrorHuntDialogTest, TheFirstFieldOutOfRangeIsTheOneNamed) {
    Block param = Defaults();
    P(param).bScanEnable = 1;
    // Three fields are wrong at once, and each OK reports just one. The search cycles come first,
    // then the stop channel once the cycles are 41 again, and the length of 5000 last, although it
    // was typed first.
    Configure(param, [this](platform::Dialog& d) {
        d.Type(IDC_LENGTH, "5000");
        d.Type(IDC_STOP_CHANNEL, "94");
        d.Type(IDC_SEARCH_CYCLES, "0");
        d.Click(IDOK);
        d.Type(IDC_SEARCH_CYCLES, "41");
        d.Click(IDOK);
        d.Type(IDC_STOP_CHANNEL, "78");
        d.Click(IDOK);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Please enter an integer between 1 and 100.",
                                                     "Please enter an integer between 0 and 93.",
                                                     "Please enter an integer between 0 and 183."}));
        // The length is still wrong, so OK could not end the dialog; Cancel does.
        d.Click(IDCANCEL);
    });
}

TEST_F(BitErrorHuntDialogTest, AnUnknownImpairmentModeOpensAsOffAndIsStoredAs0) {
    Block param = Defaults();
    P(param).nDirtyTxMode = 7;
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetCurSel(IDC_DIRTY_TX), 0);
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_EDIT_TABLE));
        d.Click(IDOK);
    });
    // The 7 is not carried through: confirming the dialog without a change is enough to replace
    // it.
    EXPECT_EQ(P(param).nDirtyTxMode, 0);
}

// Enters a value into one edit of an editor and confirms it.
Script Enter(int id, const char* value) {
    // The closure keeps the pointer and not a copy of the text, so the text must live until the
    // dialog has run; a literal does.
    return [id, value](platform::Dialog& d) {
        d.Type(id, value);
        d.Click(IDOK);
    };
}

TEST_F(BitErrorHuntDialogTest, TheEditorsOpenByPacketClassAndReachTheBlockOnlyWithOk) {
    // The packet type decides between the basic rate and the EDR editor, the button between table
    // and single values. The controls count from 0 and the block's tables from 1, so control 9
    // fills entry 10 and control 2 entry 3.
    const struct {
        int packet;
        int button;
        UINT editor;
        int edit;
    } cases[] = {
        {2, IDC_EDIT_TABLE, IDD_BASIC_TABLE, IDC_DT_SET_SYMBOL_ERROR[9]},
        {3, IDC_EDIT_TABLE, IDD_EDR_TABLE, IDC_DT_SET_SYMBOL_ERROR[2]},
        {0, IDC_EDIT_SINGLE, IDD_BASIC_SINGLE, IDC_DT_SYMBOL_ERROR},
        {8, IDC_EDIT_SINGLE, IDD_EDR_SINGLE, IDC_DT_SYMBOL_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        host.Clear();
        Block param = Defaults();
        P(param).nPacketType = c.packet;
        // A length of 1 keeps the range check from stopping the final OK under the packet types
        // used here.
        P(param).dwLength = 1;
        // The mode has to match the button: 2 for the table, 3 for the single values.
        P(param).nDirtyTxMode = c.button == IDC_EDIT_TABLE ? 2 : 3;
        Configure(param, [&c](platform::Dialog& d) {
            d.Click(c.button);
            d.Click(IDOK);
        }, {Enter(c.edit, "7.5")});
        ASSERT_EQ(host.Dialogs().size(), 2u);
        // Dialogs are listed in the order they end, so the editor comes before the configuration
        // dialog that opened it.
        EXPECT_EQ(host.Dialogs()[0].templateId, c.editor);
        const BitErrorHuntParam& p = P(param);
        const double entered = c.editor == IDD_BASIC_TABLE ? p.basicRate.adTableSymbolError[10]
                               : c.editor == IDD_EDR_TABLE ? p.edr.adTableSymbolError[3]
                               : c.editor == IDD_BASIC_SINGLE ? p.basicRate.dSingleSymbolError
                                                              : p.edr.dSingleSymbolError;
        EXPECT_EQ(entered, 7.5);
    }
}

TEST_F(BitErrorHuntDialogTest, CancelAfterAnEditorsOkLeavesEveryByte) {
    Block param = Defaults();
    P(param).nDirtyTxMode = 2;
    const Block before = param;
    // The first script drives the configuration dialog, and the list holds one script for each
    // editor in the order they open. Both editors are confirmed, so their values reach the
    // dialog's own state, and the last Cancel must discard that state too.
    Configure(
        param,
        [](platform::Dialog& d) {
            d.Click(IDC_EDIT_TABLE);
            // Mode 3 makes the single values reachable; the table had to be opened before, while
            // the mode was still 2.
            d.Select(IDC_DIRTY_TX, 3);
            d.Click(IDC_EDIT_SINGLE);
            d.Type(IDC_LOWER_LEVEL, "-20");
            d.Click(IDCANCEL);
        },
        {[](platform::Dialog& table) {
             EXPECT_EQ(table.Controls().GetText(IDC_DT_SET_MODULATION_INDEX[0]), "0.28");
             table.Select(IDC_DT_DRIFT, 1);
             table.Type(IDC_DT_SET_SYMBOL_ERROR[9], "5");
             table.Click(IDOK);
         },
         [](platform::Dialog& single) {
             EXPECT_EQ(single.Controls().Caption(), "Dirty TX single values");
             single.Type(IDC_DT_MODULATION_INDEX, "0.4");
             single.Click(IDOK);
         }});
    ASSERT_EQ(host.Dialogs().size(), 3u);
    EXPECT_EQ(host.Dialogs()[2].result, IDCANCEL);
    EXPECT_EQ(param, before);
}

// The label a template shows before a control.
std::string LabelBefore(const platform::DialogTemplate& t, int id, platform::Language language) {
    // Starts at 1 because the label is taken from the entry before the control, which ties the
    // result to the template's order. A control without a German label gives its English one.
    for (size_t i = 1; i < t.count; ++i) {
        if (t.controls[i].id != id) continue;
        const platform::DialogControl& label = t.controls[i - 1];
        return language == platform::Language::German && label.german ? label.german : label.english;
    }
    return "(none)";
}

TEST_F(BitErrorHuntDialogTest, TheGermanDialogNamesTheUpperLevelTheStartLevel) {
    const platform::DialogTemplate* t = platform::FindDialogTemplate(item.Module(), IDD_CONFIGURATION);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(LabelBefore(*t, IDC_UPPER_LEVEL, platform::Language::German), "Start TX Pegel (dBm):");
    EXPECT_EQ(LabelBefore(*t, IDC_LOWER_LEVEL, platform::Language::German), "Stopp TX Pegel (dBm):");
    EXPECT_EQ(LabelBefore(*t, IDC_UPPER_LEVEL, platform::Language::English), "Search TX Level Upper (dBm):");
    EXPECT_EQ(platform::TemplateSize(*t, platform::Language::German), CSize(467, 306));
    const platform::DialogTemplate* single = platform::FindDialogTemplate(item.Module(), IDD_BASIC_SINGLE);
    ASSERT_NE(single, nullptr);
    // This template's English label is worded in German, and the test pins it as it stands.
    EXPECT_EQ(LabelBefore(*single, IDC_DT_FREQUENCY_OFFSET, platform::Language::English), "Frequenz Offset (kHz):");

    // The language is shared by the whole process, so the former one is put back below for the
    // tests that follow. No fatal assertion stands between the switch and the return, which keeps
    // a failed expectation from skipping it.
    const platform::Language previous = platform::UiLanguage();
    platform::SetUiLanguage(platform::Language::German);
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "BER Suche Konfiguration");
        EXPECT_EQ(d.Controls().Entries(IDC_PACKET_TYPE).size(), 9u);
        d.Click(IDOK);
    });
    platform::SetUiLanguage(previous);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
}

}  // namespace
}  // namespace biterrorhunttest
