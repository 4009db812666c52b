// Template dialogs as the operator sees them, on a screen of their own with
// a window manager (Xvfb in CI), in a copy of the sample start-up folder:
// every template's texts have their room in the toolkit's font in both
// languages, its controls neither overlap nor crowd each other nor leave
// their groups, its texts touch neither their frames nor the fields above
// and below them, its groups keep their column, no empty band splits it,
// its OK and Cancel do not stand halfway up, a German Cancel reads
// "Abbrechen", and every window lies inside the screen and fits a small
// station's 1024x768 screen with room for a title bar and a panel; the
// sequence editor's Available list and a list show their entries in full, check marks and radio marks show, drop-down lists filled at
// run time hold their entries, and the toolkit has nothing to complain of.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <algorithm>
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
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/operator/ShortCutInputDialog.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/toolkit/DrawnRows.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/TestItems.h"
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

wxString Wx(const CString& text) { return wxString::FromUTF8(text.c_str()); }

class DialogHostWindowTest : public configwindow::ConfigWindowTest {
protected:
    void SetUp() override {
        windowtest::ProgramWindowTest::SetUp();
        // Pixels are read off the screen: no other test's window may lie over the dialogs.
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
        ASSERT_TRUE(CopySampleFolder());
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        m_boxes.clear();  // the start-up's own messages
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
    Choose(ID_CONFIG_REPORT, {[&](wxDialog& open) {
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
                                   }}, Pace::WhenSettled);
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

// work done with the program's windows in English, then in German; where
// names the language.
void InBothLanguages(const std::function<void(const std::string& where)>& work) {
    platform::SetUiLanguage(platform::Language::English);
    work("English");
    platform::SetUiLanguage(platform::Language::German);
    work("German");
}

// The window lies inside the screen it is shown on, its frame included.
void ExpectInsideTheScreen(wxDialog& open, const std::string& what) {
    const wxRect screen = wxDisplay(&open).GetGeometry();
    const wxRect frame = open.GetScreenRect();
    EXPECT_TRUE(screen.Contains(frame)) << what << " at " << frame.x << "," << frame.y << " " << frame.width << "x"
                                        << frame.height << " on " << screen.width << "x" << screen.height;
}

// A small station's screen, 1024x768, less a desktop's panel: up to 48 px of
// the height (KDE's default panel takes 44, GNOME's top bar 32, Xfce's 28).
const wxSize kSmallScreen(1024, 768 - 48);
// The window manager's frame, at least: a title bar with the bottom border
// up to 40 px high (GNOME's title bar is 37; openbox's, the tests' manager,
// 20) and a border up to 4 px wide at each side.
const wxSize kLargestFrame(8, 40);

// The window with its frame fits the small screen: it never needs to be
// moved or clamped there, which left a dialog's OK outside it and cut the
// texts of its buttons.
void NoteBeyondTheSmallScreen(wxDialog& open, const std::string& where, std::vector<std::string>& faults) {
    const wxSize client = open.GetClientSize();
    const wxSize measured = open.GetSize() - client;
    const wxSize outer(client.x + std::max(measured.x, kLargestFrame.x), client.y + std::max(measured.y, kLargestFrame.y));
    if (outer.x > kSmallScreen.x || outer.y > kSmallScreen.y)
        faults.push_back(where + ": " + std::to_string(outer.x) + "x" + std::to_string(outer.y) +
                         " with its frame, beyond the small screen's " + std::to_string(kSmallScreen.x) + "x" +
                         std::to_string(kSmallScreen.y));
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

// A control as the checks name it: its label (or kind) and its place.
std::string Named(wxWindow& control) {
    const wxRect r = control.GetRect();
    std::string label = control.GetLabel().utf8_string();
    if (label.empty()) label = wxString(control.GetClassInfo()->GetClassName()).utf8_string() + " " + std::to_string(control.GetId());
    return "\"" + label + "\" " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

bool ShowsText(wxWindow& control) {
    return dynamic_cast<wxStaticText*>(&control) || dynamic_cast<wxCheckBox*>(&control) ||
           dynamic_cast<wxRadioButton*>(&control);
}

// Where the text of a label, check box or radio button ends, from the
// control's left edge; a centred label's text ends where the control does.
int TextEnd(wxWindow& control) {
    if (control.HasFlag(wxALIGN_CENTRE_HORIZONTAL)) return control.GetSize().x;
    return std::min(control.GetSize().x, Needed(control));
}

// Where a control shows: a label, check box or radio button as far as its
// text reaches (the rest of its frame is empty), any other control whole.
wxRect Shown(wxWindow& control) {
    wxRect r = control.GetRect();
    if (ShowsText(control)) r.width = TextEnd(control);
    return r;
}

bool IsButton(wxWindow& control) { return dynamic_cast<wxButton*>(&control) || dynamic_cast<wxToggleButton*>(&control); }

// The button that ends the dialog: OK or Cancel by its id or its text (some
// dialogs give their OK an id of their own).
bool EndsTheDialog(wxWindow& control) {
    if (!IsButton(control)) return false;
    const wxString label = control.GetLabel();
    return control.GetId() == IDOK || control.GetId() == IDCANCEL || label == "OK" || label == "Cancel" ||
           label == "Abbrechen";
}

// The room a text keeps from a frame's line, and a caption from the field,
// list or button above or below it: with less, the operator reads it as
// touching.
constexpr int kTextRoom = 6;
constexpr int kCaptionRoom = 4;

// The faults of a dialog's layout as the operator sees them, beside texts
// cut (NoteNarrowControls): a control outside the dialog or at its very
// edge, a control that starts inside a group's frame and runs out of it, a
// text there that comes within kTextRoom of its line (or into its title),
// controls that overlap, a text that runs into what stands right of it
// without a blank's room between (two beside another text) or comes within
// kCaptionRoom of a field above or below it, a band across the dialog
// without any control higher than five lines of text, an OK or Cancel
// halfway up, and in German a Cancel button that does not read
// "Abbrechen". A page (a template shown inside another dialog's frame) has
// no edges, bands or buttons of its own.
void NoteLayoutFaults(wxDialog& open, const std::string& where, bool german, std::vector<std::string>& faults,
                      bool page = false) {
    std::vector<wxWindow*> shown, all;
    for (wxWindow* child : open.GetChildren()) {
        if (child->GetPosition().x <= -500) continue;  // a fitted button of the narrow check
        all.push_back(child);
        if (child->IsShown()) shown.push_back(child);
    }
    const wxSize client = open.GetClientSize();
    const int margin = open.GetCharWidth() / 2;
    const int blank = open.GetTextExtent(" ").x;
    auto note = [&](const std::string& what) { faults.push_back(where + ": " + what); };
    for (wxWindow* c : shown) {
        const wxRect r = c->GetRect();
        const int right = Shown(*c).GetRight() + 1;
        if (!page && (r.x < margin || r.y < 0 || right > client.x - margin || r.GetBottom() >= client.y))
            note(Named(*c) + " at the dialog's edge or outside it (" + std::to_string(client.x) + "x" +
                 std::to_string(client.y) + ")");
        if (german && IsButton(*c) && (c->GetLabel() == "Cancel" || c->GetLabel() == "Abbruch"))
            note(Named(*c) + " reads other than \"Abbrechen\"");
    }
    for (wxWindow* group : shown) {
        if (!dynamic_cast<wxStaticBox*>(group)) continue;
        const wxRect frame = group->GetRect();
        for (wxWindow* c : shown)
            if (c != group && frame.Contains(c->GetPosition())) {
                if (!frame.Contains(c->GetRect())) {
                    note(Named(*c) + " runs out of the group " + Named(*group));
                    continue;
                }
                // Inside the line, below the title (a frame without one
                // keeps the room of one: the toolkit draws its line there).
                const wxRect shown = Shown(*c);
                const wxRect inner(frame.x + kTextRoom, frame.y + group->GetCharHeight(),
                                   frame.width - 2 * kTextRoom, frame.height - group->GetCharHeight() - kTextRoom);
                if (ShowsText(*c) && !inner.Contains(shown))
                    note(Named(*c) + " touches the frame of the group " + Named(*group));
            }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            wxWindow& a = *shown[i];
            wxWindow& b = *shown[j];
            if (dynamic_cast<wxStaticBox*>(&a) || dynamic_cast<wxStaticBox*>(&b)) continue;
            if (Shown(a).Intersects(Shown(b))) note(Named(a) + " and " + Named(b) + " overlap");
        }
    for (wxWindow* a : shown) {
        if (!ShowsText(*a) || a->HasFlag(wxALIGN_CENTRE_HORIZONTAL)) continue;
        const wxRect ra = a->GetRect();
        for (wxWindow* b : shown) {
            const wxRect rb = b->GetRect();
            if (b == a || dynamic_cast<wxStaticBox*>(b) || rb.x <= ra.x) continue;
            // Two texts with one blank between read as one.
            const int gap = dynamic_cast<wxStaticText*>(a) && ShowsText(*b) ? 2 * blank : blank;
            const bool sameRow = rb.y < ra.GetBottom() && ra.y < rb.GetBottom();
            if (sameRow && rb.x < ra.x + TextEnd(*a) + gap)
                note(Named(*a) + " runs into " + Named(*b));
        }
        // Above or below it: a field, a list or a button (texts stand as
        // close as the rows of a list of options).
        const wxRect sa = Shown(*a);
        for (wxWindow* b : shown) {
            if (b == a || dynamic_cast<wxStaticBox*>(b) || ShowsText(*b)) continue;
            const wxRect sb = Shown(*b);
            const bool sameColumn = sb.x < sa.GetRight() && sa.x < sb.GetRight();
            const int below = sb.y - (sa.GetBottom() + 1), above = sa.y - (sb.GetBottom() + 1);
            if (sameColumn && ((below >= 0 && below < kCaptionRoom) || (above >= 0 && above < kCaptionRoom)))
                note(Named(*a) + " touches " + Named(*b));
        }
    }
    if (page) return;
    // OK and Cancel stand at the foot of the dialog, or at the head of a
    // column of their own, never halfway up with controls above and below
    // them in their column.
    for (wxWindow* button : shown) {
        if (!EndsTheDialog(*button)) continue;
        const wxRect r = button->GetRect();
        wxWindow *above = nullptr, *below = nullptr;
        for (wxWindow* c : shown) {
            const wxRect rc = c->GetRect();
            if (EndsTheDialog(*c) || rc.x > r.GetRight() || r.x > rc.GetRight()) continue;
            if (rc.GetBottom() < r.y) above = c;
            if (rc.y > r.GetBottom()) below = c;
        }
        if (above && below) note(Named(*button) + " halfway up, between " + Named(*above) + " and " + Named(*below));
    }
    // Bands: every control counts, the hidden ones too (they show at times).
    std::vector<std::pair<int, int>> rows;
    for (wxWindow* c : all) rows.emplace_back(c->GetRect().y, c->GetRect().GetBottom() + 1);
    std::sort(rows.begin(), rows.end());
    const int band = 5 * open.GetCharHeight();
    int covered = 0;
    for (const auto& [top, bottom] : rows) {
        if (top - covered > band)
            note("nothing from y " + std::to_string(covered) + " to " + std::to_string(top));
        covered = std::max(covered, bottom);
    }
    if (client.y - covered > band) note("nothing below y " + std::to_string(covered) + " of " + std::to_string(client.y));
}

// Groups whose frames end at one place across the template end at one
// place on the screen: a group widened for its texts does not stick out of
// the column it shares with the others. The windows of the controls come
// in the order of the template.
void NoteGroupsOutOfLine(wxDialog& open, const platform::DialogTemplate& t, platform::Language language,
                         const std::string& where, std::vector<std::string>& faults) {
    std::vector<wxWindow*> views;
    for (wxWindow* child : open.GetChildren())
        if (child->GetPosition().x > -500) views.push_back(child);
    if (views.size() != t.count) return;
    for (size_t i = 0; i < t.count; ++i)
        for (size_t j = i + 1; j < t.count; ++j) {
            const platform::DialogControl& a = t.controls[i];
            const platform::DialogControl& b = t.controls[j];
            if (a.kind != platform::ControlKind::GroupBox || b.kind != platform::ControlKind::GroupBox) continue;
            if (!views[i]->IsShown() || !views[j]->IsShown()) continue;
            if (a.x + platform::ControlWidth(a, language) != b.x + platform::ControlWidth(b, language)) continue;
            const int ra = views[i]->GetRect().GetRight(), rb = views[j]->GetRect().GetRight();
            if (ra != rb)
                faults.push_back(where + ": " + Named(ra > rb ? *views[i] : *views[j]) + " sticks out " +
                                 std::to_string(std::abs(ra - rb)) + " px beyond " +
                                 Named(ra > rb ? *views[j] : *views[i]));
        }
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
    std::vector<std::string> narrow, crowded;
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
                WorkDialogs([&] { dialog.DoModal(); }, {[&](wxDialog& open) {
                                ++measured;
                                NoteNarrowControls(open, where, narrow);
                                const bool page = !*t.dlgTemplate->englishCaption &&
                                                  !*platform::TemplateText("", t.dlgTemplate->germanCaption,
                                                                           platform::Language::German);
                                NoteLayoutFaults(open, where, std::string(language) == "ger", crowded, page);
                                NoteGroupsOutOfLine(open, *t.dlgTemplate,
                                                    std::string(language) == "ger" ? platform::Language::German
                                                                                   : platform::Language::English,
                                                    where, crowded);
                                ExpectInsideTheScreen(open, where);
                                if (!page) NoteBeyondTheSmallScreen(open, where, crowded);
                                open.EndModal(IDCANCEL);
                            }}, Pace::WhenSettled);
            }
        // Dialogs of the program that the toolkit complained of when
        // opened, and the About box, which is no template, with the
        // program's version as the program itself reads it (this test's
        // own file has none).
        m_app->m_strVersionProgram = "3.0.0 Build 001";
        InBothLanguages([&](const std::string& language) {
            for (int command : {ID_CONFIG_REPORT, ID_CONFIG_PF_INDICATION, ID_APP_ABOUT})
                Choose(command, {[&](wxDialog& open) {
                           const std::string where = open.GetTitle().utf8_string() + " " + language;
                           NoteNarrowControls(open, where, narrow);
                           NoteLayoutFaults(open, where, language == "German", crowded);
                           NoteBeyondTheSmallScreen(open, where, crowded);
                           open.EndModal(wxID_CANCEL);
                       }}, Pace::WhenSettled);
        });
    }
    EXPECT_GT(measured, 2 * 60);
    EXPECT_TRUE(narrow.empty()) << ::testing::PrintToString(narrow);
    std::string listed;
    for (const std::string& fault : crowded) listed += fault + "\n";
    EXPECT_TRUE(crowded.empty()) << crowded.size() << " faults:\n" << listed;
    const std::string written = windowtest::ReadFile(output);
    EXPECT_EQ(written.find("Gtk-"), std::string::npos) << written;
}

TEST_F(DialogHostWindowTest, TheInstalledItemsShowTheirVersionsInFullInBothLanguages) {
    InBothLanguages([&](const std::string& where) {
        Choose(ID_INSTALLED_TESTITEMS, {[&](wxDialog& open) {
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
               }}, Pace::WhenSettled);
    });
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// Where a list's client area begins in the dialog: its rows are drawn from
// there, whatever its border and wherever its scroll bar stands.
int ClientLeft(wxDialog& open, wxWindow& list) { return open.ScreenToClient(list.ClientToScreen(wxPoint(0, 0))).x; }

// The pixels a list's vertical scroll bar takes from its client area: 0 for
// one the toolkit lays over the rows, or none.
int ScrollBarRoom(wxWindow& list) {
    return list.GetSize().x - list.GetClientSize().x - list.GetWindowBorderSize().x;
}

// The toolkit's scroll bars laid over the rows ("1") or beside them, taking
// room of their own ("0"), for the lists made while it lives.
class ScrollBarKind {
public:
    explicit ScrollBarKind(bool overlay) {
        if (const char* before = std::getenv(kName)) m_before = before;
        ::setenv(kName, overlay ? "1" : "0", 1);
    }
    ~ScrollBarKind() {
        if (m_before.empty())
            ::unsetenv(kName);
        else
            ::setenv(kName, m_before.c_str(), 1);
    }
    ScrollBarKind(const ScrollBarKind&) = delete;
    ScrollBarKind& operator=(const ScrollBarKind&) = delete;

private:
    static constexpr const char* kName = "GTK_OVERLAY_SCROLLING";
    std::string m_before;
};

// The Selected list's headings stand over its columns with a scroll bar
// beside the rows, with one laid over them, and with too few rows for one.
TEST_F(DialogHostWindowTest, TheSequenceEditorLiesInsideTheScreenAndShowsEveryAvailableNameWholeInBothLanguages) {
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    CTelvanoApp& app = App();
    struct Case {
        const char* what;
        int items;         // the first installed items in the sequence; -1: every one
        bool overlay;      // the toolkit lays its scroll bars over the rows
        bool barTakesRoom; // the Selected list's scroll bar takes room of its own
    };
    const Case cases[] = {
        {"every item, the scroll bar over the rows", -1, true, false},
        {"every item, the scroll bar beside the rows", -1, false, true},
        {"two items, no scroll bar", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.FreeSequence();
        const int items = c.items < 0 ? app.m_Registry.m_TestItemNames.GetSize() : c.items;
        for (int i = 0; i < items; ++i) {
            TestItems* item = app.FindTestItem(app.m_Registry.m_TestItemNames[i]);
            ASSERT_NE(item, nullptr);
            void* block = std::calloc(1, static_cast<size_t>(std::max<LONG>(1, item->GetInitParamSize())));
            item->LoadDefaults(block);
            app.m_SequenceNames.Add(app.m_Registry.m_TestItemNames[i]);
            app.m_SequenceParams.Add(block);
        }
        const ScrollBarKind bars(c.overlay);
        InBothLanguages([&](const std::string& where) {
            Choose(ID_CONFIG_TESTS, {[&](wxDialog& open) {
                       EXPECT_NE(open.FindWindow(dlgids::IDC_SELECTED_ITEMS), nullptr);
                       ExpectInsideTheScreen(open, where);
                       // Unlike the other dialogs, the editor widens its
                       // Description column with the screen's room, so its size
                       // here says nothing of a small screen: the small-screen
                       // tests open it on one (shell_small_screen_test).
                       // The Selected list shows every name whole in its column,
                       // under its heading, with room for a description after it.
                       wxWindow* selected = open.FindWindow(dlgids::IDC_SELECTED_ITEMS);
                       auto* selectedRows = dynamic_cast<wxVListBox*>(selected);
                       auto* cells = dynamic_cast<DrawnRows*>(selected);
                       ASSERT_TRUE(selectedRows && cells);
                       ASSERT_EQ(static_cast<int>(selectedRows->GetItemCount()), app.m_SequenceNames.GetSize());
                       EXPECT_EQ(ScrollBarRoom(*selected) > 0, c.barTakesRoom)
                           << where << ": the scroll bar takes " << ScrollBarRoom(*selected) << " pixels";
                       const int width = selectedRows->GetClientSize().x;
                       const int left = ClientLeft(open, *selected);
                       for (size_t row = 0; row < selectedRows->GetItemCount(); ++row) {
                           const std::vector<DrawnRows::Cell> shown = cells->RowCells(row, width);
                           ASSERT_EQ(shown.size(), 3u);
                           const DrawnRows::Cell& name = shown[1];
                           EXPECT_EQ(name.text, Wx(app.m_SequenceNames[static_cast<int>(row)]));
                           EXPECT_LE(name.left + selectedRows->GetTextExtent(name.text).x, name.right)
                               << where << ": " << name.text << " is cut";
                           EXPECT_GE(shown[2].right - shown[2].left, 10 * selectedRows->GetCharWidth()) << where;
                           EXPECT_LE(shown[2].right, width) << where;
                       }
                       const std::vector<DrawnRows::Cell> first = cells->RowCells(0, width);
                       const int headings[] = {dlgids::IDC_NUMBER_HEADING, dlgids::IDC_SELECTED_HEADING,
                                               dlgids::IDC_DESCRIPTION_HEADING};
                       for (size_t column = 0; column < 3; ++column) {
                           wxWindow* heading = open.FindWindow(headings[column]);
                           ASSERT_NE(heading, nullptr);
                           EXPECT_EQ(heading->GetPosition().x, left + first[column].left)
                               << where << ": the heading of column " << column << " and its column";
                       }
                       // The Available list does not scroll sideways: each name
                       // fits beside the scroll bar (one laid over the rows
                       // covers their right end).
                       wxWindow* available = open.FindWindow(dlgids::IDC_AVAILABLE_ITEMS);
                       auto* rows = dynamic_cast<wxVListBox*>(available);
                       auto* texts = dynamic_cast<DrawnRows*>(available);
                       ASSERT_TRUE(rows && texts);
                       ASSERT_GT(rows->GetItemCount(), 30u);
                       const int over = ScrollBarRoom(*available) > 0 ? 0 : wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, rows);
                       const int room = rows->GetClientSize().x - over - 3;
                       for (size_t row = 0; row < rows->GetItemCount(); ++row)
                           EXPECT_LE(rows->GetTextExtent(texts->RowText(row)).x, room) << where << ": " << texts->RowText(row);
                       // Every control lies inside the window.
                       const wxRect inside(open.GetClientSize());
                       for (wxWindow* control : open.GetChildren())
                           EXPECT_TRUE(inside.Contains(control->GetRect()))
                               << where << ": \"" << control->GetLabel().utf8_string() << "\" " << control->GetId()
                               << " at " << control->GetRect().x << "," << control->GetRect().y << " "
                               << control->GetRect().width << "x" << control->GetRect().height << " in " << inside.width
                               << "x" << inside.height;
                       open.EndModal(IDCANCEL);
                   }}, Pace::WhenSettled);
        });
    }
}

}  // namespace
