// Commands given the moment the window can take them, before the frame's
// timer has loaded the start's sequence: a run tests with that sequence,
// never with the one the start found before it, and the toolbar, the report
// and the files left at exit name the sequence that ran; the sequence
// editor opened that early lists the sequence the start loads and hands it
// back on OK, however many ticks go by behind it. In a copy of the sample
// start-up folder whose last session ran Demo.SEQ, under a real display
// (Xvfb in CI). A command is chosen from the menu (its event, handled at
// once), or its key is pressed through a display of the test's own, the
// frame's timer held until the key has come through however long the
// display takes to give the window the keyboard.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/listbox.h>
#include <wx/timer.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/DrawnRows.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/stringlist/StringList.h"

namespace fs = std::filesystem;

namespace {

// The items of a sequence file as the program's own loader reads them, with
// the plug-ins of the start-up folder.
std::vector<std::string> SequenceItems(const fs::path& folder, const fs::path& file) {
    CTelvanoApp reader;
    std::snprintf(reader.m_pSettings->m_szAppDirectory, sizeof reader.m_pSettings->m_szAppDirectory, "%s",
                  folder.c_str());
    reader.ScanTestItems();
    reader.LoadSequence(file.c_str(), 0);
    return stringlist::Texts(reader.m_SequenceNames);
}

// Whose items a command given this early is to see and run.
enum class Ran { Demo, Audio };

// How the operator gives a command: chosen from the menu, or its key
// (Ctrl with F1, F4 or F5) pressed on the keyboard.
enum class Given { Event, Keys };

int KeyOf(int command) {
    switch (command) {
        case ID_RUN_START: return WXK_F1;
        case ID_RUN_STEP: return WXK_F4;
        case ID_CONFIG_TESTS: return WXK_F5;
        default: return 0;
    }
}

// No tick of the frame's timer comes through while it lives: the start-up
// work waits for the operator's first command, which is to land before it.
class HeldFrameTimer : public wxEventFilter {
public:
    HeldFrameTimer() { wxEvtHandler::AddFilter(this); }
    ~HeldFrameTimer() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        return event.GetEventType() == wxEVT_TIMER && event.GetId() == FRAME_TIMER_ID ? Event_Ignore : Event_Skip;
    }
};

class EarlyCommandTest : public windowtest::ProgramWindowTest {
protected:
    EarlyCommandTest() : ProgramWindowTest("telvano-earlystart") {}

    // The sample folder as a last session that ran Demo left it: Telvano.cfg
    // holds Demo's items (or Audio's, changed there), Demo.SEQ holds Audio's
    // when it changed on disk since; settings go at the top of the sample's
    // [Application Settings], sections at the end of its Telvano.ini.
    void PrepareFolder(bool configHoldsAudio, bool demoFileHoldsAudio, const std::string& settings = "",
                       const std::string& sections = "") {
        ASSERT_TRUE(CopySampleFolder());
        m_demo = SequenceItems(m_folder, m_folder / "Demo.SEQ");
        m_audio = SequenceItems(m_folder, m_folder / "Audio.SEQ");
        ASSERT_GT(m_demo.size(), 2u);
        ASSERT_NE(m_demo, m_audio);
        fs::copy_file(m_folder / (configHoldsAudio ? "Audio.SEQ" : "Demo.SEQ"), m_folder / "Telvano.cfg");
        if (demoFileHoldsAudio)
            fs::copy_file(m_folder / "Audio.SEQ", m_folder / "Demo.SEQ", fs::copy_options::overwrite_existing);
        std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        const std::string section = "[Application Settings]\n";
        ASSERT_NE(ini.find(section), std::string::npos) << ini;
        ini.insert(ini.find(section) + section.size(), settings);
        WriteFile("Telvano.ini", ini + sections);
    }

    const std::vector<std::string>& Items(Ran ran) const { return ran == Ran::Audio ? m_audio : m_demo; }

    // The program started for commands given as given: by keys, on a
    // display of its own with a window manager, the frame's timer held
    // until the first key has come through and the window given the
    // keyboard.
    void StartForCommands(Given given, std::vector<std::string> args) {
        if (given == Given::Keys) {
            ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
            m_held = std::make_unique<HeldFrameTimer>();
        }
        Start(std::move(args));
        ASSERT_EQ(App().m_bStartupPending, 1) << "the start-up work was done before the window could take a command";
    }

    // The operator gives the command: chosen from the menu, or its key
    // pressed (back once it has come through, after which the frame's timer
    // goes on). A dialog it opens runs until it ends.
    void Give(int command, Given given) {
        if (given == Given::Event) {
            ChooseCommand(command);
            return;
        }
        // The key goes where the display's keyboard focus is: into the
        // window, once it stands on the screen and one of its controls has
        // the focus.
        ASSERT_TRUE(PumpUntilActive(*m_frame)) << "the window never had the keyboard";
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        ASSERT_TRUE(PumpUntil(
            [&] {
                wxWindow* focus = wxWindow::FindFocus();
                return focus && wxGetTopLevelParent(focus) == m_frame;
            },
            windowtest::kHungMs))
            << "no control of the window had the keyboard";
        operatorhand::KeysWatch keys;
        keys.Press(KeyOf(command), wxMOD_CONTROL);
        EXPECT_TRUE(PumpUntil([&] { return keys.Taken(); }, windowtest::kHungMs))
            << "the key of command " << command << " did not come through; active " << m_frame->IsActive()
            << ", focus " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetName() : wxString("none"))
            << ", X focus in the window "
            << windowtest::HasKeyboardFocus(windowtest::ManagedWindowTitled(static_cast<int>(::getpid()), "Telvano"));
        m_held.reset();
    }

    // After a Start or Step has come through: the run it began, or what the
    // window showed instead.
    ::testing::AssertionResult RunBegan() {
        CTelvanoApp& model = App();
        if (model.m_pSequencerThread) return ::testing::AssertionSuccess();
        wxDialog* open = operatorhand::OpenModalDialog();
        return ::testing::AssertionFailure()
               << "no run began: run status " << model.m_nRunStatus << ", start-up work "
               << (model.m_bStartupPending ? "still to do" : "done") << ", boxes " << ::testing::PrintToString(m_boxes)
               << ", dialog open: " << (open ? open->GetTitle().utf8_string() : "none");
    }

    // Outcomes that end a wait for a run's state at once.
    Outcome BoxShown() {
        return [this] { return m_boxes.empty() ? std::string() : "a box: " + m_boxes.back(); };
    }
    Outcome RunIdle() {
        return [this] { return App().m_nRunStatus == RUN_IDLE ? std::string("the run idle") : std::string(); };
    }

    std::vector<std::string> m_demo;
    std::vector<std::string> m_audio;
    std::unique_ptr<HeldFrameTimer> m_held;
};

struct EarlyStartCase {
    const char* name;
    std::vector<std::string> args;
    const char* settings;     // put at the top of the sample's [Application Settings]
    const char* sections;     // put at the end of the sample's Telvano.ini
    bool demoFileHoldsAudio;  // Demo.SEQ changed on disk after the last session: it holds Audio's items
    bool configHoldsAudio;    // Telvano.cfg holds Audio's items (the last session's changed sequence)
    int command;              // ID_RUN_START or ID_RUN_STEP
    Given given;
    const char* chosen;       // the short list's line the operator chooses; empty: the one it offers
    Ran ran;
    const char* toolbar;      // the sequence the toolbar names
    const char* lastLoaded;   // "Last Sequence Loaded" of Telvano.ini at exit
};

class EarlyStartWindowTest : public EarlyCommandTest, public ::testing::WithParamInterface<EarlyStartCase> {};

TEST_P(EarlyStartWindowTest, RunsTheSequenceTheStartLoads) {
    const EarlyStartCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PrepareFolder(c.configHoldsAudio, c.demoFileHoldsAudio, c.settings, c.sections));
    const bool barcode = std::string(c.sections).find("[Barcode Reader]") != std::string::npos;
    const bool shortList = std::string(c.settings).find("Options=64") != std::string::npos;
    ASSERT_NO_FATAL_FAILURE(StartForCommands(c.given, c.args));
    // The operator: the first prompt of the Start gets the DUT's address or
    // the short list's line, the next one (for the next DUT) is left with
    // Escape; Test End's information is confirmed.
    int prompts = 0;
    std::string offered = "(no short list)";
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = operatorhand::OpenModalDialog();
        if (!open || !open->IsShownOnScreen()) return;
        auto* list = dynamic_cast<wxListBox*>(open->FindWindow(dlgids::IDC_KEYPAD_ENTRIES));
        const bool prompt = list || open->FindWindow(dlgids::IDC_SCANNER_CODE);
        // A dialog the hand cannot end is closed once the program has stood
        // still behind it, so the test fails by name.
        if (StandsStill()) {
            ADD_FAILURE() << "still open: " << open->GetTitle() << "; " << Standing();
            open->EndModal(IDCANCEL);
        } else if (!prompt) {
            operatorhand::ClickButton(*open, IDOK);
        } else if (++prompts > 1) {
            operatorhand::PressKeyInDialog(*open, WXK_ESCAPE, false);  // the prompts have no Cancel button
        } else if (list) {
            offered = list->GetStringSelection().utf8_string();
            if (*c.chosen)
                operatorhand::ChooseEntry(*open, dlgids::IDC_KEYPAD_ENTRIES,
                                          operatorhand::FindRow(*open, dlgids::IDC_KEYPAD_ENTRIES, c.chosen));
            operatorhand::ClickButton(*open, dlgids::IDC_KEYPAD_OK);
        } else {
            operatorhand::Type(*open, dlgids::IDC_SCANNER_CODE, "00:1B:DC:0F:22:33");
            operatorhand::ClickButton(*open, IDOK);
        }
    });
    hand.Start(80);
    CTelvanoApp& model = App();
    ASSERT_NO_FATAL_FAILURE(Give(c.command, c.given));
    // A command dropped fails here at once, by what the window showed.
    ASSERT_TRUE(RunBegan());
    if (c.command == ID_RUN_STEP) {
        // One step, then the run waits; Stop ends it.
        ASSERT_TRUE(PumpUntilOr("the run to pause after one step", [&] { return model.m_nRunStatus == RUN_PAUSED; },
                                {RunIdle(), BoxShown()}));
        ChooseCommand(ID_RUN_STOP);
    }
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    if (barcode || shortList) {
        ASSERT_TRUE(PumpUntilOr("the prompt for the next DUT, left",
                                [&] { return prompts == 2 && model.m_nRunStatus == RUN_IDLE; }, {BoxShown()}));
        if (barcode) {
            EXPECT_EQ(std::string(model.m_pLink->m_strDutAddress.str()), "00:1B:DC:0F:22:33");
        }
    }
    // The short list offers the line of the sequence the start loaded.
    if (shortList) {
        EXPECT_EQ(offered, "AUDIO");
    }
    EXPECT_EQ(model.m_bStartupPending, 0);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const std::vector<std::string>& expected = Items(c.ran);
    EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), expected) << "the report's items";
    EXPECT_EQ(model.m_pLink->m_nItemCount, static_cast<int>(expected.size()));
    EXPECT_EQ(m_frame->m_comboBox->GetValue(), c.toolbar);
    if (c.command == ID_RUN_START && !barcode && !shortList) {
        EXPECT_EQ(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);
        // The next run tests with the same sequence.
        ChooseCommand(ID_RUN_START);
        ASSERT_TRUE(RunBegan());
        ASSERT_TRUE(PumpUntilRunEnds());
        model.WaitForRunEnd();
        EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), expected) << "the next run's items";
    }

    const std::string settings = CloseAndReadSettings();
    EXPECT_NE(settings.find(std::string("Last Sequence Loaded=") + c.lastLoaded + "\n"), std::string::npos)
        << settings;
    EXPECT_EQ(SequenceItems(m_folder, m_folder / "Telvano.cfg"), expected) << "Telvano.cfg at exit";
}

constexpr const char* kBarcodeAddress = "\n[Barcode Reader]\nOptions=513\n";
constexpr const char* kShortList = "Options=64\n";

INSTANTIATE_TEST_SUITE_P(
    FirstMoment, EarlyStartWindowTest,
    ::testing::Values(
        EarlyStartCase{"StartWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", "", false, false, ID_RUN_START,
                       Given::Event, "", Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"StepWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", "", false, false, ID_RUN_STEP, Given::Event,
                       "", Ran::Audio, "AUDIO", "Audio"},
        // The scanner's code names the DUT the loaded sequence runs for: its
        // prompt waits for the load too.
        EarlyStartCase{"BarcodeStartWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", kBarcodeAddress, false, false,
                       ID_RUN_START, Given::Event, "", Ran::Audio, "AUDIO", "Audio"},
        // The short list offers the line of the sequence the start loads;
        // another line chosen there is what runs, not replaced by that load.
        EarlyStartCase{"ShortListStartWithTheSequenceSwitch", {"-o=Audio.SEQ"}, kShortList, "", false, false,
                       ID_RUN_START, Given::Event, "", Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"ShortListStartChoosingAnotherSequence", {"-o=Audio.SEQ"}, kShortList, "", false, false,
                       ID_RUN_START, Given::Event, "DEMO", Ran::Demo, "DEMO", "Demo"},
        EarlyStartCase{"PlainStart", {}, "", "", false, false, ID_RUN_START, Given::Event, "", Ran::Demo, "DEMO",
                       "Demo"},
        // Demo.SEQ changed on disk after the last session: the file as it
        // is now runs, not the copy Telvano.cfg kept.
        EarlyStartCase{"PlainStartAfterTheFileChanged", {}, "", "", true, false, ID_RUN_START, Given::Event, "",
                       Ran::Audio, "DEMO", "Demo"},
        // Telvano.cfg holds changes made in the station to the last
        // sequence: they are what the start keeps, and what runs.
        EarlyStartCase{"PlainStartWithTheSequenceChangedInTheStation", {}, "Last Sequence Dirty Flag=1\n", "", false,
                       true, ID_RUN_START, Given::Event, "", Ran::Audio, "DEMO (changed)", "Demo"},
        // The keys pressed on the keyboard, as the operator does.
        EarlyStartCase{"StartKeyWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", "", false, false, ID_RUN_START,
                       Given::Keys, "", Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"StepKeyWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", "", false, false, ID_RUN_STEP,
                       Given::Keys, "", Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"BarcodeStartKeyWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", kBarcodeAddress, false, false,
                       ID_RUN_START, Given::Keys, "", Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"ShortListStartKeyWithTheSequenceSwitch", {"-o=Audio.SEQ"}, kShortList, "", false, false,
                       ID_RUN_START, Given::Keys, "", Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"ShortListStartKeyChoosingAnotherSequence", {"-o=Audio.SEQ"}, kShortList, "", false, false,
                       ID_RUN_START, Given::Keys, "DEMO", Ran::Demo, "DEMO", "Demo"}),
    casenames::ByName());

// A Start chosen before a start-up load that fails (a mistyped name after
// -o=) runs nothing: the operator reads which file is missing and that no
// run is started, the last session's sequence stays loaded, and a Start
// chosen afterwards runs it, as the operator now asks knowingly.
TEST_F(EarlyStartWindowTest, BeforeALoadThatFailsRunsNothing) {
    ASSERT_TRUE(CopySampleFolder());
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
    Start({"-o=Missing.SEQ"});
    operatorhand::OperatorHand hand(IDOK);  // Test End's information
    CTelvanoApp& model = App();
    ASSERT_EQ(model.m_bStartupPending, 1);
    ChooseCommand(ID_RUN_START);
    EXPECT_EQ(model.m_bStartupPending, 0);
    EXPECT_EQ(model.m_pSequencerThread, nullptr) << "a run started";
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
    const std::string missing = (m_folder / "Missing.SEQ").string();
    EXPECT_EQ(m_boxes, (std::vector<std::string>{
                           "The sequence file " + missing + " does not exist.\nThe sequence loaded before is kept.",
                           "No sequence was loaded from " + missing +
                               ", so the run is not started.\nLoad a sequence, then start the run yourself."}));

    ChooseCommand(ID_RUN_START);
    ASSERT_TRUE(RunBegan());
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), SequenceItems(m_folder, m_folder / "Demo.SEQ"));
}

// A sequence saved at the first moment is the one the start loads, not the
// copy of the last session that the start found before its load.
TEST_F(EarlyStartWindowTest, SaveWritesTheSequenceTheStartLoads) {
    ASSERT_NO_FATAL_FAILURE(PrepareFolder(false, false));
    ASSERT_NO_FATAL_FAILURE(StartForCommands(Given::Event, {"-o=Audio.SEQ"}));
    const fs::path copy = m_folder / "Copy.SEQ";
    ASSERT_TRUE(ChooseFileWith(ID_SEQUENCE_SAVE, copy.string()));
    EXPECT_EQ(SequenceItems(m_folder, copy), m_audio);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// ---- the sequence editor at the first moment ----

struct EarlyEditorCase {
    const char* name;
    std::vector<std::string> args;
    bool demoFileHoldsAudio;  // Demo.SEQ changed on disk after the last session: it holds Audio's items
    Given given;              // how the editor is opened, and the Start after it given
    bool escape;              // the editor left with Escape, else with OK
    Ran listed;               // whose items the editor lists, and the Start after it runs
    const char* fileBox;      // the editor's sequence file box
    const char* toolbar;
    const char* lastLoaded;
};

class EarlyEditorWindowTest : public EarlyCommandTest, public ::testing::WithParamInterface<EarlyEditorCase> {
protected:
    // The operator's hand while the timer lives: the sequence editor, when
    // it shows, is read into m_editor; more ticks of the frame's timer go by
    // behind it than the start waits before its load (the operator reads for
    // a while), afterReading runs, and Escape or OK closes it. Any other
    // dialog (Test End's information) gets OK; one still open once the
    // program has stood still behind it for kHungMs is closed, and the test
    // fails.
    std::unique_ptr<wxTimer> OperateEditor(bool escape, std::function<void()> afterReading = {}) {
        auto hand = std::make_unique<wxTimer>();
        hand->Bind(wxEVT_TIMER, [this, escape, afterReading](wxTimerEvent&) {
            wxDialog* open = operatorhand::OpenModalDialog();
            if (!open || !open->IsShownOnScreen()) return;
            auto* rows = dynamic_cast<wxVListBox*>(open->FindWindow(dlgids::IDC_SELECTED_ITEMS));
            auto* texts = dynamic_cast<DrawnRows*>(open->FindWindow(dlgids::IDC_SELECTED_ITEMS));
            if (StandsStill()) {
                ADD_FAILURE() << "still open: " << open->GetTitle() << "; " << Standing();
                open->EndModal(IDCANCEL);
                return;
            }
            if (!rows || !texts || m_editor.shown) {
                operatorhand::ClickButton(*open, IDOK);
                return;
            }
            m_editor.shown = true;
            for (size_t row = 0; row < rows->GetItemCount(); ++row)
                m_editor.listed.push_back(texts->RowText(row).utf8_string());
            m_editor.fileBox = operatorhand::EditText(*open, dlgids::IDC_SEQUENCE_FILE);
            for (int tick = 0; tick < 20; ++tick) m_frame->OnTimerTick(0);
            if (afterReading) afterReading();
            if (escape)
                operatorhand::PressKeyInDialog(*open, WXK_ESCAPE, false);
            else
                operatorhand::ClickButton(*open, dlgids::IDC_EDITOR_OK);
        });
        hand->Start(80);
        return hand;
    }

    // What the editor showed the operator.
    struct {
        bool shown = false;
        std::vector<std::string> listed;
        std::string fileBox;
    } m_editor;
};

// The editor opened before the start-up load lists the sequence that load
// gives, whatever ticks of the frame's timer go by behind it; left without
// an edit, by OK or Escape, it asks nothing and hands that sequence back,
// and the next Start runs it under its own name.
TEST_P(EarlyEditorWindowTest, ListsAndHandsBackTheSequenceTheStartLoads) {
    const EarlyEditorCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PrepareFolder(false, c.demoFileHoldsAudio));
    ASSERT_NO_FATAL_FAILURE(StartForCommands(c.given, c.args));
    const std::unique_ptr<wxTimer> hand = OperateEditor(c.escape);
    ASSERT_NO_FATAL_FAILURE(Give(ID_CONFIG_TESTS, c.given));
    ASSERT_TRUE(m_editor.shown) << "the editor did not open";
    const std::vector<std::string>& expected = Items(c.listed);
    EXPECT_EQ(m_editor.listed, expected) << "the editor's list";
    EXPECT_EQ(m_editor.fileBox, c.fileBox);
    EXPECT_TRUE(m_boxes.empty()) << "asked: " << ::testing::PrintToString(m_boxes);

    CTelvanoApp& model = App();
    ASSERT_NO_FATAL_FAILURE(Give(ID_RUN_START, c.given));
    ASSERT_TRUE(RunBegan());
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), expected) << "the run's items";
    EXPECT_EQ(m_frame->m_comboBox->GetValue(), c.toolbar);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const std::string settings = CloseAndReadSettings();
    EXPECT_NE(settings.find(std::string("Last Sequence Loaded=") + c.lastLoaded + "\n"), std::string::npos)
        << settings;
    EXPECT_NE(settings.find("Last Sequence Dirty Flag=0\n"), std::string::npos) << settings;
    EXPECT_EQ(SequenceItems(m_folder, m_folder / "Telvano.cfg"), expected) << "Telvano.cfg at exit";
}

// With -autostart, the editor opened at the first moment has the start's
// load done first and lists its sequence; the run the start asked for
// waits while the editor is open, however many ticks go by, begins with
// that sequence once it is closed, and the program ends after it by itself.
TEST_F(EarlyEditorWindowTest, AutostartRunsAfterTheEditorWithTheSequenceTheStartLoads) {
    ASSERT_NO_FATAL_FAILURE(PrepareFolder(false, false));
    ASSERT_NO_FATAL_FAILURE(StartForCommands(Given::Event, {"-o=Audio.SEQ", "-autostart"}));
    CTelvanoApp& model = App();
    bool ranUnderTheEditor = false;
    const std::unique_ptr<wxTimer> hand =
        OperateEditor(false, [&] { ranUnderTheEditor = model.m_pSequencerThread != nullptr; });
    ChooseCommand(ID_CONFIG_TESTS);
    ASSERT_TRUE(m_editor.shown) << "the editor did not open";
    EXPECT_EQ(m_editor.listed, m_audio) << "the editor's list";
    EXPECT_FALSE(ranUnderTheEditor) << "the autostart run began while the editor was open";
    ASSERT_TRUE(PumpUntilOr("the autostart run", [&] { return model.m_pSequencerThread != nullptr; }, {BoxShown()}));
    EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), m_audio) << "the run's items";
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    ASSERT_TRUE(PumpUntilOr("the program to close its window after the run",
                            [&] { return wxPendingDelete.Member(m_frame); }, {BoxShown()}));
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    // The program ends as it does after its window closed.
    hand->Stop();
    m_app->m_pMainFrame = nullptr;
    m_app->ExitInstance();
    wxEntryCleanup();
    m_app = nullptr;
    EXPECT_EQ(SequenceItems(m_folder, m_folder / "Telvano.cfg"), m_audio) << "Telvano.cfg at exit";
}

INSTANTIATE_TEST_SUITE_P(
    FirstMoment, EarlyEditorWindowTest,
    ::testing::Values(
        EarlyEditorCase{"OkWithTheSequenceSwitch", {"-o=Audio.SEQ"}, false, Given::Event, false, Ran::Audio,
                        "Audio.SEQ", "AUDIO", "Audio"},
        EarlyEditorCase{"EscapeWithTheSequenceSwitch", {"-o=Audio.SEQ"}, false, Given::Event, true, Ran::Audio,
                        "Audio.SEQ", "AUDIO", "Audio"},
        // Demo.SEQ changed on disk after the last session: the editor lists
        // the file as it is now, not the copy Telvano.cfg kept.
        EarlyEditorCase{"OkAfterTheFileChanged", {}, true, Given::Event, false, Ran::Audio, "Demo.SEQ", "DEMO",
                        "Demo"},
        // Ctrl+F5, OK, Ctrl+F1 on the keyboard, as the operator does.
        EarlyEditorCase{"OkByKeysWithTheSequenceSwitch", {"-o=Audio.SEQ"}, false, Given::Keys, false, Ran::Audio,
                        "Audio.SEQ", "AUDIO", "Audio"}),
    casenames::ByName());

}  // namespace
