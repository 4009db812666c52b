#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/dialogs/sequence/SequenceFileCommands.h"
#include "app/engine/files/FailedLoadingDialog.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/profile.h"
#include "tests/casenames/CaseName.h"
#include "tests/registry/fixture.h"

namespace {

constexpr char kHeader[] = "HVT Varex Configuration File";  // with its zero byte: 29 bytes

// The block layout of the test plug-ins (tests/registry/test_item.cpp).
struct Params {
    int32_t count;
    double level;
    char label[12];
    uint32_t tailMarker;
};

std::string Int32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

std::string Record(const std::string& name, const std::string& block) {
    return Int32(static_cast<uint32_t>(name.size())) + name + Int32(static_cast<uint32_t>(block.size())) + block;
}

std::string Header() { return std::string(kHeader, sizeof(kHeader)); }

std::string Bytes(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

class ScriptedPrompt : public FailedLoadingPrompt {
public:
    int Ask(const CString& heading, const CString& modified, const CString& deleted) override {
        ++asked;
        this->heading = heading;
        this->modified = modified;
        this->deleted = deleted;
        return answer;
    }
    int answer = IDNO;
    int asked = 0;
    CString heading, modified, deleted;
};

class SequenceFiles : public StartupFolderTest {
protected:
    void SetUp() override {
        StartupFolderTest::SetUp();
        Install(BinPath("BasicInit.so"), "BasicInit.so");
        Install(FixturePath("AlphaItem.so"), "AlphaItem.so");
        Install(FixturePath("BetaItem.so"), "BetaItem.so");
        m_app.ScanTestItems();
        ASSERT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 3);
        m_app.m_pFailedLoadingPrompt = &m_prompt;
        m_host.onSend = [this](UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // A path travels by pointer and is read during the call.
            std::string text = msg == WM_TV_SEQUENCE_FILE_CHANGED ? reinterpret_cast<const char*>(wParam) : "";
            m_sent.push_back({msg, text, lParam});
            return 0;
        };
    }

    // Appends a step as the sequence editor does: a zeroed block of the
    // item's size with its defaults.
    Params* AddStep(const char* name) {
        TestItems* item = m_app.FindTestItem(name);
        EXPECT_NE(item, nullptr);
        const LONG size = item->GetInitParamSize();
        void* block = calloc(1, static_cast<size_t>(size));
        item->LoadDefaults(block);
        m_app.m_SequenceNames.Add(name);
        m_app.m_SequenceParams.Add(block);
        return static_cast<Params*>(block);
    }

    void BuildThreeSteps() {
        AddStep("Basic Initializing");
        Params* alpha = AddStep("Test Alpha");
        alpha->count = -7;
        alpha->level = 3.25;
        strcpy(alpha->label, "x\"y'z\xE4");
        AddStep("Test Beta");
    }

    std::vector<std::string> Steps() {
        std::vector<std::string> names;
        for (const CString& name : m_app.m_SequenceNames) names.push_back(name.str());
        return names;
    }

    std::string Block(int step) {
        TestItems* item = m_app.FindTestItem(m_app.m_SequenceNames[step]);
        return Bytes(m_app.m_SequenceParams[step], static_cast<size_t>(item->GetInitParamSize()));
    }

    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : m_host.Boxes()) texts.push_back(box.text);
        return texts;
    }

    // The message of a load that stopped before the end of the file.
    static std::string StopText(const std::string& file, int record, const std::string& reason) {
        return "The sequence file " + file + " was loaded only up to record " + std::to_string(record) + ": " +
               reason + ".\nThe records from there on are listed among the deleted items.";
    }

    // The message of a file that gave no step, the sequence before it kept.
    static std::string NotLoadedText(const std::string& file) {
        return "The sequence file " + file +
               " could not be loaded: it holds no test item.\nThe sequence loaded before is kept.";
    }
    static std::string NotLoadedText(const std::string& file, int record, const std::string& reason) {
        return "The sequence file " + file + " could not be loaded: reading stopped at record " +
               std::to_string(record) + ": " + reason + ".\nThe sequence loaded before is kept.";
    }
    // The message of a file that has neither form of a sequence file; what
    // follows it: a file named leaves the sequence before loaded.
    static std::string NoSequenceText(const std::string& file, const std::string& after = kKeptBefore) {
        return "The sequence file " + file +
               " could not be loaded: it is no sequence file, or it is damaged from its first record on.\n" + after;
    }
    static constexpr char kKeptBefore[] = "The sequence loaded before is kept.";
    static constexpr char kNothingLoaded[] = "No sequence was loaded from it.";
    const std::vector<std::string> kThreeSteps{"Basic Initializing", "Test Alpha", "Test Beta"};

    struct Sent {
        UINT msg;
        std::string path;
        LPARAM lParam;
    };
    std::vector<Sent> m_sent;
    ScriptedPrompt m_prompt;
};

TEST_F(SequenceFiles, BinaryFormRoundTripsByteForByte) {
    BuildThreeSteps();
    const std::vector<std::string> blocks = {Block(0), Block(1), Block(2)};
    m_app.SaveSequence(File("a.seq").c_str(), nullptr);

    const std::string saved = ReadFileBytes(File("a.seq"));
    std::string expected = Header();
    expected += Record("Basic Initializing", blocks[0]);
    expected += Record("Test Alpha", blocks[1]);
    expected += Record("Test Beta", blocks[2]);
    EXPECT_EQ(saved, expected);

    m_app.LoadSequence(File("a.seq").c_str(), 0);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Basic Initializing", "Test Alpha", "Test Beta"}));
    EXPECT_EQ(Block(0), blocks[0]);
    EXPECT_EQ(Block(1), blocks[1]);
    EXPECT_EQ(Block(2), blocks[2]);
    EXPECT_EQ(m_prompt.asked, 0);

    m_app.SaveSequence(File("b.seq").c_str(), nullptr);
    EXPECT_EQ(ReadFileBytes(File("b.seq")), saved);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SequenceFiles, XmlFormRoundTripsByteForByte) {
    BuildThreeSteps();
    const std::vector<std::string> blocks = {Block(0), Block(1), Block(2)};
    m_app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    m_app.SaveSequence(File("a.seq").c_str(), nullptr);

    const std::string saved = ReadFileBytes(File("a.seq"));
    const std::string alpha =
        "<test_item>\n<number>1</number>\n<ident>Test Alpha</ident>\n<parameter>\n"
        "<Count>-7</Count>\n<Level__dBm_>3.250000</Level__dBm_>\n"
        "<Label>x&quot;y&apos;z&#228;</Label>\n<Tail_Marker>2122219134</Tail_Marker>\n"
        "</parameter>\n</test_item>\n";
    EXPECT_EQ(saved.rfind(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
                  "<header>Halvertusk Telvano Configuration XML File</header>\n<data>\n<test_item>\n<number>0</number>\n"
                  "<ident>Basic Initializing</ident>\n<parameter>\n",
                  0),
              0u)
        << saved;
    EXPECT_NE(saved.find(alpha), std::string::npos) << saved;
    EXPECT_TRUE(saved.ends_with("</parameter>\n</test_item>\n</data>\n</root>\n"));

    m_app.LoadSequence(File("a.seq").c_str(), 0);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Basic Initializing", "Test Alpha", "Test Beta"}));
    EXPECT_EQ(Block(0), blocks[0]);
    EXPECT_EQ(Block(1), blocks[1]);
    EXPECT_EQ(Block(2), blocks[2]);
    EXPECT_EQ(m_app.m_pLink->m_bUseDefaults, 0);

    m_app.SaveSequence(File("b.seq").c_str(), nullptr);
    EXPECT_EQ(ReadFileBytes(File("b.seq")), saved);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SequenceFiles, TheFormIsRecognisedWhateverTheOptionSays) {
    BuildThreeSteps();
    m_app.SaveSequence(File("binary.seq").c_str(), nullptr);
    m_app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    m_app.LoadSequence(File("binary.seq").c_str(), 0);
    EXPECT_EQ(m_app.m_SequenceNames.GetSize(), 3);
    m_app.SaveSequence(File("xml.seq").c_str(), nullptr);
    m_app.m_pSettings->m_dwOptions &= ~OPT_XML_FILES;
    m_app.LoadSequence(File("xml.seq").c_str(), 0);
    EXPECT_EQ(m_app.m_SequenceNames.GetSize(), 3);
    m_app.SaveSequence(File("again.seq").c_str(), nullptr);
    EXPECT_EQ(ReadFileBytes(File("again.seq")), ReadFileBytes(File("binary.seq")));
}

TEST_F(SequenceFiles, ASelectionWritesItsStepsInSequenceOrder) {
    BuildThreeSteps();
    const std::vector<int> selection = {2, 0};
    m_app.SaveSequence(File("sel.seq").c_str(), &selection);
    EXPECT_EQ(ReadFileBytes(File("sel.seq")),
              Header() + Record("Basic Initializing", Block(0)) + Record("Test Beta", Block(2)));

    m_app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    m_app.SaveSequence(File("sel.xml").c_str(), &selection);
    const std::string xml = ReadFileBytes(File("sel.xml"));
    EXPECT_NE(xml.find("<number>0</number>\n<ident>Basic Initializing</ident>"), std::string::npos);
    EXPECT_NE(xml.find("<number>2</number>\n<ident>Test Beta</ident>"), std::string::npos);
    EXPECT_EQ(xml.find("Test Alpha"), std::string::npos);
}

TEST_F(SequenceFiles, WindowMessagesOnlyForANamedFile) {
    BuildThreeSteps();
    // Telvano.cfg in the start-up folder: no message either way.
    m_app.SaveSequence(nullptr, nullptr);
    m_app.LoadSequence(nullptr, 0);
    EXPECT_EQ(m_app.m_SequenceNames.GetSize(), 3);
    EXPECT_TRUE(m_sent.empty());

    const std::string path = File("m.seq");
    m_app.SaveSequence(path.c_str(), nullptr);
    EXPECT_EQ(ReadFileBytes(path), ReadFileBytes(File("Telvano.cfg")));
    m_app.LoadSequence(path.c_str(), 1);
    ASSERT_EQ(m_sent.size(), 3u);
    EXPECT_EQ(m_sent[0].msg, WM_TV_REFRESH_SEQUENCE_LIST);
    EXPECT_EQ(m_sent[1].msg, WM_TV_SEQUENCE_FILE_CHANGED);
    EXPECT_EQ(m_sent[1].path, path);
    EXPECT_EQ(m_sent[1].lParam, SEQUENCE_FILE_SAVED);
    EXPECT_EQ(m_sent[2].msg, WM_TV_SEQUENCE_FILE_CHANGED);
    EXPECT_EQ(m_sent[2].path, path);
    EXPECT_EQ(m_sent[2].lParam, 1);
}

// A named file that is not there (a mistyped name, a file gone since it was
// chosen), or a folder named like a sequence file, changes nothing: the
// sequence loaded before stays with its name, folder and dirty flag in the
// settings, the main window is not told of the file (it would name it as
// the last sequence), Telvano.cfg is written at exit as it was, and the
// operator reads which file is missing, or is a folder. A file chosen with
// the Load command goes the same way.
TEST_F(SequenceFiles, AFileThatIsNotThereOrIsAFolderChangesNothing) {
    BuildThreeSteps();
    m_app.SaveSequence(nullptr, nullptr);
    const std::string config = ReadFileBytes(File("Telvano.cfg"));
    AppSettings& s = *m_app.m_pSettings;
    strcpy(s.m_szLastSequenceLoaded, "DEMO");
    strcpy(s.m_szLastSequenceDirectory, "lines");
    s.m_bLastSequenceDirty = 1;
    platform::RecordingFileDialogHost files;
    platform::ScopedFileDialogHost filesScope(&files);
    std::filesystem::create_directory(File("Folder.SEQ"));
    const struct {
        std::string path;
        std::string told;
    } named[] = {
        {File("Missing.SEQ"),
         "The sequence file " + File("Missing.SEQ") + " does not exist.\nThe sequence loaded before is kept."},
        {File("Folder.SEQ"), File("Folder.SEQ") + " is a folder, not a sequence file.\nThe sequence loaded before is "
                                                  "kept."},
    };
    for (const auto& file : named) {
        struct Case {
            const char* how;
            std::function<void()> load;
        };
        const Case cases[] = {
            {"named", [&] { EXPECT_FALSE(m_app.LoadSequence(file.path.c_str(), 0)); }},
            {"in the list", [&] { EXPECT_FALSE(m_app.LoadSequence(file.path.c_str(), 1)); }},
            {"chosen to load", [&] {
                 files.QueueAnswer(file.path);
                 seqfiles::LoadSequenceCommand(m_app);
             }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(file.path + ", " + c.how);
            m_host.Clear();
            m_sent.clear();
            c.load();
            EXPECT_EQ(Steps(), kThreeSteps);
            EXPECT_STREQ(s.m_szLastSequenceLoaded, "DEMO");
            EXPECT_STREQ(s.m_szLastSequenceDirectory, "lines");
            EXPECT_EQ(s.m_bLastSequenceDirty, 1);
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{file.told});
            EXPECT_TRUE(m_sent.empty());
            m_app.SaveSequence(nullptr, nullptr);
            EXPECT_EQ(ReadFileBytes(File("Telvano.cfg")), config);
        }
    }
    EXPECT_EQ(files.Requests().size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(File("Folder.SEQ")));
}

// A Telvano.cfg that is a folder gives no sequence, and the operator reads
// that it is a folder; the save at exit leaves it as it is, without a word,
// until the operator changes the sequence, whose save then says why it
// could not be written.
TEST_F(SequenceFiles, ATelvanoCfgThatIsAFolderIsNamedAndLeftAsItIs) {
    const std::string config = File("Telvano.cfg");
    std::filesystem::create_directory(config);
    AppSettings& s = *m_app.m_pSettings;
    strcpy(s.m_szLastSequenceLoaded, "LINE1");
    s.m_bLastSequenceDirty = 1;
    BuildThreeSteps();
    m_app.LoadSequence(nullptr, 0);
    EXPECT_EQ(m_app.m_SequenceNames.GetSize(), 0);
    EXPECT_EQ(BoxTexts(),
              std::vector<std::string>{config + " is a folder, not a sequence file.\nNo sequence was loaded from it."});
    EXPECT_TRUE(m_sent.empty());
    EXPECT_STREQ(s.m_szLastSequenceLoaded, "LINE1");
    EXPECT_EQ(s.m_bLastSequenceDirty, 1);

    m_host.Clear();
    BuildThreeSteps();
    m_app.SaveSequence(nullptr, nullptr);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_TRUE(std::filesystem::is_directory(config));
    m_app.SequenceChanged();
    EXPECT_FALSE(m_app.SaveSequence(nullptr, nullptr));
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind("The sequence file " + config + " could not be written: ", 0), 0u) << BoxTexts()[0];
    EXPECT_TRUE(std::filesystem::is_directory(config));
}

// A sequence file is named in its messages by the path of the file found,
// as the system spells it: a name asked for in the program's spelling
// ("\", the list's upper-cased name) is not the file's. So for a file that
// holds no sequence, one loaded only in part, and the save refused over it.
TEST_F(SequenceFiles, MessagesNameTheFileFoundNotTheNameAskedFor) {
    const std::string asked = m_folder + "\\JUNK.SEQ";
    const std::string file = File("Junk.SEQ");
    const std::string good = Record("Test Alpha", std::string(sizeof(Params), 'k'));
    std::mt19937 random(3);
    std::string noise(512, '\0');
    for (char& c : noise) c = static_cast<char>(random());

    WriteFileBytes(file, noise);
    BuildThreeSteps();
    EXPECT_FALSE(m_app.LoadSequence(asked.c_str(), 1));
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind("The sequence file " + file + " could not be loaded: ", 0), 0u) << BoxTexts()[0];

    m_host.Clear();
    WriteFileBytes(file, Header() + good + good.substr(0, 7));
    EXPECT_TRUE(m_app.LoadSequence(asked.c_str(), 1));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{StopText(file, 2, "damaged record")});
    m_host.Clear();
    EXPECT_FALSE(m_app.SaveSequence(asked.c_str(), nullptr));
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts()[0].rfind("The sequence file " + file + " was not written: ", 0), 0u) << BoxTexts()[0];
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/JUNK.SEQ"));
}

TEST_F(SequenceFiles, ShorterStoredBlockGrowsLongerOneIsDropped) {
    Params stored{};
    stored.count = 42;
    stored.level = 1.0;
    strcpy(stored.label, "old");
    const std::string shortAlpha = Bytes(&stored, sizeof(Params) - 4);  // the tail field is newer
    const std::string longBeta = Bytes(&stored, sizeof(Params)) + "more";
    TestItems* init = m_app.FindTestItem("Basic Initializing");
    std::string initBlock(static_cast<size_t>(init->GetInitParamSize()), '\0');
    init->LoadDefaults(initBlock.data());

    const std::string file = Header() + Record("Basic Initializing", initBlock) + Record("Test Alpha", shortAlpha) +
                             Record("Test Beta", longBeta);
    WriteFileBytes(File("old.seq"), file);
    m_app.LoadSequence(File("old.seq").c_str(), 0);

    EXPECT_EQ(Steps(), (std::vector<std::string>{"Basic Initializing", "Test Alpha"}));
    EXPECT_EQ(Block(0), initBlock);
    const std::string grown = Block(1);
    EXPECT_EQ(grown.substr(0, shortAlpha.size()), shortAlpha);
    uint32_t tail = 0;
    memcpy(&tail, grown.data() + shortAlpha.size(), 4);
    EXPECT_EQ(tail, 0x7E7E7E7Eu);

    EXPECT_EQ(m_prompt.asked, 1);
    EXPECT_EQ(m_prompt.heading, "Deleted and modified items in sequence!");
    EXPECT_EQ(m_prompt.modified, "Test Alpha\r\n");
    EXPECT_EQ(m_prompt.deleted, "Test Beta\r\n");
    // Answered No: the file stays as it was.
    EXPECT_EQ(ReadFileBytes(File("old.seq")), file);

    // Answered Yes: the corrected sequence is written back.
    m_prompt.answer = IDYES;
    m_app.LoadSequence(File("old.seq").c_str(), 0);
    EXPECT_EQ(m_prompt.asked, 2);
    EXPECT_EQ(ReadFileBytes(File("old.seq")),
              Header() + Record("Basic Initializing", initBlock) + Record("Test Alpha", grown));
    m_app.LoadSequence(File("old.seq").c_str(), 0);
    EXPECT_EQ(m_prompt.asked, 2);
    EXPECT_EQ(Block(1), grown);
}

// The program's question: the two lists in the dialog, and the operator's
// answer by its buttons. Only Yes writes the corrected sequence back.
TEST_F(SequenceFiles, TheDialogShowsTheListsAndOnlyYesSavesBack) {
    FailedLoadingDialogPrompt dialogPrompt;
    m_app.m_pFailedLoadingPrompt = &dialogPrompt;
    Params stored{};
    const std::string file = Header() + Record("Test Alpha", Bytes(&stored, sizeof(Params) - 4)) +
                             Record("Test Beta", Bytes(&stored, sizeof(Params)) + "more");
    const struct {
        const char* how;
        int button;     // 0: Escape, -1: Return (the default button)
        bool saved;
    } answers[] = {{"No", IDNO, false}, {"Escape", 0, false}, {"Return", -1, false}, {"Yes", IDYES, true}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.how);
        WriteFileBytes(File("old.seq"), file);
        m_host.QueueDialog([&](platform::Dialog& d) {
            platform::DialogControls& c = d.Controls();
            EXPECT_EQ(c.Caption(), "Telvano");
            EXPECT_EQ(c.GetText(IDC_FAILED_LOADING_MESSAGE), "Deleted and modified items in sequence!");
            EXPECT_EQ(c.GetText(IDC_MODIFIED_ITEMS), "Test Alpha\r\n");
            EXPECT_EQ(c.GetText(IDC_DELETED_ITEMS), "Test Beta\r\n");
            if (answer.button > 0) {
                d.Click(answer.button);
            } else if (answer.button < 0) {
                for (const auto& control : c.All())
                    if (control.def->kind == platform::ControlKind::DefaultPushButton) d.Click(control.def->id);
            } else {
                d.OnCommand(IDCANCEL);  // what Escape does in the window
            }
        });
        m_app.LoadSequence(File("old.seq").c_str(), 0);
        EXPECT_EQ(Steps(), (std::vector<std::string>{"Test Alpha"}));
        EXPECT_EQ(ReadFileBytes(File("old.seq")) != file, answer.saved);
    }
    const std::vector<platform::RecordingRunHost::DialogShown> shown = m_host.Dialogs();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].templateId, IDD_FAILED_LOADING);
    EXPECT_EQ(shown[0].result, IDNO);
    EXPECT_EQ(shown[1].result, IDCANCEL);
    EXPECT_EQ(shown[2].result, IDNO);
    EXPECT_EQ(shown[3].result, IDYES);
}

// An unknown item ends reading, the steps before it stay; the operator is
// told where and why, and sees it and the records after it among the
// deleted items.
TEST_F(SequenceFiles, UnknownItemEndsReadingWithEarlierStepsKept) {
    const std::string block(sizeof(Params), 'a');
    WriteFileBytes(File("u.seq"), Header() + Record("Test Alpha", block) + Record("Not Installed", block) +
                                      Record("Test Beta", block));
    m_app.LoadSequence(File("u.seq").c_str(), 0);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Test Alpha"}));
    EXPECT_EQ(Block(0), block);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{StopText(File("u.seq"), 2, "unknown item \"Not Installed\"")}));
    EXPECT_EQ(m_prompt.asked, 1);
    EXPECT_EQ(m_prompt.heading, "Deleted and modified items in sequence!");
    EXPECT_EQ(m_prompt.modified, "");
    EXPECT_EQ(m_prompt.deleted, "Not Installed\r\nTest Beta\r\n");
}

// Each damaged file loads what lies before the damage; where a sequence
// stopped short, the message names the record and the list of deleted items
// holds what was left out. A file that gives no step at all leaves the
// sequence loaded before it, with a message that names the file.
TEST_F(SequenceFiles, DamagedBinaryFilesEndReadingCleanly) {
    const std::string block(sizeof(Params), 'b');
    const std::string good = Record("Test Alpha", block);
    std::string name161 = Int32(161) + std::string(161, 'n') + Int32(sizeof(Params)) + block;
    std::string name160 = Int32(160) + std::string(160, 'n') + Int32(sizeof(Params)) + block;
    const std::string damaged2 = "(record 2, damaged)\r\n";
    // The reason of a file that has neither form of a sequence file.
    const std::string kNoForm = "no sequence file";
    struct Case {
        const char* what;
        std::string content;
        int steps;             // 0: nothing loaded, the sequence before kept
        std::string reason;    // empty: read to its end, nothing to tell
        std::string deleted;
    } cases[] = {
        {"only the header", Header(), 0, "", ""},
        {"a good record and 20 MB of zero bytes", Header() + good + std::string(20 << 20, '\0'), 1, "damaged record",
         damaged2},
        {"a name of control characters", Header() + good + Record("Test\x01" "Beta", block), 1, "damaged record",
         damaged2},
        {"truncated block", Header() + good + good.substr(0, good.size() - 5), 1, "damaged record", damaged2},
        {"truncated size field", Header() + good + good.substr(0, 4 + 10 + 2), 1, "damaged record", damaged2},
        {"truncated name", Header() + good + Int32(10) + "Test", 1, "damaged record", damaged2},
        {"truncated name length", Header() + good + "\x0a\x00", 1, "damaged record", damaged2},
        {"name length 161", Header() + good + name161, 1, "damaged record", damaged2},
        {"name length 160 (an unknown name)", Header() + good + name160, 1,
         "unknown item \"" + std::string(160, 'n') + "\"", std::string(160, 'n') + "\r\n"},
        {"a damaged first record", Header() + Int32(7) + "Test", 0, "damaged record", ""},
        {"an unknown name, then a good and a damaged record", Header() + good + Record("Gone", block) + good + "\x01", 1,
         "unknown item \"Gone\"", "Gone\r\nTest Alpha\r\n(record 4, damaged)\r\n"},
        {"negative name length", Header() + good + Int32(0xFFFFFFFFu) + "x", 1, "damaged record", damaged2},
        {"block size 2^31", Header() + good + Int32(10) + "Test Alpha" + Int32(0x80000000u) + block, 1,
         "damaged record", damaged2},
        {"block size 2^32-1", Header() + good + Int32(10) + "Test Alpha" + Int32(0xFFFFFFFFu) + block, 1,
         "damaged record", damaged2},
        {"header without its zero byte", std::string(kHeader) + "X" + good, 0, kNoForm, ""},
        {"a picture", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, '\0'), 0, kNoForm, ""},
        {"an XML file of another program", "<?xml version=\"1.0\"?>\n<root>\n<header>Other</heade>\n", 0, kNoForm,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_host.Clear();
        m_prompt = ScriptedPrompt{};
        m_app.FreeSequence();
        BuildThreeSteps();
        WriteFileBytes(File("bad.seq"), c.content);
        m_sent.clear();
        m_app.LoadSequence(File("bad.seq").c_str(), 0);
        if (c.steps == 0) {
            EXPECT_EQ(Steps(), kThreeSteps);
            EXPECT_EQ(m_app.m_SequenceParams.GetSize(), 3);
            const std::string told = c.reason.empty()    ? NotLoadedText(File("bad.seq"))
                                     : c.reason == kNoForm ? NoSequenceText(File("bad.seq"))
                                                           : NotLoadedText(File("bad.seq"), 1, c.reason);
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{told});
            EXPECT_EQ(m_prompt.asked, 0);
            EXPECT_TRUE(m_sent.empty());
            m_app.FreeSequence();
            continue;
        }
        EXPECT_EQ(m_app.m_SequenceNames.GetSize(), c.steps);
        EXPECT_EQ(m_app.m_SequenceParams.GetSize(), c.steps);
        if (c.reason.empty()) {
            EXPECT_EQ(m_prompt.asked, 0);
            EXPECT_TRUE(BoxTexts().empty());
            continue;
        }
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{StopText(File("bad.seq"), 2, c.reason)}));
        EXPECT_EQ(m_prompt.asked, 1);
        EXPECT_EQ(m_prompt.deleted.str(), c.deleted);
    }
}

// The records left out after an unknown item are listed up to the first one
// that cannot be an item; the list names a hundred and counts the rest.
TEST_F(SequenceFiles, RecordsLeftOutAreListedAHundredByNameAndTheRestCounted) {
    const std::string block(sizeof(Params), 'd');
    std::string file = Header() + Record("Test Alpha", block) + Record("Gone", block);
    for (int i = 0; i < 150; ++i) file += Record("Test Beta", block);
    file += std::string(1 << 20, '\0');
    WriteFileBytes(File("tail.seq"), file);
    m_app.LoadSequence(File("tail.seq").c_str(), 0);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Test Alpha"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{StopText(File("tail.seq"), 2, "unknown item \"Gone\"")}));
    std::string listed = "Gone\r\n";
    for (int i = 0; i < 99; ++i) listed += "Test Beta\r\n";
    // 51 more good records and the first record of zeros.
    EXPECT_EQ(m_prompt.deleted.str(), listed + "(52 more records)\r\n");
}

// A file whose records were not all loaded is never written over without
// the operator's Yes to the list: neither Telvano.cfg at exit nor a sequence
// file saved by name, in either form. Once the sequence has been changed,
// or after a Yes, it is written again.
TEST_F(SequenceFiles, AFileWithRecordsLeftOutIsKeptUntilYesOrAChange) {
    const std::string block(sizeof(Params), 'c');
    const std::string xmlStep = "<test_item>\n<number>0</number>\n<ident>Test Alpha</ident>\n<parameter>\n"
                                "</parameter>\n</test_item>\n";
    const std::string xmlUnknown = "<test_item>\n<number>2</number>\n<ident>Gone</ident>\n<parameter>\n"
                                   "</parameter>\n</test_item>\n";
    const struct {
        const char* form;
        std::string content;
    } forms[] = {
        {"binary", Header() + Record("Test Alpha", block) + Record("Test Beta", block) + Record("Gone", block)},
        {"XML", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n<header>Halvertusk Telvano Configuration "
                "XML File</header>\n<data>\n" +
                    xmlStep + xmlStep + xmlUnknown + "</data>\n</root>\n"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        for (const char* name : {"Telvano.cfg", "LINE1.SEQ"}) {
            SCOPED_TRACE(name);
            const std::string file = File(name);
            const char* path = std::string(name) == "Telvano.cfg" ? nullptr : file.c_str();
            WriteFileBytes(file, form.content);
            m_host.Clear();
            m_prompt = ScriptedPrompt{};
            m_app.LoadSequence(path, 0);
            EXPECT_EQ(m_app.m_SequenceNames.GetSize(), 2);
            ASSERT_EQ(BoxTexts().size(), 1u);
            EXPECT_EQ(BoxTexts()[0], StopText(file, 3, "unknown item \"Gone\""));
            EXPECT_EQ(m_prompt.deleted, "Gone\r\n");

            // "No": the save at exit, and a save by name, leave the file.
            m_host.Clear();
            m_app.SaveSequence(path, nullptr);
            EXPECT_EQ(ReadFileBytes(file), form.content);
            if (path)
                EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"The sequence file " + file +
                                                                " was not written: it holds records that were not "
                                                                "loaded.\nChange the sequence or save it under "
                                                                "another name."}));
            else
                EXPECT_TRUE(BoxTexts().empty());
            // Another file takes the sequence as usual.
            m_app.SaveSequence(File("copy.seq").c_str(), nullptr);
            EXPECT_NE(ReadFileBytes(File("copy.seq")), "");
            // A changed sequence is the operator's to save.
            m_app.SequenceChanged();
            m_app.SaveSequence(path, nullptr);
            EXPECT_NE(ReadFileBytes(file), form.content);

            // "Yes" writes the file without the records left out at once.
            WriteFileBytes(file, form.content);
            m_prompt.answer = IDYES;
            m_app.LoadSequence(path, 0);
            const std::string rewritten = ReadFileBytes(file);
            EXPECT_NE(rewritten, form.content);
            EXPECT_EQ(rewritten.find("Gone"), std::string::npos);
            m_app.SaveSequence(path, nullptr);
            EXPECT_EQ(ReadFileBytes(file), rewritten);
        }
    }
}

// An empty file, which holds no test item, or one too short for the
// header, which is no sequence file, is no sequence: the one loaded before
// stays with its name (the main window is not told of the file), and so
// does Telvano.cfg at exit.
TEST_F(SequenceFiles, AFileTooShortForTheHeaderKeepsTheLoadedSequence) {
    BuildThreeSteps();
    m_app.SaveSequence(nullptr, nullptr);
    const std::string config = ReadFileBytes(File("Telvano.cfg"));
    for (const std::string& content : {std::string(), Header().substr(0, 28)}) {
        m_host.Clear();
        m_sent.clear();
        strcpy(m_app.m_pSettings->m_szLastSequenceLoaded, "LINE1");
        m_app.m_pSettings->m_bLastSequenceDirty = 1;
        WriteFileBytes(File("short.seq"), content);
        m_app.LoadSequence(File("short.seq").c_str(), 0);
        EXPECT_EQ(Steps(), kThreeSteps);
        EXPECT_STREQ(m_app.m_pSettings->m_szLastSequenceLoaded, "LINE1");
        EXPECT_EQ(m_app.m_pSettings->m_bLastSequenceDirty, 1);
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{content.empty() ? NotLoadedText(File("short.seq"))
                                                                        : NoSequenceText(File("short.seq"))}));
        EXPECT_TRUE(m_sent.empty());
        m_app.SaveSequence(nullptr, nullptr);
        EXPECT_EQ(ReadFileBytes(File("Telvano.cfg")), config);
    }
    m_app.FreeSequence();
    m_host.Clear();
    std::remove(File("Telvano.cfg").c_str());
    // A missing Telvano.cfg (a fresh start-up folder) empties the sequence
    // but keeps the last sequence, which start-up loads next.
    strcpy(m_app.m_pSettings->m_szLastSequenceLoaded, "LINE1");
    BuildThreeSteps();
    m_app.LoadSequence(nullptr, 0);
    EXPECT_EQ(m_app.m_SequenceNames.GetSize(), 0);
    EXPECT_STREQ(m_app.m_pSettings->m_szLastSequenceLoaded, "LINE1");
    EXPECT_TRUE(BoxTexts().empty());
}

// Telvano.cfg holds the sequence of the last session (its last edits, while
// the settings say the sequence was changed). One that is there but holds
// no sequence file's form gives no step, and the operator reads that
// nothing was loaded from it; the save at exit leaves the file as it is
// until the operator changes the sequence. One cut in its fourth record
// gives three steps and says where reading stopped; an empty one is as a
// missing one, with nothing to tell.
TEST_F(SequenceFiles, AConfigurationThatIsNoSequenceFileSaysSoAndIsKept) {
    const std::string config = File("Telvano.cfg");
    const std::string good = Record("Test Alpha", std::string(sizeof(Params), 'k'));
    std::mt19937 random(7);
    std::string noise(2048, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string unread = NoSequenceText(config, kNothingLoaded);
    const struct {
        const char* what;
        std::string content;
        int steps;
        std::vector<std::string> boxes;
        bool kept;   // the save at exit leaves the file
    } cases[] = {
        {"random bytes", noise, 0, {unread}, true},
        {"a few random bytes", noise.substr(0, 10), 0, {unread}, true},
        {"a header cut", Header().substr(0, 20), 0, {unread}, true},
        {"records without a header", good + good, 0, {unread}, true},
        {"an XML file without a header", "<?xml version=\"1.0\"?>\n<root>\n<data>\n</data>\n</root>\n", 0, {unread},
         true},
        {"an XML file of another program", "<?xml version=\"1.0\"?>\n<root>\n<header>Other</header>\n", 0, {unread},
         true},
        {"its first record damaged", Header() + good.substr(0, 7), 0,
         {"The sequence file " + config + " could not be loaded: reading stopped at record 1: damaged record.\n" +
          kNothingLoaded},
         true},
        {"cut in its fourth record", Header() + good + good + good + good.substr(0, 7), 3,
         {StopText(config, 4, "damaged record")}, true},
        {"an empty file", "", 0, {}, false},
    };
    AppSettings& s = *m_app.m_pSettings;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_host.Clear();
        m_sent.clear();
        m_prompt = ScriptedPrompt{};
        strcpy(s.m_szLastSequenceLoaded, "LINE1");
        s.m_bLastSequenceDirty = 1;
        BuildThreeSteps();
        WriteFileBytes(config, c.content);
        m_app.LoadSequence(nullptr, 0);
        EXPECT_EQ(m_app.m_SequenceNames.GetSize(), c.steps);
        EXPECT_EQ(m_app.m_SequenceParams.GetSize(), c.steps);
        EXPECT_EQ(BoxTexts(), c.boxes);
        // Writing a file that gave nothing without the records left out
        // would empty it: that is not offered.
        EXPECT_EQ(m_prompt.asked, c.steps > 0 ? 1 : 0);
        EXPECT_TRUE(m_sent.empty());
        EXPECT_STREQ(s.m_szLastSequenceLoaded, "LINE1");
        EXPECT_EQ(s.m_bLastSequenceDirty, 1);

        m_host.Clear();
        m_app.SaveSequence(nullptr, nullptr);
        EXPECT_TRUE(BoxTexts().empty());
        if (!c.kept) {
            EXPECT_EQ(ReadFileBytes(config), Header());
            continue;
        }
        EXPECT_EQ(ReadFileBytes(config), c.content);
        // A sequence the operator changed is the one to keep.
        m_app.SequenceChanged();
        m_app.SaveSequence(nullptr, nullptr);
        EXPECT_NE(ReadFileBytes(config), c.content);
    }
}

// The same damage reads the same whichever way a sequence file comes:
// Telvano.cfg at start-up, a file named (the switch -o=, the toolbar's
// list, the barcode and the short lists name one), or one chosen by Load
// Sequence. The words say what is wrong with the file; what follows says
// what became of it: a file named that gave nothing leaves the sequence
// before, Telvano.cfg that gave nothing leaves none, and records left out
// of a file that gave steps are listed. Telvano.cfg that holds no record is
// the empty sequence of the last session, nothing to tell.
TEST_F(SequenceFiles, TheSameDamageReadsTheSameWhicheverWayTheFileComes) {
    Install(FixturePath("OtherLayout.so"), "OtherLayout.so");
    m_app.ScanTestItems();
    ASSERT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 3);
    const std::string good = Record("Test Alpha", std::string(sizeof(Params), 'k'));
    std::mt19937 random(11);
    std::string noise(3000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    const std::string rebuild = "\nThe plug-in " + File("OtherLayout.so") +
                                " was not loaded: it was built for another version of the program and must be rebuilt.";
    // The words for the file, and the line about plug-ins left out.
    using Words = std::function<std::string(const std::string& file)>;
    const Words noSequenceFile = [](const std::string& f) {
        return "The sequence file " + f + " could not be loaded: it is no sequence file, or it is damaged from its "
               "first record on.";
    };
    const struct Damaged {
        const char* what;
        std::string content;
        Words words;
        int steps;
        std::string plugins;
        bool emptySequence = false;  // what the save at exit writes for a sequence without steps
    } damaged[] = {
        {"random bytes", noise, noSequenceFile, 0, ""},
        {"another program's XML", "<?xml version=\"1.0\"?>\n<root>\n<header>Other</header>\n<data>\n</data>\n</root>\n",
         noSequenceFile, 0, ""},
        {"a cut header", Header().substr(0, 20), noSequenceFile, 0, ""},
        {"records without a header", good + good, noSequenceFile, 0, ""},
        {"no record", Header(),
         [](const std::string& f) { return "The sequence file " + f + " could not be loaded: it holds no test item."; },
         0, "", true},
        {"its first record damaged", Header() + good.substr(0, 9),
         [](const std::string& f) {
             return "The sequence file " + f + " could not be loaded: reading stopped at record 1: damaged record.";
         },
         0, ""},
        {"cut in its fourth record", Header() + good + good + good + good.substr(0, 9),
         [](const std::string& f) {
             return "The sequence file " + f + " was loaded only up to record 4: damaged record.";
         },
         3, ""},
        {"an item of a plug-in left out",
         Header() + good + Record("Test Other Layout", std::string(32, '\0')) + good,
         [](const std::string& f) {
             return "The sequence file " + f + " was loaded only up to record 2: unknown item \"Test Other Layout\".";
         },
         1, rebuild},
    };
    platform::RecordingFileDialogHost chooser;
    platform::ScopedFileDialogHost chooserScope(&chooser);
    const std::string config = File("Telvano.cfg");
    const std::string named = File("Line.SEQ");
    const struct Way {
        const char* how;
        std::string file;
        std::function<void()> read;
    } ways[] = {
        {"Telvano.cfg at start-up", config, [&] { m_app.LoadSequence(nullptr, 0); }},
        {"named by -o=", named, [&] { m_app.LoadSequence(named.c_str(), 0); }},
        {"from a list", named, [&] { m_app.LoadSequence(named.c_str(), 1); }},
        {"chosen by Load Sequence", named, [&] {
             chooser.QueueAnswer(named);
             seqfiles::LoadSequenceCommand(m_app);
         }},
    };
    for (const Damaged& d : damaged) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(d.what) + ", " + way.how);
            m_host.Clear();
            m_prompt = ScriptedPrompt{};
            m_app.FreeSequence();
            BuildThreeSteps();
            WriteFileBytes(way.file, d.content);
            way.read();
            const bool isConfig = way.file == config;
            std::vector<std::string> told;
            if (!(isConfig && d.emptySequence)) {
                const std::string after = d.steps > 0 ? "The records from there on are listed among the deleted items."
                                          : isConfig  ? kNothingLoaded
                                                      : kKeptBefore;
                told.push_back(d.words(way.file) + "\n" + after + d.plugins);
            }
            EXPECT_EQ(BoxTexts(), told);
            EXPECT_EQ(m_prompt.asked, d.steps > 0 ? 1 : 0);
            EXPECT_EQ(m_app.m_SequenceNames.GetSize(), d.steps > 0 || isConfig ? d.steps : 3);
            std::filesystem::remove(way.file);
        }
    }
}

// Telvano.cfg read at start-up: where the start keeps its sequence the
// operator learns what is wrong with it; where the start loads a sequence
// file instead it is read without a word or question. Either way a file
// that gave nothing or only a part of its records is kept as it is at
// exit, and the sequence it gave is not whole, so no run asked for at the
// start tests with it: the message names the file, and the plug-in file to
// mend where the file names an item of one left out.
TEST_F(SequenceFiles, TheLastSessionsFileIsReadWithoutAWordWhereTheStartDoesNotKeepIt) {
    Install(FixturePath("OtherLayout.so"), "OtherLayout.so");
    m_app.ScanTestItems();
    const std::string config = File("Telvano.cfg");
    const std::string good = Record("Test Alpha", std::string(sizeof(Params), 'k'));
    const std::string partRun = "The sequence file " + config + " was loaded only in part";
    const std::string nothingRun =
        "No sequence was loaded from " + config + ", so the run is not started.\nLoad a sequence, then start the run "
        "yourself.";
    const struct Case {
        const char* what;
        std::string content;
        int steps;
        std::string whyNoRun;
    } cases[] = {
        {"cut in its third record", Header() + good + good + good.substr(0, 5), 2,
         partRun + ", so the run is not started.\nRepair the file, or start the run yourself."},
        {"an item of a plug-in left out", Header() + good + Record("Test Other Layout", std::string(32, '\0')), 1,
         partRun + ": it names an item of a plug-in file that was left out, so the run is not started.\nRebuild or "
                   "replace that plug-in file, or start the run yourself.\nThe plug-in " +
             File("OtherLayout.so") +
             " was not loaded: it was built for another version of the program and must be rebuilt."},
        {"random bytes", std::string(300, '\x9c'), 0, nothingRun},
        // An empty file has nothing to tell as it is read, and runs no more.
        {"empty", "", 0, nothingRun},
        {"whole", Header() + good, 1, ""},
    };
    for (const Case& c : cases) {
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (kept ? ", kept" : ", not kept"));
            m_host.Clear();
            m_prompt = ScriptedPrompt{};
            WriteFileBytes(config, c.content);
            m_app.LoadConfiguration(kept);
            EXPECT_EQ(m_app.m_SequenceNames.GetSize(), c.steps);
            const bool whole = c.whyNoRun.empty() && c.steps > 0;
            if (!kept || whole || c.content.empty()) {
                EXPECT_TRUE(BoxTexts().empty());
                EXPECT_EQ(m_prompt.asked, 0);
            } else {
                EXPECT_EQ(BoxTexts().size(), 1u);
                EXPECT_EQ(m_prompt.asked, c.steps > 0 ? 1 : 0);
            }
            CString why = "left from before";
            EXPECT_EQ(m_app.LoadedWhole(&why), whole);
            EXPECT_EQ(why.str(), c.whyNoRun);
            m_app.SaveSequence(nullptr, nullptr);
            // An empty one holds the empty sequence it gave.
            if (!whole && !c.content.empty()) {
                EXPECT_EQ(ReadFileBytes(config), c.content);
            }
        }
    }
}

class XmlSequenceFiles : public SequenceFiles {
protected:
    std::string Xml(const std::string& header, const std::string& steps) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n<header>" + header + "</header>\n<data>\n" + steps +
               "</data>\n</root>\n";
    }
    std::string Step(int number, const std::string& name, const std::string& params) {
        return "<test_item>\n<number>" + std::to_string(number) + "</number>\n<ident>" + name +
               "</ident>\n<parameter>\n" + params + "</parameter>\n</test_item>\n";
    }
    const Params* AlphaParams(int step) { return static_cast<const Params*>(m_app.m_SequenceParams[step]); }
};

// A plug-in in the start-up folder that was built against another layout
// of the link object and the item class, or before plug-ins told theirs, or
// for a release of another compatibility text, is not installed: a sequence
// that names its item loads up to it and names it as an unknown item, and
// the message names the plug-in's file, to be rebuilt. One that the loader
// cannot open (it calls a function no library gives) is named in its place
// with the loader's reason. So in both forms, and for a file whose first
// record it is, which loads nothing. A load that stops for another reason
// names no plug-in.
TEST_F(XmlSequenceFiles, AnItemWhosePlugInWasBuiltForAnotherVersionNamesThePlugIn) {
    struct Case {
        const char* plugin;
        const char* item;
        const char* openError;   // null: it opened, and is to be rebuilt
    };
    const Case cases[] = {
        {"OtherLayout.so", "Test Other Layout", nullptr},
        {"NoLayout.so", "Test No Layout", nullptr},
        {"OffByOne.so", "Test Off By One", nullptr},
        {"GoneFunction.so", "Test Gone Function", "undefined symbol: kitbase::GoneFromKitbase(char const*)"},
    };
    const std::string block(sizeof(Params), 'a');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plugin);
        Install(FixturePath(c.plugin), c.plugin);
        m_app.ScanTestItems();
        ASSERT_EQ(m_app.m_Registry.m_TestItems.GetSize(), 3);
        const std::string name = c.item;
        const std::string unknown = "unknown item \"" + name + "\"";
        const std::string rebuild =
            c.openError ? "\nThe plug-in file " + File(c.plugin) + " could not be loaded: " + c.openError + "."
                        : "\nThe plug-in " + File(c.plugin) +
                              " was not loaded: it was built for another version of the program and must be "
                              "rebuilt.";
        const struct Form {
            const char* what;
            std::string file;
        } forms[] = {
            {"binary", Header() + Record("Test Alpha", block) + Record(name, block) + Record("Test Beta", block)},
            {"XML", Xml("Halvertusk Telvano Configuration XML File",
                        Step(0, "Test Alpha", "") + Step(1, name, "") + Step(2, "Test Beta", ""))},
        };
        for (const Form& f : forms) {
            SCOPED_TRACE(f.what);
            m_host.Clear();
            m_prompt.asked = 0;
            WriteFileBytes(File("l.seq"), f.file);
            m_app.LoadSequence(File("l.seq").c_str(), 0);
            EXPECT_EQ(Steps(), (std::vector<std::string>{"Test Alpha"}));
            EXPECT_EQ(BoxTexts(), (std::vector<std::string>{StopText(File("l.seq"), 2, unknown) + rebuild}));
            EXPECT_EQ(m_prompt.asked, 1);
            EXPECT_EQ(m_prompt.deleted.str(), name + "\r\nTest Beta\r\n");
            // No answered: the file stays as it was.
            EXPECT_EQ(ReadFileBytes(File("l.seq")), f.file);
        }

        // Its item first: nothing loads, the sequence before stays.
        m_host.Clear();
        WriteFileBytes(File("first.seq"), Header() + Record(name, block) + Record("Test Alpha", block));
        EXPECT_FALSE(m_app.LoadSequence(File("first.seq").c_str(), 0));
        EXPECT_EQ(Steps(), (std::vector<std::string>{"Test Alpha"}));
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{NotLoadedText(File("first.seq"), 1, unknown) + rebuild}));

        // A damaged record is no item of the plug-in's.
        m_host.Clear();
        WriteFileBytes(File("cut.seq"), Header() + Record("Test Alpha", block) + Int32(7) + "Tes");
        m_app.LoadSequence(File("cut.seq").c_str(), 0);
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{StopText(File("cut.seq"), 2, "damaged record")}));

        std::filesystem::remove(File(c.plugin));
    }
}

TEST_F(XmlSequenceFiles, MissingOrEmptyValuesKeepTheItemsDefaults) {
    WriteFileBytes(File("x.seq"),
                   Xml("Halvertusk Telvano Configuration XML File",
                       Step(0, "Test Alpha", "<Count>9</Count>\n<Label></Label>\n<Unknown_Key>1</Unknown_Key>\n")));
    m_app.LoadSequence(File("x.seq").c_str(), 0);
    ASSERT_EQ(m_app.m_SequenceNames.GetSize(), 1);
    EXPECT_EQ(AlphaParams(0)->count, 9);
    EXPECT_EQ(AlphaParams(0)->level, -12.5);
    EXPECT_STREQ(AlphaParams(0)->label, "<a&b>");
    EXPECT_EQ(AlphaParams(0)->tailMarker, 0x7E7E7E7Eu);
}

TEST_F(XmlSequenceFiles, AReportFileLoadsAsASequenceAndLineEndsMayCarryCarriageReturns) {
    std::string text = Xml("Halvertusk Telvano MeasReport XML File",
                           Step(0, "Test Alpha", "<Count>3</Count>\n") + Step(1, "Test Beta", "<Count>4</Count>\n"));
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& content : {text, crlf}) {
        WriteFileBytes(File("r.seq"), content);
        m_app.LoadSequence(File("r.seq").c_str(), 0);
        EXPECT_EQ(Steps(), (std::vector<std::string>{"Test Alpha", "Test Beta"}));
        EXPECT_EQ(AlphaParams(0)->count, 3);
        EXPECT_EQ(AlphaParams(1)->count, 4);
    }
}

// A record is either loaded with the file's values or listed as not loaded:
// a file cut short or damaged is reported as the binary reader reports it.
// A file that gives no step leaves the sequence loaded before it.
TEST_F(XmlSequenceFiles, DamagedXmlFiles) {
    const std::string file = File("bad.seq");
    const std::string header = "Halvertusk Telvano Configuration XML File";
    const std::string three = Xml(header, Step(0, "Test Alpha", "<Count>5</Count>\n") +
                                              Step(1, "Test Beta", "<Count>6</Count>\n") +
                                              Step(2, "Test Alpha", "<Count>7</Count>\n"));
    const size_t thirdCount = three.find("<Count>7</Count>");
    const size_t thirdEnd = three.find("</test_item>", thirdCount) + 13;
    std::string brokenClose = three;
    brokenClose.replace(brokenClose.find("</test_item>", brokenClose.find("<Count>6</Count>")), 12, "</test_iten>");
    const std::vector<std::string> kept;  // nothing loaded: the sequence before stays
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> steps;
        std::vector<std::string> boxes;
        std::string deleted{};  // the list of the dialog, when it was shown
    } cases[] = {
        {"foreign header", Xml("Some Other File", Step(0, "Test Alpha", "")), kept, {NoSequenceText(file)}},
        {"mismatched closing tag",
         Xml(header, Step(0, "Test Alpha", "") + "<test_item>\n<ident>Test Beta</ident>\n</parameter>\n" +
                         Step(2, "Test Beta", "")),
         {"Test Alpha"},
         {StopText(file, 2, "damaged record")},
         "(record 2, damaged)\r\nTest Beta\r\n"},
        {"broken closing tag of an item", brokenClose, {"Test Alpha"}, {StopText(file, 2, "damaged record")},
         "(record 2, damaged)\r\nTest Alpha\r\n"},
        {"cut inside the third item", three.substr(0, thirdCount), {"Test Alpha", "Test Beta"},
         {StopText(file, 3, "damaged record")}, "(record 3, damaged)\r\n"},
        {"cut after the third item", three.substr(0, thirdEnd), {"Test Alpha", "Test Beta", "Test Alpha"},
         {StopText(file, 4, "damaged record")}, "(record 4, damaged)\r\n"},
        {"a complete file and 20 MB of zero bytes", three + std::string(20 << 20, '\0'),
         {"Test Alpha", "Test Beta", "Test Alpha"}, {}},
        {"unknown item", Xml(header, Step(0, "Test Beta", "") + Step(1, "Nobody", "") + Step(2, "Test Alpha", "")),
         {"Test Beta"}, {StopText(file, 2, "unknown item \"Nobody\"")}, "Nobody\r\nTest Alpha\r\n"},
        {"no declaration", "<root>\n<header>Halvertusk Telvano Configuration XML File</header>\n", kept,
         {NoSequenceText(file)}},
        {"only the header", "<?xml version=\"1.0\"?>\n<root>\n<header>" + header + "</header>\n", kept,
         {NotLoadedText(file)}},
        {"no item", Xml(header, ""), kept, {NotLoadedText(file)}},
        {"steps before the header", "<?xml?>\n<root>\n<data>\n" + Step(0, "Test Alpha", "") + "</data>\n", kept,
         {NoSequenceText(file)}},
        {"parameters outside a step",
         "<?xml?>\n<root>\n<header>Halvertusk Telvano Configuration XML File</header>\n<data>\n<test_item>\n"
         "<parameter>\n<Count>1</Count>\n</parameter>\n</test_item>\n",
         kept, {NotLoadedText(file, 1, "damaged record")}},
        {"closing tag first", "<?xml?>\n</root>\n", kept, {NoSequenceText(file)}},
        {"no line feed at all", "<?xml version=\"1.0\"?>", kept, {NoSequenceText(file)}},
        {"an overlong name", Xml(header, Step(0, std::string(5000, 'N'), "")), kept,
         {NotLoadedText(file, 1, "unknown item \"" + std::string(159, 'N') + "\"")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_host.Clear();
        m_prompt = ScriptedPrompt{};
        m_app.FreeSequence();
        BuildThreeSteps();
        WriteFileBytes(file, c.content);
        m_app.LoadSequence(file.c_str(), 0);
        EXPECT_EQ(Steps(), c.steps.empty() ? kThreeSteps : c.steps);
        EXPECT_EQ(m_app.m_SequenceParams.GetSize(), m_app.m_SequenceNames.GetSize());
        EXPECT_EQ(BoxTexts(), c.boxes);
        EXPECT_EQ(m_prompt.asked, c.deleted.empty() ? 0 : 1);
        EXPECT_EQ(m_prompt.deleted.str(), c.deleted);
        // What was loaded has the file's values, never the item's defaults.
        for (int step = 0; step < m_app.m_SequenceNames.GetSize() && !c.steps.empty(); ++step)
            if (c.content.find("<Count>5</Count>") != std::string::npos) {
                EXPECT_EQ(AlphaParams(step)->count, 5 + step);
            }
    }
}

TEST_F(XmlSequenceFiles, StepsOutOfStepAreCutBackWithAMessage) {
    // The reader's last check, for a sequence whose two arrays disagree.
    m_app.m_SequenceNames.Add("Test Alpha");
    std::istringstream in(Xml("Halvertusk Telvano Configuration XML File", Step(0, "Test Beta", "")));
    m_app.LoadSequenceXml(in, 0);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"Test Alpha"}));
    EXPECT_EQ(m_app.m_SequenceParams.GetSize(), 1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Impossible to load the sequence completly !"}));
}

// A save that fails keeps the old file, says which file and why, and is
// not recorded as the last sequence: the main window is not told of a file
// that was not written, so the sequence stays as it was, changed or not,
// and the settings keep naming the file it came from. Only a sequence
// marked as changed is said to be.
TEST_F(SequenceFiles, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    BuildThreeSteps();
    const std::string path = File("keep.seq");
    ASSERT_TRUE(m_app.SaveSequence(path.c_str(), nullptr));
    const std::string before = ReadFileBytes(path);
    WriteFileBytes(File("plain"), "a file, not a folder");
    for (const BYTE changed : {BYTE{1}, BYTE{0}}) {
        SCOPED_TRACE(changed ? "changed" : "as loaded");
        m_app.m_pSettings->m_bLastSequenceDirty = changed;
        const std::string stays =
            changed ? "\nThe sequence was not saved: it stays as it is, marked as changed, and the file it was loaded "
                      "from is still the last sequence."
                    : "\nThe sequence was not saved: it stays as it is, and the last sequence is still the one named "
                      "before.";

        struct Case {
            const char* what;
            std::string file;
            const char* step;  // the item left uninstalled, if any
            std::string box;
        } cases[] = {
            // A step whose item is gone cannot be written: nothing replaces the file.
            {"item gone", path, "Uninstalled",
             "The sequence file " + path + " could not be written: unknown item \"Uninstalled\"." + stays},
            {"folder missing", File("no/such/folder.seq"), nullptr,
             "The sequence file " + File("no/such/folder.seq") + " could not be written: No such file or directory." +
                 stays},
            {"folder a file", File("plain/x.seq"), nullptr,
             "The sequence file " + File("plain/x.seq") + " could not be written: Not a directory." + stays},
        };
        for (const Case& c : cases) {
            for (DWORD options : {DWORD{0}, OPT_XML_FILES}) {
                SCOPED_TRACE(std::string(c.what) + (options ? " (XML)" : ""));
                m_host.Clear();
                m_sent.clear();
                m_app.m_pSettings->m_dwOptions = options;
                m_app.m_SequenceNames.SetAt(1, c.step ? c.step : "Test Alpha");
                EXPECT_FALSE(m_app.SaveSequence(c.file.c_str(), nullptr));
                EXPECT_EQ(ReadFileBytes(path), before);
                EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
                EXPECT_EQ(m_app.m_pSettings->m_bLastSequenceDirty, changed);
                ASSERT_EQ(m_sent.size(), 1u);
                EXPECT_EQ(m_sent[0].msg, WM_TV_REFRESH_SEQUENCE_LIST);
            }
        }
    }
    // Telvano.cfg at exit: the file and the reason, nothing more to do.
    m_host.Clear();
    m_app.m_SequenceNames.SetAt(1, "Uninstalled");
    EXPECT_FALSE(m_app.SaveSequence(nullptr, nullptr));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The sequence file " + File("Telvano.cfg") +
                                                   " could not be written: unknown item \"Uninstalled\"."});
}

// A sequence named is the file of exactly that name, also beside one whose
// name differs in case only; the name before ".SEQ" decides when the
// ending's case differs; a name in another case takes the one file that
// fits. Several that fit and none exact: the operator reads which, nothing
// is loaded and the sequence loaded before stays. Load and save find the
// same file, and the main window is told the file that was read or written.
TEST_F(SequenceFiles, ANamedSequenceIsTheFileOfExactlyThatName) {
    BuildThreeSteps();
    // (A save of either name would replace the other: made under names of their own.)
    ASSERT_TRUE(m_app.SaveSequence(File("whole.seq").c_str(), nullptr));
    const std::vector<int> one = {0};
    m_app.SaveSequenceSelection(File("part.seq").c_str(), one);
    std::filesystem::rename(File("whole.seq"), File("Demo.SEQ"));
    std::filesystem::rename(File("part.seq"), File("demo.seq"));
    struct Case {
        const char* named;
        const char* file;  // the one read; null: none
        size_t steps;
    } cases[] = {
        {"Demo.SEQ", "Demo.SEQ", 3}, {"demo.seq", "demo.seq", 1}, {"demo.SEQ", "demo.seq", 1},
        {"Demo.seq", "Demo.SEQ", 3}, {"DEMO.SEQ", nullptr, 3},    {"dEMO.seq", nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Each load starts from the whole sequence.
        ASSERT_TRUE(m_app.LoadSequence(File("Demo.SEQ").c_str(), 0));
        m_host.Clear();
        m_sent.clear();
        EXPECT_EQ(m_app.LoadSequence(File(c.named).c_str(), 0), c.file != nullptr);
        EXPECT_EQ(Steps().size(), c.steps);
        if (c.file) {
            EXPECT_TRUE(BoxTexts().empty());
            ASSERT_EQ(m_sent.size(), 1u);
            EXPECT_EQ(m_sent[0].path, File(c.file));
        } else {
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                                      "There is no sequence file " + File(c.named) +
                                      ", but several files whose names differ from it only in case:\n" +
                                      File("Demo.SEQ") + "\n" + File("demo.seq") +
                                      "\nName one of them exactly, or keep only one of them in the folder.\n"
                                      "The sequence loaded before is kept."});
            EXPECT_TRUE(m_sent.empty());
        }
    }

    // A save finds the file as the load does.
    m_sent.clear();
    ASSERT_TRUE(m_app.SaveSequence(File("demo.SEQ").c_str(), nullptr));
    EXPECT_FALSE(std::filesystem::exists(File("demo.SEQ")));
    EXPECT_EQ(ReadFileBytes(File("demo.seq")), ReadFileBytes(File("Demo.SEQ")));
    ASSERT_EQ(m_sent.size(), 2u);
    EXPECT_EQ(m_sent[1].path, File("demo.seq"));
}

// A key of [Application Settings] in the settings file; "(none)" without it.
std::string SettingIn(const std::string& file, const char* key) {
    char value[300] = {};
    platform::GetPrivateProfileString("Application Settings", key, "(none)", value, sizeof value, file.c_str());
    return value;
}

// What the other file holds, which the start names.
enum class Named { Steps, Garbage, Missing };

struct SessionCase {
    const char* name;
    const char* named;       // after -o= (without ".SEQ"); empty for none
    Named file;              // what Other.SEQ is
    int dirtyFound;          // the changed flag the last session left
    bool startupLoadRuns;    // the session comes as far as its start-up load
    const char* loads;       // the file that load reads; empty for none
    bool loaded;             // and whether it gives steps
    const char* lastLoaded;  // "Last Sequence Loaded" the session leaves
    int dirtyLeft;           // and its changed flag
    const char* config;      // whose sequence Telvano.cfg holds then: "found" or "Other"
};

// What a session leaves of its sequence for the next one: the last sequence
// Telvano.ini names (its folder, its name, its changed flag) and Telvano.cfg
// change together, and only from a load that gave steps. A sequence named at
// the start (-o=) is the settings' only once the start-up load has loaded
// it; a session that ends before that load, or whose named file gives no
// step, leaves both as it found them.
class SessionSequence : public SequenceFiles, public ::testing::WithParamInterface<SessionCase> {
protected:
    // A sequence file of the items with their defaults, as the program writes one.
    void WriteSequence(const char* file, const std::vector<const char*>& items) {
        m_app.FreeSequence();
        for (const char* name : items) AddStep(name);
        ASSERT_TRUE(m_app.SaveSequence(File(file).c_str(), nullptr));
        m_app.FreeSequence();
    }
};

// A session from its start (the settings and Telvano.cfg read, the command
// line's sequence taken) to its end (what it leaves written).
TEST_P(SessionSequence, LeavesTheSettingsNamingWhatTelvanoCfgHolds) {
    const SessionCase& c = GetParam();
    // The last session ran Last.SEQ; with its changed flag set, Telvano.cfg
    // holds the changes (a step more).
    ASSERT_NO_FATAL_FAILURE(WriteSequence("Last.SEQ", {"Basic Initializing", "Test Alpha"}));
    ASSERT_NO_FATAL_FAILURE(
        WriteSequence("Telvano.cfg", c.dirtyFound ? std::vector<const char*>{"Basic Initializing", "Test Alpha",
                                                                             "Test Alpha"}
                                                  : std::vector<const char*>{"Basic Initializing", "Test Alpha"}));
    if (c.file == Named::Steps) {
        ASSERT_NO_FATAL_FAILURE(WriteSequence("Other.SEQ", {"Basic Initializing", "Test Beta"}));
    }
    if (c.file == Named::Garbage) WriteFileBytes(File("Other.SEQ"), std::string(300, '#'));
    const std::string config = ReadFileBytes(File("Telvano.cfg"));
    WriteFileBytes(File("Telvano.ini"), "[Application Settings]\nLast Sequence Loaded=Last\nLast Sequence Directory=\n"
                                        "Last Sequence Dirty Flag=" +
                                            std::to_string(c.dirtyFound) + "\n");

    m_app.LoadSettings();
    m_app.m_strStartupSequence = c.named;
    m_app.LoadConfiguration(!m_app.StartupLoadsFile());
    if (c.startupLoadRuns) {
        const CTelvanoApp::StartupLoad load = m_app.LoadStartupSequence();
        EXPECT_EQ(load.file, *c.loads ? File(c.loads) : "");
        EXPECT_EQ(load.loaded, c.loaded);
        EXPECT_EQ(m_app.m_bStartupPending, 0);
    }
    m_app.SaveSession();

    const std::string ini = File("Telvano.ini");
    EXPECT_EQ(SettingIn(ini, "Last Sequence Loaded"), c.lastLoaded);
    EXPECT_EQ(SettingIn(ini, "Last Sequence Directory"), "");
    EXPECT_EQ(SettingIn(ini, "Last Sequence Dirty Flag"), std::to_string(c.dirtyLeft));
    const std::string left = ReadFileBytes(File("Telvano.cfg"));
    if (std::string(c.config) == "found") {
        EXPECT_TRUE(left == config) << "Telvano.cfg is not as the session found it";
    } else {
        EXPECT_TRUE(left == ReadFileBytes(File("Other.SEQ"))) << "Telvano.cfg does not hold Other.SEQ's sequence";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionSequence,
    ::testing::Values(
        // Closed at once after -o=, with the last sequence as it was or changed.
        SessionCase{"EndedBeforeTheLoadOfTheNamedFile", "Other", Named::Steps, 0, false, "", true, "Last", 0, "found"},
        SessionCase{"EndedBeforeTheLoadOfTheNamedFileAfterAChange", "Other", Named::Steps, 1, false, "", true, "Last",
                    1, "found"},
        // The file named gives steps: it is the last sequence, unchanged.
        SessionCase{"NamedFileLoaded", "Other", Named::Steps, 0, true, "Other.SEQ", true, "Other", 0, "Other"},
        SessionCase{"NamedFileLoadedAfterAChange", "Other", Named::Steps, 1, true, "Other.SEQ", true, "Other", 0,
                    "Other"},
        // The file named gives none: what the last session left stays.
        SessionCase{"NamedFileOfGarbage", "Other", Named::Garbage, 0, true, "Other.SEQ", false, "Last", 0, "found"},
        SessionCase{"NamedFileOfGarbageAfterAChange", "Other", Named::Garbage, 1, true, "Other.SEQ", false, "Last", 1,
                    "found"},
        SessionCase{"NamedFileMissing", "Other", Named::Missing, 1, true, "Other.SEQ", false, "Last", 1, "found"},
        // Nothing named: the last sequence file is loaded again, unless it
        // was changed (Telvano.cfg keeps the changes).
        SessionCase{"LastSequenceLoadedAgain", "", Named::Missing, 0, true, "Last.SEQ", true, "Last", 0, "found"},
        SessionCase{"ChangedLastSequenceKept", "", Named::Missing, 1, true, "", true, "Last", 1, "found"}),
    casenames::ByName());

}  // namespace
