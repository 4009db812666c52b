// The report settings, text export, pass/fail pictures, directories and
// installed test items dialogs, opened by their commands and worked
// headless through the recording run host: what each shows of the stored
// values, its enabling, its choosers, its checks, and what reaches the
// settings and files after OK and after Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/settings/SettingsKeys.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/config/ConfigCommands.h"
#include "app/engine/files/HeaderPicture.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/config/WindowConfigDialogs.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/TempDir.h"

namespace {

using namespace dlgids;
namespace fs = std::filesystem;
using platform::Dialog;

// A test queues a script, then runs a menu command. The command goes through ConfigCommands to
// WindowConfigDialogs, and the recording host hands the opened dialog to the script instead of a
// user. Message boxes, posted messages and chooser requests are recorded for checking afterwards,
// and the settings in app carry over from one dialog to the next within a test.
class ReportDialogsTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so S() already reaches the settings of app. The
    // temporary folder becomes the start-up folder, the base against which the dialogs store
    // relative paths.
    ReportDialogsTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        std::strcpy(S().m_szAppDirectory, dir.Path().c_str());
    }
    AppSettings& S() { return *app.m_pSettings; }
    // The texts come in the order the boxes were shown. They pile up over several dialogs until
    // host.Clear(), so a test that expects only its latest message must clear first.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
    // Searches everything recorded since the last host.Clear(), so an absence check needs a clear
    // before the dialog is opened.
    bool Sent(UINT msg, WPARAM wParam) const {
        for (const auto& m : host.Messages())
            if (m.msg == msg && m.wParam == wParam) return true;
        return false;
    }
    // The pass and fail pictures of the sample start-up folder.
    void CopyPictures() {
        // Copies passed1.png to failed4.png, eight files. copy_file throws if a source is missing
        // or a target exists, so a test can call this only once.
        for (const char* kind : {"passed", "failed"})
            for (int i = 1; i <= 4; ++i) {
                const std::string name = std::string(kind) + std::to_string(i) + ".png";
                fs::copy_file(fs::path(SAMPLE_FOLDER) / name, dir.File(name));
            }
    }
    // Opens the command's dialog with the operator's script.
    void Open(int command, platform::RecordingRunHost::DialogScript script) {
        // The script must be queued before the command runs, since the dialog opens and ends
        // inside Execute. A script that returns without pressing a button leaves the dialog
        // cancelled; some tests use that as their Cancel.
        host.QueueDialog(std::move(script));
        commands.Execute(command);
    }

    // The order of these members matters. The scopes put the recording hosts in place before app,
    // dialogs and commands are built, and are released after those are destroyed; dialogs needs
    // app, and commands needs both.
    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    platform::RecordingFileDialogHost chooser;
    platform::ScopedFileDialogHost chooserScope{&chooser};
    CTelvanoApp app;
    WindowConfigDialogs dialogs{nullptr, app};
    ConfigCommands commands{app, &dialogs};
};

// ---- report settings ----

TEST_F(ReportDialogsTest, TheReportWordOpensAsOneChoicePerGroupAndOkRebuildsIt) {
    // The radio fields name the one button expected to be checked in each group; written is the
    // word OK must leave after losing bits are dropped.
    struct Case {
        DWORD stored;
        int saveRadio, printRadio;
        DWORD written;
    } cases[] = {
        {0x3, IDC_SAVE_AS_REPORT, IDC_PRINT_COMPLETE, 0x2},
        {0x10 | 0x400, IDC_SAVE_AS_TEXT, IDC_PRINT_COMPLETE, 0x10},
        {0x800 | 0x200 | 0x80, IDC_SAVE_AS_HTML, IDC_PRINT_NO_ANNEX, 0x800 | 0x200},
    };
    for (const Case& c : cases) {
        S().m_dwReportSetting = c.stored;
        Open(ID_CONFIG_REPORT, [&](Dialog& d) {
            auto& controls = d.Controls();
            // Only 0x2 checks this box. In 0x3 the companion bit 0x1 is set too, yet the box is
            // checked and 0x1 is gone after OK.
            EXPECT_EQ(controls.GetCheck(IDC_DEVICE_NAME_IN_NAME), (c.stored & 0x2) ? 1 : 0);
            // Walks the whole group instead of testing the expected button alone, so a second
            // checked button is caught too.
            for (int id : controls.RadioGroup(IDC_SAVE_AS_REPORT)) EXPECT_EQ(controls.GetCheck(id), id == c.saveRadio) << id;
            for (int id : controls.RadioGroup(IDC_PRINT_COMPLETE)) EXPECT_EQ(controls.GetCheck(id), id == c.printRadio) << id;
            d.Click(IDOK);
        });
        EXPECT_EQ(S().m_dwReportSetting, c.written) << std::hex << c.stored;
    }
}

TEST_F(ReportDialogsTest, EnablingFollowsTheChecksAndLockedModeLeavesOnlyTheFewOpen) {
    // Open: autosave and printing switch their groups; clearing the live
    // update clears the scrolling with it.
    S().m_dwReportSetting = 0;
    // Both start checked, so that clearing the live update further down has a scrolling check to
    // take away.
    S().m_bOnTheFlyUpdate = 1;
    S().m_bAutoscroll = 1;
    Open(ID_CONFIG_REPORT, [](Dialog& d) {
        auto& c = d.Controls();
        // With a report word of 0 neither autosave nor printing is on, so the controls that depend
        // on them must start disabled.
        for (int id : {IDC_AUTOSAVE_OPTIONS, IDC_DEVICE_NAME_IN_NAME, IDC_SAVE_AS_XML, IDC_ALSO_REPORT_FILE,
                       IDC_PRINT_SUMMARY, IDC_PRINT_ONLY_FAILED})
            EXPECT_FALSE(c.IsEnabled(id)) << id;
        d.Click(IDC_AUTOSAVE);
        d.Click(IDC_PRINT_REPORT);
        for (int id : {IDC_AUTOSAVE_OPTIONS, IDC_DEVICE_NAME_IN_NAME, IDC_SAVE_AS_XML, IDC_PRINT_SUMMARY,
                       IDC_PRINT_ONLY_FAILED})
            EXPECT_TRUE(c.IsEnabled(id)) << id;
        // No format bit was set, so the report file itself is the chosen format and there is
        // nothing to save beside it. Choosing XML opens this option.
        EXPECT_FALSE(c.IsEnabled(IDC_ALSO_REPORT_FILE)) << "beside the report file itself";
        d.Click(IDC_SAVE_AS_XML);
        EXPECT_TRUE(c.IsEnabled(IDC_ALSO_REPORT_FILE));
        EXPECT_TRUE(c.IsEnabled(IDC_HISTORY_ONLY));
        EXPECT_TRUE(c.IsEnabled(IDC_AUTOSCROLL));
        // A click toggles, and the check was set from the settings, so this one clears it. The
        // scrolling must lose both its check and its enabling.
        d.Click(IDC_ON_THE_FLY);
        EXPECT_EQ(c.GetCheck(IDC_AUTOSCROLL), 0);
        EXPECT_FALSE(c.IsEnabled(IDC_AUTOSCROLL));
        d.Click(IDOK);
    });
    // 0x20 comes from the autosave click, 0x40 from the print click and 0x400 from XML. The
    // options that were enabled but not clicked add nothing.
    EXPECT_EQ(S().m_dwReportSetting, DWORD(0x20 | 0x40 | 0x400));
    EXPECT_EQ(S().m_bAutoscroll, 0);

    // Locked: the command asks for no password and opens restricted.
    S().m_bPasswordProtection = 1;
    // The lock needs both values: protection switched on and the password not yet entered in this
    // run.
    app.m_bPasswordUnlocked = 0;
    // Autosave and printing are both on, which would open their groups in an unlocked dialog. What
    // is found disabled below is therefore disabled by the lock, and the text format keeps the two
    // "also" options available.
    S().m_dwReportSetting = 0x20 | 0x10 | 0x40;
    S().m_bHighUpdateRate = 0;
    Open(ID_CONFIG_REPORT, [](Dialog& d) {
        auto& c = d.Controls();
        for (int id : {IDC_REPORT_OPERATOR, IDC_REPORT_COMMENT, IDC_HIGH_UPDATE_RATE, IDC_ALSO_REPORT_FILE, IDC_HISTORY_ONLY})
            EXPECT_TRUE(c.IsEnabled(id)) << id;
        for (int id : {IDC_HEADER_PREVIEW, IDC_AUTOSAVE_PATH, IDC_STOP_ON_FAILURE, IDC_USER_BITMAP, IDC_PRINT_REPORT,
                       IDC_AUTOSAVE, IDC_JUMP_TO_WRAPUP, IDC_ON_THE_FLY, IDC_BROWSE_BITMAP, IDC_CHOOSE_AUTOSAVE_FOLDER,
                       IDC_AUTOSCROLL, IDC_AUTOSAVE_OPTIONS, IDC_DEVICE_NAME_IN_NAME, IDC_ADDRESS_IN_NAME,
                       IDC_SAVE_AS_REPORT, IDC_SAVE_AS_HTML, IDC_PRINT_COMPLETE, IDC_PRINT_ONLY_PASSED})
            EXPECT_FALSE(c.IsEnabled(id)) << id;
        d.Click(IDC_AUTOSAVE);  // disabled: takes no click
        d.Type(IDC_REPORT_OPERATOR, "Vera");
        d.Click(IDC_HIGH_UPDATE_RATE);
        d.Click(IDC_ALSO_REPORT_FILE);
        d.Click(IDOK);
    });
    // An empty list shows that the locked command opened the dialog without any message or
    // question.
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_STREQ(S().m_szOperator, "Vera");
    EXPECT_EQ(S().m_bHighUpdateRate, 1);
    // The click on autosave changed nothing, so 0x20 is still there. Only 0x4000, from the option
    // to save the report file as well, is new.
    EXPECT_EQ(S().m_dwReportSetting, DWORD(0x20 | 0x10 | 0x40 | 0x4000));

    // Locked with the report file as format: the two "also" options close too.
    S().m_dwReportSetting = 0x20;
    // Protection is still on from the part above. The script presses no button, so this dialog is
    // cancelled and only its enabling is looked at.
    Open(ID_CONFIG_REPORT, [](Dialog& d) {
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_ALSO_REPORT_FILE));
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_HISTORY_ONLY));
    });
}

TEST_F(ReportDialogsTest, TheAdditionalOptionsReachTheSettingsOnlyWithTheReportDialogsOk) {
    std::strcpy(S().m_szAutosavePassedPrefix, "P_");
    S().m_dwReportSetting = 0x20;
    S().m_dwOptions = 0;
    // Used twice: first under a report dialog that is cancelled, so nothing may arrive, and last
    // under one that is accepted, so each of these values must arrive.
    auto changeOptions = [](Dialog& o) {
        o.Type(IDC_PASSED_PREFIX, "PASSED_");
        o.Type(IDC_FAILED_PREFIX, "FAILED_");
        o.Click(IDC_SERIAL_DIGITS_ONLY);
        o.Click(IDC_SUFFIX_OVERWRITE);
        o.Click(IDC_DAILY_FOLDERS);
        o.Click(IDOK);
    };
    // Options OK, then the report dialog cancelled: nothing changes.
    host.QueueDialog([](Dialog& d) {
        // This click opens the options inside the report dialog. The nested dialog takes the next
        // script in the queue and runs to its end before Click returns, so the scripts must be
        // queued outer first, inner second.
        d.Click(IDC_AUTOSAVE_OPTIONS);
        d.Click(IDCANCEL);
    });
    host.QueueDialog([&](Dialog& o) {
        EXPECT_EQ(o.Controls().GetText(IDC_PASSED_PREFIX), "P_");
        changeOptions(o);
    });
    // Calls Execute directly because two scripts are already waiting; Open would queue a further
    // one behind them.
    commands.Execute(ID_CONFIG_REPORT);
    EXPECT_STREQ(S().m_szAutosavePassedPrefix, "P_");
    EXPECT_EQ(S().m_nSerialNoFormat, 0);
    EXPECT_EQ(S().m_dwOptions, 0u);

    // Escape in the options keeps what was there before.
    host.QueueDialog([](Dialog& d) {
        d.Click(IDC_AUTOSAVE_OPTIONS);
        d.Click(IDOK);
    });
    // The options are left with Escape while the report dialog is accepted, the reverse of the
    // case above. The prefix typed here must be lost although the outer OK stores the rest.
    host.QueueDialog([](Dialog& o) {
        o.Type(IDC_PASSED_PREFIX, "GONE");
        o.OnCancel();
    });
    commands.Execute(ID_CONFIG_REPORT);
    EXPECT_STREQ(S().m_szAutosavePassedPrefix, "P_");

    // Escape after a refused OK too: neither the refused prefix nor the one
    // typed before it reaches the settings, and the options open again as
    // they were.
    host.QueueDialog([](Dialog& d) {
        // The options are opened twice within one report dialog, so three scripts are queued: this
        // one and one for each opening.
        d.Click(IDC_AUTOSAVE_OPTIONS);
        d.Click(IDC_AUTOSAVE_OPTIONS);
        d.Click(IDOK);
    });
    host.QueueDialog([](Dialog& o) {
        o.Type(IDC_PASSED_PREFIX, "GONE");
        // Twelve characters, one more than allowed. The first prefix is acceptable by itself and
        // the second is refused, which would expose an OK that had already handed over the first
        // before it checked the second.
        o.Type(IDC_FAILED_PREFIX, "TWELVE_CHARS");
        o.Click(IDOK);
        EXPECT_FALSE(o.IsEnded());
        o.OnCancel();
    });
    host.QueueDialog([](Dialog& o) {
        // The second opening must show the prefix from before the refused OK, not the GONE of the
        // first.
        EXPECT_EQ(o.Controls().GetText(IDC_PASSED_PREFIX), "P_");
        o.OnCancel();
    });
    commands.Execute(ID_CONFIG_REPORT);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Enter no more than 11 characters."}));
    EXPECT_STREQ(S().m_szAutosavePassedPrefix, "P_");
    // Without this the next comparison would also see the message just checked.
    host.Clear();

    // A prefix longer than 11 characters is refused where it was typed.
    host.QueueDialog([](Dialog& d) {
        d.Click(IDC_AUTOSAVE_OPTIONS);
        d.Click(IDOK);
    });
    host.QueueDialog([&](Dialog& o) {
        o.Type(IDC_PASSED_PREFIX, "TWELVE_CHARS");
        o.Click(IDOK);
        EXPECT_FALSE(o.IsEnded());
        // The focus goes back to the refused field. The same open dialog is then corrected and
        // accepted, so a refusal must not block a later OK.
        EXPECT_EQ(o.Controls().m_nFocus, IDC_PASSED_PREFIX);
        changeOptions(o);
    });
    commands.Execute(ID_CONFIG_REPORT);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Enter no more than 11 characters."}));
    EXPECT_STREQ(S().m_szAutosavePassedPrefix, "PASSED_");
    EXPECT_STREQ(S().m_szAutosaveFailedPrefix, "FAILED_");
    EXPECT_EQ(S().m_nSerialNoFormat, 1);
    EXPECT_EQ(S().m_nAutosaveSuffixType, 1);
    // The options word was set to 0 at the start and no earlier dialog changed it, so the daily
    // folder bit must stand alone.
    EXPECT_EQ(S().m_dwOptions, DWORD(OPT_DAILY_AUTOSAVE_FOLDER));
}

TEST_F(ReportDialogsTest, TheHeaderPicturePreviewAndBrowseWhoseCancelFallsBackToTheBuiltInPicture) {
    CopyPictures();
    const std::string picture = dir.File("passed1.png");
    std::strcpy(S().m_szHeaderBitmap, picture.c_str());
    // An answer without a value stands for a chooser closed with Cancel.
    chooser.QueueAnswer(std::nullopt);
    Open(ID_CONFIG_REPORT, [](Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetCheck(IDC_USER_BITMAP), 1);
        ASSERT_NE(c.Image(IDC_HEADER_PREVIEW), nullptr);
        // HeaderPicture returns a reference to one shared picture, so comparing addresses is
        // enough to tell the built-in picture from one loaded from a file.
        EXPECT_NE(c.Image(IDC_HEADER_PREVIEW), &builtin::HeaderPicture());
        d.Click(IDC_BROWSE_BITMAP);  // cancelled
        EXPECT_EQ(c.GetCheck(IDC_USER_BITMAP), 0);
        EXPECT_EQ(c.Image(IDC_HEADER_PREVIEW), &builtin::HeaderPicture());
        d.Click(IDOK);
    });
    EXPECT_STREQ(S().m_szHeaderBitmap, "");
    // Stops the test if there was not exactly one request, because the next line reads element 0.
    ASSERT_EQ(chooser.Requests().size(), 1u);
    const platform::FileDialogRequest request = chooser.Requests()[0];
    EXPECT_FALSE(request.save);
    EXPECT_EQ(request.title, "Choose the Report Header Picture");
    // rfind with position 0 can match at the start only, so this tests a prefix and leaves the
    // rest of the filter open.
    EXPECT_EQ(request.filter.rfind("Graphic files|*.tif;*.tiff;", 0), 0u) << request.filter;
    EXPECT_TRUE(request.flags & platform::OFN_FILEMUSTEXIST);
    EXPECT_TRUE(request.flags & platform::OFN_NOCHANGEDIR);

    // A picture chosen is shown; a name the library does not read, or a
    // picture that is gone, shows the built-in one.
    struct Case {
        std::string path;
        int checked;
        bool builtin;
    } cases[] = {{picture, 1, false}, {dir.File("notes.txt"), 0, true}, {dir.File("gone.png"), 1, true}};
    for (const Case& c : cases) {
        // Each round starts without a picture, so what is shown comes from the choice and not from
        // the round before.
        S().m_szHeaderBitmap[0] = '\0';
        chooser.QueueAnswer(c.path);
        Open(ID_CONFIG_REPORT, [&](Dialog& d) {
            d.Click(IDC_BROWSE_BITMAP);
            EXPECT_EQ(d.Controls().GetCheck(IDC_USER_BITMAP), c.checked) << c.path;
            EXPECT_EQ(d.Controls().Image(IDC_HEADER_PREVIEW) == &builtin::HeaderPicture(), c.builtin) << c.path;
            d.Click(IDOK);
        });
        // The chosen path is stored in all three cases, even where the preview had to show the
        // built-in picture.
        EXPECT_EQ(std::string(S().m_szHeaderBitmap), c.path);
    }

    // Clearing the box gives up the picture.
    Open(ID_CONFIG_REPORT, [](Dialog& d) {
        // The last round left the missing picture's path in the settings, so the box opens checked
        // and this click clears it.
        d.Click(IDC_USER_BITMAP);
        EXPECT_EQ(d.Controls().Image(IDC_HEADER_PREVIEW), &builtin::HeaderPicture());
        d.Click(IDOK);
    });
    EXPECT_STREQ(S().m_szHeaderBitmap, "");
}

TEST_F(ReportDialogsTest, TheAutosaveFolderChosenBelowTheStartUpFolderIsStoredRelative) {
    // initial is where the folder chooser should open for the stored path, and kept is what the
    // field and the settings hold afterwards. An empty path opens at AUTOSAVE below the start-up
    // folder. A stored backslash path opens in its forward slash form, and a folder outside the
    // start-up folder stays absolute.
    struct Case {
        const char* stored;
        std::string initial;
        std::string chosen;
        std::string kept;
    } cases[] = {
        {"", dir.File("AUTOSAVE"), dir.File("AUTOSAVE/daily"), "AUTOSAVE/daily"},
        {"AUTOSAVE", dir.File("AUTOSAVE"), "/srv/reports", "/srv/reports"},
        {"Reports\\Line1", dir.File("Reports/Line1"), dir.File("Reports"), "Reports"},
        {"/srv/reports", "/srv/reports", "/srv/reports/a", "/srv/reports/a"},
    };
    for (const Case& c : cases) {
        std::strcpy(S().m_szAutoSavePath, c.stored);
        chooser.QueueFolder(c.chosen);
        Open(ID_CONFIG_REPORT, [&](Dialog& d) {
            d.Click(IDC_CHOOSE_AUTOSAVE_FOLDER);
            EXPECT_EQ(d.Controls().GetText(IDC_AUTOSAVE_PATH), c.kept.c_str());
            d.Click(IDOK);
        });
        EXPECT_EQ(std::string(S().m_szAutoSavePath), c.kept);
        ASSERT_FALSE(chooser.FolderRequests().empty());
        // Requests pile up over the rounds, so the latest one is at the back.
        EXPECT_EQ(chooser.FolderRequests().back().initialFolder, c.initial) << c.stored;
        EXPECT_EQ(chooser.FolderRequests().back().title, "Pick a folder, any folder:");
    }
    // Cancel in the chooser keeps the path.
    Open(ID_CONFIG_REPORT, [](Dialog& d) {
        // No folder is queued this time, which the chooser answers as a Cancel. The path expected
        // below is the one the last round stored.
        d.Click(IDC_CHOOSE_AUTOSAVE_FOLDER);
        d.Click(IDOK);
    });
    EXPECT_STREQ(S().m_szAutoSavePath, "/srv/reports/a");
}

// The settings keep a folder or a picture's path in at most 259 characters:
// a longer one, typed or chosen, is refused with a message that names it,
// the dialog stays open (or keeps what it showed), and nothing is cut.
TEST_F(ReportDialogsTest, PathsLongerThanTheSettingsKeepAreRefusedAndNeverCut) {
    // The leading slash counts, so the result is exactly length characters long: folderOf(259) is
    // a slash and 258 letters.
    const auto folderOf = [](size_t length) { return "/" + std::string(length - 1, 'f'); };
    const auto refusal = [](const std::string& kind, const std::string& path) {
        return "The " + kind + " " + path + " has a longer path than Telvano can keep (259 characters). Choose a " +
               kind + " with a shorter path.";
    };
    std::strcpy(S().m_szAutoSavePath, "AUTOSAVE");
    // 260 is the first length that is too long; the others make sure that longer paths are refused
    // in the same way.
    for (const size_t length : {260u, 261u, 280u}) {
        host.Clear();
        Open(ID_CONFIG_REPORT, [&](Dialog& d) {
            d.Type(IDC_AUTOSAVE_PATH, folderOf(length).c_str());
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded()) << length;
            EXPECT_EQ(d.Controls().GetText(IDC_AUTOSAVE_PATH), folderOf(length).c_str());
            // The refusal left the dialog open with the long text still in the field, so the
            // script closes it. AUTOSAVE must then be unchanged in the settings.
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{refusal("folder", folderOf(length))});
        EXPECT_STREQ(S().m_szAutoSavePath, "AUTOSAVE");
    }
    host.Clear();
    Open(ID_CONFIG_REPORT, [&](Dialog& d) {
        // 259 characters is the longest path allowed and must be stored whole, without a message.
        d.Type(IDC_AUTOSAVE_PATH, folderOf(259).c_str());
        d.Click(IDOK);
    });
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(S().m_szAutoSavePath, folderOf(259));

    // Chosen: the folder and the picture shown before stay.
    chooser.QueueFolder(folderOf(260));
    const std::string picture = dir.File("header.png");
    std::strcpy(S().m_szHeaderBitmap, picture.c_str());
    // 256 characters and the six of "/h.png" make 262, so the file name is what takes this path
    // over the limit.
    const std::string longPicture = folderOf(256) + "/h.png";
    chooser.QueueAnswer(longPicture);
    Open(ID_CONFIG_REPORT, [&](Dialog& d) {
        d.Click(IDC_CHOOSE_AUTOSAVE_FOLDER);
        // A chosen path is refused as soon as the chooser returns, not at OK. The field keeps the
        // old folder, and OK then stores that one.
        EXPECT_EQ(d.Controls().GetText(IDC_AUTOSAVE_PATH), folderOf(259).c_str());
        d.Click(IDC_BROWSE_BITMAP);
        d.Click(IDOK);
    });
    // The messages come in the order of the two clicks, each with the word for its kind, folder or
    // file.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{refusal("folder", folderOf(260)), refusal("file", longPicture)}));
    EXPECT_EQ(S().m_szAutoSavePath, folderOf(259));
    EXPECT_EQ(S().m_szHeaderBitmap, picture);

    // The sequence folder likewise.
    host.Clear();
    chooser.QueueFolder(folderOf(261));
    Open(ID_CONFIG_DIRECTORIES, [&](Dialog& d) {
        // The three steps cover both moments of refusal: 261 characters from the chooser are
        // refused at once and leave the field empty, 260 typed are refused at OK, and 259 typed
        // into the same dialog are accepted.
        d.Click(IDC_CHOOSE_SEQUENCE_DIRECTORY);
        EXPECT_EQ(d.Controls().GetText(IDC_SEQUENCE_DIRECTORY), "");
        d.Type(IDC_SEQUENCE_DIRECTORY, folderOf(260).c_str());
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.Type(IDC_SEQUENCE_DIRECTORY, folderOf(259).c_str());
        d.Click(IDOK);
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{refusal("folder", folderOf(261)), refusal("folder", folderOf(260))}));
    EXPECT_EQ(S().m_szSequenceDirectory, folderOf(259));
}

// With the automatic save on, a folder whose reports the history could not
// name, as the dialog and its options would name them, is refused with the
// message that names it, and the dialog stays open with it; one that leaves
// room is kept. The day's sub-folder asks for room too; an export alone is
// named in no record, and a locked dialog changes nothing of it.
TEST_F(ReportDialogsTest, AnAutosaveFolderWithoutRoomForItsReportsNamesIsRefused) {
    std::strcpy(S().m_szAutoSavePath, "AUTOSAVE");
    // Both prefixes have two characters, so passed and failed reports need the same room and the
    // sum below holds for either.
    std::strcpy(S().m_szAutosavePassedPrefix, "P_");
    std::strcpy(S().m_szAutosaveFailedPrefix, "F_");
    // The longest name counted here, "/P_00000001-999.MRP", has 19 characters. 259 - 19 leaves 240
    // for the folder: its slash and 239 letters. With that name a report path is exactly 259 long.
    const std::string fits = "/" + std::string(259 - std::string("/P_00000001-999.MRP").size() - 1, 'f');
    // One letter more gives 241 characters. The folder itself is far below the limit; only a
    // report's full path would pass it, at 260.
    const std::string longer = fits + "g";
    const auto refusal = [](const std::string& folder) {
        return "The reports saved in the folder " + folder +
               " could have paths longer than Telvano can keep (259 characters), and the report history could not "
               "name them. Choose a folder with a shorter path.";
    };
    struct Case {
        const char* name;
        DWORD setting;
        DWORD options;
        std::string typed;
        std::string refused;  // empty: kept
    } cases[] = {
        {"no room", REPORT_AUTOSAVE, 0, longer, longer},
        {"room", REPORT_AUTOSAVE, 0, fits, ""},
        {"no room for the day's folder", REPORT_AUTOSAVE, OPT_DAILY_AUTOSAVE_FOLDER, fits, fits},
        {"not saved automatically", 0, 0, longer, ""},
        {"an export alone", REPORT_AUTOSAVE | REPORT_SAVE_AS_XML, 0, longer, ""},
        {"beside a report file", REPORT_AUTOSAVE | REPORT_SAVE_AS_XML | REPORT_ALSO_SAVE_REPORT, 0, longer, longer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.Clear();
        // Reset each round, since a round that keeps its folder leaves the long path in the
        // settings.
        std::strcpy(S().m_szAutoSavePath, "AUTOSAVE");
        S().m_dwReportSetting = c.setting;
        S().m_dwOptions = c.options;
        Open(ID_CONFIG_REPORT, [&](Dialog& d) {
            d.Type(IDC_AUTOSAVE_PATH, c.typed.c_str());
            d.Click(IDOK);
            EXPECT_EQ(d.IsEnded(), c.refused.empty());
            // An accepted dialog has ended, so the checks and the Cancel below apply only to a
            // refused one.
            if (d.IsEnded()) return;
            EXPECT_EQ(d.Controls().GetText(IDC_AUTOSAVE_PATH), c.typed.c_str());
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(BoxTexts(), c.refused.empty() ? std::vector<std::string>{}
                                                : std::vector<std::string>{refusal(c.refused)});
        // A refused folder is followed by Cancel, so the settings must hold the folder from before
        // the dialog.
        EXPECT_EQ(S().m_szAutoSavePath, c.refused.empty() ? c.typed : std::string("AUTOSAVE"));
    }

    // Locked: the folder stays as the settings hold it, and OK keeps what
    // may be changed.
    host.Clear();
    // Put into the settings directly, because an unlocked dialog would refuse this folder. With
    // the path field locked the operator could not shorten it, so OK must not hold it against
    // them.
    std::strcpy(S().m_szAutoSavePath, longer.c_str());
    S().m_dwReportSetting = REPORT_AUTOSAVE;
    S().m_dwOptions = 0;
    S().m_bPasswordProtection = 1;
    app.m_bPasswordUnlocked = 0;
    Open(ID_CONFIG_REPORT, [&](Dialog& d) {
        d.Type(IDC_REPORT_OPERATOR, "Anna");
        d.Click(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_STREQ(S().m_szOperator, "Anna");
}

// ---- text export ----

TEST_F(ReportDialogsTest, TextExportShowsTheDefaultsAndFollowsTheDecimalCodeAndTheTwoButtons) {
    Open(ID_CONFIG_TEXT_EXPORT, [](Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetText(IDC_DELIMITER_DECIMAL), "9");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_HEX), "09h");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_CHARACTER), "\t");
        EXPECT_EQ(c.GetCheck(IDC_COLUMNS_BY_CHARACTER), 1);
        EXPECT_EQ(c.GetText(IDC_CHARS_PER_LINE), "92");
        EXPECT_EQ(c.GetText(IDC_EXPORT_EXTENSION), "TXT");
        EXPECT_EQ(c.GetCheck(IDC_APPEND_STATISTIC), 0);
        EXPECT_EQ(c.GetCheck(IDC_SINGLE_STATISTIC), 0);

        // The other two fields follow while typing, before any OK. 300 is no one-byte character
        // code and is replaced by 0, which shows as 00h; 59 is 3B in hex, the semicolon.
        d.Type(IDC_DELIMITER_DECIMAL, "300");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_DECIMAL), "0");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_HEX), "00h");
        d.Type(IDC_DELIMITER_DECIMAL, "59");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_HEX), "3Bh");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_CHARACTER), ";");
        d.Type(IDC_DELIMITER_DECIMAL, "");  // nothing to show: no message either
        EXPECT_EQ(c.GetText(IDC_DELIMITER_HEX), "3Bh");

        // The button sets four things at once: code 44, its hex form 2C, the character, and the
        // extension CSV in place of TXT.
        d.Click(IDC_DELIMITER_COMMA);
        EXPECT_EQ(c.GetText(IDC_DELIMITER_DECIMAL), "44");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_HEX), "2Ch");
        EXPECT_EQ(c.GetText(IDC_DELIMITER_CHARACTER), ",");
        EXPECT_EQ(c.GetText(IDC_EXPORT_EXTENSION), "CSV");

        // The line length is checked at OK, and the dialog stays.
        d.Type(IDC_CHARS_PER_LINE, "40");
        // 40 is below the lowest length of 50. The refusal puts the focus on the field and keeps
        // the dialog open, so the corrected 120 can be accepted in the same run.
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(c.m_nFocus, IDC_CHARS_PER_LINE);
        d.Type(IDC_CHARS_PER_LINE, "120");
        d.Click(IDOK);
    });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Please enter an integer between 50 and 250."}));
    // These values live in the INI file, so the file is read to see what OK wrote. The extension
    // is kept in the settings as well.
    const std::string file = dir.Read("Flatport.INI");
    EXPECT_NE(file.find("Delimiter Character Hex=2C"), std::string::npos) << file;
    EXPECT_NE(file.find("Export File Extension=CSV"), std::string::npos) << file;
    EXPECT_NE(file.find("Monospaced Printout Chars Per Line=120"), std::string::npos) << file;
    EXPECT_STREQ(S().m_szExportFileExtension, "CSV");
}

TEST_F(ReportDialogsTest, TextExportRefusesAnExtensionThatIsNoPlainFileNameExtension) {
    // Written beforehand so that there is a content to compare with: the refused attempts and the
    // Cancel must leave the file exactly as it is.
    dir.Write("Flatport.INI", "[User specific export format]\nExport File Extension=DAT\n");
    const std::string before = dir.Read("Flatport.INI");
    Open(ID_CONFIG_TEXT_EXPORT, [](Dialog& d) {
        // A path, an empty text and a name with a dot, each refused in the same open dialog. The
        // three equal messages checked below are one per OK.
        for (const char* typed : {"../", "", "A.B"}) {
            d.Type(IDC_EXPORT_EXTENSION, typed);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded()) << typed;
            EXPECT_EQ(d.Controls().m_nFocus, IDC_EXPORT_EXTENSION) << typed;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(3, "The file extension must be 1 to 3 letters or digits."));
    EXPECT_EQ(dir.Read("Flatport.INI"), before);
}

// ---- pass/fail pictures ----

TEST_F(ReportDialogsTest, PassFailPicturesShowInTheirFramesAndTheChoiceIsStoredAsItsNumber) {
    CopyPictures();
    // Leaves the second passed picture missing, so its frame must stay empty while the seven
    // others show theirs.
    fs::remove(dir.File("passed2.png"));
    // 7 is outside the four choices, so the first radio is checked and OK stores 1 in its place.
    // The stored 4 is in range and selects the fourth radio, index 3.
    S().m_nPassedSymbol = 7;
    S().m_nFailedSymbol = 4;
    Open(ID_CONFIG_PF_INDICATION, [](Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetCheck(kPassedRadios[0]), 1);
        EXPECT_EQ(c.GetCheck(kFailedRadios[3]), 1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(c.Image(kPassedFrames[i]) == nullptr, i == 1) << i;
            EXPECT_NE(c.Image(kFailedFrames[i]), nullptr) << i;
        }
        d.Click(IDOK);
    });
    EXPECT_EQ(S().m_nPassedSymbol, 1);
    EXPECT_EQ(S().m_nFailedSymbol, 4);
    EXPECT_TRUE(Sent(WM_COMMAND, ID_REPORT_REFRESH));

    // Drops the refresh recorded for the first dialog, so the next check can only be met by this
    // one.
    host.Clear();
    Open(ID_CONFIG_PF_INDICATION, [](Dialog& d) {
        // The third radio, index 2, is stored as 3.
        d.Click(kPassedRadios[2]);
        d.Click(IDOK);
    });
    EXPECT_EQ(S().m_nPassedSymbol, 3);
    EXPECT_TRUE(Sent(WM_COMMAND, ID_REPORT_REFRESH));
    EXPECT_GT(host.Refreshes(), 0);

    // Cancel stores nothing and leaves the report as it is.
    host.Clear();
    // The script ends without a button, which counts as Cancel.
    Open(ID_CONFIG_PF_INDICATION, [](Dialog& d) { d.Click(kPassedRadios[3]); });
    EXPECT_EQ(S().m_nPassedSymbol, 3);
    EXPECT_FALSE(Sent(WM_COMMAND, ID_REPORT_REFRESH));
}

// ---- directories ----

TEST_F(ReportDialogsTest, TheSequenceFolderChosenInsideTheStartUpFolderIsStoredRelativeAndTheListRefills) {
    // The chosen folder is given in full; since it lies below the start-up folder, only the part
    // after that folder is shown and stored.
    chooser.QueueFolder(dir.File("SEQ"));
    Open(ID_CONFIG_DIRECTORIES, [](Dialog& d) {
        d.Click(IDC_CHOOSE_SEQUENCE_DIRECTORY);
        EXPECT_EQ(d.Controls().GetText(IDC_SEQUENCE_DIRECTORY), "SEQ");
        d.Click(IDOK);
    });
    EXPECT_STREQ(S().m_szSequenceDirectory, "SEQ");
    EXPECT_TRUE(Sent(WM_TV_REFRESH_SEQUENCE_LIST, 0));
    ASSERT_EQ(chooser.FolderRequests().size(), 1u);
    EXPECT_EQ(chooser.FolderRequests()[0].title, "Pick a folder, any folder:");
    // With no sequence folder stored the chooser gets an empty start folder, unlike the autosave
    // path, which falls back to AUTOSAVE.
    EXPECT_EQ(chooser.FolderRequests()[0].initialFolder, "");

    // Typed, elsewhere; Cancel keeps the folder.
    Open(ID_CONFIG_DIRECTORIES, [](Dialog& d) {
        d.Type(IDC_SEQUENCE_DIRECTORY, "/srv/sequences");
        d.Click(IDOK);
    });
    EXPECT_STREQ(S().m_szSequenceDirectory, "/srv/sequences");
    // Two accepted dialogs have already asked for the list to be refilled, so the check that
    // Cancel does not ask needs a fresh record.
    host.Clear();
    Open(ID_CONFIG_DIRECTORIES, [](Dialog& d) { d.Type(IDC_SEQUENCE_DIRECTORY, "other"); });
    EXPECT_STREQ(S().m_szSequenceDirectory, "/srv/sequences");
    EXPECT_FALSE(Sent(WM_TV_REFRESH_SEQUENCE_LIST, 0));
}

// ---- installed test items ----

TEST_F(ReportDialogsTest, InstalledItemsAreListedByNameWithTheirVersionsInOneColumnAndCopied) {
    platform::RecordingClipboard clipboard;
    platform::ScopedClipboard clipboardScope(&clipboard);
    // Nothing installed: the copy does nothing.
    Open(ID_INSTALLED_TESTITEMS, [](Dialog& d) {
        d.Click(IDC_COPY_INSTALLED);
        d.Click(IDOK);
    });
    // The clipboard must not even be opened and closed for an empty list, which would replace what
    // the user had copied before.
    EXPECT_EQ(clipboard.m_nCloses, 0);

    // Names and versions are two lists paired by position, so each name needs its version added at
    // the same index. Beta is added before A to show that the dialog sorts by name and keeps each
    // version with its own name.
    app.m_Registry.m_TestItemNames.Add("Beta");
    app.m_Registry.m_TestItemVersions.Add("2.0.1");
    app.m_Registry.m_TestItemNames.Add("A");
    app.m_Registry.m_TestItemVersions.Add("1.5");
    Open(ID_INSTALLED_TESTITEMS, [](Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.Entries(IDC_INSTALLED_LIST), (std::vector<CString>{"A\t1.5", "Beta\t2.0.1"}));
        // Right of the longest name: 4 characters of 6 pixels, base unit 6.
        EXPECT_EQ(c.TabStop(IDC_INSTALLED_LIST), 24 * 4 / 6 + 16);
        d.Click(IDC_COPY_INSTALLED);
        d.Click(IDOK);
    });
    // The copy has the same tab between name and version as the list, and each line ends with
    // CR+LF, the last one too.
    EXPECT_EQ(clipboard.m_text, "A\t1.5\r\nBeta\t2.0.1\r\n");

    // The two items are still registered, so the copy really tries to open the clipboard and its
    // failure must be reported to the user.
    clipboard.m_bFailOpen = true;
    Open(ID_INSTALLED_TESTITEMS, [](Dialog& d) { d.Click(IDC_COPY_INSTALLED); });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Cannot open the clipboard !"}));
}

}  // namespace
