// The barcode reader settings on their command and the Start command's
// barcode prompt and "No Sequence found", headless through the recording
// run host: what each dialog shows of the settings or the request, what the
// operator's changes make of them, and what Cancel leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/sequence/NonIniSequenceDialog.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/config/ConfigCommands.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/run/RunPromptDialogs.h"
#include "app/shell/config/WindowConfigDialogs.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/TempDir.h"

namespace {

using namespace dlgids;

// The constructor body runs after the members are built, so the application already has its
// settings when their directory is pointed at the temporary folder. Each test queues what the
// operator does first and then runs the command or prompt that opens the dialog.
struct BarcodeDialogsTest : ::testing::Test {
    BarcodeDialogsTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        std::strcpy(app.m_pSettings->m_szAppDirectory, dir.Path().c_str());
    }
    AppSettings& S() { return *app.m_pSettings; }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    // The order of the members matters: the host must exist before the scope that installs it, and
    // the application before the dialogs and commands that refer to it. Destruction runs the other
    // way round, so the scope ends while its host is still alive.
    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;
    WindowConfigDialogs dialogs{nullptr, app};
    ConfigCommands commands{app, &dialogs};
    WindowRunPrompts prompts{nullptr};
};

// OK builds the word anew from the radio button, the part box and the wait box. Bits without a
// control are therefore lost rather than carried over.
TEST_F(BarcodeDialogsTest, TheSettingsShowTheBarcodeWordAndOkRebuildsItFromTheDialogAlone) {
    struct Case {
        const char* what;
        DWORD before;
        int shownRadio;        // the radio button checked when the dialog opens
        int shownPart;
        int click;             // what the operator clicks before OK (0 none)
        DWORD after;
    };
    // The part box shows ticked for 0x4 alone (first row) as well as for 0x22 (last row), but a
    // ticked box is written back as 0x26. So 0x40C becomes 0x426, and unticking turns 0x222 into
    // 0x200.
    const Case cases[] = {
        // The list lookup bit (0x8) is not shown, so OK drops it.
        {"a sequence name looked up, part of it", 0x408 | 0x4, IDC_BARCODE_SEQUENCE, 1, 0, 0x400 | 0x26},
        {"nothing set: the Bluetooth address", 0x8, IDC_BARCODE_ADDRESS, 0, 0, 0x200},
        {"the short-list name wins over the sequence name", 0x410, IDC_BARCODE_SHORTCUT, 0, 0, 0x10},
        {"ticking the wait", 0x200, IDC_BARCODE_ADDRESS, 0, IDC_BARCODE_WAITS, 0x201},
        {"the part unticked", 0x222, IDC_BARCODE_ADDRESS, 1, IDC_BARCODE_PART, 0x200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        S().m_dwBarcodeOptions = c.before;
        // Set again for each case, because the OK of the case before left it at 1 and the check
        // below would then pass without the dialog doing anything.
        S().m_nActiveIniSection = 3;
        // The script runs inside Execute, so it may refer to the loop's case. Its first checks see
        // the controls as the dialog filled them, before the first click.
        host.QueueDialog([&](platform::Dialog& d) {
            auto& controls = d.Controls();
            for (int id : {IDC_BARCODE_ADDRESS, IDC_BARCODE_SEQUENCE, IDC_BARCODE_SHORTCUT})
                EXPECT_EQ(controls.GetCheck(id), id == c.shownRadio ? 1 : 0) << id;
            EXPECT_EQ(controls.GetCheck(IDC_BARCODE_PART), c.shownPart);
            if (c.click) d.Click(c.click);
            d.Click(IDOK);
        });
        commands.Execute(ID_CONFIG_BARCODE);
        EXPECT_EQ(S().m_dwBarcodeOptions, c.after);
        EXPECT_EQ(S().m_nActiveIniSection, 1);
    }
    EXPECT_TRUE(BoxTexts().empty());
}

// Starts with the wait for user input on and the list mode at 0, so that both side effects of OK
// show as a change.
TEST_F(BarcodeDialogsTest, ShortcutNameSwitchesTheToolbarListAndTheWaitEndsTheUserInput) {
    S().m_dwBarcodeOptions = 0x400;
    S().m_dwOptions = OPT_WAIT_USER_INPUT;
    S().m_nSequenceListMode = 0;
    S().m_nBarcodeSeqStart = 2;
    S().m_nBarcodeSeqLength = 5;
    std::strcpy(S().m_szBarcodeDialogTitle, "Scan the DUT");
    host.QueueDialog([](platform::Dialog& d) {
        auto& controls = d.Controls();
        EXPECT_EQ(controls.GetText(IDC_BARCODE_START), "2");
        EXPECT_EQ(controls.GetText(IDC_BARCODE_LENGTH), "5");
        EXPECT_EQ(controls.GetText(IDC_BARCODE_TITLE), "Scan the DUT");
        EXPECT_EQ(controls.GetCheck(IDC_BARCODE_WAITS), 0);
        d.Click(IDC_BARCODE_SHORTCUT);
        d.Click(IDC_BARCODE_PART);
        d.Click(IDC_BARCODE_WAITS);
        d.Type(IDC_BARCODE_START, "4");
        d.Type(IDC_BARCODE_LENGTH, "8");
        d.Type(IDC_BARCODE_TITLE, "Next device");
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_BARCODE);
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].caption, "Barcode Reader Settings");
    // The result is 0x37: wait, part and short-list name. The 0x400 of the sequence name is gone,
    // since the radio buttons exclude each other.
    EXPECT_EQ(S().m_dwBarcodeOptions, 0x1u | 0x26u | 0x10u);
    EXPECT_EQ(S().m_dwOptions & OPT_WAIT_USER_INPUT, 0u);
    EXPECT_EQ(S().m_nSequenceListMode, 1);
    EXPECT_EQ(S().m_nBarcodeSeqStart, 4);
    EXPECT_EQ(S().m_nBarcodeSeqLength, 8);
    EXPECT_STREQ(S().m_szBarcodeDialogTitle, "Next device");
    // The switch of the list mode must be announced exactly once, or the toolbar would go on
    // showing the old list.
    const auto messages = host.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].msg, WM_TV_REFRESH_SEQUENCE_LIST);
    EXPECT_EQ(messages[0].wParam, 0u);
    EXPECT_EQ(messages[0].lParam, 0);
}

// Each round spoils one field, finds the dialog still open after OK and leaves it by Cancel. The
// final round shows the longest caption that is accepted.
TEST_F(BarcodeDialogsTest, ALongCaptionOrABadNumberKeepsTheSettingsDialogOpenAndCancelChangesNothing) {
    S().m_dwBarcodeOptions = 0x409;
    S().m_nActiveIniSection = 2;
    const std::string longTitle(80, 'T');
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
             {IDC_BARCODE_TITLE, longTitle}, {IDC_BARCODE_START, "first"}, {IDC_BARCODE_LENGTH, ""}}) {
        SCOPED_TRACE(id);
        // Drops the boxes and messages of the round before, so the counts below belong to this
        // field alone.
        host.Clear();
        bool stayedOpen = false;
        // The copies are needed because a lambda could not capture structured bindings before
        // C++20.
        host.QueueDialog([&, id = id, text = text](platform::Dialog& d) {
            // A valid change made beside the bad field: if OK stored anything before checking all
            // fields, the options would no longer be 0x409 afterwards.
            d.Click(IDC_BARCODE_SHORTCUT);
            d.Type(id, text.c_str());
            d.Click(IDOK);
            stayedOpen = !d.IsEnded();
            d.Command(IDCANCEL);
        });
        commands.Execute(ID_CONFIG_BARCODE);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(S().m_dwBarcodeOptions, 0x409u);
        EXPECT_EQ(S().m_nActiveIniSection, 2);
        EXPECT_TRUE(host.Messages().empty());
    }
    // 79 characters are taken whole.
    host.QueueDialog([&](platform::Dialog& d) {
        // Dropping one of the 80 characters leaves 79, one below the length refused above, which
        // pins the limit from both sides.
        d.Type(IDC_BARCODE_TITLE, longTitle.substr(1).c_str());
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_BARCODE);
    EXPECT_EQ(std::string(S().m_szBarcodeDialogTitle), longTitle.substr(1));
}

TEST_F(BarcodeDialogsTest, TheBarcodePromptTakesTheScannedTextUnderTheCaptionOfTheSettings) {
    struct Case {
        const char* title;
        const char* caption;
    };
    // An empty title in the settings falls back to the prompt's own caption, "Scanner Code".
    for (const Case& c : {Case{"Scan the DUT", "Scan the DUT"}, Case{"", "Scanner Code"}}) {
        host.QueueDialog([](platform::Dialog& d) {
            EXPECT_EQ(d.Controls().m_nFocus, IDC_SCANNER_CODE);
            d.Type(IDC_SCANNER_CODE, "SN-4711");
            d.Click(IDOK);
        });
        ScannerInputRequest scan;
        scan.m_strTitle = c.title;
        EXPECT_EQ(prompts.ScannerInput(scan), IDOK);
        EXPECT_EQ(scan.m_strText, "SN-4711");
        EXPECT_EQ(host.Dialogs().back().caption, c.caption);
    }
}

// One request serves both halves: Cancel must leave its text as it was, and the second prompt then
// replaces it.
TEST_F(BarcodeDialogsTest, TheBarcodePromptCancelsOnEscapeAndRefusesMoreThan255Characters) {
    ScannerInputRequest scan;
    scan.m_strText = "left alone";
    host.QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_SCANNER_CODE, "typed");
        d.Command(IDCANCEL);  // what Escape does: the prompt has no Cancel button
    });
    EXPECT_NE(prompts.ScannerInput(scan), IDOK);
    EXPECT_EQ(scan.m_strText, "left alone");

    const std::string longest(255, '7');
    bool refused = false;
    host.QueueDialog([&](platform::Dialog& d) {
        // 256 characters are refused with a message box and the prompt stays open, so the same
        // dialog can then take the 255.
        d.Type(IDC_SCANNER_CODE, (longest + "8").c_str());
        d.Click(IDOK);
        refused = !d.IsEnded();
        d.Type(IDC_SCANNER_CODE, longest.c_str());
        d.Click(IDOK);
    });
    EXPECT_EQ(prompts.ScannerInput(scan), IDOK);
    EXPECT_TRUE(refused);
    EXPECT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(scan.m_strText.str(), longest);
}

TEST_F(BarcodeDialogsTest, NoSequenceFoundOffersTheFoldersSequencesByNameAndNeedsAChoice) {
    // Written out of order and in mixed case: the extension matches in any case, must come last,
    // and is cut from the names, which are shown sorted and in capitals.
    for (const char* file : {"mytest.seq", "Zeta.Seq", "b.SEQ", "notes.txt", "mytest.seq.bak"}) dir.Write(file, "");
    NonIniSequenceRequest choice;
    choice.m_strFolder = dir.Path();
    choice.m_strScannedCode = "SN-4711";
    choice.m_nSection = 2;
    bool stayedOpen = false;
    host.QueueDialog([&](platform::Dialog& d) {
        auto& controls = d.Controls();
        EXPECT_EQ(controls.Entries(IDC_NON_INI_SEQUENCES), (std::vector<CString>{"B", "MYTEST", "ZETA"}));
        EXPECT_EQ(controls.GetCurSel(IDC_NON_INI_SEQUENCES), -1);
        EXPECT_EQ(controls.GetText(IDC_NON_INI_SEQUENCES), "");
        EXPECT_EQ(controls.GetText(IDC_NON_INI_CODE), "SN-4711");
        EXPECT_EQ(controls.GetText(IDC_NON_INI_SECTION), "2");
        EXPECT_FALSE(controls.IsEnabled(IDC_NON_INI_CODE));
        EXPECT_FALSE(controls.IsEnabled(IDC_NON_INI_SECTION));
        // Accept without a choice, or with a text that names no entry, does not close.
        d.Click(IDC_NON_INI_ACCEPT);
        // The entry is "MYTEST", so the same name typed in small letters does not count as a
        // choice.
        d.Type(IDC_NON_INI_SEQUENCES, "mytest");
        d.Click(IDC_NON_INI_ACCEPT);
        stayedOpen = !d.IsEnded();
        // Entry 1 of B, MYTEST, ZETA, counted from 0.
        d.Select(IDC_NON_INI_SEQUENCES, 1);
        d.Click(IDC_NON_INI_ACCEPT);
    });
    EXPECT_EQ(prompts.NonIniSequence(choice), IDOK);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(choice.m_strSequence, "MYTEST");
    EXPECT_EQ(host.Dialogs().back().caption, "No Sequence found");
    // Accept without a choice is refused silently, unlike the settings dialog and the barcode
    // prompt, which show a box.
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(BarcodeDialogsTest, NoSequenceFoundOnAFolderWithoutSequencesListsNothingAndCancels) {
    dir.Write("readme.txt", "");
    // The second folder is never created: a folder that cannot be read must look like one without
    // sequences, not raise an error.
    for (const std::string& folder : {dir.Path(), dir.File("missing")}) {
        SCOPED_TRACE(folder);
        NonIniSequenceRequest choice;
        choice.m_strFolder = folder.c_str();
        host.QueueDialog([](platform::Dialog& d) {
            EXPECT_TRUE(d.Controls().Entries(IDC_NON_INI_SEQUENCES).empty());
            d.Click(IDC_NON_INI_ACCEPT);
            EXPECT_FALSE(d.IsEnded());
            d.Click(IDCANCEL);
        });
        EXPECT_NE(prompts.NonIniSequence(choice), IDOK);
        EXPECT_TRUE(choice.m_strSequence.IsEmpty());
    }
}

// The folder is taken whole however long: cut, it would offer the sequences
// of another folder.
TEST_F(BarcodeDialogsTest, NoSequenceFoundOffersTheSequencesOfTheWholeFolder) {
    // With a temporary path of 20 characters this is 20 + 1 + 150 + 1 + 128 = 300. The length is
    // spread over two levels because common file systems limit a single name to 255 bytes. The
    // temporary path must stay below 148 characters, or the subtraction leaves nothing for the
    // second level.
    const std::string folder = dir.File(std::string(150, 'f')) + "/" + std::string(300 - dir.Path().size() - 152, 'g');
    ASSERT_EQ(folder.size(), 300u);
    // The shortened path is made a real folder with a sequence of its own, so cutting the path
    // would show CUT instead of merely an empty list.
    const std::string cut = folder.substr(0, 259);
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(cut);
    std::ofstream(folder + "/Whole.SEQ").close();
    std::ofstream(cut + "/Cut.SEQ").close();
    NonIniSequenceRequest choice;
    choice.m_strFolder = folder.c_str();
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Entries(IDC_NON_INI_SEQUENCES), std::vector<CString>{"WHOLE"});
        d.Click(IDCANCEL);
    });
    EXPECT_NE(prompts.NonIniSequence(choice), IDOK);
}

// Guards against a text added in English only.
TEST_F(BarcodeDialogsTest, TheGermanTemplatesCarryTheSameControls) {
    for (UINT id : {IDD_SCANNER_CONFIG, IDD_SCANNER_INPUT, IDD_NON_INI_SEQUENCE}) {
        const platform::DialogTemplate* t = platform::FindDialogTemplate(platform::AppInstance(), id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_NE(t->germanCaption, nullptr) << id;
        for (size_t i = 0; i < t->count; ++i) {
            const platform::DialogControl& c = t->controls[i];
            // What an edit or a picture carries is not a label to translate, and the check below
            // also passes over texts of a single character.
            if (c.kind == platform::ControlKind::Edit || c.kind == platform::ControlKind::Picture) continue;
            if (c.english && std::string(c.english).size() > 1) {
                EXPECT_NE(c.german, nullptr) << id << " " << c.english;
            }
        }
    }
    const auto caption = [](UINT id) { return std::string(platform::FindDialogTemplate(platform::AppInstance(), id)->germanCaption); };
    EXPECT_EQ(caption(IDD_SCANNER_CONFIG), "Einstellungen Barcodeleser");
    EXPECT_EQ(caption(IDD_NON_INI_SEQUENCE), "Keine Sequenz gefunden");
    // The same words in both languages, so this caption alone would not tell a translated template
    // from an untranslated one.
    EXPECT_EQ(caption(IDD_SCANNER_INPUT), "Scanner Code");
}

}  // namespace
