// Start or Step chosen the moment the window can take them, before the
// frame's timer has loaded the start's sequence: the run tests with that
// sequence, never with the one the start found before it, and the toolbar,
// the report and the files left at exit name the sequence that ran. In a
// copy of the sample start-up folder whose last session ran Demo.SEQ, under
// a real display (Xvfb in CI).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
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

// Whose items a run asked for this early is to test with.
enum class Ran { Demo, Audio };

struct EarlyStartCase {
    const char* name;
    std::vector<std::string> args;
    const char* settings;     // put at the top of the sample's [Application Settings]
    const char* sections;     // put at the end of the sample's Telvano.ini
    bool demoFileHoldsAudio;  // Demo.SEQ changed on disk after the last session: it holds Audio's items
    bool configHoldsAudio;    // Telvano.cfg holds Audio's items (the last session's changed sequence)
    int command;              // ID_RUN_START or ID_RUN_STEP
    Ran ran;
    const char* toolbar;      // the sequence the toolbar names
    const char* lastLoaded;   // "Last Sequence Loaded" of Telvano.ini at exit
};

class EarlyStartWindowTest : public windowtest::ProgramWindowTest,
                             public ::testing::WithParamInterface<EarlyStartCase> {
protected:
    EarlyStartWindowTest() : ProgramWindowTest("telvano-earlystart") {}
};

TEST_P(EarlyStartWindowTest, RunsTheSequenceTheStartLoads) {
    const EarlyStartCase& c = GetParam();
    ASSERT_TRUE(CopySampleFolder());
    const std::vector<std::string> demo = SequenceItems(m_folder, m_folder / "Demo.SEQ");
    const std::vector<std::string> audio = SequenceItems(m_folder, m_folder / "Audio.SEQ");
    ASSERT_GT(demo.size(), 2u);
    ASSERT_NE(demo, audio);
    // The last session ran Demo: Telvano.cfg holds its items (or, changed
    // there, Audio's).
    fs::copy_file(m_folder / (c.configHoldsAudio ? "Audio.SEQ" : "Demo.SEQ"), m_folder / "Telvano.cfg");
    if (c.demoFileHoldsAudio)
        fs::copy_file(m_folder / "Audio.SEQ", m_folder / "Demo.SEQ", fs::copy_options::overwrite_existing);
    std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
    const std::string section = "[Application Settings]\n";
    ASSERT_NE(ini.find(section), std::string::npos) << ini;
    ini.insert(ini.find(section) + section.size(), c.settings);
    WriteFile("Telvano.ini", ini + c.sections);

    Start(c.args);
    // The operator: the first scanner prompt gets the DUT's address, the
    // next one (for the next DUT) is left with Escape; Test End's
    // information is confirmed.
    int scans = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowtest::kHungMs);
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = operatorhand::OpenModalDialog();
        if (!open || !open->IsShownOnScreen()) return;
        // A dialog the hand cannot end is closed, so the test fails by name.
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "still open: " << open->GetTitle();
            open->EndModal(IDCANCEL);
        } else if (!open->FindWindow(dlgids::IDC_SCANNER_CODE)) {
            operatorhand::ClickButton(*open, IDOK);
        } else if (++scans == 1) {
            operatorhand::Type(*open, dlgids::IDC_SCANNER_CODE, "00:1B:DC:0F:22:33");
            operatorhand::ClickButton(*open, IDOK);
        } else {
            operatorhand::PressKeyInDialog(*open, WXK_ESCAPE, false);  // the prompt has no Cancel button
        }
    });
    hand.Start(80);
    const bool barcode = std::string(c.sections).find("[Barcode Reader]") != std::string::npos;
    CTelvanoApp& model = App();
    ASSERT_EQ(model.m_bStartupPending, 1) << "the start-up work was done before the window could take a command";
    ChooseCommand(c.command);
    if (c.command == ID_RUN_STEP) {
        // One step, then the run waits; Stop ends it.
        ASSERT_TRUE(PumpUntil([&] { return model.m_nRunStatus == RUN_PAUSED; }, windowtest::kHungMs));
        ChooseCommand(ID_RUN_STOP);
    }
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    if (barcode) {
        ASSERT_TRUE(PumpUntil([&] { return scans == 2 && model.m_nRunStatus == RUN_IDLE; }, windowtest::kHungMs))
            << "the prompt for the next DUT";
        EXPECT_EQ(std::string(model.m_pLink->m_strDutAddress.str()), "00:1B:DC:0F:22:33");
    }
    EXPECT_EQ(model.m_bStartupPending, 0);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const std::vector<std::string>& expected = c.ran == Ran::Audio ? audio : demo;
    EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), expected) << "the report's items";
    EXPECT_EQ(model.m_pLink->m_nItemCount, static_cast<int>(expected.size()));
    EXPECT_EQ(m_frame->m_comboBox->GetValue(), c.toolbar);
    if (c.command == ID_RUN_START && !barcode) {
        EXPECT_EQ(model.m_pLink->m_nItem, model.m_pLink->m_nItemCount);
        // The next run tests with the same sequence.
        ChooseCommand(ID_RUN_START);
        ASSERT_TRUE(PumpUntilRunEnds());
        model.WaitForRunEnd();
        EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), expected) << "the next run's items";
    }

    const std::string settings = CloseAndReadSettings();
    EXPECT_NE(settings.find(std::string("Last Sequence Loaded=") + c.lastLoaded + "\n"), std::string::npos)
        << settings;
    EXPECT_EQ(SequenceItems(m_folder, m_folder / "Telvano.cfg"), expected) << "Telvano.cfg at exit";
}

INSTANTIATE_TEST_SUITE_P(
    FirstMoment, EarlyStartWindowTest,
    ::testing::Values(
        EarlyStartCase{"StartWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", "", false, false, ID_RUN_START,
                       Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"StepWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", "", false, false, ID_RUN_STEP, Ran::Audio,
                       "AUDIO", "Audio"},
        // The scanner's code names the DUT the loaded sequence runs for: its
        // prompt waits for the load too.
        EarlyStartCase{"BarcodeStartWithTheSequenceSwitch", {"-o=Audio.SEQ"}, "", "\n[Barcode Reader]\nOptions=513\n",
                       false, false, ID_RUN_START, Ran::Audio, "AUDIO", "Audio"},
        EarlyStartCase{"PlainStart", {}, "", "", false, false, ID_RUN_START, Ran::Demo, "DEMO", "Demo"},
        // Demo.SEQ changed on disk after the last session: the file as it
        // is now runs, not the copy Telvano.cfg kept.
        EarlyStartCase{"PlainStartAfterTheFileChanged", {}, "", "", true, false, ID_RUN_START, Ran::Audio, "DEMO",
                       "Demo"},
        // Telvano.cfg holds changes made in the station to the last
        // sequence: they are what the start keeps, and what runs.
        EarlyStartCase{"PlainStartWithTheSequenceChangedInTheStation", {}, "Last Sequence Dirty Flag=1\n", "", false,
                       true, ID_RUN_START, Ran::Audio, "DEMO (changed)", "Demo"}),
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
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    EXPECT_EQ(stringlist::Texts(model.m_Document.ItemNames()), SequenceItems(m_folder, m_folder / "Demo.SEQ"));
}

}  // namespace
