// The password and style dialogs, headless through the recording run host:
// masked entries, the gate's prompt, the style dialog's enabling, its swatch
// following valid typing, its colour chooser and its checks on OK.
#include <gtest/gtest.h>

#include "app/dialogs/station/DefineStyleDialog.h"
#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/station/UConfPasswordDialog.h"
#include "app/dialogs/station/UEnterPasswordDialog.h"
#include "platform/filedialog.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;

// Building one sets the application instance to this test module, which the dialog templates are
// later looked up in through `AppInstance()`.
struct ProgramModule {
    ProgramModule() { platform::SetAppInstance(TV_THIS_MODULE()); }
};

// Member order matters. The module is set before any dialog can be made, and each host is declared
// before the scope that holds its address, so on teardown the scope goes first. GoogleTest builds
// a new fixture for each test, so queued scripts and recorded dialogs don't carry over.
struct SmallDialogsTest : ::testing::Test {
    ProgramModule module;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    platform::RecordingFileDialogHost chooser;
    platform::ScopedFileDialogHost chooserScope{&chooser};
};

TEST_F(SmallDialogsTest, ThePasswordDialogsMaskTheirEntriesAndReturnWhatWasTyped) {
    UConfPasswordDialog conf;
    conf.m_bActivate = 1;
    // The script is queued first because it runs inside `DoModal()`, while the controls exist. The
    // members are checked only after the dialog has returned.
    host.QueueDialog([](platform::Dialog& d) {
        const auto& input = d.Controls().At(IDC_PASSWORD_INPUT);
        EXPECT_TRUE(input.def->style & platform::DCS_PASSWORD);
        EXPECT_TRUE(d.Controls().At(IDC_PASSWORD_REPETITION).def->style & platform::DCS_PASSWORD);
        EXPECT_EQ(d.Controls().GetCheck(IDC_PASSWORD_ACTIVATE), 1);
        d.Type(IDC_PASSWORD_INPUT, "abcd");
        d.Type(IDC_PASSWORD_REPETITION, "abcd");
        // The box starts checked from `m_bActivate = 1`, so this single click clears it and gives
        // the 0 expected after OK.
        d.Click(IDC_PASSWORD_ACTIVATE);
        d.Click(IDOK);
    });
    EXPECT_EQ(conf.DoModal(), IDOK);
    EXPECT_EQ(conf.m_strPassword, "abcd");
    EXPECT_EQ(conf.m_bActivate, 0);
    // An assertion rather than an expectation, so that the test stops before element 0 of an empty
    // list is read.
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].caption, "Configure Password");

    DialogPasswordPrompt prompt;
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_TRUE(d.Controls().At(IDC_ENTER_PASSWORD).def->style & platform::DCS_PASSWORD);
        EXPECT_EQ(d.Controls().GetCheck(IDC_KEEP_PROTECTED), 1);
        d.Type(IDC_ENTER_PASSWORD, "Secret");
        d.Click(IDC_KEEP_PROTECTED);
        d.Click(IDOK);
    });
    CString entry;
    int keep = 1;
    EXPECT_TRUE(prompt.Run(entry, keep));
    EXPECT_EQ(entry, "Secret");
    EXPECT_EQ(keep, 0);
    // The host keeps its records across runs: index 0 is the configure dialog above, index 1 this
    // prompt.
    EXPECT_EQ(host.Dialogs()[1].caption, "Enter Password");
    // Cancel: nothing taken.
    entry = "left";
    // No script is queued for this run, and it counts as a cancel.
    EXPECT_FALSE(prompt.Run(entry, keep));
    EXPECT_EQ(entry, "left");
}

TEST_F(SmallDialogsTest, TheStyleDialogEnablesTheColourOnlyForTheXpStyleWithAColourOfItsOwn) {
    DefineStyleDialog style;
    style.m_nStyle = 0;
    style.m_nRed = 10;
    style.m_nGreen = 20;
    style.m_nBlue = 30;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_FALSE(c.IsEnabled(IDC_USER_MENU_COLOUR));
        EXPECT_FALSE(c.IsEnabled(IDC_MENU_RED));
        EXPECT_EQ(c.Fill(IDC_COLOUR_SWATCH), RGB(10, 20, 30));
        // Enabling takes two steps: the XP style frees only the check box, and the box then frees
        // the three fields and the chooser button.
        d.Click(IDC_STYLE_XP);
        EXPECT_TRUE(c.IsEnabled(IDC_USER_MENU_COLOUR));
        EXPECT_FALSE(c.IsEnabled(IDC_CHOOSE_COLOUR));
        d.Click(IDC_USER_MENU_COLOUR);
        for (int id : {IDC_MENU_RED, IDC_MENU_GREEN, IDC_MENU_BLUE, IDC_CHOOSE_COLOUR}) EXPECT_TRUE(c.IsEnabled(id));
        // Valid typing moves the swatch; 300 and a half-typed entry leave it.
        d.Type(IDC_MENU_GREEN, "200");
        EXPECT_EQ(c.Fill(IDC_COLOUR_SWATCH), RGB(10, 200, 30));
        // Red and blue are both unusable by the time the swatch is read, so it still shows the
        // last valid colour, with the 200 typed for green.
        d.Type(IDC_MENU_RED, "300");
        d.Type(IDC_MENU_BLUE, "");
        EXPECT_EQ(c.Fill(IDC_COLOUR_SWATCH), RGB(10, 200, 30));
        d.Click(IDOK);  // refused: R is out of range
        EXPECT_FALSE(d.IsEnded());
        // 255 and 0 are the two ends of the accepted range, so this also shows that both limits
        // are included.
        d.Type(IDC_MENU_RED, "255");
        d.Type(IDC_MENU_BLUE, "0");
        d.Click(IDOK);
    });
    EXPECT_EQ(style.DoModal(), IDOK);
    // One box, although blue was empty as well as red being 300 at the first OK: checking stops at
    // the first bad field. The second OK adds none.
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Please enter an integer between 0 and 255.");
    EXPECT_EQ(style.m_nStyle, 1);
    EXPECT_EQ(style.m_bUserColor, 1);
    EXPECT_EQ(style.m_nRed, 255);
    EXPECT_EQ(style.m_nGreen, 200);
    EXPECT_EQ(style.m_nBlue, 0);
}

TEST_F(SmallDialogsTest, TheColourChooserFillsTheThreeComponentsAndCancelLeavesThem) {
    DefineStyleDialog style;
    style.m_nStyle = 1;
    style.m_bUserColor = 1;
    style.m_nRed = 1;
    style.m_nGreen = 2;
    style.m_nBlue = 3;
    // Answers are used up in the order queued: an empty one stands for cancel, the next for a
    // chosen colour.
    chooser.QueueColour(std::nullopt);
    chooser.QueueColour(RGB(64, 128, 192));
    host.QueueDialog([](platform::Dialog& d) {
        d.Click(IDC_CHOOSE_COLOUR);  // cancelled
        EXPECT_EQ(d.Controls().GetText(IDC_MENU_RED), "1");
        d.Click(IDC_CHOOSE_COLOUR);
        EXPECT_EQ(d.Controls().GetText(IDC_MENU_RED), "64");
        EXPECT_EQ(d.Controls().GetText(IDC_MENU_BLUE), "192");
        EXPECT_EQ(d.Controls().Fill(IDC_COLOUR_SWATCH), RGB(64, 128, 192));
        d.Click(IDOK);
    });
    EXPECT_EQ(style.DoModal(), IDOK);
    // Each request records the colour the chooser was opened with. The second is again 1, 2, 3,
    // which shows that the cancel changed nothing.
    EXPECT_EQ(chooser.ColourRequests(), (std::vector<COLORREF>{RGB(1, 2, 3), RGB(1, 2, 3)}));
    EXPECT_EQ(style.m_nGreen, 128);
}

TEST_F(SmallDialogsTest, TheGermanTemplatesCarryTheSameControls) {
    for (UINT id : {IDD_CONF_PASSWORD, IDD_ENTER_PASSWORD, IDD_DEFINE_STYLE, IDD_CONF_REPORT, IDD_AUTOSAVE_OPTIONS,
                    IDD_CONF_TEXT_EXPORT, IDD_CONF_PF_INDICATOR, IDD_CONF_DIRECTORIES, IDD_INSTALLED_ITEMS}) {
        const platform::DialogTemplate* t = platform::FindDialogTemplate(platform::AppInstance(), id);
        // Leaves the test at the first missing template, since the loop below dereferences the
        // pointer. The id is printed to tell which dialog failed.
        ASSERT_NE(t, nullptr) << id;
        for (size_t i = 0; i < t->count; ++i) {
            const platform::DialogControl& c = t->controls[i];
            // Every text longer than a letter has its German form.
            if (c.kind == platform::ControlKind::Edit || c.kind == platform::ControlKind::Picture) continue;
            // The null test has to come first, because building a `std::string` from a null
            // pointer is undefined. A one-letter text has size 1 and is passed over.
            if (c.english && std::string(c.english).size() > 1) {
                EXPECT_NE(c.german, nullptr) << id << " " << c.english;
            }
        }
    }
    // The pointer is used unchecked because the loop has already asserted that this id has a
    // template. `EXPECT_STREQ` compares the characters, not the addresses.
    EXPECT_STREQ(platform::FindDialogTemplate(platform::AppInstance(), IDD_CONF_PASSWORD)->germanCaption,
                 "Passwort konfigurieren");
}

}  // namespace
