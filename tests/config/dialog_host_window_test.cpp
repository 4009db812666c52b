// Template dialogs as the operator sees them, on a screen of their own with
// a window manager (Xvfb in CI), in a copy of the sample start-up folder:
// every template's texts have their room in the toolkit's font in both
// languages and every window lies inside the screen, a list shows its
// entries in full, check marks and radio marks show, drop-down lists filled at
// run time hold their entries, and the toolkit has nothing to complain of.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/operator/ShortCutInputDialog.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/run/TelvanoApp.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/dialog.h"
#include "platform/dlgtemplate.h"
#include "platform/module.h"
#include "platform/strtable.h"
#include "tests/config/ConfigWindowTest.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using operatorhand::ClickButton;

class DialogHostWindowTest : public configwindow::ConfigWindowTest {
protected:
    void SetUp() override {
        windowtest::ProgramWindowTest::SetUp();
        // Pixels are read off the screen: no other test's window may lie over the dialogs.
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        ASSERT_TRUE(CopySampleFolder());
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        Pump(500);
        m_boxes.clear();  // the start-up's own messages
    }

    // The hand's steps that only let the window work: it is placed, drawn,
    // and shows what the step before did.
    static std::vector<std::function<void(wxDialog&)>> Then(std::vector<std::function<void(wxDialog&)>> steps) {
        std::vector<std::function<void(wxDialog&)>> paced;
        for (auto& step : steps) {
            for (int tick = 0; tick < 5; ++tick) paced.push_back([](wxDialog&) {});
            paced.push_back(std::move(step));
        }
        return paced;
    }
};

std::vector<std::string> Entries(wxDialog& open, int id) {
    std::vector<std::string> entries;
    if (auto* list = dynamic_cast<wxChoice*>(open.FindWindow(id)))
        for (const wxString& entry : list->GetStrings()) entries.push_back(entry.utf8_string());
    return entries;
}

// The pixels of the mark at the left of a check box or radio button (a
// square as high as the control) that differ between two shots.
int MarkPixelsChanged(const wxImage& before, const wxImage& after, const wxRect& control) {
    int changed = 0;
    for (int y = control.y; y < control.GetBottom(); ++y)
        for (int x = control.x; x < control.x + std::min(control.height, control.width); ++x) {
            const int difference = std::abs(before.GetRed(x, y) - after.GetRed(x, y)) +
                                   std::abs(before.GetGreen(x, y) - after.GetGreen(x, y)) +
                                   std::abs(before.GetBlue(x, y) - after.GetBlue(x, y));
            if (difference > 60) ++changed;
        }
    return changed;
}

TEST_F(DialogHostWindowTest, ACheckedBoxAndRadioButtonLookOtherThanWhenClear) {
    // Measurement Report: the Autosave box ticked (cleared first when the
    // settings had it ticked), then a radio button of the group it enables
    // chosen that was not chosen before.
    using namespace dlgids;
    wxImage clear, ticked, chosen;
    wxRect box, radio;
    auto isTicked = [](wxDialog& open, int id) { return static_cast<wxCheckBox*>(open.FindWindow(id))->GetValue(); };
    Choose(ID_CONFIG_REPORT, Then({[&](wxDialog& open) {
                                       if (isTicked(open, IDC_AUTOSAVE)) operatorhand::ClickCheckBox(open, IDC_AUTOSAVE);
                                   },
                                   [&](wxDialog& open) {
                                       ASSERT_FALSE(isTicked(open, IDC_AUTOSAVE));
                                       box = open.FindWindow(IDC_AUTOSAVE)->GetScreenRect();
                                       clear = windowtest::Screen(m_folder);
                                       operatorhand::ClickCheckBox(open, IDC_AUTOSAVE);
                                   },
                                   [&](wxDialog& open) {
                                       ASSERT_TRUE(isTicked(open, IDC_AUTOSAVE));
                                       ticked = windowtest::Screen(m_folder);
                                       const int other = static_cast<wxRadioButton*>(open.FindWindow(IDC_SAVE_AS_TEXT))->GetValue()
                                                             ? IDC_SAVE_AS_XML
                                                             : IDC_SAVE_AS_TEXT;
                                       ASSERT_TRUE(open.FindWindow(other)->IsEnabled());
                                       radio = open.FindWindow(other)->GetScreenRect();
                                       operatorhand::ClickRadio(open, other);
                                   },
                                   [&](wxDialog& open) {
                                       chosen = windowtest::Screen(m_folder);
                                       ClickButton(open, IDCANCEL);
                                   }}));
    ASSERT_TRUE(clear.IsOk() && ticked.IsOk() && chosen.IsOk());
    // The toolkit fills a chosen mark: more than a quarter of its square
    // changes. A mark drawn white on white changes the colour of its ring only.
    const int quarter = box.height * box.height / 4;
    EXPECT_GT(MarkPixelsChanged(clear, ticked, box), quarter) << "the check box's mark";
    EXPECT_GT(MarkPixelsChanged(ticked, chosen, radio), quarter) << "the radio button's mark";
}

TEST_F(DialogHostWindowTest, TheLowEnergyConfigurationListHoldsItsThreeEntriesAndShowsTheOneChosen) {
    AppSettings& s = *App().m_pSettings;
    const char* names[] = {"Kiosk", "Reel", "Belt"};
    for (int i = 0; i < 3; ++i) std::strcpy(s.m_LEConfig.m_szConfigName[i], names[i]);
    s.m_nLECurrentConfig = 0;
    const std::vector<std::string> all = {"Kiosk", "Reel", "Belt"};
    auto name = [](wxDialog& open) {
        return static_cast<wxTextCtrl*>(open.FindWindow(portids::IDC_LE_NAME))->GetValue().utf8_string();
    };
    const auto seen = Choose(
        ID_CONFIG_LE_DEVICE,
        {[&](wxDialog& open) {
             EXPECT_EQ(Entries(open, portids::IDC_LE_CONFIG_LIST), all);
             EXPECT_EQ(static_cast<wxChoice*>(open.FindWindow(portids::IDC_LE_CONFIG_LIST))->GetSelection(), 0);
             EXPECT_EQ(name(open), "Kiosk");
             operatorhand::ChooseEntry(open, portids::IDC_LE_CONFIG_LIST, 1);
         },
         [&](wxDialog& open) {
             EXPECT_EQ(Entries(open, portids::IDC_LE_CONFIG_LIST), all);
             EXPECT_EQ(static_cast<wxChoice*>(open.FindWindow(portids::IDC_LE_CONFIG_LIST))->GetSelection(), 1);
             EXPECT_EQ(name(open), "Reel");
             ClickButton(open, IDCANCEL);
         }});
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DialogHostWindowTest, TheKeypadsLevelListsHoldTheWordsOfTheEntries) {
    CStringArray entries;
    for (const char* entry : {"LINE B 2", "LINE A 1", "DESK C 3"}) entries.Add(entry);
    ShortCutInputDialog keypad(&entries, nullptr, -1);
    const int* levels = dlgids::IDC_KEYPAD_LEVELS;
    WorkDialogs([&] { keypad.DoModal(); },
                {[&](wxDialog& open) {
                     EXPECT_EQ(Entries(open, levels[0]), (std::vector<std::string>{"DESK", "LINE"}));
                     EXPECT_TRUE(Entries(open, levels[1]).empty());
                     operatorhand::ChooseEntry(open, levels[0], 1);
                 },
                 [&](wxDialog& open) {
                     // The first list keeps its words; the second holds what follows LINE.
                     EXPECT_EQ(Entries(open, levels[0]), (std::vector<std::string>{"DESK", "LINE"}));
                     EXPECT_EQ(static_cast<wxChoice*>(open.FindWindow(levels[0]))->GetSelection(), 1);
                     EXPECT_EQ(Entries(open, levels[1]), (std::vector<std::string>{"A", "B"}));
                     operatorhand::ChooseEntry(open, levels[1], 0);
                 },
                 [&](wxDialog& open) {
                     EXPECT_EQ(Entries(open, levels[2]), std::vector<std::string>{"1"});
                     open.Close();
                 }});
}

// The window lies inside the screen it is shown on, its frame included.
void ExpectInsideTheScreen(wxDialog& open, const std::string& what) {
    const wxRect screen = wxDisplay(&open).GetGeometry();
    const wxRect frame = open.GetScreenRect();
    EXPECT_TRUE(screen.Contains(frame)) << what << " at " << frame.x << "," << frame.y << " " << frame.width << "x"
                                        << frame.height << " on " << screen.width << "x" << screen.height;
}

// What the toolkit needs for a control's text, in pixels: the extent of a
// static text (in the lines its height holds, broken at blanks) or of a
// frame's title, the toolkit's own size for a check box, radio button or
// drop-down list, and for a button that of a button fitted to its text.
int Needed(wxWindow& control) {
    if (auto* label = dynamic_cast<wxStaticText*>(&control)) {
        const wxString text = label->GetLabelText();
        if (text.empty()) return 0;
        const int lines = std::max(1, control.GetSize().y / control.GetCharHeight());
        int widestWord = 0;
        for (const wxString& word : wxSplit(text, ' ', 0)) widestWord = std::max(widestWord, control.GetTextExtent(word).x);
        return std::max(widestWord, control.GetTextExtent(text).x / lines);
    }
    if (auto* frame = dynamic_cast<wxStaticBox*>(&control)) return control.GetTextExtent(frame->GetLabelText()).x;
    if (dynamic_cast<wxCheckBox*>(&control) || dynamic_cast<wxRadioButton*>(&control) ||
        dynamic_cast<wxChoice*>(&control))
        return control.GetBestSize().x;
    if (dynamic_cast<wxButton*>(&control) || dynamic_cast<wxToggleButton*>(&control)) {
        wxButton fitted(control.GetParent(), wxID_ANY, static_cast<wxControl&>(control).GetLabel(), wxPoint(-500, -500),
                        wxDefaultSize, wxBU_EXACTFIT);
        fitted.SetFont(control.GetFont());
        const int width = fitted.GetBestSize().x;
        return width;
    }
    return 0;
}

void NoteNarrowControls(wxWindow& window, const std::string& where, std::vector<std::string>& narrow) {
    const wxWindowList children = window.GetChildren();  // a fitted button comes and goes
    for (wxWindow* child : children) {
        NoteNarrowControls(*child, where, narrow);
        const int needed = Needed(*child);
        if (child->GetSize().x < needed)
            narrow.push_back(where + " \"" + child->GetLabel().utf8_string() + "\" " +
                             std::to_string(child->GetSize().x) + " < " + std::to_string(needed));
    }
}

TEST_F(DialogHostWindowTest, EveryTemplateGivesItsTextsTheirRoomInBothLanguagesWithoutToolkitComplaints) {
    const fs::path output = m_folder / "stderr.txt";
    std::vector<std::string> narrow;
    int measured = 0;
    {
        windowtest::ErrorOutputToFile capture(output);
        // Each template of the program and of the plug-ins in the sample
        // folder, shown with the texts it brings.
        for (const char* language : {"eng", "ger"})
            for (const platform::ModuleTemplate& t : platform::AllDialogTemplates()) {
                platform::Dialog dialog(t.module, t.dlgTemplate->id);
                dialog.SetTemplateLanguage(language);
                const std::string where = fs::path(t.module->Path()).filename().string() + " " + std::to_string(t.dlgTemplate->id) +
                                          " " + language;
                WorkDialogs([&] { dialog.DoModal(); }, Then({[&](wxDialog& open) {
                                ++measured;
                                NoteNarrowControls(open, where, narrow);
                                ExpectInsideTheScreen(open, where);
                                open.EndModal(IDCANCEL);
                            }}));
            }
        // Dialogs of the program that the toolkit complained of when opened.
        for (int command : {ID_CONFIG_REPORT, ID_CONFIG_PF_INDICATION, ID_APP_ABOUT})
            Choose(command, Then({[](wxDialog& open) { open.EndModal(wxID_CANCEL); }}));
    }
    EXPECT_GT(measured, 2 * 60);
    EXPECT_TRUE(narrow.empty()) << ::testing::PrintToString(narrow);
    const std::string written = windowtest::ReadFile(output);
    EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
}

// work done with the program's windows in English, then in German; where
// names the language.
void InBothLanguages(const std::function<void(const std::string& where)>& work) {
    platform::SetUiLanguage(platform::Language::English);
    work("English");
    platform::SetUiLanguage(platform::Language::German);
    work("German");
}

TEST_F(DialogHostWindowTest, TheInstalledItemsShowTheirVersionsInFullInBothLanguages) {
    InBothLanguages([&](const std::string& where) {
        Choose(ID_INSTALLED_TESTITEMS, Then({[&](wxDialog& open) {
                   auto* list = dynamic_cast<wxListBox*>(open.FindWindow(dlgids::IDC_INSTALLED_LIST));
                   ASSERT_NE(list, nullptr);
                   ASSERT_GT(list->GetCount(), 1u);
                   // The list does not scroll sideways: each row, version
                   // and all, fits beside the scroll bar with a character to spare.
                   const int room = list->GetSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, list) -
                                    list->GetCharWidth();
                   for (unsigned i = 0; i < list->GetCount(); ++i)
                       EXPECT_LE(list->GetTextExtent(list->GetString(i)).x, room) << where << ": " << list->GetString(i);
                   ExpectInsideTheScreen(open, where);
                   open.EndModal(IDCANCEL);
               }}));
    });
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

TEST_F(DialogHostWindowTest, TheSequenceEditorLiesInsideTheScreenInBothLanguages) {
    InBothLanguages([&](const std::string& where) {
        Choose(ID_CONFIG_TESTS, Then({[&](wxDialog& open) {
                   EXPECT_NE(open.FindWindow(dlgids::IDC_SELECTED_ITEMS), nullptr);
                   ExpectInsideTheScreen(open, where);
                   // Every control lies inside the window.
                   const wxRect inside(open.GetClientSize());
                   for (wxWindow* control : open.GetChildren())
                       EXPECT_TRUE(inside.Contains(control->GetRect()))
                           << where << ": \"" << control->GetLabel().utf8_string() << "\" " << control->GetId();
                   open.EndModal(IDCANCEL);
               }}));
    });
}

}  // namespace
