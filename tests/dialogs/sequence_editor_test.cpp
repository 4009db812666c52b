// The sequence editor without a window: its working copy against the
// application's sequence, the removal questions, files loaded, inserted and
// saved, the clipboard text, the Available list and its filter, and the
// common settings and pre-selection dialogs it opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/sequence/FilterTestsDialog.h"
#include "app/dialogs/sequence/SequenceFileCommands.h"
#include "app/dialogs/sequence/UCommonSettingsDialog.h"
#include "app/dialogs/sequence/UConfTestItemsDialog.h"
#include "app/engine/files/LastSequence.h"
#include "app/engine/files/SequenceFileText.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/TestItems.h"
#include "platform/clipboard.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "tests/dialogs/ProgramModule.h"

namespace {

using namespace dlgids;

// An item whose block is a level, a tag and a description text; its
// configuration dialog raises the level, its common settings are logged.
class EditorItem : public TestItems {
public:
    struct Block {
        int32_t level;
        char tag[12];
        char description[24];
    };
    EditorItem(const char* name, const char* description) : m_name(name), m_description(description) {}

    LONG GetInitParamSize() override { return sizeof(Block); }
    void GetName(char* buffer, int length) override { std::snprintf(buffer, static_cast<size_t>(length), "%s", m_name.c_str()); }
    void LoadDefaults(void* p) override {
        Block& b = *static_cast<Block*>(p);
        b.level = 7;
        std::snprintf(b.tag, sizeof b.tag, "%s", "new");
        std::snprintf(b.description, sizeof b.description, "%s", m_description.c_str());
    }
    void ConfigureTest(void* p) override { static_cast<Block*>(p)->level += 10; }
    char* GetDescription(void* p) override {
        Block& b = *static_cast<Block*>(p);
        return b.description[0] ? b.description : nullptr;
    }
    void CommonSettings(void* p, void* common) override {
        CommonSettingsRecord record;
        std::memcpy(&record, common, sizeof record);
        m_common.push_back({static_cast<Block*>(p)->tag, record});
        s_commonOrder.push_back(static_cast<Block*>(p)->tag);
    }
    static inline std::vector<std::string> s_commonOrder;

    struct Common {
        std::string tag;
        CommonSettingsRecord record;
    };
    std::string m_name;
    std::string m_description;
    std::vector<Common> m_common;
};

EditorItem::Block MakeBlock(int32_t level, const char* tag, const char* description = "") {
    EditorItem::Block b{};
    b.level = level;
    std::snprintf(b.tag, sizeof b.tag, "%s", tag);
    std::snprintf(b.description, sizeof b.description, "%s", description);
    return b;
}

class SequenceEditorTest : public ::testing::Test {
protected:
    SequenceEditorTest() {
        for (EditorItem* item : {&basicInit, &power, &testEnd, &delay}) {
            app.m_Registry.m_TestItems.Add(item);
            app.m_Registry.m_TestItemNames.Add(item->m_name.c_str());
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "telvano-editor-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        std::snprintf(app.m_pSettings->m_szAppDirectory, sizeof app.m_pSettings->m_szAppDirectory, "%s", dir.c_str());
        // The main frame's part: the modified mark (the model records a
        // file loaded or saved as the last sequence itself).
        host.onSend = [this](UINT msg, WPARAM, LPARAM) -> LRESULT {
            AppSettings& s = *app.m_pSettings;
            if (msg == WM_TV_SEQUENCE_MODIFIED && s.m_szLastSequenceLoaded[0]) s.m_bLastSequenceDirty = 1;
            return 0;
        };
        Add("Basic Initializing", MakeBlock(1, "init", "GSM"));
        Add("Test End", MakeBlock(2, "end"));
        std::snprintf(app.m_pSettings->m_szLastSequenceLoaded, sizeof app.m_pSettings->m_szLastSequenceLoaded, "BASE");
    }
    ~SequenceEditorTest() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Add(const char* name, const EditorItem::Block& block) {
        void* copy = std::malloc(sizeof block);
        std::memcpy(copy, &block, sizeof block);
        app.m_SequenceNames.Add(name);
        app.m_SequenceParams.Add(copy);
    }

    // The application's sequence as "name:level:tag" entries.
    std::vector<std::string> AppSequence() const {
        std::vector<std::string> steps;
        for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) {
            const auto& b = *static_cast<const EditorItem::Block*>(app.m_SequenceParams[i]);
            steps.push_back(app.m_SequenceNames[i].str() + ":" + std::to_string(b.level) + ":" + b.tag);
        }
        return steps;
    }
    static std::vector<std::string> Rows(platform::Dialog& d, int id) {
        std::vector<std::string> rows;
        for (const CString& entry : d.Controls().Entries(id)) rows.push_back(entry.str());
        return rows;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
    int Sent(UINT msg) const {
        int count = 0;
        for (const auto& m : host.Messages()) count += m.msg == msg ? 1 : 0;
        return count;
    }
    // Runs the editor on the application with the operator's actions.
    int RunEditor(const std::function<void(UConfTestItemsDialog&)>& actions) {
        UConfTestItemsDialog editor(app);
        editor.m_strSequenceFile = SequenceFileText(*app.m_pSettings);  // as the opener fills the box
        return platform::RunDialogHeadless(editor, [&](platform::Dialog&) { actions(editor); });
    }
    // Writes a sequence file of the given steps through the program's own writer.
    std::string WriteSequence(const char* file, const std::vector<std::pair<const char*, EditorItem::Block>>& steps) {
        CTelvanoApp writer;
        for (EditorItem* item : {&basicInit, &power, &testEnd, &delay}) {
            writer.m_Registry.m_TestItems.Add(item);
            writer.m_Registry.m_TestItemNames.Add(item->m_name.c_str());
        }
        for (const auto& [name, block] : steps) {
            void* copy = std::malloc(sizeof block);
            std::memcpy(copy, &block, sizeof block);
            writer.m_SequenceNames.Add(name);
            writer.m_SequenceParams.Add(copy);
        }
        const std::string path = dir + "/" + file;
        auto frame = std::move(host.onSend);  // the file is written outside the program's window
        host.onSend = nullptr;
        writer.SaveSequence(path.c_str(), nullptr);
        host.onSend = std::move(frame);
        host.Clear();
        return path;
    }

    ProgramModule module;
    platform::RecordingRunHost host;
    platform::ScopedRunHost hostScope{&host};
    platform::RecordingFileDialogHost files;
    platform::ScopedFileDialogHost filesScope{&files};
    platform::RecordingClipboard clipboard;
    platform::ScopedClipboard clipboardScope{&clipboard};
    EditorItem basicInit{"Basic Initializing", "init"};
    EditorItem power{"Bluetooth Power", "TX"};
    EditorItem testEnd{"Test End", ""};
    EditorItem delay{"Delay", "wait"};
    CTelvanoApp app;
    std::string dir;
};

TEST_F(SequenceEditorTest, EscapeLeavesTheApplicationsBlocksAndOkHandsOverEqualIndependentCopies) {
    const std::vector<void*> before = {app.m_SequenceParams[0], app.m_SequenceParams[1]};
    const std::vector<std::string> original = AppSequence();
    RunEditor([](UConfTestItemsDialog& e) {
        e.Select(IDC_AVAILABLE_ITEMS, 0);  // "Basic Initializing"
        e.Click(IDC_ADD_ITEM);
        e.ConfigureItem(0);
        e.MoveItem(1, 0);
        e.OnCancel();
    });
    EXPECT_EQ(AppSequence(), original);
    EXPECT_EQ(app.m_SequenceParams[0], before[0]);
    EXPECT_EQ(app.m_SequenceParams[1], before[1]);
    // Nor is the sequence marked changed: the main window hears of nothing.
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 0);
    EXPECT_EQ(app.m_pSettings->m_bLastSequenceDirty, 0);

    std::vector<const void*> working;
    const int result = RunEditor([&working](UConfTestItemsDialog& e) {
        e.Select(IDC_AVAILABLE_ITEMS, 1);  // "Bluetooth Power"
        e.Click(IDC_ADD_ITEM);
        e.ConfigureItem(2);
        e.MoveItem(2, 1);
        for (void* block : e.m_paWorkParams) working.push_back(block);
        e.Click(IDC_EDITOR_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(AppSequence(), (std::vector<std::string>{"Basic Initializing:1:init", "Bluetooth Power:17:new", "Test End:2:end"}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(app.m_SequenceParams[i], working[static_cast<size_t>(i)]);
        EXPECT_NE(app.m_SequenceParams[i], before[0]);
    }
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 1);  // once, at OK
    EXPECT_EQ(app.m_pSettings->m_bLastSequenceDirty, 1);
}

// Escape and the close box (the dialog's Cancel command) with edits in the
// working copy ask before the edits go: No, what a Return gives, keeps the
// editor open with them; Yes drops them and leaves the application's
// sequence as it was. A working copy equal to the application's sequence
// (nothing changed, a change undone, or saved) closes without a question.
TEST_F(SequenceEditorTest, ClosingWithEditsAsksAndReturnKeepsTheEditorOpenWithThem) {
    using Act = std::function<void(UConfTestItemsDialog&)>;
    struct Case {
        const char* what;
        Act act;
        bool asks;
    };
    const Case cases[] = {
        {"nothing done", [](UConfTestItemsDialog&) {}, false},
        {"a row selected", [](UConfTestItemsDialog& e) { e.ClickRow(IDC_SELECTED_ITEMS, 1); }, false},
        {"an item added and removed again",
         [](UConfTestItemsDialog& e) {
             e.Select(IDC_AVAILABLE_ITEMS, 3);
             e.Click(IDC_ADD_ITEM);
             e.ClickRow(IDC_SELECTED_ITEMS, 2);
             e.Click(IDC_REMOVE_ITEMS);
         },
         false},
        {"an item's settings changed", [](UConfTestItemsDialog& e) { e.ConfigureItem(0); }, true},
        {"an item added",
         [](UConfTestItemsDialog& e) {
             e.Select(IDC_AVAILABLE_ITEMS, 3);
             e.Click(IDC_ADD_ITEM);
         },
         true},
        {"a row removed",
         [](UConfTestItemsDialog& e) {
             e.ClickRow(IDC_SELECTED_ITEMS, 1);
             e.Click(IDC_REMOVE_ITEMS);
         },
         true},
        {"rows moved", [](UConfTestItemsDialog& e) { e.MoveItem(1, 0); }, true},
        {"every row removed",
         [this](UConfTestItemsDialog& e) {
             host.QueueAnswer(IDYES);
             e.Click(IDC_REMOVE_ALL);
         },
         true},
        {"changed and saved",
         [this](UConfTestItemsDialog& e) {
             e.ConfigureItem(0);
             files.QueueAnswer(dir + "/SAVED.SEQ");
             e.Click(IDC_SAVE_SEQUENCE);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.Clear();
        const std::vector<std::string> before = AppSequence();
        const int result = RunEditor([&](UConfTestItemsDialog& e) {
            c.act(e);
            const std::vector<std::string> rows = Rows(e, IDC_SELECTED_ITEMS);
            const size_t boxes = host.Boxes().size();
            e.Command(IDCANCEL);  // the question, if one comes, answered by Return
            if (!c.asks) {
                EXPECT_TRUE(e.IsEnded());
                EXPECT_EQ(host.Boxes().size(), boxes);
                return;
            }
            ASSERT_EQ(host.Boxes().size(), boxes + 1);
            const platform::RecordingRunHost::Box box = host.Boxes().back();
            EXPECT_EQ(box.text, "The sequence has changes that only OK takes over.\nClose the editor and drop the changes?");
            EXPECT_EQ(box.style & platform::MB_TYPEMASK, platform::MB_YESNO);
            EXPECT_EQ(box.style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
            EXPECT_FALSE(e.IsEnded());
            EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS), rows);
            EXPECT_TRUE(e.HasEdits());
            host.QueueAnswer(IDYES);
            e.Command(IDCANCEL);
            EXPECT_TRUE(e.IsEnded());
            EXPECT_EQ(host.Boxes().size(), boxes + 2);
        });
        EXPECT_EQ(result, IDCANCEL);
        if (c.asks) {
            EXPECT_EQ(AppSequence(), before);
        }
    }
}

TEST_F(SequenceEditorTest, DuplicatePutsAnEqualIndependentCopyAboveTheOneSelectedItem) {
    RunEditor([this](UConfTestItemsDialog& e) {
        e.ClickRow(IDC_SELECTED_ITEMS, 0);
        e.ClickRow(IDC_SELECTED_ITEMS, 1);
        e.Click(IDC_DUPLICATE_ITEM);  // two rows: nothing
        EXPECT_EQ(e.m_saWorkNames.GetSize(), 2);
        e.Click(IDC_DESELECT_ALL);
        e.ClickRow(IDC_SELECTED_ITEMS, 0);
        e.Click(IDC_DUPLICATE_ITEM);
        ASSERT_EQ(e.m_saWorkNames.GetSize(), 3);
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS),
                  (std::vector<std::string>{"Basic Initializing", "Basic Initializing", "Test End"}));
        EXPECT_EQ(std::memcmp(e.m_paWorkParams[0], e.m_paWorkParams[1], sizeof(EditorItem::Block)), 0);
        EXPECT_NE(e.m_paWorkParams[0], e.m_paWorkParams[1]);
        // The duplicated item moved one row lower and keeps its selection.
        EXPECT_EQ(e.Controls().GetSelItems(IDC_SELECTED_ITEMS), (std::vector<int>{1}));
        e.ConfigureItem(0);
        EXPECT_EQ(static_cast<EditorItem::Block*>(e.m_paWorkParams[0])->level, 11);
        EXPECT_EQ(static_cast<EditorItem::Block*>(e.m_paWorkParams[1])->level, 1);
        EXPECT_EQ(Rows(e, IDC_ITEM_NUMBERS), (std::vector<std::string>{"001", "002", "003"}));
        e.Click(IDC_EDITOR_OK);
    });
    EXPECT_EQ(AppSequence(), (std::vector<std::string>{"Basic Initializing:11:init", "Basic Initializing:1:init",
                                                       "Test End:2:end"}));
}

TEST_F(SequenceEditorTest, RemovingAsksForSeveralRowsAndRemoveAllClearsTheNameAndTheModifiedMark) {
    Add("Delay", MakeBlock(3, "d"));
    Add("Delay", MakeBlock(4, "e"));
    RunEditor([this](UConfTestItemsDialog& e) {
        e.ClickRow(IDC_SELECTED_ITEMS, 1);
        e.ClickRow(IDC_SELECTED_ITEMS, 2);
        // Return answers the question: No.
        e.Click(IDC_REMOVE_ITEMS);
        EXPECT_EQ(e.m_saWorkNames.GetSize(), 4);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Are you sure to remove multiple test items?"}));
        EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 0);
        // No removes nothing; the row above the first selected one is selected as after a removal.
        EXPECT_EQ(e.Controls().GetSelItems(IDC_SELECTED_ITEMS), (std::vector<int>{0, 1, 2}));
        e.Click(IDC_DESELECT_ALL);
        e.ClickRow(IDC_SELECTED_ITEMS, 1);
        e.ClickRow(IDC_SELECTED_ITEMS, 2);
        host.QueueAnswer(IDYES);
        e.Click(IDC_REMOVE_ITEMS);
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS), (std::vector<std::string>{"Basic Initializing", "Delay"}));
        // Row 0 stays selected at the top.
        EXPECT_EQ(e.Controls().GetSelItems(IDC_SELECTED_ITEMS), (std::vector<int>{0}));
        // One row goes without a question, also by the Delete key.
        e.PressKey(platform::VK_DELETE, 0);
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS), (std::vector<std::string>{"Delay"}));
        EXPECT_EQ(host.Boxes().size(), 2u);
        // The working copy is marked in the yellow file box; the
        // application's sequence only at OK.
        EXPECT_TRUE(e.Controls().BackColour(IDC_SEQUENCE_FILE).has_value());
        EXPECT_EQ(app.m_pSettings->m_bLastSequenceDirty, 0);

        host.QueueAnswer(IDNO);
        e.Click(IDC_REMOVE_ALL);
        EXPECT_EQ(e.m_saWorkNames.GetSize(), 1);
        // The question's own answer, what Return gives, is No.
        e.Click(IDC_REMOVE_ALL);
        EXPECT_EQ(host.Boxes().back().style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
        EXPECT_EQ(e.m_saWorkNames.GetSize(), 1);
        host.QueueAnswer(IDYES);
        e.Click(IDC_REMOVE_ALL);
        EXPECT_EQ(host.Boxes().back().text, "Do you really want to delete all test items ?");
        EXPECT_EQ(e.m_saWorkNames.GetSize(), 0);
        EXPECT_EQ(e.Controls().GetCount(IDC_SELECTED_ITEMS), 0);
        EXPECT_EQ(e.Controls().GetText(IDC_SEQUENCE_FILE), "");
        EXPECT_FALSE(e.Controls().BackColour(IDC_SEQUENCE_FILE).has_value());
        e.OnCancel();
    });
    // Escape: the application's sequence, its name and its mark stay.
    EXPECT_EQ(app.m_SequenceNames.GetSize(), 4);
    EXPECT_STREQ(app.m_pSettings->m_szLastSequenceLoaded, "BASE");
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 0);

    // OK: the sequence is empty, without a name and not marked modified.
    RunEditor([this](UConfTestItemsDialog& e) {
        host.QueueAnswer(IDYES);
        e.Click(IDC_REMOVE_ALL);
        e.Click(IDC_EDITOR_OK);
    });
    EXPECT_EQ(app.m_SequenceNames.GetSize(), 0);
    EXPECT_STREQ(app.m_pSettings->m_szLastSequenceLoaded, "");
    EXPECT_EQ(app.m_pSettings->m_bLastSequenceDirty, 0);
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 1);
}

TEST_F(SequenceEditorTest, InsertThenEscapeLeavesTheApplicationsSequenceAndItsLastSequenceName) {
    const std::string file = WriteSequence("EXTRA.SEQ", {{"Delay", MakeBlock(5, "x")}, {"Bluetooth Power", MakeBlock(6, "y")}});
    const std::vector<std::string> original = AppSequence();
    RunEditor([&](UConfTestItemsDialog& e) {
        e.Click(IDC_INSERT_SEQUENCE);  // no selection: nothing asked
        EXPECT_TRUE(files.Requests().empty());
        e.ClickRow(IDC_SELECTED_ITEMS, 0);
        files.QueueAnswer(file);
        e.Click(IDC_INSERT_SEQUENCE);
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS),
                  (std::vector<std::string>{"Basic Initializing", "Delay", "Bluetooth Power", "Test End"}));
        EXPECT_EQ(static_cast<EditorItem::Block*>(e.m_paWorkParams[2])->level, 6);
        EXPECT_EQ(e.Controls().GetText(IDC_SEQUENCE_FILE), "");
        e.OnCancel();
    });
    EXPECT_EQ(AppSequence(), original);
    EXPECT_STREQ(app.m_pSettings->m_szLastSequenceLoaded, "BASE");
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 0);
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_FILE_CHANGED), 0);
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_FALSE(files.Requests()[0].save);
    EXPECT_EQ(files.Requests()[0].filter, "Sequence Files (*.seq)|*.seq||");
    // The last sequence's folder stays the one of the file its name names.
    EXPECT_STREQ(app.m_pSettings->m_szLastSequenceDirectory, "");
}

TEST_F(SequenceEditorTest, SaveSelectionAsksBeforeOverwritingAndLeavesTheLastSequenceAlone) {
    const std::string file = WriteSequence("PART.SEQ", {{"Delay", MakeBlock(9, "old")}});
    app.m_pSettings->m_bLastSequenceDirty = 1;
    RunEditor([&](UConfTestItemsDialog& e) {
        e.ClickRow(IDC_SELECTED_ITEMS, 1);
        files.QueueAnswer(file);
        host.QueueAnswer(IDYES);  // replace it
        e.Click(IDC_SAVE_SELECTION);
        e.OnCancel();
    });
    ASSERT_EQ(files.Requests().size(), 1u);
    const platform::FileDialogRequest asked = files.Requests()[0];
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.title, "Save Selected Test Items");
    EXPECT_FALSE(asked.flags & platform::OFN_FILEMUSTEXIST);
    EXPECT_EQ(asked.fileName, "*.SEQ");
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "The file " + file + " already exists.\nDo you want to replace it?");
    EXPECT_STREQ(app.m_pSettings->m_szLastSequenceLoaded, "BASE");
    EXPECT_EQ(app.m_pSettings->m_bLastSequenceDirty, 1);
    // The file holds the selected item only.
    CStringArray names;
    CPtrArray params;
    app.ReadSequenceList(file.c_str(), names, params);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], "Test End");
    for (void* block : params) std::free(block);
}

TEST_F(SequenceEditorTest, SaveSequenceWritesTheWholeWorkingCopyAndNamesTheFile) {
    RunEditor([&](UConfTestItemsDialog& e) {
        e.ConfigureItem(1);
        files.QueueAnswer(dir + "/WHOLE.SEQ");
        e.Click(IDC_SAVE_SEQUENCE);
        EXPECT_EQ(e.Controls().GetText(IDC_SEQUENCE_FILE), "WHOLE.SEQ");
        e.OnCancel();
    });
    EXPECT_EQ(files.Requests()[0].fileName, "BASE.SEQ");
    EXPECT_EQ(AppSequence(), (std::vector<std::string>{"Basic Initializing:1:init", "Test End:12:end"}));
    EXPECT_STREQ(app.m_pSettings->m_szLastSequenceLoaded, "WHOLE");
}

// A save that fails (a folder that cannot be written) loses nothing: the
// operator reads the file and the reason, the sequence stays marked changed
// in the file box, and the last sequence's name and folder still name the
// file it was loaded from, so the next load asks before the edits go.
TEST_F(SequenceEditorTest, AFailedSaveLeavesTheSequenceChangedAndTheLastSequenceAsItWas) {
    AppSettings& s = *app.m_pSettings;
    std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "%s", "/srv/line-3");
    std::ofstream(dir + "/plain") << "a file, not a folder";
    files.QueueAnswer(dir + "/plain/NEW.SEQ");
    RunEditor([&](UConfTestItemsDialog& e) {
        e.ConfigureItem(1);
        e.Click(IDC_SAVE_SEQUENCE);
        EXPECT_EQ(e.Controls().GetText(IDC_SEQUENCE_FILE), "BASE.SEQ");
        EXPECT_TRUE(e.Controls().BackColour(IDC_SEQUENCE_FILE).has_value()) << "not marked changed";
        e.OnCancel();
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           "The sequence file " + dir + "/plain/NEW.SEQ could not be written: Not a directory.\n"
                           "The sequence was not saved: it stays as it is, marked as changed, and the file it was "
                           "loaded from is still the last sequence."});
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_FILE_CHANGED), 0);
    EXPECT_EQ(s.m_bLastSequenceDirty, 1);
    EXPECT_STREQ(s.m_szLastSequenceLoaded, "BASE");
    EXPECT_STREQ(s.m_szLastSequenceDirectory, "/srv/line-3");
    EXPECT_EQ(AppSequence(), (std::vector<std::string>{"Basic Initializing:1:init", "Test End:12:end"}));
}

// The name typed is the file's, with one ".SEQ": the file dialog offers the
// sequence's name with only its stem selected, so a name typed whole over
// it comes with the extension twice.
TEST_F(SequenceEditorTest, ANameTypedWithItsExtensionIsSavedWithOneExtension) {
    const struct {
        const char* typed;
        const char* file;
    } cases[] = {
        {"Demo2.SEQ.SEQ", "Demo2.SEQ"},
        {"Demo3.seq", "Demo3.seq"},
        {"Demo4", "Demo4.SEQ"},
        {"Demo5.SEQ.seq", "Demo5.SEQ"},
        {"Demo6.v2", "Demo6.v2.SEQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        files.QueueAnswer(dir + "/" + c.typed);
        RunEditor([&](UConfTestItemsDialog& e) {
            e.Click(IDC_SAVE_SEQUENCE);
            e.OnCancel();
        });
        EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/" + c.file));
        EXPECT_EQ(files.Requests().back().title, "Save Sequence");
    }
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) written.push_back(entry.path().filename());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"Demo2.SEQ", "Demo3.seq", "Demo4.SEQ", "Demo5.SEQ", "Demo6.v2.SEQ"}));
}

// A save over a file that is there, spelled in any case, asks first; a
// Return keeps the file and opens the dialog again.
TEST_F(SequenceEditorTest, ASaveOverAFileInAnyCaseAsksAndOneReturnKeepsTheFile) {
    const std::string file = WriteSequence("Line1.SEQ", {{"Delay", MakeBlock(9, "old")}});
    const std::string before = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    files.QueueAnswer(dir + "/LINE1.SEQ");
    RunEditor([&](UConfTestItemsDialog& e) {
        e.Click(IDC_SAVE_SEQUENCE);  // Return to the question, then the dialog cancelled
        e.OnCancel();
    });
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "The file " + file + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(host.Boxes()[0].style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
    ASSERT_EQ(files.Requests().size(), 2u);
    EXPECT_EQ(files.Requests()[1].fileName, "LINE1.SEQ");
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before);

    files.QueueAnswer(dir + "/LINE1.SEQ");
    host.QueueAnswer(IDYES);
    RunEditor([&](UConfTestItemsDialog& e) {
        e.Click(IDC_SAVE_SEQUENCE);
        e.OnCancel();
    });
    CStringArray names;
    CPtrArray params;
    app.ReadSequenceList(file.c_str(), names, params);
    EXPECT_EQ(names.GetSize(), 2);  // the editor's two items replaced the one
    for (void* block : params) std::free(block);
}

// Every sequence file dialog, the editor's four and the main window's two,
// opens in the sequence folder, or where the last sequence is when none is
// set (a folder kept relative to the start-up folder made whole); a save of
// the sequence offers the name the editor's file box shows, the whole path
// of the file when it lies outside the sequence folder. So the sequence
// goes back to the file it was loaded from.
TEST_F(SequenceEditorTest, EverySequenceFileDialogOpensInTheSequenceFolderOrWhereTheLastSequenceIs) {
    AppSettings& s = *app.m_pSettings;
    struct Case {
        const char* what;
        const char* sequenceFolder;
        const char* lastFolder;
        std::string folder;   // where each dialog opens
        std::string offered;  // the file box and the name a save offers
    };
    const Case cases[] = {
        {"the start-up folder", "", "", dir, "BASE.SEQ"},
        {"loaded elsewhere, no sequence folder", "", "/srv/old-sequences", "/srv/old-sequences", "BASE.SEQ"},
        {"loaded below the start-up folder", "", "lines", dir + "/lines", "BASE.SEQ"},
        {"loaded from the sequence folder", "/srv/line-3", "/srv/line-3", "/srv/line-3", "BASE.SEQ"},
        {"loaded from the sequence folder in the start-up folder", "Lines", "Lines", dir + "/Lines", "BASE.SEQ"},
        {"loaded elsewhere", "/srv/line-3", "/srv/old-sequences", "/srv/line-3", "/srv/old-sequences\\BASE.SEQ"},
        {"loaded below the start-up folder, a sequence folder set", "/srv/line-3", "lines", "/srv/line-3",
         dir + "/lines\\BASE.SEQ"},
        {"loaded from the start-up folder", "/srv/line-3", "", "/srv/line-3", dir + "\\BASE.SEQ"},
    };
    const std::vector<std::string> titles = {"Save Sequence",           "Load Sequence", "Insert Sequence",
                                             "Save Selected Test Items", "Save Sequence", "Load Sequence"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::snprintf(s.m_szSequenceDirectory, sizeof s.m_szSequenceDirectory, "%s", c.sequenceFolder);
        std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "%s", c.lastFolder);
        const size_t before = files.Requests().size();
        RunEditor([&](UConfTestItemsDialog& e) {
            EXPECT_EQ(e.Controls().GetText(IDC_SEQUENCE_FILE), c.offered);
            // Each cancelled.
            e.Click(IDC_SAVE_SEQUENCE);
            e.Click(IDC_LOAD_SEQUENCE);
            e.ClickRow(IDC_SELECTED_ITEMS, 0);
            e.Click(IDC_INSERT_SEQUENCE);
            e.Click(IDC_SAVE_SELECTION);
            e.OnCancel();
        });
        seqfiles::SaveSequenceCommand(app);
        seqfiles::LoadSequenceCommand(app);
        const std::vector<platform::FileDialogRequest> asked = files.Requests();
        ASSERT_EQ(asked.size(), before + titles.size());
        for (size_t i = 0; i < titles.size(); ++i) {
            const platform::FileDialogRequest& r = asked[before + i];
            EXPECT_EQ(r.title, titles[i]);
            EXPECT_EQ(r.initialFolder, c.folder) << r.title;
            EXPECT_EQ(r.filter, "Sequence Files (*.seq)|*.seq||");
            EXPECT_EQ(r.defaultExtension, "SEQ");
            EXPECT_EQ(r.save, i == 0 || i == 3 || i == 4) << r.title;
            EXPECT_EQ(r.fileName, i == 0 || i == 4 ? c.offered : std::string("*.SEQ")) << r.title;
        }
    }
}

TEST_F(SequenceEditorTest, LoadAsksFirstWhenTheSequenceIsModifiedAndReplacesTheWorkingCopy) {
    const std::string file = WriteSequence("OTHER.SEQ", {{"Delay", MakeBlock(5, "x")}});
    app.m_pSettings->m_bLastSequenceDirty = 1;
    RunEditor([&](UConfTestItemsDialog& e) {
        // Return answers the question: No, the changes stay.
        e.Click(IDC_LOAD_SEQUENCE);
        EXPECT_TRUE(files.Requests().empty());
        EXPECT_EQ(host.Boxes().back().style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
        host.QueueAnswer(IDYES);
        files.QueueAnswer(file);
        e.Click(IDC_LOAD_SEQUENCE);
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS), (std::vector<std::string>{"Delay"}));
        EXPECT_EQ(e.Controls().GetText(IDC_SEQUENCE_FILE), "OTHER.SEQ");
        e.OnCancel();
    });
    EXPECT_EQ(Boxes().front(), "Proceed without saving the previously changed sequence?");
    EXPECT_TRUE(files.Requests()[0].flags & platform::OFN_FILEMUSTEXIST);
    EXPECT_EQ(AppSequence(), (std::vector<std::string>{"Delay:5:x"}));  // loaded at once
}

// A file gone between the choice and the load (or a name typed into the
// dialog) loads nothing: the editor keeps its rows, the application its
// sequence, and the settings the last sequence's name and folder; the
// operator reads which file is missing.
TEST_F(SequenceEditorTest, LoadOfAFileThatIsNotThereChangesNothing) {
    AppSettings& s = *app.m_pSettings;
    std::snprintf(s.m_szLastSequenceDirectory, sizeof s.m_szLastSequenceDirectory, "%s", "/srv/line-3");
    const std::vector<std::string> before = AppSequence();
    RunEditor([&](UConfTestItemsDialog& e) {
        files.QueueAnswer(dir + "/GONE.SEQ");
        e.Click(IDC_LOAD_SEQUENCE);
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS), (std::vector<std::string>{"Basic Initializing", "Test End"}));
        EXPECT_EQ(e.Controls().GetText(IDC_SEQUENCE_FILE), "BASE.SEQ");
        e.OnCancel();
    });
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"The sequence file " + dir +
                                                 "/GONE.SEQ does not exist.\nThe sequence loaded before is kept."}));
    EXPECT_EQ(AppSequence(), before);
    EXPECT_STREQ(s.m_szLastSequenceLoaded, "BASE");
    EXPECT_STREQ(s.m_szLastSequenceDirectory, "/srv/line-3");
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_FILE_CHANGED), 0);
}

TEST_F(SequenceEditorTest, AFailedAllocationIsReportedAndLosesNothing) {
    RunEditor([this](UConfTestItemsDialog& e) {
        e.m_allocate = [](size_t) -> void* { return nullptr; };
        e.Select(IDC_AVAILABLE_ITEMS, 2);
        e.Click(IDC_ADD_ITEM);
        e.ClickRow(IDC_SELECTED_ITEMS, 0);
        e.Click(IDC_DUPLICATE_ITEM);
        e.Click(IDC_EDITOR_OK);  // the copies for the application cannot be had either
        EXPECT_FALSE(e.IsEnded());
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS), (std::vector<std::string>{"Basic Initializing", "Test End"}));
        EXPECT_EQ(e.m_paWorkParams.GetSize(), 2);
        e.m_allocate = [](size_t size) { return std::malloc(size); };
        e.Click(IDC_EDITOR_OK);
        EXPECT_TRUE(e.IsEnded());
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>(3, "Memory Allocation Error - Restart the program please !"));
    EXPECT_EQ(AppSequence(), (std::vector<std::string>{"Basic Initializing:1:init", "Test End:2:end"}));
}

TEST_F(SequenceEditorTest, TheClipboardTextTheAvailableListAndItsFilter) {
    app.m_Registry.m_TestItemNames.Add("delay");
    app.m_Registry.m_TestItemNames.Add("AUX Interaction ");
    app.m_Registry.m_TestItemNames.Add("AUX Interaction  ");
    app.m_Registry.m_TestItemNames.Add("Delay ");
    app.m_TestItemFilter.Add("AUX Interaction");
    app.m_TestItemFilter.Add("Delay");
    RunEditor([this](UConfTestItemsDialog& e) {
        // Hidden: "Delay" and "Delay ", "AUX Interaction "; kept: two blanks, and "delay".
        EXPECT_EQ(Rows(e, IDC_AVAILABLE_ITEMS), (std::vector<std::string>{"AUX Interaction  ", "Basic Initializing",
                                                                           "Bluetooth Power", "Test End", "delay"}));
        e.Click(IDC_COPY_LIST);
        EXPECT_EQ(clipboard.m_text, "001\tBasic Initializing\tGSM\r\n002\tTest End\t\r\n");
        // The filter changed in the pre-selection dialog refills the list.
        host.QueueDialog([](platform::Dialog& filter) {
            filter.ClickRow(IDC_FILTER_ACTIVE, 1);  // "Basic Initializing" in its sorted list
            filter.Click(IDC_FILTER_OUT);
            filter.Click(IDC_FILTER_OK);
        });
        e.Command(ID_PRESELECTION);
        EXPECT_EQ(Rows(e, IDC_AVAILABLE_ITEMS),
                  (std::vector<std::string>{"AUX Interaction  ", "Bluetooth Power", "Test End", "delay"}));
    });
    ASSERT_EQ(app.m_TestItemFilter.GetSize(), 3);
    EXPECT_EQ(app.m_TestItemFilter[2], "Basic Initializing");
}

TEST_F(SequenceEditorTest, AnItemAddedPastTheVisibleRowsScrollsItIntoTheLastVisibleRow) {
    RunEditor([](UConfTestItemsDialog& e) {
        e.SetVisibleRows(3);
        e.Select(IDC_AVAILABLE_ITEMS, 3);
        e.Click(IDC_ADD_ITEM);  // row 2
        e.Click(IDC_ADD_ITEM);  // row 3: as many as fit, no scroll
        EXPECT_EQ(e.Controls().GetTopIndex(IDC_SELECTED_ITEMS), 0);
        e.Click(IDC_ADD_ITEM);  // row 4
        EXPECT_EQ(e.Controls().GetTopIndex(IDC_SELECTED_ITEMS), 2);
        EXPECT_EQ(static_cast<EditorItem::Block*>(e.m_paWorkParams[4])->level, 7);  // its defaults
        // Down moves a one-row selection and keeps it in view.
        e.ClickRow(IDC_SELECTED_ITEMS, 1);
        e.PressKey(platform::VK_DOWN, 0);
        EXPECT_EQ(e.Controls().GetSelItems(IDC_SELECTED_ITEMS), (std::vector<int>{2}));
        e.PressKey(platform::VK_UP, 0);
        e.PressKey(platform::VK_UP, 0);
        EXPECT_EQ(e.Controls().GetSelItems(IDC_SELECTED_ITEMS), (std::vector<int>{0}));
        EXPECT_EQ(e.Controls().GetTopIndex(IDC_SELECTED_ITEMS), 0);
    });
}

TEST_F(SequenceEditorTest, TheEnablingFollowsTheSelection) {
    RunEditor([](UConfTestItemsDialog& e) {
        platform::DialogControls& c = e.Controls();
        EXPECT_FALSE(c.IsEnabled(IDC_PROPERTIES));
        EXPECT_FALSE(c.IsEnabled(IDC_ADD_ITEM));
        EXPECT_FALSE(c.IsVisible(IDC_COMMON_SETTINGS));
        e.ClickRow(IDC_SELECTED_ITEMS, 0);
        EXPECT_TRUE(c.IsEnabled(IDC_PROPERTIES));
        EXPECT_TRUE(c.IsEnabled(IDC_DUPLICATE_ITEM));
        e.Click(IDC_SELECT_ALL);
        EXPECT_FALSE(c.IsEnabled(IDC_DUPLICATE_ITEM));
        EXPECT_TRUE(c.IsEnabled(IDC_SAVE_SELECTION));
        // Choosing an available item clears the Selected list's selection.
        e.Select(IDC_AVAILABLE_ITEMS, 0);
        EXPECT_EQ(c.GetSelCount(IDC_SELECTED_ITEMS), 0);
        EXPECT_TRUE(c.IsEnabled(IDC_ADD_ITEM));
        EXPECT_FALSE(c.IsEnabled(IDC_REMOVE_ITEMS));
    });
}

// ---- the common settings ----

// An editing not yet confirmed counts as a change for Load's question; the
// file loaded over it is the working copy then, and OK marks nothing.
TEST_F(SequenceEditorTest, ALoadOverAnEditingAsksFirstAndLeavesTheLoadedSequenceUnmarked) {
    const std::string file = WriteSequence("OTHER.SEQ", {{"Delay", MakeBlock(5, "x")}});
    RunEditor([&](UConfTestItemsDialog& e) {
        e.ConfigureItem(0);
        host.QueueAnswer(IDYES);
        files.QueueAnswer(file);
        e.Click(IDC_LOAD_SEQUENCE);
        EXPECT_EQ(Rows(e, IDC_SELECTED_ITEMS), (std::vector<std::string>{"Delay"}));
        EXPECT_FALSE(e.Controls().BackColour(IDC_SEQUENCE_FILE).has_value());
        e.Click(IDC_EDITOR_OK);
    });
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Proceed without saving the previously changed sequence?"}));
    EXPECT_EQ(AppSequence(), (std::vector<std::string>{"Delay:5:x"}));
    EXPECT_STREQ(app.m_pSettings->m_szLastSequenceLoaded, "OTHER");
    EXPECT_EQ(app.m_pSettings->m_bLastSequenceDirty, 0);
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 0);
}

TEST_F(SequenceEditorTest, CommonSettingsOpenOnTheEditorsRecordAndGoToTheSelectedItemsFromTheHighestRowDown) {
    EditorItem::s_commonOrder.clear();
    RunEditor([this](UConfTestItemsDialog& e) {
        e.Click(IDC_COMMON_SETTINGS);
        EXPECT_EQ(Boxes(), (std::vector<std::string>{"Please select some test items first?"}));
        e.Click(IDC_SELECT_ALL);
        host.QueueDialog([](platform::Dialog& d) {
            platform::DialogControls& c = d.Controls();
            EXPECT_EQ(c.GetText(IDC_COMMON_INPUT_ATT), "0");
            EXPECT_EQ(c.GetText(IDC_COMMON_OUTPUT_ATT), "0");
            EXPECT_EQ(c.GetText(IDC_COMMON_CHANNEL), "1");
            EXPECT_EQ(c.GetCheck(IDC_COMMON_RF2), 1);
            EXPECT_EQ(c.GetCheck(IDC_COMMON_SKIP_ATT), 0);
            EXPECT_EQ(c.GetCheck(IDC_COMMON_SKIP_CONNECTOR), 1);
            EXPECT_EQ(c.GetCheck(IDC_COMMON_SKIP_CHANNEL), 1);
            EXPECT_FALSE(c.IsEnabled(IDC_COMMON_RF1));
            EXPECT_FALSE(c.IsEnabled(IDC_COMMON_CHANNEL));
            EXPECT_TRUE(c.IsEnabled(IDC_COMMON_INPUT_ATT));
            d.Click(IDC_COMMON_SKIP_ATT);  // all three skipped
            EXPECT_FALSE(c.IsEnabled(IDC_COMMON_OUTPUT_ATT));
            d.OnCommand(IDOK);
        });
        e.Click(IDC_COMMON_SETTINGS);
        // Cancel hands nothing on, but still marks the sequence modified.
        e.Click(IDC_COMMON_SETTINGS);
        e.Click(IDC_EDITOR_OK);
    });
    ASSERT_EQ(testEnd.m_common.size(), 1u);
    ASSERT_EQ(basicInit.m_common.size(), 1u);
    EXPECT_EQ(testEnd.m_common[0].record.m_dwApplyMask, 0u);
    EXPECT_EQ(basicInit.m_common[0].record.m_nConnector, 1);
    EXPECT_EQ(Sent(WM_TV_SEQUENCE_MODIFIED), 1);  // at OK
    // From the highest row down: the Test End item heard first.
    EXPECT_EQ(EditorItem::s_commonOrder, (std::vector<std::string>{"end", "init"}));
    EXPECT_EQ(host.Dialogs().size(), 2u);
}

TEST(CommonSettingsDialog, ANonNumericAttenuationKeepsTheDialogOpenAndTheMaskFollowsTheSkipBoxes) {
    ProgramModule module;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    UCommonSettingsDialog dialog;
    dialog.FromRecord({0.0, 0.0, 1, COMMON_APPLY_ATTENUATION, 1});
    const int result = platform::RunDialogHeadless(dialog, [&](platform::Dialog& d) {
        d.Type(IDC_COMMON_INPUT_ATT, "abc");
        d.OnCommand(IDOK);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(host.Boxes().size(), 1u);
        d.Type(IDC_COMMON_INPUT_ATT, "2.5");
        d.Click(IDC_COMMON_SKIP_CHANNEL);
        d.Type(IDC_COMMON_CHANNEL, "39");
        d.Click(IDC_COMMON_RF1);
        d.OnCommand(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    CommonSettingsRecord record{};
    dialog.ToRecord(record);
    EXPECT_EQ(record.m_dInputAttenuation, 2.5);
    EXPECT_EQ(record.m_nChannel, 39);
    EXPECT_EQ(record.m_nConnector, 1);  // the connector's radio stays disabled while skipped
    EXPECT_EQ(record.m_dwApplyMask, static_cast<uint32_t>(COMMON_APPLY_ATTENUATION | COMMON_APPLY_CHANNEL));
}

// ---- the pre-selection filter ----

class FilterTest : public ::testing::Test {
protected:
    FilterTest() {
        for (const char* name : {"Audio Test", "AUX Interaction", "Bluetooth Power", "Delay", "Audio THD Test",
                                 "AUX RS232 Direct Command", "Remark"})
            names.Add(name);
        filter.Add("Remark");
        filter.Add("Not Installed");
        dialog.m_pTestItemNames = &names;
        dialog.m_pTestItemFilter = &filter;
    }
    ProgramModule module;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    CStringArray names;
    CStringArray filter;
    FilterTestsDialog dialog;
};

std::vector<std::string> Texts(platform::Dialog& d, int id, bool selectedOnly) {
    std::vector<std::string> texts;
    for (int row = 0; row < d.Controls().GetCount(id); ++row)
        if (!selectedOnly || d.Controls().GetSel(id, row)) texts.push_back(d.Controls().GetRowText(id, row).str());
    return texts;
}

TEST_F(FilterTest, ANameMovedOutAndBackEndsAsCancelledAndLeavesTheFilter) {
    const int result = platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        EXPECT_EQ(Texts(d, IDC_FILTER_INACTIVE, false), (std::vector<std::string>{"Not Installed", "Remark"}));
        d.ClickRow(IDC_FILTER_ACTIVE, 5);  // "Delay"
        d.Click(IDC_FILTER_OUT);
        EXPECT_EQ(Texts(d, IDC_FILTER_INACTIVE, false), (std::vector<std::string>{"Delay", "Not Installed", "Remark"}));
        d.ClickRow(IDC_FILTER_INACTIVE, 0);
        d.Click(IDC_FILTER_BACK);
        d.Click(IDC_FILTER_OK);
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(filter.GetSize(), 2);
    EXPECT_EQ(filter[1], "Not Installed");
}

TEST_F(FilterTest, CategoriesSelectTheirNamesInBothListsAndAMoveReleasesThem) {
    filter.Add("Audio THD Test");
    const int result = platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        d.Click(IDC_CATEGORY_AUDIO);
        EXPECT_EQ(Texts(d, IDC_FILTER_ACTIVE, true), (std::vector<std::string>{"Audio Test"}));
        EXPECT_EQ(Texts(d, IDC_FILTER_INACTIVE, true), (std::vector<std::string>{"Audio THD Test"}));
        d.Click(IDC_CATEGORY_AUX);
        EXPECT_EQ(Texts(d, IDC_FILTER_ACTIVE, true),
                  (std::vector<std::string>{"Audio Test", "AUX Interaction", "AUX RS232 Direct Command"}));
        d.Click(IDC_FILTER_OUT);
        EXPECT_EQ(d.Controls().GetCheck(IDC_CATEGORY_AUDIO), 0);
        EXPECT_EQ(d.Controls().GetCheck(IDC_CATEGORY_AUX), 0);
        EXPECT_EQ(Texts(d, IDC_FILTER_ACTIVE, false), (std::vector<std::string>{"Bluetooth Power", "Delay"}));
        d.Click(IDC_FILTER_OK);
    });
    EXPECT_EQ(result, IDOK);
    // The order of moving, not the sorted one.
    std::vector<std::string> stored;
    for (const CString& entry : filter) stored.push_back(entry.str());
    EXPECT_EQ(stored, (std::vector<std::string>{"Remark", "Not Installed", "Audio THD Test", "Audio Test",
                                                "AUX Interaction", "AUX RS232 Direct Command"}));
}

}  // namespace
