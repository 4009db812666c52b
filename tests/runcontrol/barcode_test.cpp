// The Start command's barcode and short-list modes: which sequence a code or
// an entry loads, Sequence.ini look-up and learning, the device address, and
// the codes that are refused.
#include <functional>

#include "tests/runcontrol/RunControlFixture.h"

#include "platform/profile.h"

using namespace runctltest;

namespace {
constexpr DWORD kAnyPart = BARCODE_PART_ADDRESS | BARCODE_PART_SEQUENCE | BARCODE_PART_SHORTCUT;
}

TEST_F(RunControlTest, PartOfTheCodeNamesTheSequenceFile) {
    WriteSequence("123.SEQ", {"Basic Initializing", "Beta"});
    Sequence({"Basic Initializing", "Alpha"});
    std::snprintf(app.m_pSettings->m_szBarcodeDialogTitle, 80, "Scan the DUT");
    app.m_pSettings->m_nBarcodeSeqStart = 3;
    app.m_pSettings->m_nBarcodeSeqLength = 3;
    Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_NAME | kAnyPart, "ABC123XYZ");
    StartAndWait();
    ASSERT_EQ(prompts.scanned.size(), 1u);
    EXPECT_EQ(prompts.scanned[0].m_strTitle, "Scan the DUT");
    EXPECT_EQ(loadRequests, std::vector<std::string>{"123.SEQ"});
    EXPECT_EQ(LoadedSequence(), "Basic Initializing Beta");
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Beta0");
    EXPECT_STREQ(app.m_pSettings->m_szBarcodeText, "ABC123XYZ");
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
}

TEST_F(RunControlTest, SequenceFilesAreFoundWithoutRegardToCase) {
    WriteSequence("Line1.seq", {"Basic Initializing", "Beta"});
    Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_NAME, "LINE1");
    StartAndWait();
    EXPECT_EQ(loadRequests, std::vector<std::string>{"LINE1.SEQ"});
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Beta0");
}

TEST_F(RunControlTest, TheBarcodeTextKeepsAtMost255Characters) {
    Sequence({"Basic Initializing"});
    const std::string code(300, 'q');
    Barcode(BARCODE_WAIT | BARCODE_ADDRESS, code.c_str());
    StartAndWait();
    EXPECT_EQ(std::string(app.m_pSettings->m_szBarcodeText), code.substr(0, 255));
}

TEST_F(RunControlTest, SequenceIniLearnsTheSequenceOfAnUnknownCode) {
    WriteSequence("Line1.SEQ", {"Basic Initializing", "Beta"});
    Sequence({"Basic Initializing", "Alpha"});
    app.m_pSettings->m_nActiveIniSection = 2;
    Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_INI | BARCODE_SEQUENCE_NAME, "SN-0001");
    prompts.nonIniAnswer = "Line1";
    StartAndWait();
    ASSERT_EQ(prompts.nonIni.size(), 1u);
    EXPECT_EQ(prompts.nonIni[0].m_strFolder, folder.c_str());
    EXPECT_EQ(prompts.nonIni[0].m_strScannedCode, "SN-0001");
    EXPECT_EQ(prompts.nonIni[0].m_nSection, 2);
    EXPECT_EQ(prompts.statusSeen, (std::vector<int>{RUN_RUNNING, RUN_RUNNING}));
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Beta0");
    EXPECT_EQ(ReadFile("Sequence.ini"), "[PHONELIST2]\nSN-0001=Line1\n");

    // The same code again: no question, the learnt sequence.
    app.FreeSequence();
    StartAndWait();
    EXPECT_EQ(prompts.nonIni.size(), 1u);
    EXPECT_EQ(loadRequests, (std::vector<std::string>{"Line1.SEQ", "Line1.SEQ"}));
    EXPECT_EQ(LoadedSequence(), "Basic Initializing Beta");

    // A known code with its part taken.
    WriteFile("Sequence.ini", "[PHONELIST2]\nSN-0001=Line1\nSN=Other\n");
    app.m_pSettings->m_nBarcodeSeqStart = 0;
    app.m_pSettings->m_nBarcodeSeqLength = 2;
    Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_INI | kAnyPart, "SN-0001");
    StartAndWait();
    EXPECT_EQ(loadRequests.back(), "Other.SEQ");
}

TEST_F(RunControlTest, CancellingNoSequenceFoundLoadsNothing) {
    Sequence({"Basic Initializing", "Alpha"});
    Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_INI, "SN-0002");
    prompts.nonIniAnswer.reset();
    StartAndWait();
    EXPECT_EQ(prompts.nonIni.size(), 1u);
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_TRUE(loadRequests.empty());
    EXPECT_EQ(LoadedSequence(), "Basic Initializing Alpha");
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_FALSE(std::filesystem::exists(folder + "/Sequence.ini"));
}

TEST_F(RunControlTest, AddressModeGivesTheLoadedSequenceTheDeviceAddress) {
    Sequence({"Basic Initializing", "Address Reader"});
    struct Case {
        DWORD part;
        const char* address;
    } cases[] = {{0, "00:1B:DC:0F:AA:01"}, {BARCODE_PART_ADDRESS, "0F:AA:01"}, {BARCODE_PART_SHORTCUT, "0F:AA:01"}};
    app.m_pSettings->m_nBarcodeSeqStart = 9;
    app.m_pSettings->m_nBarcodeSeqLength = 20;
    for (const Case& c : cases) {
        seenAddress.clear();
        seenAddressGiven = -1;
        Barcode(BARCODE_WAIT | BARCODE_ADDRESS | c.part, "00:1B:DC:0F:AA:01");
        StartAndWait();
        EXPECT_EQ(seenAddress, c.address);
        EXPECT_EQ(seenAddressGiven, 1);
    }
    EXPECT_TRUE(loadRequests.empty());
    EXPECT_EQ(LoadedSequence(), "Basic Initializing Address Reader");

    // A run without a code has no address.
    app.m_pSettings->m_dwBarcodeOptions = 0;
    StartAndWait();
    EXPECT_EQ(seenAddress, "");
    EXPECT_EQ(seenAddressGiven, 0);
}

TEST_F(RunControlTest, CodesThatAreNoPlainNameAreRefused) {
    Sequence({"Basic Initializing", "Alpha"});
    WriteSequence("x.SEQ", {"Basic Initializing", "Beta"});
    WriteFile("Shortcut.ini", "[PHONELIST1]\nx=y\nEvil=../x\nLong=" + std::string(300, 'n') + "\n");
    struct Case {
        DWORD options;
        int listMode;
        const char* code;
    } cases[] = {
        {BARCODE_WAIT | BARCODE_SEQUENCE_NAME, 0, "../x"},
        {BARCODE_WAIT | BARCODE_SEQUENCE_NAME, 0, "a\\b"},
        {BARCODE_WAIT | BARCODE_SEQUENCE_NAME, 0, "a/b"},
        {BARCODE_WAIT | BARCODE_SEQUENCE_NAME, 0, "x\ty"},
        {BARCODE_WAIT | BARCODE_SEQUENCE_INI, 0, "x=y"},
        {BARCODE_WAIT | BARCODE_SEQUENCE_INI, 0, "[x]"},
        {BARCODE_WAIT | BARCODE_SEQUENCE_INI, 0, "../x"},
        {BARCODE_WAIT | BARCODE_SHORTCUT, 1, "x=y"},
        {BARCODE_WAIT | BARCODE_SHORTCUT, 0, "a\\b"},
        // A shortcut whose value leaves the folder, and one whose name the
        // settings cannot keep (cut, it would name another file).
        {BARCODE_WAIT | BARCODE_SHORTCUT, 1, "Evil"},
        {BARCODE_WAIT | BARCODE_SHORTCUT, 1, "Long"},
        // A part that is empty names nothing.
        {BARCODE_WAIT | BARCODE_SEQUENCE_NAME | BARCODE_PART_SEQUENCE, 0, "ABC"},
    };
    app.m_pSettings->m_nBarcodeSeqStart = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        host.Clear();
        app.m_pSettings->m_nSequenceListMode = c.listMode;
        Barcode(c.options, c.code);
        StartAndWait();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_FALSE(host.Boxes()[0].text.empty());
        EXPECT_TRUE(prompts.nonIni.empty());
        EXPECT_TRUE(loadRequests.empty());
        EXPECT_TRUE(selectRequests.empty());
        EXPECT_EQ(LoadedSequence(), "Basic Initializing Alpha");
        EXPECT_TRUE(log.Calls().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/Sequence.ini"));
}

// A code that names a file holding no sequence, or no file at all, and so
// does an entry of the short list whose file is not there: no run starts, the
// DUT is not tested by the sequence loaded before, which stays loaded with
// its name in the settings, and one message says what was wrong with which
// file: the file found, by its own path ("Junk.SEQ" for the name "JUNK"), or
// the one asked for. The toolbar's list names it so too.
TEST_F(RunControlTest, ACodeNamingAFileWithoutASequenceStartsNoRun) {
    WriteFile("Broken.SEQ", "no sequence at all");
    WriteFile("Junk.SEQ", "no sequence either");
    std::filesystem::create_directory(folder + "/Dir.SEQ");
    WriteFile("Shortcut.ini", "[PHONELIST1]\nHeadset Z=Missing\nHeadset J=JUNK\n");
    Sequence({"Basic Initializing", "Alpha"});
    AppSettings& s = *app.m_pSettings;
    std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "LINE1");
    auto scan = [this](const char* code) {
        return [this, code] { Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_NAME, code); };
    };
    auto choose = [this, &s](const char* entry) {
        return [this, &s, entry] {
            Barcode(0, "");
            s.m_nSequenceListMode = 1;
            s.m_dwOptions = OPT_WAIT_USER_INPUT;
            prompts.shortCutAnswer = entry;
        };
    };
    struct Case {
        const char* how;
        std::function<void()> name;
        std::string box;
    } cases[] = {
        {"a code, a file without a sequence", scan("Broken"), "Broken.SEQ could not be loaded"},
        {"a code, no such file", scan("Missing"), folder + "/Missing.SEQ does not exist"},
        {"the short list, no such file", choose("Headset Z"), folder + "/Missing.SEQ does not exist"},
        {"a code, a file of another case", scan("JUNK"), "The sequence file " + folder + "/Junk.SEQ "},
        {"the short list, a file of another case", choose("Headset J"), "The sequence file " + folder + "/Junk.SEQ "},
        {"a code, a folder", scan("DIR"), folder + "/Dir.SEQ is a folder, not a sequence file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        host.Clear();
        c.name();
        StartAndWait();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(log.Calls().empty());
        EXPECT_EQ(LoadedSequence(), "Basic Initializing Alpha");
        EXPECT_STREQ(s.m_szLastSequenceLoaded, "LINE1");
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_NE(host.Boxes()[0].text.find(c.box), std::string::npos) << host.Boxes()[0].text;
        EXPECT_EQ(host.Boxes()[0].text.find('\\'), std::string::npos) << host.Boxes()[0].text;
    }

    // The toolbar's list offers the file by the name "JUNK".
    host.Clear();
    s.m_nSequenceListMode = 0;
    EXPECT_EQ(seqloads::LoadShortcutSequence(app, "JUNK"), seqloads::Load::Refused);
    EXPECT_EQ(LoadedSequence(), "Basic Initializing Alpha");
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text.rfind("The sequence file " + folder + "/Junk.SEQ ", 0), 0u) << host.Boxes()[0].text;
}

// Every way a Start finds its plan gives a plan or a refusal, nothing in
// between: whatever refuses on the way (a name the settings cannot keep, a
// name no file has, the question about the changed sequence declined, a
// file that gives no step) ends the Start with its one box, and no run
// begins: least of all one of the sequence loaded before. A name of 259
// characters is one the settings keep, but no file has it with its ending.
TEST_F(RunControlTest, EveryRefusalOnTheWayToThePlanStartsNoRun) {
    WriteSequence("Good.SEQ", {"Basic Initializing", "Beta"});
    WriteFile("Empty.SEQ", std::string("HVT Varex Configuration File", 29));
    AppSettings& s = *app.m_pSettings;
    const std::string kept(259, 'k');
    const std::string tooLong(300, 'n');

    struct Way {
        const char* name;
        std::function<void(const std::string& sequence)> give;  // the sequence this way names
    };
    const Way ways[] = {
        {"a code names it", [&](const std::string& sequence) { Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_NAME, sequence.c_str()); }},
        {"Sequence.ini lists it for the code",
         [&](const std::string& sequence) {
             WriteFile("Sequence.ini", "[PHONELIST1]\nC259=" + sequence + "\n");
             Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_INI | BARCODE_SEQUENCE_NAME, "C259");
         }},
        {"No Sequence found assigns it to the code",
         [&](const std::string& sequence) {
             Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_INI | BARCODE_SEQUENCE_NAME, "UNLISTED");
             prompts.nonIniAnswer = sequence;
         }},
        {"a shortcut code names it",
         [&](const std::string& sequence) {
             WriteFile("Shortcut.ini", "[PHONELIST1]\nHeadset=" + sequence + "\n");
             s.m_nSequenceListMode = 1;
             Barcode(BARCODE_WAIT | BARCODE_SHORTCUT, "Headset");
         }},
        {"the short list names it",
         [&](const std::string& sequence) {
             WriteFile("Shortcut.ini", "[PHONELIST1]\nHeadset=" + sequence + "\n");
             s.m_nSequenceListMode = 1;
             s.m_dwOptions = OPT_WAIT_USER_INPUT;
             prompts.shortCutAnswer = "Headset";
         }},
    };
    struct Refusal {
        const char* name;
        std::string sequence;
        bool changed;      // the loaded sequence holds changes, and the question is answered No
        std::string box;   // what the one box says
    };
    const Refusal refusals[] = {
        {"a name longer than the settings keep", tooLong, false, "is longer than Telvano can keep (259 characters)"},
        {"a name of 259 characters", kept, false, "does not exist"},
        {"a file missing", "Missing", false, "/Missing.SEQ does not exist"},
        {"the changed sequence kept", "Good", true, "Proceed without saving the previously changed sequence?"},
        {"a file without a step", "Empty", false, "/Empty.SEQ could not be loaded: it holds no test item"},
    };
    Sequence({"Basic Initializing", "Alpha"});
    for (const Way& way : ways) {
        for (const Refusal& refusal : refusals) {
            SCOPED_TRACE(std::string(way.name) + ", " + refusal.name);
            std::filesystem::remove(folder + "/Sequence.ini");
            std::filesystem::remove(folder + "/Shortcut.ini");
            s.m_dwBarcodeOptions = 0;
            s.m_dwOptions = 0;
            s.m_nSequenceListMode = 0;
            std::snprintf(s.m_szLastSequenceLoaded, sizeof s.m_szLastSequenceLoaded, "OLD");
            s.m_bLastSequenceDirty = refusal.changed ? 1 : 0;
            prompts.nonIniAnswer.reset();
            prompts.shortCutAnswer.reset();
            way.give(refusal.sequence);
            host.Clear();
            const size_t first = log.Size();
            StartAndWait();
            EXPECT_EQ(log.ExecutedSince(first), "") << "a run began";
            EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
            EXPECT_EQ(LoadedSequence(), "Basic Initializing Alpha");
            // A code is kept to 255 characters: its 300 name a file no
            // folder has.
            const bool cut = refusal.sequence == tooLong && std::string(way.name) == "a code names it";
            std::string boxes;
            for (const auto& box : host.Boxes()) boxes += "[" + box.text + "] ";
            ASSERT_EQ(host.Boxes().size(), 1u) << boxes;
            EXPECT_NE(host.Boxes()[0].text.find(cut ? "does not exist" : refusal.box), std::string::npos)
                << host.Boxes()[0].text;
        }
    }

    // A name the refusals leave alone runs by every way.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        s.m_dwBarcodeOptions = 0;
        s.m_dwOptions = 0;
        s.m_bLastSequenceDirty = 0;
        std::filesystem::remove(folder + "/Sequence.ini");
        way.give("Good");
        app.FreeSequence();
        Sequence({"Basic Initializing", "Alpha"});
        const size_t first = log.Size();
        StartAndWait();
        EXPECT_EQ(log.ExecutedSince(first), "Basic Initializing0 Beta0");
    }
}

TEST_F(RunControlTest, ReplacingAChangedSequenceAsksFirst) {
    WriteSequence("Line1.SEQ", {"Basic Initializing", "Beta"});
    Sequence({"Basic Initializing", "Alpha"});
    std::snprintf(app.m_pSettings->m_szLastSequenceLoaded, 260, "OLD");
    app.m_pSettings->m_bLastSequenceDirty = 1;
    Barcode(BARCODE_WAIT | BARCODE_SEQUENCE_NAME, "Line1");

    // Return (No): the changed sequence stays, and the Start runs nothing:
    // the DUT is tested by the sequence its code names or by none.
    StartAndWait();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Proceed without saving the previously changed sequence?");
    EXPECT_EQ(host.Boxes()[0].style & platform::MB_TYPEMASK, platform::MB_YESNO);
    EXPECT_EQ(host.Boxes()[0].style & platform::MB_DEFMASK, platform::MB_DEFBUTTON2);
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_EQ(LoadedSequence(), "Basic Initializing Alpha");
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);

    // Yes: the scanned one is loaded.
    host.Clear();
    host.QueueAnswer(IDYES);
    StartAndWait();
    EXPECT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(LoadedSequence(), "Basic Initializing Beta");
}

TEST_F(RunControlTest, ShortcutCodeSelectsTheEntryAndLoadsItsSequence) {
    WriteSequence("SEQ_HS_A.SEQ", {"Basic Initializing", "Beta"});
    WriteFile("Shortcut.ini", "[PHONELIST1]\nHeadset A=SEQ_HS_A\n");
    app.m_pSettings->m_nSequenceListMode = 1;
    app.m_pSettings->m_nBarcodeSeqStart = 2;
    app.m_pSettings->m_nBarcodeSeqLength = 9;
    Barcode(BARCODE_WAIT | BARCODE_SHORTCUT | kAnyPart, "##Headset A##");
    StartAndWait();
    EXPECT_EQ(selectRequests, std::vector<std::string>{"Headset A"});
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Beta0");
}

TEST_F(RunControlTest, ShortListChoiceLoadsTheChosenEntry) {
    WriteSequence("SEQ_HS_A.SEQ", {"Basic Initializing", "Beta"});
    WriteFile("Shortcut.ini", "[PHONELIST1]\nZeta=Nothing\nHeadset A=SEQ_HS_A\n");
    AppSettings& s = *app.m_pSettings;
    s.m_nSequenceListMode = 1;
    s.m_dwOptions = OPT_WAIT_USER_INPUT;
    std::snprintf(s.m_szBarcodeDialogTitle2, 80, "Choose the device");
    std::snprintf(s.m_szAttenuationDbDir, 260, "/db");
    for (int level = 0; level < 3; ++level) std::snprintf(s.m_szShortcutLevelTitle[level], 80, "L%i", level + 1);
    comboSelection = 1;
    prompts.shortCutAnswer = "Headset A";
    const int fontSizes[][2] = {{0, 12}, {1, 18}, {2, 24}, {-1, 24}};
    for (const auto& [choice, size] : fontSizes) {
        s.m_nUserDialogFontSize = choice;
        StartAndWait();
        EXPECT_EQ(prompts.shortCut.back().m_nFontSize, size);
    }
    const ShortCutInputRequest& request = prompts.shortCut.back();
    EXPECT_EQ(prompts.shortCutEntries.back(), (std::vector<std::string>{"Headset A", "Zeta"}));
    EXPECT_EQ(request.m_nSelection, 1);
    EXPECT_EQ(request.m_strTitle, "Choose the device");
    EXPECT_EQ(request.m_strAttenuationDbDir, "/db");
    EXPECT_EQ(request.m_strLevelTitle[2], "L3");
    EXPECT_EQ(selectRequests.back(), "Headset A");
    EXPECT_EQ(log.Executed(), "Basic Initializing0 Beta0 Basic Initializing0 Beta0 Basic Initializing0 Beta0 "
                              "Basic Initializing0 Beta0");
    // The barcode prompt comes first when both are on.
    s.m_dwBarcodeOptions = BARCODE_WAIT | BARCODE_ADDRESS;
    prompts.scannerAnswer = "addr";
    StartAndWait();
    EXPECT_EQ(prompts.shortCut.size(), 4u);
    EXPECT_EQ(prompts.scanned.size(), 1u);
}
