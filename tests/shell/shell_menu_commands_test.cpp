// The menu commands of the program's window under a real display: the
// alternative menu's Load Sequence and Save Sequence with their file
// dialogs, every command of the menus carried out, and the frame's answer
// to a request to move the Mestor to another GPIB address.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/SequenceFileStrings.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/frame/Telvano.h"
#include "platform/filedialog.h"
#include "platform/messages.h"
#include "platform/strtable.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/stringlist/StringList.h"

namespace fs = std::filesystem;

namespace {

// The sample start-up folder with the alternative menu chosen; the program
// started there, with the demo sequence loaded by its start-up work.
class MenuCommands : public windowtest::ProgramWindowTest {
protected:
    MenuCommands() : ProgramWindowTest("telvano-menus") {}

    void StartWithTheAlternativeMenu() {
        ASSERT_TRUE(CopySampleFolder());
        std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        const size_t section = ini.find("[Application Settings]\n");
        ASSERT_NE(section, std::string::npos) << ini;
        ini.insert(section + std::string("[Application Settings]\n").size(),
                   "Options=" + std::to_string(OPT_ALTERNATIVE_MENU) + "\n");
        WriteFile("Telvano.ini", ini);
        Start();
        ASSERT_TRUE(PumpUntil([this] { return App().m_bStartupPending == 0; }, windowtest::kHungMs));
        ASSERT_EQ(stringlist::Texts(App().m_SequenceNames).size(), 7u);  // the items of Demo.SEQ
    }

    // Every command of the menu bar, submenus included.
    std::vector<int> MenuCommandIds() {
        std::vector<int> ids;
        std::function<void(wxMenu&)> collect = [&](wxMenu& menu) {
            for (wxMenuItem* item : menu.GetMenuItems()) {
                if (item->IsSeparator()) continue;
                if (item->IsSubMenu()) collect(*item->GetSubMenu());
                else ids.push_back(CommandOf(item->GetId()));
            }
        };
        wxMenuBar* bar = m_frame->GetMenuBar();
        for (size_t i = 0; i < bar->GetMenuCount(); ++i) collect(*bar->GetMenu(i));
        return ids;
    }

    // Chooses the command from its menu; every dialog it opens (and any
    // opened from those) is cancelled by the operator.
    void ChooseAndCancel(int command) {
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            wxDialog* open = operatorhand::OpenModalDialog();
            if (open && open->IsShownOnScreen()) open->EndModal(IDCANCEL);
        });
        hand.Start(80);
        ChooseCommand(command);
        hand.Stop();
        Pump(50);
    }
};

}  // namespace

TEST_F(MenuCommands, LoadAndSaveSequenceGoThroughTheirFileDialogs) {
    StartWithTheAlternativeMenu();
    ASSERT_NE(m_frame->GetMenuBar()->FindItem(MenuId(ID_SEQUENCE_LOAD)), nullptr);
    ASSERT_NE(m_frame->GetMenuBar()->FindItem(MenuId(ID_SEQUENCE_SAVE)), nullptr);
    const std::vector<std::string> demo = stringlist::Texts(App().m_SequenceNames);
    AppSettings& s = *App().m_pSettings;
    std::snprintf(s.m_szSequenceDirectory, sizeof s.m_szSequenceDirectory, "%s", m_folder.string().c_str());
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs(&dialogs);

    // Save: the whole sequence is written to the file chosen, which reads
    // back as the sequence.
    const fs::path saved = m_folder / "Saved.SEQ";
    dialogs.QueueAnswer(saved.string());
    Work(ID_SEQUENCE_SAVE, {});
    ASSERT_TRUE(fs::exists(saved));
    CStringArray names;
    CPtrArray params;
    App().ReadSequenceList(saved.string().c_str(), names, params);
    EXPECT_EQ(stringlist::Texts(names), demo);
    for (int i = 0; i < params.GetSize(); ++i) std::free(params[i]);

    // Load: the file chosen becomes the sequence, and the last sequence.
    dialogs.QueueAnswer((m_folder / "DemoLE.SEQ").string());
    Work(ID_SEQUENCE_LOAD, {});
    const std::vector<std::string> le = stringlist::Texts(App().m_SequenceNames);
    ASSERT_FALSE(le.empty());
    EXPECT_EQ(le[1], "Bluetooth Low Energy Connection Setup");
    EXPECT_STRCASEEQ(s.m_szLastSequenceLoaded, "DemoLE");

    // Cancelled: nothing is loaded or written.
    Work(ID_SEQUENCE_LOAD, {});
    EXPECT_EQ(stringlist::Texts(App().m_SequenceNames), le);
    fs::remove(saved);
    Work(ID_SEQUENCE_SAVE, {});
    EXPECT_FALSE(fs::exists(saved));

    // Both dialogs list sequence files, opening in the sequence folder; a
    // save offers the name of the sequence the program holds.
    const std::vector<platform::FileDialogRequest> requests = dialogs.Requests();
    ASSERT_EQ(requests.size(), 4u);
    const std::string filter =
        platform::LoadString(platform::AppInstance(), seqstr::IDS_SEQUENCE_FILTER).str();
    for (const platform::FileDialogRequest& r : requests) {
        EXPECT_EQ(r.defaultExtension, "SEQ");
        EXPECT_EQ(r.filter, filter);
        EXPECT_EQ(r.initialFolder, m_folder.string());
    }
    EXPECT_TRUE(requests[0].save);
    EXPECT_STRCASEEQ(requests[0].fileName.c_str(), "Demo.SEQ");
    EXPECT_FALSE(requests[1].save);
    EXPECT_EQ(requests[1].fileName, "*.SEQ");
    EXPECT_EQ(requests[2].fileName, "*.SEQ");
    EXPECT_TRUE(requests[3].save);
    EXPECT_STRCASEEQ(requests[3].fileName.c_str(), "DemoLE.SEQ");
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// Every command of the menus that the program numbers itself (the range the
// "not available" box answered for) does its work: none ends in that box.
// (The run commands have tests of their own.)
TEST_F(MenuCommands, NoMenuCommandSaysItIsNotAvailable) {
    StartWithTheAlternativeMenu();
    platform::RecordingFileDialogHost dialogs;  // every file dialog cancelled
    platform::ScopedFileDialogHost scopedDialogs(&dialogs);
    const std::string notAvailable =
        platform::LoadString(platform::AppInstance(), shellstr::IDS_NOT_AVAILABLE).str();
    const std::vector<int> skipped = {ID_RUN_START, ID_RUN_STOP, ID_RUN_PAUSE, ID_RUN_STEP};
    int chosen = 0;
    for (int id : MenuCommandIds()) {
        if (id < ID_SEQUENCE_LOAD || id > ID_CONFIG_LE_DEVICE) continue;
        if (std::find(skipped.begin(), skipped.end(), id) != skipped.end()) continue;
        SCOPED_TRACE(id);
        m_boxes.clear();
        ChooseAndCancel(id);
        ++chosen;
        EXPECT_EQ(std::count(m_boxes.begin(), m_boxes.end(), notAvailable), 0);
    }
    EXPECT_GT(chosen, 60);
}

TEST_F(MenuCommands, TheFrameMovesTheMestorOnlyOnGpib) {
    Start();
    m_boxes.clear();  // what the start-up said of the GPIB adapter
    AppSettings& s = *App().m_pSettings;
    s.m_bDemo = 1;
    EXPECT_EQ(m_frame->OnFrameMessage(WM_TV_REOPEN_INSTRUMENT_AT, 9, 0), 1);
    s.m_bDemo = 0;
    s.m_bIeee488Active = 0;  // the Mestor on its serial port
    EXPECT_EQ(m_frame->OnFrameMessage(WM_TV_REOPEN_INSTRUMENT_AT, 9, 0), 0);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}
