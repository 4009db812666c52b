// The short-list settings dialog and its choice of a sequence through the
// sequence file dialog, worked by a scripted operator through the recording
// run host and file dialog host, on real list files of a scratch sequence
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/operator/ListBoxConfigDialog.h"
#include "app/engine/files/ShortListFile.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/TempDir.h"

namespace {

using namespace dlgids;

std::vector<std::string> Rows(platform::Dialog& d, int id) {
    std::vector<std::string> rows;
    for (const CString& row : d.Controls().Entries(id)) rows.push_back(row.str());
    return rows;
}

int RowOf(platform::Dialog& d, int id, const char* text) {
    const auto rows = Rows(d, id);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == text) return static_cast<int>(i);
    ADD_FAILURE() << text << " not listed";
    return -1;
}

class ShortListDialogTest : public ::testing::Test {
protected:
    ShortListDialogTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        dir.Write("Shortcut.ini", kList);
        dir.Write("abc.seq", "");
        dir.Write("mytest.seq", "");
        dir.Write("notes.txt", "");
    }

    static constexpr const char* kList = "[PHONELIST1]\r\nA = X\r\nB=Y\r\n[PHONELIST2]\r\nC=Z\r\n";

    // The dialog as the command fills it: list 1 in short-list mode.
    ListBoxConfigDialog& Dialog(bool barcodePrompt = false) {
        m_dialog = std::make_unique<ListBoxConfigDialog>(CString(dir.File("Shortcut.ini")), barcodePrompt);
        m_dialog->m_nSequenceListMode = 1;
        m_dialog->m_nActiveIniSection = 1;
        m_dialog->m_strUserDialogTitle = "Choose";
        m_dialog->m_nUserDialogFontSize = 1;
        m_dialog->m_strLevelTitle[0] = "Family";
        return *m_dialog;
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    platform::RecordingFileDialogHost files;
    platform::ScopedFileDialogHost filesScope{&files};
    std::unique_ptr<ListBoxConfigDialog> m_dialog;
};

TEST_F(ShortListDialogTest, ListsTheChosenSectionShowsAKeysSequenceAndEnablesByModeAndBarcodePrompt) {
    ListBoxConfigDialog& dialog = Dialog();
    dialog.m_nSequenceListMode = 0;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(Rows(d, IDC_SHORTCUT_NAMES), (std::vector<std::string>{"A", "B"}));
        // File-name mode: the short list cannot be edited.
        for (int id : {IDC_SHORTCUT_NAMES, IDC_SHORTCUT_NAME, IDC_SHORTCUT_SEQUENCE, IDC_SHORTCUT_UPDATE,
                       IDC_SHORTCUT_DELETE})
            EXPECT_FALSE(c.IsEnabled(id)) << id;
        EXPECT_TRUE(c.IsEnabled(IDC_WAITS_FOR_USER));
        d.Click(IDC_LIST_SHORTCUTS);
        for (int id : {IDC_SHORTCUT_NAMES, IDC_SHORTCUT_NAME, IDC_SHORTCUT_SEQUENCE, IDC_SHORTCUT_UPDATE,
                       IDC_SHORTCUT_DELETE})
            EXPECT_TRUE(c.IsEnabled(id)) << id;

        d.Select(IDC_SHORTCUT_NAMES, RowOf(d, IDC_SHORTCUT_NAMES, "A"));
        EXPECT_EQ(c.GetText(IDC_SHORTCUT_SEQUENCE), "X");
        // The list follows the section number as it is typed.
        d.Type(IDC_LIST_SECTION, "2");
        EXPECT_EQ(Rows(d, IDC_SHORTCUT_NAMES), std::vector<std::string>{"C"});
        d.Type(IDC_LIST_SECTION, "");
        EXPECT_EQ(Rows(d, IDC_SHORTCUT_NAMES), std::vector<std::string>{"C"});
        d.Type(IDC_LIST_SECTION, "7");
        EXPECT_TRUE(Rows(d, IDC_SHORTCUT_NAMES).empty());
        d.Type(IDC_LIST_SECTION, "2");
        d.Select(IDC_SHORTCUT_NAMES, 0);
        EXPECT_EQ(c.GetText(IDC_SHORTCUT_SEQUENCE), "Z");
        d.Click(IDC_WAITS_FOR_USER);
        d.Click(IDC_FONT_BIG);
        d.Type(IDC_LEVEL_TITLES[2], "Variant");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nSequenceListMode, 1);
    EXPECT_EQ(dialog.m_nActiveIniSection, 2);
    EXPECT_EQ(dialog.m_bWaitsForUser, 1);
    EXPECT_EQ(dialog.m_nUserDialogFontSize, 2);
    EXPECT_EQ(dialog.m_strUserDialogTitle, "Choose");
    EXPECT_EQ(dialog.m_strLevelTitle[0], "Family");
    EXPECT_EQ(dialog.m_strLevelTitle[2], "Variant");
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].caption, "Sequence Listbox / Shortcut Configuration");
    EXPECT_EQ(dir.Read("Shortcut.ini"), kList);

    // While Start asks for a barcode it cannot wait for the keypad as well.
    host.QueueDialog([](platform::Dialog& d) { EXPECT_FALSE(d.Controls().IsEnabled(IDC_WAITS_FOR_USER)); });
    EXPECT_EQ(Dialog(true).DoModal(), IDCANCEL);
}

TEST_F(ShortListDialogTest, UpdateWritesAtOncePickedNamesAndRefusesNamesThatLeaveTheirPlace) {
    ListBoxConfigDialog& dialog = Dialog();
    const std::string folder = dir.Path();
    host.onSend = [&](UINT msg, WPARAM, LPARAM) {
        return msg == WM_TV_GET_SEQUENCE_DIRECTORY ? reinterpret_cast<LRESULT>(folder.c_str()) : 0;
    };
    host.QueueDialog([this](platform::Dialog& d) {
        auto& c = d.Controls();
        // With neither a name nor a selection nothing happens.
        d.Type(IDC_SHORTCUT_SEQUENCE, "LOST");
        d.Click(IDC_SHORTCUT_UPDATE);
        EXPECT_EQ(dir.Read("Shortcut.ini"), kList);

        // An empty name changes the selected entry's sequence.
        d.Select(IDC_SHORTCUT_NAMES, RowOf(d, IDC_SHORTCUT_NAMES, "B"));
        d.Type(IDC_SHORTCUT_SEQUENCE, "NEWSEQ");
        d.Click(IDC_SHORTCUT_UPDATE);
        EXPECT_EQ(dir.Read("Shortcut.ini"), "[PHONELIST1]\r\nA = X\r\nB=NEWSEQ\r\n[PHONELIST2]\r\nC=Z\r\n");

        // "..." picks a sequence file of the folder: abc.seq as abc.
        d.Click(IDC_PICK_SEQUENCE);
        EXPECT_EQ(c.GetText(IDC_SHORTCUT_SEQUENCE), "abc");
        d.Type(IDC_SHORTCUT_NAME, "LINE A");
        d.Click(IDC_SHORTCUT_UPDATE);
        EXPECT_EQ(shortlist::SequenceOf(CString(dir.File("Shortcut.ini")), 1, "LINE A"), "abc");
        EXPECT_EQ(Rows(d, IDC_SHORTCUT_NAMES), (std::vector<std::string>{"A", "B", "LINE A"}));
        EXPECT_EQ(c.GetText(IDC_SHORTCUT_NAME), "");

        // Names that would add lines to the file or reach outside the folder.
        const std::string written = dir.Read("Shortcut.ini");
        for (const auto& [name, sequence] : std::vector<std::pair<const char*, const char*>>{
                 {"X=Y", "DEMO"}, {"[PHONELIST9]", "DEMO"}, {"NEW", "..\\..\\etc\\passwd"}, {"NEW", "sub/DEMO"}}) {
            d.Type(IDC_SHORTCUT_NAME, name);
            d.Type(IDC_SHORTCUT_SEQUENCE, sequence);
            d.Click(IDC_SHORTCUT_UPDATE);
        }
        EXPECT_EQ(dir.Read("Shortcut.ini"), written);
        d.Click(IDOK);
    });
    files.QueueAnswer(dir.File("abc.seq"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const auto boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 4u) << ::testing::PrintToString(boxes);
    EXPECT_NE(boxes[0].find("\"X=Y\" cannot be used as a list entry"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[2].find("cannot be used as a sequence name"), std::string::npos) << boxes[2];
}

// A sequence name is kept whole: one of the most characters the settings
// keep is written as it is; a longer one, typed or written into the file by
// hand, is shown whole and refused on Update with a message that names it,
// and the file stays as it was. Cut, it would name another file.
TEST_F(ShortListDialogTest, ASequenceNameIsStoredWholeOrRefusedNeverCut) {
    const std::string longest(259, 'n');
    const std::string tooLong(260, 'n');
    const std::string handWritten(300, 'h');
    dir.Write("Shortcut.ini", "[PHONELIST1]\r\nHAND=" + handWritten + "\r\n");
    const std::string before = dir.Read("Shortcut.ini");
    ListBoxConfigDialog& dialog = Dialog();
    host.QueueDialog([&](platform::Dialog& d) {
        auto& c = d.Controls();
        d.Select(IDC_SHORTCUT_NAMES, RowOf(d, IDC_SHORTCUT_NAMES, "HAND"));
        EXPECT_EQ(c.GetText(IDC_SHORTCUT_SEQUENCE).str(), handWritten);
        d.Click(IDC_SHORTCUT_UPDATE);
        d.Type(IDC_SHORTCUT_NAME, "TYPED");
        d.Type(IDC_SHORTCUT_SEQUENCE, tooLong.c_str());
        d.Click(IDC_SHORTCUT_UPDATE);
        EXPECT_EQ(dir.Read("Shortcut.ini"), before);
        d.Type(IDC_SHORTCUT_NAME, "LONGEST");
        d.Type(IDC_SHORTCUT_SEQUENCE, longest.c_str());
        d.Click(IDC_SHORTCUT_UPDATE);
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dir.Read("Shortcut.ini"), before + "LONGEST=" + longest + "\r\n");
    const auto refused = [](const std::string& name) {
        return "The sequence name " + name +
               " is longer than Telvano can keep (259 characters). Choose a sequence with a shorter name.";
    };
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{refused(handWritten), refused(tooLong)}));
}

TEST_F(ShortListDialogTest, DeleteRewritesWithBackupKeepsHandWrittenBlanksAndStaysAfterEscape) {
    ListBoxConfigDialog& dialog = Dialog();
    dialog.m_nSequenceListMode = 0;
    host.QueueDialog([this](platform::Dialog& d) {
        d.Click(IDC_SHORTCUT_DELETE);  // disabled in file-name mode
        d.Click(IDC_LIST_SHORTCUTS);
        d.Click(IDC_SHORTCUT_DELETE);  // nothing selected
        EXPECT_FALSE(dir.Exists("Shortcut.bak"));

        // "A = X": the key is not followed directly by "=", so its line stays.
        d.Select(IDC_SHORTCUT_NAMES, RowOf(d, IDC_SHORTCUT_NAMES, "A"));
        d.Click(IDC_SHORTCUT_DELETE);
        EXPECT_EQ(dir.Read("Shortcut.ini"), kList);
        d.Select(IDC_SHORTCUT_NAMES, RowOf(d, IDC_SHORTCUT_NAMES, "B"));
        d.Click(IDC_SHORTCUT_DELETE);
        EXPECT_EQ(dir.Read("Shortcut.ini"), "[PHONELIST1]\r\nA = X\r\n[PHONELIST2]\r\nC=Z\r\n");
        EXPECT_EQ(dir.Read("Shortcut.bak"), kList);
        EXPECT_EQ(Rows(d, IDC_SHORTCUT_NAMES), std::vector<std::string>{"A"});

        // A file gone meanwhile: said so, nothing written.
        std::filesystem::remove(dir.File("Shortcut.ini"));
        d.Select(IDC_SHORTCUT_NAMES, 0);
        d.Click(IDC_SHORTCUT_DELETE);
        EXPECT_FALSE(dir.Exists("Shortcut.ini"));
        EXPECT_TRUE(Rows(d, IDC_SHORTCUT_NAMES).empty());
        d.OnCommand(IDCANCEL);  // Escape
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dir.Read("Shortcut.bak"), kList);
    const auto boxes = BoxTexts();
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
    EXPECT_NE(boxes[0].find("could not be deleted, the file is unchanged"), std::string::npos) << boxes[0];
}

// "..." opens the sequence file dialog in the list's folder, for a file
// that is there; a sequence file of the folder is taken by its name as
// spelled, without its (last) ending; a file of another folder, or one that
// is no sequence file, is named and refused, and Cancel leaves the name.
TEST_F(ShortListDialogTest, TheSequenceFileDialogPicksASequenceOfTheListsFolder) {
    TempDir other;
    other.Write("far.SEQ", "");
    dir.Write("old.seq.SEQ", "");
    std::filesystem::create_directory(dir.File("sub"));
    dir.Write("sub/deep.SEQ", "");
    const std::string folder = dir.Path();
    host.onSend = [&](UINT msg, WPARAM, LPARAM) {
        return msg == WM_TV_GET_SEQUENCE_DIRECTORY ? reinterpret_cast<LRESULT>(folder.c_str()) : 0;
    };
    const struct {
        const char* what;
        std::optional<std::string> chosen;
        const char* shown;   // the sequence field afterwards, from "KEPT"
        bool refused;
    } cases[] = {
        {"a sequence file", dir.File("mytest.seq"), "mytest", false},
        {"one with a second ending", dir.File("old.seq.SEQ"), "old.seq", false},
        {"the folder named another way", dir.Path() + "/./abc.seq", "abc", false},
        {"a file of another folder", other.File("far.SEQ"), "KEPT", true},
        {"a file of a folder below", dir.File("sub/deep.SEQ"), "KEPT", true},
        {"no sequence file", dir.File("notes.txt"), "KEPT", true},
        {"Cancel", std::nullopt, "KEPT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.Clear();
        const size_t asked = files.Requests().size();
        files.QueueAnswer(c.chosen);
        std::string shown;
        host.QueueDialog([&](platform::Dialog& d) {
            d.Type(IDC_SHORTCUT_SEQUENCE, "KEPT");
            d.Click(IDC_PICK_SEQUENCE);
            shown = d.Controls().GetText(IDC_SHORTCUT_SEQUENCE).str();
            d.OnCommand(IDCANCEL);
        });
        Dialog().DoModal();
        EXPECT_EQ(shown, c.shown);
        ASSERT_EQ(files.Requests().size(), asked + 1);
        const platform::FileDialogRequest request = files.Requests().back();
        EXPECT_EQ(request.title, "Select Sequence");
        EXPECT_EQ(request.initialFolder, folder);
        EXPECT_FALSE(request.save);
        EXPECT_TRUE(request.flags & platform::OFN_FILEMUSTEXIST);
        const auto boxes = BoxTexts();
        ASSERT_EQ(boxes.size(), c.refused ? 1u : 0u) << ::testing::PrintToString(boxes);
        if (c.refused) {
            EXPECT_EQ(boxes[0], *c.chosen + " cannot be chosen: an entry names a sequence file (.SEQ) of the "
                                             "sequence folder\n" + folder);
        }
    }

    // Without the main window's answer, the folder is the list file's: the
    // root folder's list names sequences of "/".
    host.onSend = nullptr;
    for (const auto& [list, opened] : {std::pair{"/Shortcut.ini", "/"}, std::pair{"Shortcut.ini", "."},
                                       std::pair{"C:\\Lines\\Shortcut.ini", "C:\\Lines"}}) {
        SCOPED_TRACE(list);
        ListBoxConfigDialog elsewhere(list, false);
        host.QueueDialog([](platform::Dialog& d) {
            d.Click(IDC_PICK_SEQUENCE);
            d.OnCommand(IDCANCEL);
        });
        elsewhere.DoModal();
        EXPECT_EQ(files.Requests().back().initialFolder, opened);
    }
}

}  // namespace
