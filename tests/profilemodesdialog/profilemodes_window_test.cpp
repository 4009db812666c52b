// The sub mode item's configuration dialog in the program's window under a
// real display (Xvfb in CI), worked by the operator's hand through the
// sequence editor: the item added, its Properties opened, the hold page
// slid into the settings frame and changed, OK and OK, and the sequence
// that the program keeps at exit read back; the audio page, opened on the
// sample audio sequence's item, whole on a station's screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "items/link/ProfileModes/ProfileModesDialogIds.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

constexpr char kItemName[] = "Bluetooth SubMode";

// A key pressed while a control has the focus: the control's window hears
// of it first, then its parents up to the dialog, as the toolkit delivers
// it. True when a window kept it from the control.
bool KeyAt(wxWindow& focus, int keyCode, bool ctrl) {
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = keyCode;
    event.SetControlDown(ctrl);
    event.SetEventObject(&focus);
    return focus.GetEventHandler()->ProcessEvent(event) && !event.GetSkipped();
}

class ProfileModesWindowTest : public windowtest::ProgramWindowTest {
protected:
    ProfileModesWindowTest() : ProgramWindowTest("telvano-submode") {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        // The editor's lists are clicked with the mouse: a display of its own.
        ASSERT_TRUE(windowtest::UsePrivateDisplay());
        InstallPluginsAndDemoSequence();
        Start();
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        App().FreeSequence();
        m_boxes.clear();
    }

    // The row of an installed item in the editor's list of available items
    // (the names in byte order).
    int AvailableRow(const char* name) {
        std::vector<std::string> names;
        for (int i = 0; i < App().m_Registry.m_TestItemNames.GetSize(); ++i)
            names.push_back(App().m_Registry.m_TestItemNames[i].str());
        std::sort(names.begin(), names.end());
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    // The program closed as the operator closes it; the sequence it kept
    // in Telvano.cfg (the binary form: a header, then name and block per
    // step), the blocks by item name.
    std::vector<std::pair<std::string, std::string>> CloseAndReadSequence() {
        CloseAndReadSettings();
        const std::string file = windowtest::ReadFile(m_folder / "Telvano.cfg");
        std::vector<std::pair<std::string, std::string>> steps;
        size_t at = 29;
        const auto word = [&file, &at] {
            uint32_t value = 0;
            if (at + 4 <= file.size()) std::memcpy(&value, file.data() + at, 4);
            at += 4;
            return value;
        };
        while (at + 8 <= file.size()) {
            const uint32_t nameLength = word();
            const std::string name = file.substr(at, nameLength);
            at += nameLength;
            const uint32_t size = word();
            steps.emplace_back(name, file.substr(at, size));
            at += size;
        }
        return steps;
    }
};

TEST_F(ProfileModesWindowTest, TheHoldPageSlidesInAndItsSlotsAreKeptInTelvanoCfg) {
    using namespace dlgids;
    using namespace profilemodes;
    const int row = AvailableRow(kItemName);
    wxDialog* editor = nullptr;
    std::string seconds;
    Work(ID_CONFIG_TESTS,
         {[&](wxDialog& open) {
              editor = &open;
              // The mouse aims at the rows where they show once the window has settled.
              if (!HasSettled(open)) return false;
              operatorhand::ClickRow(open, IDC_AVAILABLE_ITEMS, row);
              operatorhand::ClickButton(open, IDC_ADD_ITEM);
              operatorhand::ClickRow(open, IDC_SELECTED_ITEMS, 0);
              // Properties opens the item's dialog over the editor: clicked
              // after this step, so the hand's timer goes on meanwhile.
              open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_PROPERTIES); });
              return true;
          },
          [&](wxDialog& open) {
              if (&open == editor) return false;
              EXPECT_EQ(open.GetTitle(), "Bluetooth Submode");
              operatorhand::ChooseEntry(open, IDC_SUB_MODE, SUBMODE_HOLD);
              return true;
          },
          [&](wxDialog& open) {
              // The hand waits for the hold page to fill the frame.
              wxWindow* slots = open.FindWindow(IDC_HOLD_SLOTS);
              if (!slots) return false;
              wxWindow* page = slots->GetParent();
              if (!page->IsShown() || page->GetPosition().x != 0) return false;
              EXPECT_EQ(page->GetParent()->GetId(), IDC_PAGE_HOLDER);
              // Only the hold page shows in the frame now.
              int shown = 0;
              for (wxWindow* child : page->GetParent()->GetChildren()) {
                  const wxRect inFrame = child->GetRect().Intersect(wxRect(page->GetParent()->GetClientSize()));
                  if (child->IsShown() && !inFrame.IsEmpty()) ++shown;
              }
              EXPECT_EQ(shown, 1);
              // Enter and Escape on the page close nothing; Ctrl+Tab goes
              // on to the dialog, which shows the profile end delay.
              EXPECT_TRUE(KeyAt(*slots, WXK_ESCAPE, false));
              EXPECT_TRUE(KeyAt(*slots, WXK_RETURN, false));
              EXPECT_EQ(open.GetReturnCode(), 0);
              EXPECT_FALSE(open.FindWindow(IDC_PROF_END_DELAY)->IsShown());
              EXPECT_TRUE(KeyAt(*slots, WXK_TAB, true));
              EXPECT_TRUE(open.FindWindow(IDC_PROF_END_DELAY)->IsShown());
              operatorhand::Type(open, IDC_HOLD_SLOTS, "6000");
              if (auto* shownSeconds = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_HOLD_SECONDS)))
                  seconds = shownSeconds->GetValue().utf8_string();
              operatorhand::ClickButton(open, IDOK);
              return true;
          },
          [&](wxDialog& open) {
              if (&open != editor) return false;
              operatorhand::ClickButton(open, IDC_EDITOR_OK);
              return true;
          }});
    EXPECT_EQ(seconds, "3.75");
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const auto steps = CloseAndReadSequence();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].first, kItemName);
    ASSERT_EQ(steps[0].second.size(), sizeof(ProfileModesParam));
    ProfileModesParam p;
    std::memcpy(&p, steps[0].second.data(), sizeof p);
    EXPECT_EQ(p.nSubMode, SUBMODE_HOLD);
    EXPECT_EQ(p.dwHoldSlots, 6000u);
    EXPECT_EQ(p.dwSniffInterval, 2048u);  // the other pages as they were
}

// The sample audio sequence's sub mode item, set to "Audio", opened on a
// station's screens with a window manager: once the page has slid in, the
// settings frame shows the audio page alone, whole, and every control of it
// lies inside the frame and its Settings group, as the window places them.
class SubModeScreenTest : public ProfileModesWindowTest, public ::testing::WithParamInterface<wxSize> {
protected:
    void SetUp() override {
        windowtest::ProgramWindowTest::SetUp();
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true, GetParam()));
        ASSERT_TRUE(CopySampleFolder());
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        ASSERT_TRUE(App().LoadSequence((m_folder / "Audio.SEQ").string().c_str(), 1));
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        m_boxes.clear();
    }
};

std::string Place(const wxRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

TEST_P(SubModeScreenTest, TheAudioPageOpensWholeInItsSettingsGroup) {
    using namespace dlgids;
    using namespace profilemodes;
    wxDialog* editor = nullptr;
    bool looked = false;
    Work(ID_CONFIG_TESTS,
         {[&](wxDialog& open) {
              editor = &open;
              if (!HasSettled(open)) return false;
              const int row = operatorhand::FindRow(open, IDC_SELECTED_ITEMS, kItemName);
              EXPECT_GE(row, 0);
              operatorhand::ClickRow(open, IDC_SELECTED_ITEMS, std::max(row, 0));
              return true;
          },
          [&](wxDialog& open) {
              if (!open.FindWindow(IDC_PROPERTIES)->IsEnabled()) return false;
              open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_PROPERTIES); });
              return true;
          },
          [&](wxDialog& open) {
              if (&open == editor) return WaitingFor("the item's dialog to open");
              // The slide is over once the audio page has come to the frame's
              // left edge, and the dialog has settled.
              wxWindow* frame = open.FindWindow(IDC_PAGE_HOLDER);
              wxWindow* connector = open.FindWindow(IDC_AU_CONNECTOR);
              if (!frame || !connector) return WaitingFor("the dialog's settings frame and audio page");
              if (!connector->GetParent()->IsShown() || connector->GetParent()->GetPosition().x != 0)
                  return WaitingFor("the audio page to slide into the frame");
              if (!HasSettled(open)) return false;
              looked = true;
              EXPECT_EQ(dynamic_cast<wxChoice*>(open.FindWindow(IDC_SUB_MODE))->GetSelection(), SUBMODE_AUDIO);
              const wxRect shown = frame->GetScreenRect();
              wxWindow* audio = open.FindWindow(IDC_AU_CONNECTOR)->GetParent();
              // The audio page fills the frame; any other page that shows
              // lies wholly outside it.
              EXPECT_EQ(audio->GetScreenRect(), shown) << Place(audio->GetScreenRect()) << " in " << Place(shown);
              for (wxWindow* page : frame->GetChildren()) {
                  if (page == audio || !page->IsShown()) continue;
                  EXPECT_FALSE(page->GetScreenRect().Intersects(shown)) << "a page at " << Place(page->GetScreenRect());
              }
              // The Settings group holds the frame, the dialog the group.
              wxStaticBox* settings = nullptr;
              for (wxWindow* child : open.GetChildren())
                  if (auto* group = dynamic_cast<wxStaticBox*>(child); group && group->GetLabel() == "Settings")
                      settings = group;
              EXPECT_NE(settings, nullptr);
              const wxRect group = settings ? settings->GetScreenRect() : wxRect();
              EXPECT_TRUE(group.Contains(shown)) << Place(shown) << " in " << Place(group);
              EXPECT_TRUE(open.GetScreenRect().Contains(group)) << Place(group);
              EXPECT_TRUE(wxDisplay(0u).GetClientArea().Contains(open.GetScreenRect())) << Place(open.GetScreenRect());
              // Every control of the page shows whole, clear of the others.
              std::vector<wxRect> controls;
              for (wxWindow* control : audio->GetChildren()) {
                  const wxRect r = control->GetScreenRect();
                  EXPECT_TRUE(shown.Contains(r)) << control->GetLabel().utf8_string() << " at " << Place(r);
                  for (const wxRect& other : controls) EXPECT_FALSE(r.Intersects(other)) << Place(r) << " over " << Place(other);
                  controls.push_back(r);
              }
              EXPECT_EQ(controls.size(), 10u);
              operatorhand::ClickButton(open, IDCANCEL);
              return true;
          },
          [&](wxDialog& open) {
              if (&open != editor) return false;
              operatorhand::ClickButton(open, IDC_EDITOR_OK);
              return true;
          }});
    EXPECT_TRUE(looked);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

INSTANTIATE_TEST_SUITE_P(Screens, SubModeScreenTest, ::testing::Values(wxSize(1024, 768), wxSize(1280, 1024)),
                         [](const ::testing::TestParamInfo<wxSize>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
