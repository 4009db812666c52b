// The carrier drift item's configuration dialog, worked by a scripted
// operator: the values of the block in and out, the receive channels that
// follow the test mode, the checks of the entries, Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "items/br/CarrierWander/CarrierWanderBlocks.h"
#include "platform/dialog.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;

constexpr int IDC_SCENARIO = 7001, IDC_HOPPING = 7002, IDC_TX_LEVEL = 7011, IDC_BURSTS = 9043;
constexpr int IDC_DESCRIPTION = 9019;
// Index i of kTx and kRx is one channel, and matches adwTxFrequency[i] and adwRxFrequency[i] in
// the block.
constexpr int kTx[] = {7007, 7009, 7013};
constexpr int kRx[] = {7008, 7010, 7014};
// The check boxes of DH1, DH3 and DH5, in the order of abPacketSelected.
constexpr int kPacket[] = {4000, 4001, 4002};
// Lower and upper limit of DH1, DH3, DH5 and the drift rate.
constexpr int kLimits[4][2] = {{9036, 9037}, {9038, 9039}, {9042, 9044}, {9045, 9046}};

// Gives each test its own block of default settings and a host that plays the operator. A test
// hands its script to Configure, then reads the stored values through P() and the dialogs and
// message boxes from the host.
struct CarrierWanderDialogTest : ::testing::Test {
    platform::RecordingRunHost host;
    // Holds the address of host, so it has to be declared after it: members are destroyed in
    // reverse order, and the scope must end first.
    platform::ScopedRunHost scope{&host};
    const LoadedItem& drift = LoadedItem::Get("CarrierWander");
    Block param = drift.Defaults();
    // A view onto the bytes of param, not a copy: what a test writes here is what the dialog opens
    // on.
    CarrierWanderParam& P() { return *reinterpret_cast<CarrierWanderParam*>(param.data()); }
    // The script is queued first because ConfigureTest opens the dialog and plays the script
    // before it returns. Checks inside a script therefore see the open dialog, and those after
    // Configure see the stored result.
    void Configure(platform::RecordingRunHost::DialogScript script) {
        host.QueueDialog(std::move(script));
        drift.Item().ConfigureTest(param.data());
    }
};

TEST_F(CarrierWanderDialogTest, OpensOnTheBlockAndReceiveChannelsFollowTheTestMode) {
    Configure([](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Carrier Frequency Drift");
        EXPECT_EQ(c.At(IDC_SCENARIO).entries, (std::vector<CString>{"TX Test", "Loopback"}));
        EXPECT_EQ(c.At(IDC_HOPPING).entries, (std::vector<CString>{"Europe/USA", "RX/TX on single"}));
        EXPECT_EQ(c.GetCurSel(IDC_SCENARIO), 1);
        EXPECT_EQ(c.GetCurSel(IDC_HOPPING), 0);
        for (int id : kPacket) EXPECT_EQ(c.GetCheck(id), 1);
        const char* tx[] = {"0", "39", "78"};
        const char* rx[] = {"78", "0", "0"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.GetText(kTx[i]), tx[i]);
            EXPECT_EQ(c.GetText(kRx[i]), rx[i]);
            EXPECT_TRUE(c.IsEnabled(kRx[i]));
        }
        EXPECT_EQ(c.GetText(IDC_TX_LEVEL), "-40");
        EXPECT_EQ(c.GetText(IDC_BURSTS), "10");
        EXPECT_EQ(c.GetText(kLimits[0][0]), "-25");
        EXPECT_EQ(c.GetText(kLimits[3][1]), "20");
        EXPECT_EQ(c.GetText(IDC_DESCRIPTION), "Enter your description here");

        d.Select(IDC_SCENARIO, 0);  // TX test: the receive channels are not used
        for (int id : kRx) EXPECT_FALSE(c.IsEnabled(id));
        for (int id : kTx) EXPECT_TRUE(c.IsEnabled(id));
        d.Type(kRx[0], "5");  // a disabled edit takes nothing
        d.Select(IDC_SCENARIO, 1);
        EXPECT_TRUE(c.IsEnabled(kRx[0]));
        // Ending on TX test lets one OK show two things: the new scenario is stored, and so is the
        // receive channel of an edit that is disabled at that moment.
        d.Select(IDC_SCENARIO, 0);
        d.Click(IDOK);
    });
    // An assertion that ends the test, since the lines below index the list.
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].templateId, 9000u);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    EXPECT_EQ(P().nScenario, 0);
    // 78 is the default, so neither the typed 5 nor a zero for the unused channel was stored.
    EXPECT_EQ(P().adwRxFrequency[0], 78u);  // kept while disabled
}

TEST_F(CarrierWanderDialogTest, OkStoresEveryEditedField) {
    Block before = param;
    Configure([](platform::Dialog& d) {
        d.Select(IDC_HOPPING, 1);
        // All three boxes start checked, so this one click clears DH3 and leaves DH1 and DH5
        // selected.
        d.Click(kPacket[1]);
        // The six channel numbers all differ, and none equals the default of its field, so a
        // checked field that was skipped or mixed up with another shows.
        const char* tx[] = {"3", "40", "77"};
        const char* rx[] = {"10", "20", "30"};
        for (int i = 0; i < 3; ++i) {
            d.Type(kTx[i], tx[i]);
            d.Type(kRx[i], rx[i]);
        }
        d.Type(IDC_TX_LEVEL, "-37.5");
        d.Type(IDC_BURSTS, "25");
        // Rows follow kLimits: the first three end up in aDriftLimit[0] to aDriftLimit[2], the
        // last in rateLimit. Each pair is the lower limit, then the upper.
        const char* limits[4][2] = {{"-20", "21.5"}, {"-30", "31"}, {"-35.25", "36"}, {"-15", "16"}};
        for (int row = 0; row < 4; ++row)
            for (int side = 0; side < 2; ++side) d.Type(kLimits[row][side], limits[row][side]);
        d.Type(IDC_DESCRIPTION, "A description that runs well past the thirty-nine characters");
        d.Click(IDOK);
    });
    const CarrierWanderParam& p = P();
    EXPECT_EQ(p.nHoppingScheme, 1);
    EXPECT_EQ(p.nScenario, 1);
    EXPECT_EQ(p.abPacketSelected[0], 1);
    EXPECT_EQ(p.abPacketSelected[1], 0);
    EXPECT_EQ(p.abPacketSelected[2], 1);
    EXPECT_EQ(p.adwTxFrequency[0], 3u);
    EXPECT_EQ(p.adwTxFrequency[2], 77u);
    EXPECT_EQ(p.adwRxFrequency[1], 20u);
    // Exact comparison works here because -37.5, and likewise 21.5 and -35.25 below, have exact
    // binary forms.
    EXPECT_EQ(p.dTxLevel, -37.5);
    EXPECT_EQ(p.dwBursts, 25u);
    EXPECT_EQ(p.aDriftLimit[0].dUpp, 21.5);
    EXPECT_EQ(p.aDriftLimit[2].dLow, -35.25);
    EXPECT_EQ(p.rateLimit.dLow, -15.0);
    EXPECT_EQ(p.rateLimit.dUpp, 16.0);
    // The expected string takes the first 39 characters, so the stored text breaks off at "past
    // the t". Index 39 then holds the terminator.
    EXPECT_EQ(std::string(p.szDescription), std::string("A description that runs well past the thirty-nine characters", 39));
    EXPECT_EQ(p.szDescription[39], '\0');
    // What the dialog does not edit stays.
    const auto& b = *reinterpret_cast<const CarrierWanderParam*>(before.data());
    EXPECT_EQ(p.nFilter, b.nFilter);
    EXPECT_EQ(p.nDeviationAlgorithm, b.nDeviationAlgorithm);
    EXPECT_EQ(p.bHopping, b.bHopping);
}

// Entries that do not fit their field are refused with the exchange's
// message and the dialog stays open on that control.
TEST_F(CarrierWanderDialogTest, EntriesThatDoNotFitAreRefused) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // The message depends on the field: channels want an integer, the burst count a positive one,
    // and the level and limits a number. A unit after the number and an empty edit are refused
    // too.
    const Case cases[] = {
        {kTx[1], "12.5", "Please enter an integer."},
        {IDC_BURSTS, "-3", "Please enter a positive integer."},
        {kRx[2], "x", "Please enter an integer."},
        {kLimits[1][0], "-40 kHz", "Please enter a number."},
        {IDC_TX_LEVEL, "", "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Drops the records of the case before, so that the count of one box below belongs to this
        // case alone.
        host.Clear();
        const Block before = param;
        Configure([&c](platform::Dialog& d) {
            d.Type(c.id, c.text);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.Controls().m_nFocus, c.id);
            // The refused OK left the dialog open, so the script has to close it itself.
            d.Click(IDCANCEL);
        });
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, c.message);
        // Compares the whole block: after a refused OK and a Cancel, even the entries that were
        // valid have not been written.
        EXPECT_EQ(param, before);
    }
}

TEST_F(CarrierWanderDialogTest, CancelLeavesEveryByte) {
    // Fields the dialog does not edit get values from the test, so the comparison covers them as
    // well.
    P().nFilter = 3;
    P().bHopping = 1;
    // Copied after the two assignments above, so that a difference can only come from the dialog.
    const Block before = param;
    Configure([](platform::Dialog& d) {
        d.Select(IDC_SCENARIO, 0);
        d.Select(IDC_HOPPING, 1);
        // From the defaults, these clicks leave no packet type selected.
        for (int id : kPacket) d.Click(id);
        for (int id : kTx) d.Type(id, "12");
        d.Type(IDC_DESCRIPTION, "changed");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(host.Dialogs().back().result, IDCANCEL);
    EXPECT_EQ(param, before);
}

TEST_F(CarrierWanderDialogTest, TheGermanTemplateNamesTheSameControls) {
    // Has to come before Configure, because the dialog takes its texts from the language in force
    // when it opens.
    platform::SetUiLanguage(platform::Language::German);
    Configure([](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // The caption is the same in both languages; the list entries and the Cancel button are
        // what tell the German template apart.
        EXPECT_EQ(c.Caption(), "Carrier Frequency Drift");
        EXPECT_EQ(c.At(IDC_HOPPING).entries,
                  (std::vector<CString>{"Hopping Europe/USA", "Hopping RX/TX on single"}));
        EXPECT_EQ(c.GetText(IDCANCEL), "Abbrechen");
        EXPECT_EQ(c.GetCurSel(IDC_SCENARIO), 1);
        d.Click(IDCANCEL);
    });
    // The language is not part of the fixture and would carry over into later tests of the same
    // process. The checks in the script do not end the test when they fail, so this line is still
    // reached.
    platform::SetUiLanguage(platform::Language::English);
}

}  // namespace
