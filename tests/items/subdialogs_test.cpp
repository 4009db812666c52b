// The dialogs that the items' configuration dialogs open over themselves
// (the impaired transmitter's single values and tables, the DUT
// characteristics, the test sets' limits) keep their values between
// openings, and the configuration dialog's OK takes them into the block.
// An entry they refused never gets there: with one field changed and a
// later one refused by OK, Escape leaves the sub-dialog's values as they
// were, it opens again with them, and the block after the configuration
// dialog's OK is the block of an operator who changed nothing there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterBlocks.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/Lowsuite/LowsuiteDialogIds.h"
#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"
#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"
#include "items/link/LinkEstablish/LinkEstablishResources.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"
#include "items/lowenergy/LowThreshold/LowThresholdResources.h"
#include "platform/dialog.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;
using Script = std::function<void(platform::Dialog&)>;

// A text typed into an edit, or without one, an entry chosen in a list.
struct Entry {
    int id;
    const char* text;
    int index = -1;
};

void Enter(platform::Dialog& d, const Entry& e) {
    if (e.text)
        d.Type(e.id, e.text);
    else
        d.Select(e.id, e.index);
}

// What the field shows, as the operator reads it.
std::string Shown(platform::Dialog& d, const Entry& e) {
    if (e.text) return d.Controls().GetText(e.id).str();
    return std::to_string(d.Controls().GetCurSel(e.id));
}

struct SubDialogCase {
    const char* plugin;
    const char* what;
    int modeList;   // a list of the configuration dialog that must choose the sub-dialog first; 0 none
    int mode;
    int button;     // opens the sub-dialog
    Entry changed;  // accepted by itself, before the refused one in the exchange
    Entry refused;
};

const SubDialogCase kCases[] = {
    {"LowThreshold", "single values", lowthreshold::IDC_DIRTY_TRANS, 2, lowthreshold::IDC_SINGLE_VALUES,
     {lowenergy::IDC_SINGLES_SYMBOL_ERROR, "12"}, {lowenergy::IDC_SINGLES_MODULATION_INDEX, "0.7"}},
    {"LowLossHunt", "single values", lowlosshunt::IDC_DIRTY_TRANS, 2, lowlosshunt::IDC_SINGLE_VALUES,
     {lowenergy::IDC_SINGLES_SYMBOL_ERROR, "12"}, {lowenergy::IDC_SINGLES_FREQUENCY_OFFSET, "300"}},
    {"BitErrorHunt", "user table", biterrorhunt::IDC_DIRTY_TX, dirtytx::kUserTable, biterrorhunt::IDC_EDIT_TABLE,
     {biterrorhunt::IDC_DT_SET_FREQUENCY_OFFSET[0], "7"}, {biterrorhunt::IDC_DT_SET_FREQUENCY_OFFSET[1], "seven"}},
    {"BitErrorHunt", "single values", biterrorhunt::IDC_DIRTY_TX, dirtytx::kSingleValues,
     biterrorhunt::IDC_EDIT_SINGLE, {biterrorhunt::IDC_DT_SYMBOL_ERROR, "9"},
     {biterrorhunt::IDC_DT_FREQUENCY_OFFSET, "nine"}},
    {"HighrateThreshold", "user table", highratethreshold::IDC_DIRTY_TX, dirtytx::kUserTable,
     highratethreshold::IDC_EDIT_TABLE, {highratethreshold::IDC_DT_SET_FREQUENCY_OFFSET[0], "7"},
     {highratethreshold::IDC_DT_SET_SYMBOL_ERROR[0], "x"}},
    {"HighrateThreshold", "single values", highratethreshold::IDC_DIRTY_TX, dirtytx::kSingleValues,
     highratethreshold::IDC_EDIT_SINGLE, {highratethreshold::IDC_DT_SYMBOL_ERROR, "9"},
     {highratethreshold::IDC_DT_FREQUENCY_OFFSET, "x"}},
    {"LinkEstablish", "DUT characteristics", 0, 0, linkestablish::IDC_DUT_CHARACTERISTICS,
     {linkestablish::IDC_SEQN_BEHAVIOUR, nullptr, 1}, {linkestablish::IDC_RX_SETTLING, "100000"}},
    {"Highrate", "limits", 0, 0, combined::testsetids::IDC_LIMITS, {highrate::IDC_RELATIVE_POWER_LOW, "-3.5"},
     {highrate::IDC_GUARD_TIME_LOW, "4,5"}},
    {"Basicsuite", "limits", 0, 0, combined::testsetids::IDC_LIMITS, {basicsuite::IDC_LIMIT_LOW[0], "-7"},
     {basicsuite::IDC_POWER_START, "x"}},
    {"Lowsuite", "limits", 0, 0, lowsuite::IDC_LIMITS, {lowsuite::IDC_AVG_FREQ_LOW, "-1"},
     {lowsuite::IDC_AVG_FREQ_UPP, "x"}},
};

// The configuration dialog: the sub-dialog opened twice, each time worked
// by its script, then OK. Gives the block and the result.
Block Configure(const SubDialogCase& c, Script first, Script second, int& result) {
    itemharness::ScriptedConfiguration configuration;
    const LoadedItem& item = LoadedItem::Get(c.plugin);
    Block param = item.Defaults();
    configuration.Configure(item, param,
                            [&](platform::Dialog& d) {
                                if (c.modeList) d.Select(c.modeList, c.mode);
                                d.Click(c.button);
                                d.Click(c.button);
                                d.Click(IDOK);
                            },
                            {std::move(first), std::move(second)});
    const auto dialogs = configuration.host.Dialogs();
    result = dialogs.empty() ? -1 : dialogs.back().result;
    EXPECT_EQ(dialogs.size(), 3u) << "the sub-dialog did not open twice";
    return param;
}

TEST(SubDialogs, ARefusedEntryThenEscapeLeavesTheSubDialogAndTheBlockAsTheyWere) {
    for (const SubDialogCase& c : kCases) {
        SCOPED_TRACE(std::string(c.plugin) + ", " + c.what);
        const Script escape = [](platform::Dialog& s) { s.OnCommand(IDCANCEL); };
        int untouchedResult = 0;
        const Block untouched = Configure(c, escape, escape, untouchedResult);
        ASSERT_EQ(untouchedResult, IDOK);

        std::string shownChanged, shownRefused;
        int refusedResult = 0;
        const Block afterRefusal = Configure(
            c,
            [&](platform::Dialog& s) {
                shownChanged = Shown(s, c.changed);
                shownRefused = Shown(s, c.refused);
                Enter(s, c.changed);
                Enter(s, c.refused);
                s.Click(IDOK);
                EXPECT_FALSE(s.IsEnded()) << "OK took the refused entry";
                s.OnCommand(IDCANCEL);  // what Escape does
                EXPECT_TRUE(s.IsEnded());
            },
            [&](platform::Dialog& s) {
                EXPECT_EQ(Shown(s, c.changed), shownChanged);
                EXPECT_EQ(Shown(s, c.refused), shownRefused);
                s.OnCommand(IDCANCEL);
            },
            refusedResult);
        EXPECT_EQ(refusedResult, IDOK);
        EXPECT_EQ(afterRefusal, untouched);
    }
}

}  // namespace
