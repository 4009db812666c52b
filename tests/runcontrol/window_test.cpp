// Run control in the program's window under a real display (Xvfb in CI):
// Start on the toolbar runs the sequence chosen in the combo box, the combo
// box's fill and its message, the softkey's list section and the softkey
// dialog. Each test runs in a process of its own (one application per
// process), in a start-up folder of its own with the plug-ins built.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/files/LastSequence.h"
#include "app/engine/files/SequenceFiles.h"
#include "app/shell/frame/ExtToolBar.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/run/RunControlIds.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/config/SoftkeyButton.h"
#include "app/shell/config/SoftkeyDefinitionDialog.h"
#include "app/shell/frame/Telvano.h"
#include "items/utility/Remarks/RemarksBlocks.h"
#include "items/utility/Remarks/RemarksResources.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/messages.h"
#include "platform/filedialog.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/casenames/CaseName.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/operatorhand/OperatorHand.h"

namespace fs = std::filesystem;

namespace {

// The binary sequence file cut after its first records (and extra bytes
// of the next).
std::string FirstRecords(const std::string& file, int records, size_t extra = 0) {
    size_t at = 29;
    for (int record = 0; record < records && at + 8 <= file.size(); ++record) {
        uint32_t length = 0, size = 0;
        std::memcpy(&length, file.data() + at, 4);
        std::memcpy(&size, file.data() + at + 4 + length, 4);
        at += 8 + length + size;
    }
    return file.substr(0, std::min(at + extra, file.size()));
}

std::vector<std::string> Lines(const wxComboBox& box) {
    std::vector<std::string> lines;
    for (unsigned i = 0; i < box.GetCount(); ++i) lines.push_back(box.GetString(i).utf8_string());
    return lines;
}

class RunControlWindowTest : public windowtest::ProgramWindowTest {
protected:
    RunControlWindowTest() : ProgramWindowTest("telvano-runcontrol") {}

    // Starts the program and keeps what start-up had to say (a folder
    // without a GPIB adapter) apart from what the tests look at.
    void Start(std::vector<std::string> args = {}) {
        ProgramWindowTest::Start(std::move(args));
        m_combo = m_frame->m_comboBox;
        ASSERT_NE(m_combo, nullptr);
        m_startupBoxes = m_boxes;
        m_boxes.clear();
    }

    // Start-up is done, and no run started: the program stays open with
    // the steps it could load, for the operator.
    void ExpectStartedUpWithoutARun(int steps) {
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        Pump(500);
        CTelvanoApp& model = m_app->m_model;
        EXPECT_EQ(model.m_pSequencerThread, nullptr) << "a run started";
        EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(model.m_pSettings->m_nAutostartState, 0);
        EXPECT_EQ(model.m_SequenceNames.GetSize(), steps);
        EXPECT_TRUE(m_frame->IsShown());
    }

    bool ToolEnabled(int command) {
        m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_frame->m_wndToolBar->GetToolEnabled(MenuId(command));
    }

    // What the operator's choice of a combo box line does.
    void ChooseLine(const std::string& text) {
        const int line = m_combo->FindString(wxString::FromUTF8(text), true);
        ASSERT_GE(line, 0) << text;
        m_combo->SetSelection(line);
        wxCommandEvent choice(wxEVT_COMBOBOX, m_combo->GetId());
        choice.SetEventObject(m_combo);
        choice.SetInt(line);
        m_combo->ProcessWindowEvent(choice);
    }

    // Configuration > Sequence Listbox / Shortcuts, left with OK or Escape
    // (the dialog has no Cancel button).
    void WorkListSettings(const std::string& answer) {
        Work(ID_CONFIG_SEQUENCE_LIST, {[&](wxDialog& open) {
                 if (answer == "OK") {
                     operatorhand::ClickButton(open, IDOK);
                 } else {
                     wxKeyEvent escape(wxEVT_CHAR_HOOK);
                     escape.m_keyCode = WXK_ESCAPE;
                     escape.SetEventObject(&open);
                     open.GetEventHandler()->ProcessEvent(escape);
                 }
                 return true;
             }});
    }

    // From now on the program's questions are answered so (its messages
    // OK), each recorded.
    void AnswerQuestions(int answer) {
        m_app->m_pHost->SetBoxPresenter([this, answer](const std::string& text, const std::string&, UINT style) {
            m_boxes.push_back(text);
            return (style & platform::MB_TYPEMASK) == platform::MB_YESNO ? answer : IDOK;
        });
    }

    SEQComboBox* m_combo = nullptr;
    std::vector<std::string> m_startupBoxes;
};

TEST_F(RunControlWindowTest, StartOnTheToolbarRunsTheChosenSequenceToTheEnd) {
    InstallPluginsAndDemoSequence();
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n");
    Start();
    CTelvanoApp& model = m_app->m_model;
    ASSERT_EQ(model.m_pSettings->m_bDemo, 1);
    ASSERT_GT(model.m_Registry.m_TestItems.GetSize(), 0);
    EXPECT_EQ(Lines(*m_combo), std::vector<std::string>{"DEMO"});
    ASSERT_EQ(model.m_SequenceNames.GetSize(), 0);

    ChooseLine("DEMO");
    ASSERT_GT(model.m_SequenceNames.GetSize(), 2);
    EXPECT_EQ(model.m_SequenceNames[model.m_SequenceNames.GetSize() - 1], "Test End");
    EXPECT_STREQ(model.m_pSettings->m_szLastSequenceLoaded, "Demo");  // the file's name

    EXPECT_TRUE(ToolEnabled(ID_RUN_START));
    EXPECT_TRUE(ToolEnabled(ID_RUN_STEP));
    EXPECT_FALSE(ToolEnabled(ID_RUN_STOP));
    EXPECT_FALSE(ToolEnabled(ID_RUN_PAUSE));
    // Test End's information dialog waits for the operator's "Proceed".
    operatorhand::OperatorHand hand(IDOK);
    m_frame->m_wndToolBar->OnLeftClick(MenuId(ID_RUN_START), false);
    EXPECT_NE(model.m_pSequencerThread, nullptr);
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    Pump(300);
    EXPECT_EQ(hand.Answered(), std::vector<std::string>{"Info Dialog"});

    // The sequencer went past the last item, with results on the way.
    EXPECT_TRUE(m_startupBoxes.empty()) << m_startupBoxes.front();
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    EXPECT_EQ(model.m_Document.ItemNames().GetSize(), model.m_SequenceNames.GetSize());
    EXPECT_EQ(model.m_pLink->m_nItemCount, model.m_SequenceNames.GetSize());
    EXPECT_EQ(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);
    EXPECT_GT(model.m_pLink->m_nPassedCount, 0);
    EXPECT_EQ(model.m_pLink->m_nFailedCount, 0);
    EXPECT_TRUE(ToolEnabled(ID_RUN_START));
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_RUN), "IDLE");
}

TEST_F(RunControlWindowTest, TheRunsItemDialogsWaitForTheOperatorInTheWindow) {
    InstallPluginsAndDemoSequence();
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the frame's start-up work, which would load the last sequence again
    CTelvanoApp& model = m_app->m_model;
    ChooseLine("DEMO");
    // A remark asked of the operator just before Test End.
    ASSERT_TRUE(InsertBeforeLastItem("Remark"));
    const int last = model.m_SequenceNames.GetSize() - 2;
    const int steps = model.m_SequenceNames.GetSize();

    const char* const typed = "scratch on the housing";
    operatorhand::OperatorHand hand(
        IDOK, [typed](wxDialog& open) { operatorhand::Type(open, remarks::IDC_REMARK, typed); });
    m_frame->m_wndToolBar->OnLeftClick(MenuId(ID_RUN_START), false);
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    Pump(300);

    EXPECT_EQ(hand.Answered(), (std::vector<std::string>{"User Input", "Info Dialog"}));
    EXPECT_EQ(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);
    const CTelvanoDoc& report = model.m_Document;
    ASSERT_EQ(report.GetStepCount(), steps);
    ASSERT_EQ(report.ItemNames()[last], "Remark");
    EXPECT_STREQ(static_cast<const RemarksMeas*>(report.m_ItemMeasData[last])->szRemark, typed);
}

// The operator's Stop ends a run short of its end: the window says the run
// was stopped and the DUT not recorded, until the next run begins; that one
// ends as runs end, and the window is ready again.
TEST_F(RunControlWindowTest, AStopSaysTheDutWasNotRecordedUntilTheNextRun) {
    InstallPluginsAndDemoSequence();
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n"
                             "Last Sequence Loaded=Demo\n");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    CTelvanoApp& model = m_app->m_model;
    ASSERT_GT(model.m_SequenceNames.GetSize(), 2);
    operatorhand::OperatorHand hand(IDOK);  // Test End's information
    const std::string stopped = "The run was stopped and the DUT not recorded.";

    ChooseCommand(ID_RUN_STEP);
    ASSERT_TRUE(Await("the run's wait after its first step", [&] { return model.m_nRunStatus == RUN_PAUSED; }));
    EXPECT_EQ(m_frame->PaneText(0).utf8_string(), "Ready");
    ChooseCommand(ID_RUN_STOP);
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    m_frame->OnTimerTick(0);  // the panes as the timer's next run shows them
    EXPECT_EQ(m_frame->PaneText(0).utf8_string(), stopped);
    EXPECT_EQ(m_frame->PaneText(ID_INDICATOR_RUN), "IDLE");
    EXPECT_LT(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);

    ChooseCommand(ID_RUN_START);
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    EXPECT_EQ(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);
    m_frame->OnTimerTick(0);
    EXPECT_EQ(m_frame->PaneText(0).utf8_string(), "Ready");

    // The sentence is the stopped run's: another report opened after the
    // Stop (here the stopped run's own, saved and opened as a file) takes
    // it away.
    ASSERT_TRUE(RunStoppedAfterItsFirstStep());
    EXPECT_EQ(m_frame->PaneText(0).utf8_string(), stopped);
    const fs::path report = m_folder / "stopped.MRP";
    ASSERT_TRUE(model.m_Document.OnSaveDocument(report.string().c_str()));
    ASSERT_TRUE(m_frame->OpenReport(report.string().c_str()));
    m_frame->OnTimerTick(0);
    EXPECT_EQ(m_frame->PaneText(0).utf8_string(), "Ready");
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// The station starts with its last sequence marked changed: the changed
// items kept from Telvano.cfg are the sequence, still marked, and the
// toolbar's list names it instead of showing nothing.
TEST_F(RunControlWindowTest, AChangedLastSequenceIsNamedInTheListAfterAStart) {
    InstallPluginsAndDemoSequence();
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    fs::copy_file(fs::path(bin) / "Audio.SEQ", m_folder / "Telvano.cfg");  // the changed items
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n"
                             "Last Sequence Loaded=DEMO\nLast Sequence Dirty Flag=1\n");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    CTelvanoApp& model = m_app->m_model;
    ASSERT_EQ(Lines(*m_combo), std::vector<std::string>{"DEMO"});
    // Named with its mark, its line not chosen: choosing it loads the file.
    EXPECT_EQ(m_combo->GetSelection(), -1);
    EXPECT_EQ(m_combo->GetValue(), "DEMO (changed)");
    ASSERT_GT(model.m_SequenceNames.GetSize(), 2);
    EXPECT_EQ(model.m_SequenceNames[2], "Bluetooth SubMode");  // not the file's items
    EXPECT_STREQ(model.m_pSettings->m_szLastSequenceLoaded, "DEMO");
    EXPECT_EQ(model.m_pSettings->m_bLastSequenceDirty, 1);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// Whenever a sequence is loaded the toolbar names it, marked while it is
// changed: after the list's settings (OK or Escape), after an editing
// confirmed with OK, after a choice of another sequence that the operator
// took back, and after a file named at the start that is not there.
TEST_F(RunControlWindowTest, TheToolbarNamesTheLoadedSequenceWheneverOneIsLoaded) {
    InstallPluginsAndDemoSequence();
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Other.SEQ");
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n"
                             "Last Sequence Loaded=Demo\n");
    Start({"-o=Missing.SEQ"});
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    CTelvanoApp& model = m_app->m_model;
    ASSERT_EQ(m_boxes.size(), 1u) << ::testing::PrintToString(m_boxes);
    EXPECT_NE(m_boxes[0].find("Missing.SEQ does not exist"), std::string::npos) << m_boxes[0];
    ASSERT_GT(model.m_SequenceNames.GetSize(), 2);  // the last session's sequence
    EXPECT_EQ(m_combo->GetValue(), "DEMO") << "after a missing file named at the start";
    EXPECT_EQ(m_combo->GetSelection(), m_combo->FindString("DEMO"));

    for (const char* answer : {"OK", "Escape"}) {
        WorkListSettings(answer);
        EXPECT_EQ(m_combo->GetValue(), "DEMO") << "after the list's settings, " << answer;
    }

    // The items appended again in the editor, confirmed with OK.
    Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
        operatorhand::ClickButton(open, dlgids::IDC_SELECT_ALL);
        operatorhand::ClickButton(open, dlgids::IDC_APPEND_COPIES);
        operatorhand::ClickButton(open, dlgids::IDC_EDITOR_OK);
        return true;
    }});
    EXPECT_EQ(model.m_pSettings->m_bLastSequenceDirty, 1);
    EXPECT_EQ(m_combo->GetValue(), "DEMO (changed)") << "after an editing confirmed with OK";
    for (const char* answer : {"OK", "Escape"}) {
        WorkListSettings(answer);
        EXPECT_EQ(m_combo->GetValue(), "DEMO (changed)") << "after the list's settings, " << answer;
    }

    // Another sequence chosen, the question answered No: the changed one stays.
    AnswerQuestions(IDNO);
    m_boxes.clear();
    ChooseLine("OTHER");
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Proceed without saving the previously changed sequence?"});
    EXPECT_EQ(m_combo->GetValue(), "DEMO (changed)") << "after a choice taken back";
    // Its own line, chosen again and answered Yes, loads the file.
    AnswerQuestions(IDYES);
    ChooseLine("DEMO");
    EXPECT_EQ(model.m_pSettings->m_bLastSequenceDirty, 0);
    EXPECT_EQ(m_combo->GetValue(), "DEMO");
}

// A start script runs only the sequence it names, whole: a switch that
// names no sequence file, or a file that loads only in part, is named in a
// message and no run starts; the program stays open for the operator.
struct AutostartCase {
    const char* name;
    std::vector<std::string> args;
    const char* said;
    int steps;  // of the sequence loaded afterwards
    // The file named, when it gave no sequence: the last message says that
    // this is why no run starts, after the one that says what is wrong.
    const char* gaveNothing = nullptr;
};

// Why no run starts where the file a start took its sequence from gave
// none: the same words for every such file.
std::string NothingLoadedSoNoRun(const fs::path& file) {
    return "No sequence was loaded from " + file.string() +
           ", so the run is not started.\nLoad a sequence, then start the run yourself.";
}

class AutostartWindowTest : public RunControlWindowTest, public ::testing::WithParamInterface<AutostartCase> {};

TEST_P(AutostartWindowTest, RunsOnlyTheSequenceNamedWhole) {
    const AutostartCase& c = GetParam();
    InstallPluginsAndDemoSequence();
    // Demo.SEQ cut inside its fourth record.
    const std::string demo = windowtest::ReadFile(m_folder / "Demo.SEQ");
    ASSERT_LT(FirstRecords(demo, 3).size() + 10, demo.size());
    WriteFile("Trunc.SEQ", FirstRecords(demo, 3, 10));
    // A sequence whose name differs from Demo.SEQ's in case only.
    WriteFile("demo.seq", FirstRecords(demo, 4));
    WriteFile("Empty.SEQ", "");
    fs::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n"
                             "Last Sequence Loaded=Demo\n");
    Start(c.args);
    // The question about the records left out is answered No.
    operatorhand::OperatorHand hand(IDNO);
    ExpectStartedUpWithoutARun(c.steps);
    std::vector<std::string> boxes = m_boxes;
    ASSERT_FALSE(boxes.empty());
    if (c.gaveNothing) {
        EXPECT_EQ(boxes.back(), NothingLoadedSoNoRun(m_folder / c.gaveNothing));
        boxes.pop_back();
        ASSERT_FALSE(boxes.empty());
    }
    EXPECT_NE(boxes.back().find(c.said), std::string::npos) << boxes.back();
}

INSTANTIATE_TEST_SUITE_P(
    Switches, AutostartWindowTest,
    ::testing::Values(AutostartCase{"NoSequenceFile", {"-o=BoardX", "-autostart"},
                                    "The switch -o=BoardX names no sequence file: its name must end in \".SEQ\".",
                                    7},
                      AutostartCase{"SequenceLoadedInPart", {"-o=Trunc.SEQ", "-autostart"},
                                    "Trunc.SEQ was loaded only in part, so the run is not started", 3},
                      // Two files that differ from the name in case only, neither of it.
                      AutostartCase{"SeveralFilesInOtherCases", {"-o=DEMO.SEQ", "-autostart"},
                                    "but several files whose names differ from it only in case:", 7, "DEMO.SEQ"},
                      AutostartCase{"EmptySequenceFile", {"-o=Empty.SEQ", "-autostart"},
                                    "Empty.SEQ could not be loaded: it holds no test item.\nThe sequence loaded "
                                    "before is kept.",
                                    7, "Empty.SEQ"},
                      AutostartCase{"MissingSequenceFile", {"-o=Missing.SEQ", "-autostart"},
                                    "Missing.SEQ does not exist.\nThe sequence loaded before is kept.", 7,
                                    "Missing.SEQ"},
                      // A start script's empty name: nothing before ".SEQ".
                      AutostartCase{"NothingBeforeTheEnding", {"-o=.SEQ", "-autostart"},
                                    "The switch -o=.SEQ names no sequence file: no name stands before \".SEQ\".",
                                    7},
                      // A start script whose name came out empty altogether.
                      AutostartCase{"NoNameAfterTheSwitch", {"-o=", "-autostart"},
                                    "The switch -o= names no sequence file: no name follows it.", 7}),
    casenames::ByName());

// Telvano.cfg, the sequence of the last session, is what a start keeps
// where the settings say it holds changes made after the last sequence
// file, or name no such file; then what is wrong with it is named, and a
// run asked for by -autostart starts only with the whole of it, as with a
// file named by -o=: none starts where the file was loaded in part or not
// at all, and the program stays open with what it could load. Where the
// start loads a sequence file instead (the settings name one unchanged, or
// -o= names one), nothing is said of Telvano.cfg: the file is no concern of
// that start.
struct StartupFileCase {
    const char* name;
    // "cut": the demo sequence cut in its fourth record; "noise": random
    // bytes; "empty": an empty file
    const char* config;
    const char* settings;
    std::vector<std::string> args;
    std::vector<std::string> said;  // the messages, %C standing for Telvano.cfg's path
    int steps;
    size_t asked = 0;  // questions about records left out
};

class StartupFileWindowTest : public RunControlWindowTest, public ::testing::WithParamInterface<StartupFileCase> {
protected:
    void TearDown() override {
        m_hand.reset();
        RunControlWindowTest::TearDown();
    }
    std::unique_ptr<operatorhand::OperatorHand> m_hand;
};

TEST_P(StartupFileWindowTest, TheLastSessionsFileIsNamedWhereItMattersAndRunsOnlyWhole) {
    const StartupFileCase& c = GetParam();
    InstallPluginsAndDemoSequence();
    const std::string demo = windowtest::ReadFile(m_folder / "Demo.SEQ");
    std::mt19937 random(3);
    std::string noise(4000, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    const std::string config = c.config;
    WriteFile("Telvano.cfg", config == "cut" ? FirstRecords(demo, 3, 10) : config == "noise" ? noise : "");
    WriteFile("Telvano.ini", std::string("[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n") +
                                 c.settings);
    // The question about the records left out, asked during start-up, is
    // answered No.
    m_atToolkitStart = [this] { m_hand = std::make_unique<operatorhand::OperatorHand>(IDNO); };
    Start(c.args);
    ExpectStartedUpWithoutARun(c.steps);
    std::vector<std::string> boxes = m_startupBoxes;
    boxes.insert(boxes.end(), m_boxes.begin(), m_boxes.end());
    std::vector<std::string> said;
    for (std::string text : c.said) {
        const size_t at = text.find("%C");
        if (at != std::string::npos) text.replace(at, 2, (m_folder / "Telvano.cfg").string());
        said.push_back(text);
    }
    EXPECT_EQ(boxes, said);
    ASSERT_NE(m_hand, nullptr);
    EXPECT_EQ(m_hand->Answered().size(), c.asked);
}

const std::string kCutConfig =
    "The sequence file %C was loaded only up to record 4: damaged record.\nThe records from there on are listed "
    "among the deleted items.";
const std::string kConfigInPart =
    "The sequence file %C was loaded only in part, so the run is not started.\nRepair the file, or start the run "
    "yourself.";
const std::string kNothingFromConfig =
    "No sequence was loaded from %C, so the run is not started.\nLoad a sequence, then start the run yourself.";

INSTANTIATE_TEST_SUITE_P(
    LastSession, StartupFileWindowTest,
    ::testing::Values(
        StartupFileCase{"CutWithTheChangedFlag", "cut",
                        "Last Sequence Loaded=Demo\nLast Sequence Dirty Flag=1\n", {"-autostart"},
                        {kCutConfig, kConfigInPart}, 3, 1},
        StartupFileCase{"CutWithNoLastSequenceNamed", "cut", "", {"-autostart"}, {kCutConfig, kConfigInPart}, 3, 1},
        StartupFileCase{"RandomBytesWithTheChangedFlag", "noise",
                        "Last Sequence Loaded=Demo\nLast Sequence Dirty Flag=1\n", {"-autostart"},
                        {"The sequence file %C could not be loaded: it is no sequence file, or it is damaged from its "
                         "first record on.\nNo sequence was loaded from it.",
                         kNothingFromConfig},
                        0},
        // An empty file has nothing to tell as it is read, but an unattended
        // start says why nothing runs, as for an empty sequence file named.
        StartupFileCase{"EmptyWithTheChangedFlag", "empty",
                        "Last Sequence Loaded=Demo\nLast Sequence Dirty Flag=1\n", {"-autostart"},
                        {kNothingFromConfig}, 0},
        StartupFileCase{"EmptyWithNoLastSequenceNamed", "empty", "", {"-autostart"}, {kNothingFromConfig}, 0},
        // The start loads the last sequence file: Telvano.cfg stands in only
        // for a file that does not load.
        StartupFileCase{"CutBesideTheLastSequenceFile", "cut", "Last Sequence Loaded=Demo\n", {}, {}, 7},
        StartupFileCase{"RandomBytesBesideASequenceNamedByTheSwitch", "noise",
                        "Last Sequence Loaded=Demo\nLast Sequence Dirty Flag=1\n", {"-o=Demo.SEQ"}, {}, 7}),
    casenames::ByName());

// An unattended start whose Start has the barcode name the sequence needs
// none loaded: a last session that left an empty Telvano.cfg and no
// sequence file named holds it up with no message, and the scanner's
// prompt asks for the code.
TEST_F(RunControlWindowTest, AnAutostartThatAsksTheBarcodeForTheSequenceNeedsNoneLoaded) {
    InstallPluginsAndDemoSequence();
    WriteFile("Telvano.cfg", "");
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n"
                             "[Barcode Reader]\nOptions=1025\n");
    Start({"-autostart"});
    // The operator leaves the prompt with Escape (it has no Cancel button);
    // a dialog still open once the program has stood still behind it is
    // closed, so the test fails by name.
    std::vector<std::string> prompts;
    const wxDialog* left = nullptr;  // the dialog Escape was pressed in, while it closes
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = operatorhand::OpenModalDialog();
        if (!open || !open->IsShownOnScreen()) return;
        if (open != left) prompts.push_back(open->GetTitle().utf8_string());
        left = open;
        if (StandsStill()) {
            ADD_FAILURE() << "still open: " << open->GetTitle() << "; " << Standing();
            open->EndModal(IDCANCEL);
        } else {
            operatorhand::PressKeyInDialog(*open, WXK_ESCAPE, false);
        }
    });
    hand.Start(80);
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    // The prompt, or a message in its place.
    ASSERT_TRUE(Await("the prompt, or a message in its place, and the run idle", [&] {
        return (!prompts.empty() || !m_boxes.empty()) && m_app->m_model.m_nRunStatus == RUN_IDLE;
    }));
    EXPECT_EQ(prompts, std::vector<std::string>{"Scanner Code"});
    EXPECT_TRUE(m_startupBoxes.empty()) << ::testing::PrintToString(m_startupBoxes);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

TEST_F(RunControlWindowTest, ComboBoxFillsFromTheFolderAndSaysWhenItIsEmpty) {
    Start();
    EXPECT_EQ(m_combo->GetCount(), 0u);
    EXPECT_FALSE(m_combo->RefreshBeforeDropDown());
    ASSERT_EQ(m_boxes.size(), 1u) << ::testing::PrintToString(m_boxes);
    EXPECT_EQ(m_boxes[0],
              "Sorry no SEQ files found.\nPlease check 'Options->Directories....' to set a path.\n"
              "Or put some SEQ files into your Telvano directory.");

    // New files appear at the next press; the selection stays where it was.
    WriteFile("line2.seq", "");
    WriteFile("Line1.SEQ", "");
    EXPECT_TRUE(m_combo->RefreshBeforeDropDown());
    EXPECT_EQ(Lines(*m_combo), (std::vector<std::string>{"LINE1", "LINE2"}));
    m_combo->SetSelection(1);
    EXPECT_TRUE(m_combo->RefreshBeforeDropDown());
    EXPECT_EQ(m_combo->GetSelection(), 1);
    WriteFile("a.seq.SEQ", "");
    EXPECT_TRUE(m_combo->RefreshBeforeDropDown());
    EXPECT_EQ(Lines(*m_combo), (std::vector<std::string>{"A.SEQ", "LINE1", "LINE2"}));
    EXPECT_EQ(m_combo->GetSelection(), -1);
    EXPECT_EQ(m_boxes.size(), 1u);

    // The frame's messages on the box.
    const CString entry = "LINE2";
    const CString companion;
    m_frame->OnFrameMessage(WM_TV_SELECT_SEQUENCE_ENTRY, reinterpret_cast<WPARAM>(&entry), 0);
    EXPECT_EQ(m_combo->GetSelection(), 2);
    CStringArray entries, companions;
    EXPECT_EQ(m_frame->OnFrameMessage(WM_TV_GET_SEQUENCE_SELECTION, reinterpret_cast<WPARAM>(&entries),
                                      reinterpret_cast<LPARAM>(&companions)),
              2);
    EXPECT_EQ(entries.GetSize(), 3);
    EXPECT_EQ(companions.GetSize(), 3);
    EXPECT_EQ(companions[2], "");
}

TEST_F(RunControlWindowTest, SoftkeyListSectionSwitchesTheShortList) {
    WriteFile("Shortcut.ini", "[PHONELIST1]\nOne=SEQ_1\n[PHONELIST2]\nHeadset A=SEQ_HS_A\n=orphan\nnokey\n");
    WriteFile("Telvano.ini", "[Sequence Dropdown Listbox]\nMode=1\n[Barcode Reader]\nActive INI File Section=2\n");
    Start();
    AppSettings& s = *m_app->m_model.m_pSettings;
    ASSERT_EQ(s.m_nSequenceListMode, 1);
    ASSERT_EQ(s.m_nActiveIniSection, 2);
    s.m_nSoftkeyOption = 6;
    std::snprintf(s.m_szSoftkeyPressedText, sizeof s.m_szSoftkeyPressedText, "List 2");
    std::snprintf(s.m_szSoftkeyReleasedText, sizeof s.m_szSoftkeyReleasedText, "List 1");
    m_frame->OnFrameMessage(WM_TV_SOFTKEY_CHANGED, 0, 0);
    SoftkeyButton* button = m_frame->m_softkeyButton;
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(button->GetValue());
    EXPECT_EQ(button->GetLabel(), "List 2");
    EXPECT_EQ(Lines(*m_combo), std::vector<std::string>{"Headset A"});

    // A click on the softkey: section 1, its list, the released caption.
    button->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    EXPECT_EQ(s.m_nActiveIniSection, 1);
    EXPECT_EQ(Lines(*m_combo), std::vector<std::string>{"One"});
    EXPECT_FALSE(button->GetValue());
    EXPECT_EQ(button->GetLabel(), "List 1");
}

TEST_F(RunControlWindowTest, SoftkeyDialogRefusesLongCaptionsAndShowsItsFunction) {
    Start();
    SoftkeyDefinitionDialog dialog(m_frame);
    dialog.m_strPressedText = "Analyze";
    dialog.m_strReleasedText = "Endtest";
    dialog.m_nFunction = 6;
    dialog.TransferDataToWindow();
    auto* option6 = wxDynamicCast(dialog.FindWindow(IDC_SOFTKEY_LIST_SECTION), wxRadioButton);
    ASSERT_NE(option6, nullptr);
    EXPECT_TRUE(option6->GetValue());
    EXPECT_EQ(option6->GetLabel(), "Scanner Option [PHONELISTx]  x= 1 or 2");

    auto* pressed = wxDynamicCast(dialog.FindWindow(IDC_SOFTKEY_PRESSED), wxTextCtrl);
    ASSERT_NE(pressed, nullptr);
    pressed->ChangeValue("123456789012");
    EXPECT_FALSE(dialog.TransferDataFromWindow());
    ASSERT_EQ(m_boxes.size(), 1u) << ::testing::PrintToString(m_boxes);
    EXPECT_EQ(m_boxes[0], "Enter no more than 11 characters.");
    EXPECT_EQ(dialog.m_strPressedText, "Analyze");

    pressed->ChangeValue("12345678901");
    EXPECT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(dialog.m_strPressedText, "12345678901");
    EXPECT_EQ(dialog.m_nFunction, 6);
}

}  // namespace
