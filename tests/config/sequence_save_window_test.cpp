// A sequence loaded in the editor from a folder of its own, changed and
// saved by a Return in the toolkit's file chooser, goes back to the file it
// was loaded from: that file holds the change, no copy lands in the
// start-up folder, and the next start loads that file again. With the
// sample's settings (no sequence folder) and with a sequence folder set,
// on a display of its own with a window manager, in a copy of the sample
// start-up folder. Each test runs in a process of its own (one application
// per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/timer.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using namespace dlgids;

struct Station {
    const char* name;
    bool sequenceFolder;  // "Sequence Default Directory" names the start-up folder
};

class SequenceSaveWindowTest : public windowtest::ProgramWindowTest, public ::testing::WithParamInterface<Station> {
protected:
    SequenceSaveWindowTest() : ProgramWindowTest("telvano-seqsave") {}

    void SetUp() override {
        windowtest::ProgramWindowTest::SetUp();
        // The chooser takes the Return where the screen's focus is: a
        // window manager gives it.
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        ASSERT_TRUE(CopySampleFolder());
        if (GetParam().sequenceFolder) {
            std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
            const std::string section = "[Application Settings]\n";
            const size_t at = ini.find(section);
            ASSERT_NE(at, std::string::npos) << ini;
            ini.insert(at + section.size(), "Sequence Default Directory=" + m_folder.string() + "\n");
            WriteFile("Telvano.ini", ini);
        }
        m_line = OtherFolder() / "Line.SEQ";
        fs::copy_file(m_folder / "Demo.SEQ", m_line);
        StartAndSettle();
    }

    void StartAndSettle() {
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
    }

    // The steps of a sequence file, as the program reads them.
    std::vector<std::string> StepsOf(const fs::path& file) {
        CStringArray names;
        CPtrArray params;
        App().ReadSequenceList(file.string().c_str(), names, params);
        for (void* block : params) std::free(block);
        std::vector<std::string> steps;
        for (const CString& name : names) steps.push_back(name.str());
        return steps;
    }

    std::vector<std::string> Loaded() {
        std::vector<std::string> steps;
        for (const CString& name : App().m_SequenceNames) steps.push_back(name.str());
        return steps;
    }

    fs::path m_line;
};

TEST_P(SequenceSaveWindowTest, ASequenceLoadedFromAnotherFolderIsSavedBackThere) {
    const std::vector<std::string> demo = StepsOf(m_line);
    ASSERT_GE(demo.size(), 3u);
    std::vector<std::string> edited = demo;
    edited.erase(edited.begin() + 1);
    m_boxes.clear();

    // The file chooser: the load takes the file named, the save what it
    // offers, by a Return once the chooser has the keyboard.
    operatorhand::FileDialogWatch watch;
    enum { kLoad, kLoaded, kSave, kSaved } files = kLoad;
    std::string offeredFolder, offeredName;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowtest::kHungMs);
    wxTimer chooser;
    chooser.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* open = watch.Open();
        if (!open) return;
        // A chooser that never takes the operator's input is closed, so
        // the test ends (and fails on what it finds).
        if (std::chrono::steady_clock::now() > deadline) {
            open->EndModal(wxID_CANCEL);
            return;
        }
        if (files == kLoad) {
            open->SetPath(m_line.string());
            if (open->GetPath().empty()) return;  // the chooser takes a name in its own time
            open->EndModal(wxID_OK);
            files = kLoaded;
        } else if (files == kSave) {
            const std::string title = open->GetMessage().utf8_string();
            if (!windowtest::HasKeyboardFocus(windowtest::ManagedWindowTitled(::getpid(), title.c_str()))) {
                windowtest::AskToActivate(title);
                return;
            }
            offeredFolder = open->GetDirectory().utf8_string();
            offeredName = open->GetFilename().utf8_string();
            operatorhand::PressKey(WXK_RETURN);
            files = kSaved;
        }
    });
    chooser.Start(200);
    wxDialog* editor = nullptr;
    auto rowsShown = [](wxDialog& open) {
        return static_cast<int>(dynamic_cast<wxVListBox*>(open.FindWindow(IDC_SELECTED_ITEMS))->GetItemCount());
    };
    Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
                               editor = &open;
                               open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_LOAD_SEQUENCE); });
                               return true;
                           },
                           [&](wxDialog& open) {
                               // The loaded file's rows, in a window that has settled.
                               if (&open != editor || files != kLoaded || watch.Open())
                                   return WaitingFor("the file chooser to load the file");
                               if (!HasSettled(open)) return false;
                               if (rowsShown(open) != static_cast<int>(demo.size()))
                                   return WaitingFor("the editor to show the loaded file's rows");
                               operatorhand::ClickRow(open, IDC_SELECTED_ITEMS, 1);
                               return true;
                           },
                           [&](wxDialog& open) {
                               if (!open.FindWindow(IDC_REMOVE_ITEMS)->IsEnabled()) return false;
                               operatorhand::ClickButton(open, IDC_REMOVE_ITEMS);
                               return true;
                           },
                           [&](wxDialog& open) {
                               if (rowsShown(open) != static_cast<int>(edited.size())) return false;
                               files = kSave;
                               open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_SAVE_SEQUENCE); });
                               return true;
                           },
                           [&](wxDialog& open) {
                               if (&open != editor || files != kSaved || watch.Open()) return false;
                               operatorhand::ClickButton(open, IDC_EDITOR_OK);
                               return true;
                           }});
    chooser.Stop();

    // The chooser offered the loaded file, in its folder.
    EXPECT_EQ(offeredFolder, m_line.parent_path().string());
    EXPECT_EQ(offeredName, "Line.SEQ");
    // The replace question named that file (answered Yes by the fixture).
    ASSERT_EQ(m_boxes.size(), 1u) << ::testing::PrintToString(m_boxes);
    EXPECT_NE(m_boxes[0].find(m_line.string() + " already exists"), std::string::npos) << m_boxes[0];
    EXPECT_EQ(StepsOf(m_line), edited);
    EXPECT_FALSE(fs::exists(m_folder / "Line.SEQ"));
    EXPECT_FALSE(fs::exists(m_folder / "LINE.SEQ"));
    EXPECT_EQ(StepsOf(m_folder / "Demo.SEQ"), demo);

    // The next start loads that file.
    CloseAndReadSettings();
    StartAndSettle();
    EXPECT_EQ(Loaded(), edited);
    EXPECT_STREQ(App().m_pSettings->m_szLastSequenceLoaded, "Line");
    EXPECT_EQ(fs::path(App().m_pSettings->m_szLastSequenceDirectory), m_line.parent_path());
}

INSTANTIATE_TEST_SUITE_P(Stations, SequenceSaveWindowTest,
                         ::testing::Values(Station{"NoSequenceFolder", false}, Station{"SequenceFolder", true}),
                         casenames::ByName());

}  // namespace
