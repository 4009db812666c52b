// The audio test item in the program under a real display (Xvfb in CI): the
// operator adds it to the sequence in the sequence editor, opens its
// configuration from there and works it with the mouse and the keyboard,
// the greyed entries of its connector list among them (in the open list and
// in the closed control); the settings reach the configuration the program
// keeps when it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/odcombo.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "items/audio/SoundCheck/SoundCheckBlocks.h"
#include "items/audio/SoundCheck/SoundCheckResources.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using namespace dlgids;
using operatorhand::ClickButton;

constexpr char kName[] = "Bluetooth Audio Test";
constexpr char kCaption[] = "Bluetooth - Audio Test - Configuration";

class SoundCheckWindowTest : public windowtest::ProgramWindowTest {
protected:
    SoundCheckWindowTest() : ProgramWindowTest("telvano-soundcheck") {}

    void SetUp() override {
        windowtest::ProgramWindowTest::SetUp();
        // The mouse is the display's own: no other test's window may lie under it.
        ASSERT_TRUE(windowtest::UsePrivateDisplay());
        InstallPluginsAndDemoSequence();
        Start();
        Pump(100);
        m_boxes.clear();
    }

    // The row of the item in the editor's Available list, which shows the
    // installed items in the order of their names.
    int AvailableRow(const char* name) {
        std::vector<std::string> names;
        for (int i = 0; i < App().m_Registry.m_TestItemNames.GetSize(); ++i)
            names.push_back(App().m_Registry.m_TestItemNames[i].str());
        std::stable_sort(names.begin(), names.end(),
                         [](const std::string& a, const std::string& b) { return std::strcmp(a.c_str(), b.c_str()) < 0; });
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? -1 : static_cast<int>(at - names.begin());
    }
};

wxOwnerDrawnComboBox* Greying(wxDialog& dialog, int id) {
    return dynamic_cast<wxOwnerDrawnComboBox*>(dialog.FindWindow(id));
}

// The open list of the combo box.
wxVListBox* OpenList(wxOwnerDrawnComboBox& combo) {
    return combo.GetPopupControl() ? dynamic_cast<wxVListBox*>(combo.GetPopupControl()->GetControl()) : nullptr;
}

// The open list's row, in screen coordinates.
wxPoint OpenRow(wxOwnerDrawnComboBox& combo, int row) {
    wxVListBox* list = OpenList(combo);
    const wxRect rect = list->GetItemRect(static_cast<size_t>(row));
    return list->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}

bool ListOpen(wxOwnerDrawnComboBox& combo) {
    return combo.IsPopupShown() && OpenList(combo) && OpenList(combo)->IsShownOnScreen();
}

int Highlighted(wxOwnerDrawnComboBox& combo) {
    return OpenList(combo)->GetSelection();
}

TEST_F(SoundCheckWindowTest, TheItemAddedInTheEditorIsConfiguredThereAndKeptAtExit) {
    App().FreeSequence();
    App().m_TestItemFilter.RemoveAll();
    const int row = AvailableRow(kName);
    ASSERT_GE(row, 0);

    wxDialog* editor = nullptr;
    wxOwnerDrawnComboBox* connector = nullptr;
    wxUIActionSimulator hand;
    wxPoint at;  // where the hand put the pointer last
    operatorhand::KeysWatch keys;
    Work(ID_CONFIG_TESTS,
         {// The editor: the item into the sequence, then its properties.
          [&](wxDialog& open) {
              editor = &open;
              // The mouse aims at rows where they show once the window has settled.
              if (!HasSettled(open)) return false;
              operatorhand::ClickRow(open, IDC_AVAILABLE_ITEMS, row);
              ClickButton(open, IDC_ADD_ITEM);
              operatorhand::ClickRow(open, IDC_SELECTED_ITEMS, 0);
              open.CallAfter([&open] { ClickButton(open, IDC_PROPERTIES); });
              return true;
          },
          // The item's dialog: the second audio channel, then the connector list opened.
          [&](wxDialog& open) {
              if (&open == editor) return false;
              EXPECT_EQ(open.GetTitle().utf8_string(), kCaption);
              connector = Greying(open, soundcheck::IDC_CONNECTOR);
              EXPECT_NE(connector, nullptr) << "the connector list is the program's own control";
              if (!connector) return true;
              EXPECT_NE(Greying(open, soundcheck::IDC_FIXED_FILTER), nullptr);
              operatorhand::ChooseEntry(open, soundcheck::IDC_AUDIO_CHANNEL, 1);
              EXPECT_EQ(connector->GetSelection(), 0);
              connector->SetFocus();
              connector->Popup();
              return true;
          },
          // A click on the greyed "Audio Link Test" does nothing: the list stays open.
          [&](wxDialog&) {
              if (!connector) return true;
              if (!ListOpen(*connector) || !operatorhand::ToolkitIdle()) return WaitingFor("the connector list to open");
              at = OpenRow(*connector, 3);
              hand.MouseMove(at);
              hand.MouseClick();
              return true;
          },
          [&](wxDialog&) {
              if (!connector) return true;
              if (!operatorhand::PointerTaken(at)) return WaitingFor("the click on the greyed entry to come through");
              EXPECT_TRUE(ListOpen(*connector));
              EXPECT_EQ(connector->GetSelection(), 0);
              EXPECT_NE(Highlighted(*connector), 3);
              at = OpenRow(*connector, 1);
              hand.MouseMove(at);
              return true;
          },
          // "Earphone/Speaker Test" highlighted: Down finds no enabled entry
          // below it, and the first letter of a greyed entry is refused.
          [&](wxDialog&) {
              if (!connector) return true;
              if (!operatorhand::PointerTaken(at)) return WaitingFor("the pointer to come to the second entry");
              EXPECT_EQ(Highlighted(*connector), 1);
              keys.Press(WXK_DOWN);
              keys.Press('M');
              return true;
          },
          [&](wxDialog&) {
              if (!connector) return true;
              if (!keys.Taken()) return WaitingFor("Down and M to come through");
              EXPECT_TRUE(ListOpen(*connector));
              EXPECT_EQ(Highlighted(*connector), 1);
              hand.MouseClick();
              return true;
          },
          // The list hands its choice on once it has closed. In the closed
          // control Down finds nothing enabled below it either; Page Up
          // goes to the first entry.
          [&](wxDialog& open) {
              if (&open == editor) return false;
              if (connector && ListOpen(*connector)) return WaitingFor("the connector list to close");
              if (!operatorhand::PointerTaken(at)) return WaitingFor("the click on the second entry to come through");
              if (!connector) return true;
              EXPECT_EQ(connector->GetSelection(), 1);
              connector->SetFocus();
              keys.Press(WXK_DOWN);
              return true;
          },
          [&](wxDialog&) {
              if (!connector) return true;
              if (!keys.Taken()) return WaitingFor("Down to come through");
              EXPECT_FALSE(ListOpen(*connector));
              EXPECT_EQ(connector->GetSelection(), 1);
              keys.Press(WXK_PAGEUP);
              return true;
          },
          [&](wxDialog&) {
              if (!connector) return true;
              if (!keys.Taken()) return WaitingFor("Page Up to come through");
              EXPECT_EQ(connector->GetSelection(), 0);
              keys.Press(WXK_DOWN);
              return true;
          },
          [&](wxDialog& open) {
              if (connector && !keys.Taken()) return WaitingFor("Down to come through");
              if (connector) {
                  EXPECT_EQ(connector->GetSelection(), 1);
              }
              ClickButton(open, IDOK);
              return true;
          },
          [&](wxDialog& open) {
              if (&open != editor) return false;
              ClickButton(open, IDC_EDITOR_OK);
              return true;
          }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    ASSERT_EQ(App().m_SequenceNames.GetSize(), 1);

    // The program closes and keeps its configuration.
    m_frame->Destroy();
    Pump(100);
    m_app->ExitInstance();
    wxEntryCleanup();
    m_app = nullptr;
    ASSERT_TRUE(fs::exists(m_folder / "Telvano.cfg"));

    CTelvanoApp reader;
    std::snprintf(reader.m_pSettings->m_szAppDirectory, sizeof reader.m_pSettings->m_szAppDirectory, "%s",
                  m_folder.c_str());
    reader.ScanTestItems();
    reader.LoadSequence((m_folder / "Telvano.cfg").c_str(), 0);
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), 1);
    EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), kName);
    const auto* kept = static_cast<const SoundCheckParam*>(reader.m_SequenceParams[0]);
    EXPECT_EQ(kept->nAudioChannel, 1);
    EXPECT_EQ(kept->nConnectorConfig, kConnectorEarphone);
}

}  // namespace
