// The power step item's configuration dialog with a scripted operator: the
// block shown, OK copying back, Cancel keeping every byte, a typed mode.
#include <gtest/gtest.h>

#include <cstring>

#include "items/br/LevelStepping/LevelSteppingBlocks.h"
#include "kitbase/ItemFrame.h"
#include "platform/dialog.h"
#include "platform/strtable.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/powerstep/LevelSteppingItem.h"

namespace {

using itemharness::Block;
using itemharness::LoadedItem;

constexpr int IDC_EPC_MODE = 1001, IDC_TO_MAXIMUM = 1002, IDC_STEP_DOWN = 1005, IDC_DESCRIPTION = 1006;

// The thread's language for one test; English again afterwards.
struct GermanLanguage {
    GermanLanguage() { platform::SetUiLanguage(platform::Language::German); }
    // Runs even when an ASSERT leaves the test early, so German cannot leak into the next test.
    ~GermanLanguage() { platform::SetUiLanguage(platform::Language::English); }
};

// A view into the block, not a copy: writes through it change the bytes ConfigureTest gets.
LevelSteppingParam& P(Block& b) { return *reinterpret_cast<LevelSteppingParam*>(b.data()); }

struct LevelSteppingDialogTest : ::testing::Test {
    // Must stand before the scope, which takes its address: members are built in this order and
    // destroyed in reverse.
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    Block param = Stepping().Defaults();

    // Queues the operator before ConfigureTest opens the dialog. The actions run inside that call,
    // so they may capture locals by reference, and the block can be checked right after it.
    void Configure(std::function<void(platform::Dialog&)> operatorActions) {
        host.QueueDialog(std::move(operatorActions));
        Stepping().Item().ConfigureTest(param.data());
    }
};

TEST_F(LevelSteppingDialogTest, ShowsTheBlockAndTakesTheChangesOnOk) {
    P(param).nEpcMode = EPC_AUTO;
    P(param).nStepSelection = STEP_TO_MAXIMUM;
    // Set to a nonzero value so that an OK that cleared the run state would show.
    P(param).bLimitReached = 1;
    Configure([](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth Power Step");
        EXPECT_EQ(c.Entries(IDC_EPC_MODE), (std::vector<CString>{"Auto", "Off"}));
        EXPECT_EQ(c.GetText(IDC_EPC_MODE), "Auto");
        EXPECT_EQ(c.GetCheck(IDC_TO_MAXIMUM), 1);
        EXPECT_EQ(c.GetText(IDC_DESCRIPTION), "Enter your description here");
        d.Select(IDC_EPC_MODE, 1);
        d.Click(IDC_STEP_DOWN);
        // 49 characters for a field of 40 bytes: the 39 up to "<ch" and the terminating zero fill
        // it.
        d.Type(IDC_DESCRIPTION, "Lowest power of the left ear piece, <check> & log");
        d.Click(IDOK);
    });
    EXPECT_EQ(host.Dialogs().at(0).result, IDOK);
    EXPECT_EQ(P(param).nEpcMode, EPC_OFF);
    EXPECT_EQ(P(param).nStepSelection, STEP_ONE_DOWN);
    // The description keeps what its field holds, always terminated.
    EXPECT_STREQ(P(param).szDescription, "Lowest power of the left ear piece, <ch");
    // Run state is not the dialog's.
    EXPECT_EQ(P(param).bLimitReached, 1);
}

TEST_F(LevelSteppingDialogTest, ATypedModeSelectsNoEntry) {
    struct Case {
        const char* typed;
        int32_t mode;
    };
    for (const Case& c : {Case{"Off", EPC_OFF}, Case{"Auto", EPC_AUTO}, Case{"Manual", -1}}) {
        SCOPED_TRACE(c.typed);
        // The block lives on from case to case, so each starts from the same mode and not from the
        // last result.
        P(param).nEpcMode = EPC_OFF;
        Configure([&](platform::Dialog& d) {
            d.Type(IDC_EPC_MODE, c.typed);
            d.Click(IDOK);
        });
        // Text that matches an entry gives that entry's mode; "Manual" matches none and gives -1,
        // which a run treats as off.
        EXPECT_EQ(P(param).nEpcMode, c.mode);
    }
}

TEST_F(LevelSteppingDialogTest, CancelLeavesEveryByte) {
    P(param).nEpcMode = EPC_OFF;
    P(param).nStepSelection = STEP_ONE_UP;
    P(param).bEpcOn = 1;
    P(param).bFinished = 1;
    std::memset(P(param).szDescription, 'x', sizeof P(param).szDescription);  // unterminated, from a file
    const Block before = param;
    Configure([](platform::Dialog& d) {
        // All 40 characters show and nothing beyond: without a zero in the field, only its size
        // can end the reading.
        EXPECT_EQ(d.Controls().GetText(IDC_DESCRIPTION), std::string(40, 'x').c_str());
        // Mode, action and description are each changed before Cancel, so any of them written back
        // early would break the comparison.
        d.Select(IDC_EPC_MODE, 0);
        d.Click(IDC_TO_MAXIMUM);
        d.Type(IDC_DESCRIPTION, "changed");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
    // Without a host no operator answers, and the block must still come back unchanged.
    platform::ScopedRunHost none(nullptr);
    Stepping().Item().ConfigureTest(param.data());
    EXPECT_EQ(param, before);
}

TEST_F(LevelSteppingDialogTest, TheGermanTemplateHasTheSameControls) {
    // Set before Configure, since the language has to be in place when the dialog opens.
    GermanLanguage german;
    Configure([](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Entries(IDC_EPC_MODE), (std::vector<CString>{"Auto", "Aus"}));
        EXPECT_EQ(c.GetText(IDC_STEP_DOWN), "Schritt runter");
        EXPECT_EQ(c.GetText(IDCANCEL), "Abbrechen");
        // Chosen by position: "Aus" is the second entry as "Off" is in English, and both store
        // EPC_OFF.
        d.Select(IDC_EPC_MODE, 1);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).nEpcMode, EPC_OFF);
}

}  // namespace
