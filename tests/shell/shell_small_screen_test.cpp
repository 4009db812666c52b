// The program's own windows on a small station's screen, 1024 x 768, with a
// window manager (Xvfb of its own), in a copy of the sample start-up folder:
// the sequence editor lies whole on the screen with its title, whatever
// the items' descriptions, and takes the operator's click on OK; the demo
// script list stands clear of the report's columns; the softkey dialog, the
// print preview, the chart's pop-up and the operator message speak the
// program's language, the softkey's texts clear of their frames and fields,
// its fields without an empty band beside them; a message box starts its
// text at its margin unless it shows an icon there, reads whole in lines
// within the box and the screen (a text longer than the screen scrolls in
// it), and takes Escape and its close box for No to a question; a menu
// entry without a prompt gives the status bar's panes back; an item's
// dialog shows its default description in the program's language; a
// description of 39 characters shows whole in the editor, here and on a
// station's usual screen (1280 x 1024); the report files' dialogs name
// their files in the program's language. Each test runs in a process of its own (one
// application per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/vlbox.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/files/FailedLoadingDialog.h"
#include "app/engine/run/RunStrings.h"
#include "app/engine/run/SequencerThread.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/GraphicsCopyDialog.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/run/FrameRunHost.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/toolkit/DrawnRows.h"
#include "app/shell/toolkit/NonModalMessage.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/messages.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/casenames/CaseName.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ManagedWindows.h"
#include "tests/windowtest/ProgramWindowTest.h"
#include "tests/windowtest/Settled.h"

namespace fs = std::filesystem;

namespace {

std::string Place(const wxRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The words of a text, whatever lines it was broken into.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Every text shown in the window and in the windows it holds.
void CollectTexts(wxWindow& window, std::vector<wxStaticText*>& texts) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) texts.push_back(text);
        else CollectTexts(*child, texts);
    }
}

// The operator's one act at a dialog that has had the keyboard, within the
// window tests' bound.
bool ActOnceItHasTheKeyboard(const std::function<void()>& show, const std::function<void()>& act, int hung) {
    return operatorhand::ActOnceItHasTheKeyboard(show, act, hung, windowtest::kHungMs);
}

class SmallScreenTest : public windowtest::ProgramWindowTest {
protected:
    SmallScreenTest() : ProgramWindowTest("telvano-small-screen") {}

    // The program on the sample start-up folder, each of the settings given
    // ("key", "value") set in its Telvano.ini, settled on the screen (a
    // station's usual one where a test says so).
    void StartOnSmallScreen(const std::vector<std::pair<std::string, std::string>>& settings = {},
                            wxSize screen = wxSize(1024, 768)) {
        ASSERT_TRUE(windowtest::UsePrivateDisplay(true, screen));
        ASSERT_TRUE(CopySampleFolder());
        std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        for (const auto& [key, value] : settings) {
            const size_t line = ini.find("\n" + key + "=");
            ASSERT_NE(line, std::string::npos) << key;
            ini.replace(line + 1, ini.find('\n', line + 1) - line - 1, key + "=" + value);
        }
        WriteFile("Telvano.ini", ini);
        Start();
        ASSERT_TRUE(PumpUntilActive(*m_frame));
        ASSERT_TRUE(PumpUntilStartupWorkDone());
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        m_boxes.clear();
    }

    static wxRect ScreenArea() { return wxDisplay(0u).GetClientArea(); }
};

// The tests that run once in English (Language=1) and once in German (2).
class SmallScreenLanguageTest : public SmallScreenTest, public ::testing::WithParamInterface<int> {
protected:
    bool German() const { return GetParam() == 2; }
    void StartInLanguage(wxSize screen = wxSize(1024, 768)) {
        StartOnSmallScreen({{"Language", std::to_string(GetParam())}}, screen);
    }
    void ExpectADescriptionOfThirtyNineCharactersWhole(wxSize screen);
};

TEST_P(SmallScreenLanguageTest, TheSequenceEditorLiesWholeOnTheScreenWithItsTitleAndItsOkTakesTheOperatorsClick) {
    StartInLanguage();
    // An item whose description fills its field with wide letters: the
    // editor keeps its size for it.
    CTelvanoApp& app = App();
    TestItems* item = app.FindTestItem("Bluetooth Test Set");
    ASSERT_NE(item, nullptr);
    auto* block = static_cast<BasicsuiteParams*>(std::calloc(1, static_cast<size_t>(item->GetInitParamSize())));
    item->LoadDefaults(block);
    std::memset(block->szDescription, 'W', sizeof block->szDescription - 1);
    app.m_SequenceNames.Add("Bluetooth Test Set");
    app.m_SequenceParams.Add(block);
    const int items = app.m_SequenceNames.GetSize();

    Work(ID_CONFIG_TESTS,
         {[&](wxDialog& open) {
              // The window manager has placed the window and it has settled.
              if (!HasSettled(open)) return false;
              const wxRect now = open.GetScreenRect();
              EXPECT_EQ(open.GetTitle().utf8_string(), German() ? "Testpunkte konfigurieren" : "Configure Tests");
              EXPECT_TRUE(ScreenArea().Contains(now)) << "the editor at " << Place(now);
              const wxRect inside(open.GetClientSize());
              for (wxWindow* control : open.GetChildren())
                  EXPECT_TRUE(inside.Contains(control->GetRect()))
                      << "\"" << control->GetLabel().utf8_string() << "\" " << control->GetId() << " at "
                      << Place(control->GetRect()) << " in " << Place(inside);
              operatorhand::ClickRow(open, dlgids::IDC_SELECTED_ITEMS, items - 1);
              return true;
          },
          [&](wxDialog& open) {
              if (!open.FindWindow(dlgids::IDC_DUPLICATE_ITEM)->IsEnabled()) return false;
              operatorhand::ClickButton(open, dlgids::IDC_DUPLICATE_ITEM);
              // OK as the operator clicks it, with the mouse where it shows.
              const wxRect ok = open.FindWindow(dlgids::IDC_EDITOR_OK)->GetScreenRect();
              EXPECT_TRUE(ScreenArea().Contains(ok)) << "OK at " << Place(ok);
              wxUIActionSimulator hand;
              hand.MouseMove(ok.GetPosition() + ok.GetSize() / 2);
              hand.MouseClick();
              return true;
          }});
    EXPECT_EQ(app.m_SequenceNames.GetSize(), items + 1) << "OK did not hand over the duplicated item";
}

// A description as long as its field allows (39 characters) shows whole in
// the editor's Description column, on a station's usual screen (1280 x
// 1024) and on the small one: beside the short names of the start-up's
// sequence, and beside the widest name of the sample AllItems.SEQ.
void SmallScreenLanguageTest::ExpectADescriptionOfThirtyNineCharactersWhole(wxSize screen) {
    ASSERT_NO_FATAL_FAILURE(StartInLanguage(screen));
    const std::string description = "Power at 2441 MHz, station 7, fixture B";
    ASSERT_EQ(description.size(), 39u);
    struct Case {
        const char* what;
        const char* sequence;  // loaded before the editor opens; null: the one the program started with
        const char* item;      // the item given the description; appended where the sequence lacks it
        size_t field;          // where its block holds the description (40 bytes)
    };
    const Case cases[] = {
        {"a sequence of short names", nullptr, "Bluetooth Test Set", offsetof(BasicsuiteParams, szDescription)},
        {"the sample sequence of every item", "AllItems.SEQ", "Bluetooth Blocking Performance (automated)",
         offsetof(JammerResilienceParam, szDescription)},
    };
    CTelvanoApp& app = App();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.sequence) {
            ASSERT_TRUE(app.LoadSequence((m_folder / c.sequence).string().c_str(), 1));
        }
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        m_boxes.clear();
        int row = -1;
        for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i)
            if (app.m_SequenceNames[i] == c.item) row = i;
        if (row < 0) {
            TestItems* item = app.FindTestItem(c.item);
            ASSERT_NE(item, nullptr);
            void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
            item->LoadDefaults(block);
            app.m_SequenceNames.Add(c.item);
            app.m_SequenceParams.Add(block);
            row = app.m_SequenceNames.GetSize() - 1;
        }
        std::snprintf(static_cast<char*>(app.m_SequenceParams[row]) + c.field, 40, "%s", description.c_str());

        Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
                 if (!HasSettled(open)) return false;
                 const wxRect now = open.GetScreenRect();
                 auto* rows = open.FindWindow(dlgids::IDC_SELECTED_ITEMS);
                 wxWindow* heading = open.FindWindow(dlgids::IDC_DESCRIPTION_HEADING);
                 auto* list = dynamic_cast<wxVListBox*>(rows);
                 auto* cells = dynamic_cast<DrawnRows*>(rows);
                 EXPECT_NE(heading, nullptr);
                 EXPECT_TRUE(list && cells);
                 if (list && cells && heading) {
                     // The column starts under its heading and ends with the
                     // list's rows, left of its scroll bar.
                     const int left = heading->GetPosition().x;
                     const int right =
                         open.ScreenToClient(rows->ClientToScreen(wxPoint(rows->GetClientSize().x, 0))).x;
                     const int needed = rows->GetTextExtent(wxString::FromUTF8(description)).x;
                     EXPECT_LE(left + needed, right) << "the column from " << left << " to " << right << " cuts \""
                                                     << description << "\" (" << needed << " pixels)";
                     // The item's row shows the description whole, beside the
                     // widest name of the sequence.
                     const int width = list->GetClientSize().x;
                     const std::vector<DrawnRows::Cell> shown = cells->RowCells(static_cast<size_t>(row), width);
                     EXPECT_EQ(shown[2].text.utf8_string(), description);
                     EXPECT_LE(shown[2].left + list->GetTextExtent(shown[2].text).x, std::min(shown[2].right, width))
                         << "\"" << description << "\" is cut beside " << c.item;
                     const int itemName = list->GetTextExtent(cells->RowText(static_cast<size_t>(row))).x;
                     for (size_t other = 0; other < list->GetItemCount(); ++other) {
                         const wxString whole = cells->RowText(other);
                         if (c.sequence) {
                             EXPECT_LE(list->GetTextExtent(whole).x, itemName) << whole << " is wider than " << c.item;
                         }
                         // Every name shows whole in its column; only where the
                         // screen leaves too little room beside the description
                         // does a long one show its start with an ellipsis.
                         const DrawnRows::Cell name = cells->RowCells(other, width)[1];
                         EXPECT_LE(name.left + list->GetTextExtent(name.text).x, name.right) << name.text << " is cut";
                         if (name.text == whole) continue;
                         EXPECT_FALSE(screen.x >= 1280 || !c.sequence) << whole << " shows as " << name.text;
                         wxString start;
                         const bool elided = name.text.EndsWith(wxString::FromUTF8("\u2026"), &start);
                         EXPECT_TRUE(elided && whole.StartsWith(start) && 2 * start.length() >= whole.length())
                             << whole << " shows as " << name.text;
                     }
                 }
                 EXPECT_TRUE(ScreenArea().Contains(now)) << "the editor at " << Place(now);
                 operatorhand::ClickButton(open, dlgids::IDC_EDITOR_OK);
                 return true;
             }});
    }
}

TEST_P(SmallScreenLanguageTest, ADescriptionOfThirtyNineCharactersShowsWholeInTheEditor) {
    ExpectADescriptionOfThirtyNineCharactersWhole(wxSize(1280, 1024));
}

TEST_P(SmallScreenLanguageTest, ADescriptionOfThirtyNineCharactersShowsWholeInTheEditorOnTheSmallScreen) {
    ExpectADescriptionOfThirtyNineCharactersWhole(wxSize(1024, 768));
}

// The report files' dialogs name their files in the program's language.
TEST_P(SmallScreenLanguageTest, TheReportFileDialogsNameTheirFilesInTheProgramsLanguage) {
    StartInLanguage();
    const std::string files = German() ? "Telvano-Dateien (*.mrp)" : "Telvano Files (*.mrp)";
    for (int command : {ID_FILE_OPEN, ID_FILE_SAVE_AS}) {
        SCOPED_TRACE(command);
        operatorhand::FileDialogWatch watch;
        std::string wildcard = "(no file dialog)";
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxFileDialog* open = watch.Open();
            if (!open) return;
            wildcard = open->GetWildcard().utf8_string();
            open->EndModal(wxID_CANCEL);
        });
        hand.Start(80);
        ChooseCommand(command);
        hand.Stop();
        EXPECT_EQ(wildcard.substr(0, wildcard.find('|')), files) << wildcard;
    }
}

// The sample audio sequence was made in English: its THD item's dialog
// shows the default description in the program's language, as a block made
// in that language does.
TEST_P(SmallScreenLanguageTest, AnItemsDialogShowsItsDefaultDescriptionInTheProgramsLanguage) {
    StartInLanguage();
    ASSERT_TRUE(App().LoadSequence((m_folder / "Audio.SEQ").string().c_str(), 1));
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    m_boxes.clear();
    wxDialog* editor = nullptr;
    std::string shown = "(the dialog did not open)";
    Work(ID_CONFIG_TESTS,
         {[&](wxDialog& open) {
              editor = &open;
              if (!HasSettled(open)) return false;
              const int row = operatorhand::FindRow(open, dlgids::IDC_SELECTED_ITEMS, "Audio THD Test (Secondary Channel)");
              EXPECT_GE(row, 0);
              operatorhand::ClickRow(open, dlgids::IDC_SELECTED_ITEMS, std::max(row, 0));
              return true;
          },
          [&](wxDialog& open) {
              if (!open.FindWindow(dlgids::IDC_PROPERTIES)->IsEnabled()) return false;
              open.CallAfter([&open] { operatorhand::ClickButton(open, dlgids::IDC_PROPERTIES); });
              return true;
          },
          [&](wxDialog& open) {
              if (&open == editor) return false;
              shown = operatorhand::EditText(open, soundharmonics::IDC_DESCRIPTION);
              operatorhand::ClickButton(open, IDCANCEL);
              return true;
          },
          [&](wxDialog& open) {
              if (&open != editor) return false;
              operatorhand::ClickButton(open, dlgids::IDC_EDITOR_OK);
              return true;
          }});
    EXPECT_EQ(shown, German() ? "Geben Sie hier Ihre Beschreibung ein" : "Put in your description here");
}

TEST_P(SmallScreenLanguageTest, TheSoftkeyDialogThePrintPreviewAndTheSmallWindowsSpeakTheProgramsLanguage) {
    StartInLanguage();
    struct Texts {
        const char* title;
        const char* functions;
        const char* cancel;
        const char* preview;
        const char* close;
        const char* chartCancel;
        const char* message;
    };
    const Texts texts = German() ? Texts{"Softkey-Einstellungen", "Softkey-Funktion", "Abbrechen", "Seitenansicht",
                                         "Schließen", "Abbrechen", "Meldung"}
                                 : Texts{"Configure Softkey Settings", "Softkey function", "Cancel", "Print Preview",
                                         "Close", "cancel", "Message"};
    Work(ID_CONFIG_SOFTKEY, {[&](wxDialog& open) {
             if (!HasSettled(open)) return false;
             const wxRect now = open.GetScreenRect();
             EXPECT_EQ(open.GetTitle().utf8_string(), texts.title);
             EXPECT_EQ(wxControl::RemoveMnemonics(open.FindWindow(wxID_CANCEL)->GetLabel()).utf8_string(), texts.cancel);
             EXPECT_TRUE(ScreenArea().Contains(now)) << "the dialog at " << Place(now);
             // Each text keeps at least half a character's room from its
             // group's frame and from the field beside it; a field leaves no
             // empty band beside it in its group.
             const int room = open.GetCharWidth() / 2;
             bool functionsFound = false;
             for (wxWindow* child : open.GetChildren()) {
                 auto* group = dynamic_cast<wxStaticBox*>(child);
                 if (!group) continue;
                 functionsFound |= group->GetLabelText().utf8_string() == texts.functions;
                 const wxRect frame = group->GetScreenRect();
                 for (wxWindow* inner : group->GetChildren()) {
                     const wxRect r = inner->GetScreenRect();
                     const std::string label = inner->GetLabel().utf8_string();
                     const std::string what = "\"" + label + "\" at " + Place(r);
                     EXPECT_GE(r.x - frame.x, room) << what;
                     EXPECT_GE(frame.GetRight() - r.GetRight(), room) << what;
                     if (dynamic_cast<wxTextCtrl*>(inner)) {
                         EXPECT_LE(frame.GetRight() - r.GetRight(), 4 * room) << "an empty band beside " << what;
                     }
                     if (!dynamic_cast<wxStaticText*>(inner)) continue;
                     for (wxWindow* field : group->GetChildren()) {
                         const wxRect f = field->GetScreenRect();
                         if (dynamic_cast<wxTextCtrl*>(field) && f.y < r.GetBottom() && r.y < f.GetBottom()) {
                             EXPECT_GE(f.x - r.GetRight(), room) << what;
                         }
                     }
                 }
             }
             EXPECT_TRUE(functionsFound) << "no group \"" << texts.functions << "\"";
             operatorhand::ClickButton(open, wxID_CANCEL);
             return true;
         }});

    ChooseCommand(ID_FILE_PRINT_PREVIEW);
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (preview = windowtest::ShownPrintPreview()) != nullptr; }, windowtest::kHungMs));
    ASSERT_TRUE(PumpUntilSettled(*preview));
    EXPECT_EQ(preview->GetTitle().utf8_string(), texts.preview);
    wxWindow* close = preview->GetControlBar()->FindWindow(wxID_PREVIEW_CLOSE);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(wxControl::RemoveMnemonics(close->GetLabel()).utf8_string(), texts.close);
    EXPECT_TRUE(ScreenArea().Contains(preview->GetScreenRect()));
    // Its status line too.
    ASSERT_NE(preview->GetStatusBar(), nullptr);
    const std::string page = preview->GetStatusBar()->GetStatusText().utf8_string();
    EXPECT_EQ(page.rfind(German() ? "Seite 1 von " : "Page 1 of ", 0), 0u) << page;
    // As the toolkit writes it when it renders another page.
    preview->SetStatusText("Page 2 of 3");
    EXPECT_EQ(preview->GetStatusBar()->GetStatusText().utf8_string(), German() ? "Seite 2 von 3" : "Page 2 of 3");
    preview->Close(true);
    Pump(200);

    // The chart's pop-up and the operator message.
    GraphicsCopyDialog chart(300, 200, m_frame->m_pView);
    EXPECT_EQ(chart.FindWindow(wxID_CANCEL)->GetLabel().utf8_string(), texts.chartCancel);
    const CString wait("Please wait !");
    m_frame->OnFrameMessage(WM_TV_SHOW_OPERATOR_MESSAGE, reinterpret_cast<WPARAM>(wait.c_str()), 0);
    ASSERT_NE(ShownOperatorMessage(), nullptr);
    EXPECT_EQ(ShownOperatorMessage()->GetTitle().utf8_string(), texts.message);
    m_frame->OnFrameMessage(WM_TV_CLOSE_OPERATOR_MESSAGE, 0, 0);
}

// Every prompt of a menu entry or a toolbar button reads whole in the status
// bar: one the message pane would cut takes the whole bar while it shows,
// and the panes come back when it goes.
TEST_P(SmallScreenLanguageTest, EveryPromptReadsWholeInTheStatusBar) {
    StartInLanguage();
    wxStatusBar* bar = m_frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    std::vector<wxString> prompts;
    std::function<void(wxMenu&)> collect = [&](wxMenu& menu) {
        for (wxMenuItem* item : menu.GetMenuItems()) {
            if (item->IsSubMenu()) collect(*item->GetSubMenu());
            else if (!item->GetHelp().empty()) prompts.push_back(item->GetHelp());
        }
    };
    for (size_t i = 0; i < m_frame->GetMenuBar()->GetMenuCount(); ++i) collect(*m_frame->GetMenuBar()->GetMenu(i));
    wxToolBar* tools = m_frame->GetToolBar();
    for (size_t i = 0; i < tools->GetToolsCount(); ++i)
        if (const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(i)); !tool->GetLongHelp().empty())
            prompts.push_back(tool->GetLongHelp());
    ASSERT_GT(prompts.size(), 40u);
    const int yieldPane = bar->GetStatusWidth(4);
    for (const wxString& prompt : prompts) {
        m_frame->DoGiveHelp(prompt, true);
        ASSERT_TRUE(PumpUntilSettled(*m_frame));
        wxRect field;
        ASSERT_TRUE(bar->GetFieldRect(0, field));
        EXPECT_EQ(bar->GetStatusText(0), prompt);
        EXPECT_LE(bar->GetTextExtent(prompt).x + 8, field.width) << "cut: " << prompt.utf8_string();
        m_frame->DoGiveHelp(wxEmptyString, false);
    }
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    EXPECT_EQ(bar->GetStatusWidth(4), yieldPane) << "the yield pane did not come back";
    EXPECT_GT(bar->GetStatusWidth(1), 100) << "the run pane did not come back";

    // The pointer goes from the longest prompt (in German it takes the bar)
    // to the File menu's Export entry, which opens a submenu and has no
    // prompt of its own: the panes come back, the bar is not left blank.
    const wxString longest = *std::max_element(prompts.begin(), prompts.end(), [&](const wxString& a, const wxString& b) {
        return bar->GetTextExtent(a).x < bar->GetTextExtent(b).x;
    });
    m_frame->DoGiveHelp(longest, true);
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    if (German()) {
        EXPECT_EQ(bar->GetStatusWidth(4), 0) << "\"" << longest.utf8_string() << "\" did not take the bar";
    }
    wxMenu* file = m_frame->GetMenuBar()->GetMenu(0);
    wxMenuItem* exports = nullptr;
    for (wxMenuItem* item : file->GetMenuItems())
        if (item->IsSubMenu() && !exports) exports = item;
    ASSERT_NE(exports, nullptr);
    wxMenuEvent onTheEntry(wxEVT_MENU_HIGHLIGHT, exports->GetId(), file);
    m_frame->ProcessWindowEvent(onTheEntry);
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    EXPECT_EQ(bar->GetStatusWidth(4), yieldPane) << "the bar stays blank on a submenu's entry";
    EXPECT_GT(bar->GetStatusWidth(1), 100) << "the bar stays blank on a submenu's entry";
    m_frame->DoGiveHelp(wxEmptyString, false);
}

// A message box as the operator reads it, once it has settled on the screen
// (the window manager has placed it): read looks at it, then the operator
// clicks the button (OK unless given).
void ReadBox(const std::function<void()>& show, const std::function<void(wxDialog&)>& read, int button = wxID_OK) {
    bool seen = false;
    bool answered = false;
    std::string waiting = "the box to show";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(windowtest::kHungMs);
    wxTimer eye;
    eye.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (seen) return;
        if (wxDialog* box = operatorhand::OpenModalDialog()) {
            waiting = windowtest::Unsettled(*box);
            if (waiting.empty()) {
                seen = true;
                read(*box);
                box->CallAfter([box, button] { operatorhand::ClickButton(*box, button); });
                return;
            }
        }
        // A box that does not settle is answered from the keyboard.
        if (!answered && std::chrono::steady_clock::now() > deadline) {
            answered = true;
            operatorhand::PressKey(WXK_RETURN);
        }
    });
    eye.Start(80);
    show();
    eye.Stop();
    EXPECT_TRUE(seen) << "the box was not read: after " << windowtest::kHungMs / 1000 << " s still waiting for "
                      << waiting;
}

void ExpectEveryLineOnTheScreen(wxDialog& box, const std::string& text) {
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(screen.Contains(box.GetScreenRect())) << "the box at " << Place(box.GetScreenRect()) << " on "
                                                      << Place(screen);
    const wxRect inside(box.ClientToScreen(wxPoint(0, 0)), box.GetClientSize());
    std::vector<wxStaticText*> texts;
    CollectTexts(box, texts);
    ASSERT_FALSE(texts.empty()) << "the box shows no text";
    std::vector<std::string> shown;
    for (wxStaticText* label : texts) {
        const std::vector<std::string> words = Words(label->GetLabelText().utf8_string());
        shown.insert(shown.end(), words.begin(), words.end());
        EXPECT_EQ(label->GetParent(), &box) << "a text that fits the screen does not scroll";
        const wxRect at = label->GetScreenRect();
        EXPECT_TRUE(inside.Contains(at) && screen.Contains(at))
            << "the text at " << Place(at) << " in the box's " << Place(inside) << " on " << Place(screen);
        EXPECT_LE(label->GetBestSize().y, label->GetSize().y) << "lines cut at the bottom";
        for (const wxString& line : wxSplit(label->GetLabelText(), '\n', '\0'))
            EXPECT_LE(label->GetTextExtent(line).x, label->GetSize().x) << "cut: " << line.utf8_string();
    }
    EXPECT_EQ(shown, Words(text)) << "the box shows another text";
}

// The boxes of a run paused by a lost reply say, last, what Pause, Step
// and Stop do: the longest texts of the program's boxes, with the lost
// reply's message before them as the run shows it. Each reads whole on a
// small screen, in lines within the box.
TEST_P(SmallScreenLanguageTest, ThePauseBoxesOfALostReplyReadWholeOnTheScreen) {
    StartInLanguage();
    m_app->m_pHost->SetBoxPresenter(nullptr);  // the window's own message box
    CTelvanoApp& app = App();
    SubModuleLink& link = *app.m_pLink;
    // The tester's last answer to the query that a walk repeated.
    link.m_saTesterCommands.Add("0;SIGN:STAT?");
    link.m_saTesterReplies.Add("BUSY,SEARCHING");
    link.m_nTesterReplyCount = 1;
    link.m_dwTesterTimeout = 30000;
    app.m_nActiveChannel = CHANNEL_MAIN_RS232;
    SequencerThread sequencer(app);
    using Loss = ReplyLoss;
    struct Case {
        const char* what;
        Loss loss;
        UINT paused;
    };
    const Case cases[] = {
        {"the line closed", Loss::LineClosed, runstr::IDS_RUN_PAUSED_LINE_CLOSED},
        {"the tester silent", Loss::TimedOut, runstr::IDS_RUN_PAUSED_HOW},
        {"a walk that ran out", Loss::WalkExpired, runstr::IDS_RUN_PAUSED_HOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CString paused;
        paused.Format(platform::AppString(c.paused), 12, 14, "Bluetooth Test Set", 3);
        const std::string text =
            SequencerThread::WithPausedText(sequencer.m_exchange.LossMessage(c.loss, CHANNEL_MAIN_RS232), paused).str();
        ASSERT_NE(text.find(German() ? "Stopp beendet den Lauf, ohne den Prüfling zu erfassen"
                                     : "Stop ends the run without recording the DUT"),
                  std::string::npos)
            << text;
        ReadBox([&] { platform::MessageBox(text); }, [&](wxDialog& box) { ExpectEveryLineOnTheScreen(box, text); });
    }
    link.m_saTesterCommands.RemoveAll();
    link.m_saTesterReplies.RemoveAll();
    link.m_nTesterReplyCount = 0;
    app.m_nActiveChannel = 0;
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallScreenLanguageTest, ::testing::Values(1, 2), casenames::LanguageName);

// The operator saves the sequence from the editor, typing the name with its
// ".SEQ" over the name the dialog offers (the dialog selects its stem only):
// the file has one ".SEQ", and the toolbar's list offers it by the name
// that loads it.
TEST_F(SmallScreenTest, ANameTypedWithItsExtensionIsSavedOnceAndTheToolbarLoadsIt) {
    StartOnSmallScreen();
    operatorhand::FileDialogWatch watch;
    std::string title;
    bool typed = false;
    wxTimer keys;
    keys.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxFileDialog* files = watch.Open();
        if (!files || typed) return;
        title = files->GetMessage().utf8_string();
        // The keys go to the dialog once it has the keyboard (the toolkit
        // keeps no note of a native dialog's activation: the X server tells).
        if (!windowtest::HasKeyboardFocus(windowtest::ManagedWindowTitled(::getpid(), title.c_str()))) {
            windowtest::AskToActivate(title);
            return;
        }
        typed = true;
        wxUIActionSimulator hand;
        hand.Text("Demo2.SEQ");
        operatorhand::PressKey(WXK_RETURN);
    });
    keys.Start(200);
    wxDialog* editor = nullptr;
    Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
                               editor = &open;
                               open.CallAfter([&open] { operatorhand::ClickButton(open, dlgids::IDC_SAVE_SEQUENCE); });
                               return true;
                           },
                           [&](wxDialog& open) {
                               if (&open != editor || watch.Open() || !typed) return false;
                               operatorhand::ClickButton(open, dlgids::IDC_EDITOR_OK);
                               return true;
                           }});
    keys.Stop();
    EXPECT_EQ(title, "Save Sequence");
    EXPECT_TRUE(fs::is_regular_file(m_folder / "Demo2.SEQ"));
    EXPECT_FALSE(fs::exists(m_folder / "Demo2.SEQ.SEQ"));
    EXPECT_STREQ(App().m_pSettings->m_szLastSequenceLoaded, "Demo2");

    SEQComboBox& list = *m_frame->m_comboBox;
    ASSERT_TRUE(list.RefreshBeforeDropDown());
    EXPECT_EQ(list.GetValue(), "DEMO2");
    ASSERT_NE(list.FindString("DEMO2"), wxNOT_FOUND);
    // Another sequence, then this one again, as the operator chooses them.
    for (const auto& [line, file] : {std::pair{"DEMO", "Demo"}, std::pair{"DEMO2", "Demo2"}}) {
        list.SetSelection(list.FindString(line));
        wxCommandEvent choice(wxEVT_COMBOBOX, list.GetId());
        choice.SetEventObject(&list);
        choice.SetInt(list.GetSelection());
        list.ProcessWindowEvent(choice);
        EXPECT_STREQ(App().m_pSettings->m_szLastSequenceLoaded, file);
    }
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// The question whether to write a sequence file again without the items
// that no longer fit: Yes loses them for good, so the keyboard starts on
// No and a Return answers No.
TEST_F(SmallScreenTest, AReturnAnswersTheChangedItemsQuestionNo) {
    StartOnSmallScreen();
    FailedLoadingDialog dialog;
    dialog.m_strMessage = "Deleted and modified items in sequence!";
    dialog.m_strDeleted = "Bluetooth Power\r\n";
    int answer = -1;
    const bool pressed = ActOnceItHasTheKeyboard([&] { answer = platform::RunModalDialog(dialog); },
                                                 [] { operatorhand::PressKey(WXK_RETURN); }, IDCANCEL);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(answer, IDNO);
}

// The keyboard starts on the baud rate that is set: a Space pressed at once
// keeps it.
TEST_F(SmallScreenTest, TheAuxiliarySerialPortStartsOnTheBaudRateThatIsSet) {
    StartOnSmallScreen();
    App().m_pSettings->m_AuxSerial.m_nBaudrate = 19200;
    constexpr int kBaud19200 = 1009;
    std::string focused = "?";
    bool kept = false;
    int stage = 0;
    operatorhand::KeysWatch keys;
    Work(ID_CONFIG_AUX_RS232, {[&](wxDialog& open) {
             if (!open.IsActive()) return WaitingFor("the dialog to have the keyboard");
             switch (stage) {
                 case 0:
                     if (!HasSettled(open)) return false;
                     if (wxWindow* focus = wxWindow::FindFocus()) focused = std::to_string(focus->GetId());
                     keys.Press(WXK_SPACE);
                     ++stage;
                     return false;
                 default: {
                     if (!keys.Taken()) return WaitingFor("the Space to come through");
                     auto* chosen = dynamic_cast<wxRadioButton*>(open.FindWindow(kBaud19200));
                     kept = chosen && chosen->GetValue();
                     operatorhand::ClickButton(open, IDCANCEL);
                     return true;
                 }
             }
         }});
    EXPECT_EQ(focused, std::to_string(kBaud19200));
    EXPECT_TRUE(kept) << "a Space changed the rate";
}

// Where the report leaves room beside its P/F column, the list stands
// there: the test names, limits and results stay free.
TEST_F(SmallScreenTest, TheDemoScriptListStandsClearOfTheReportsColumns) {
    StartOnSmallScreen({{"Demo", "0"}});
    ChooseCommand(ID_DEMO_MODE);
    ASSERT_TRUE(PumpUntil([&] { return m_frame->IsDemoScriptShown(); }, windowtest::kHungMs));
    wxTopLevelWindow* list = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (window != m_frame && window->IsShown() && window->GetParent() == m_frame)
            list = dynamic_cast<wxTopLevelWindow*>(window);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(PumpUntilSettled(*list));
    ASSERT_TRUE(PumpUntilSettled(*m_frame));
    const CTelvanoView::ColumnEdges columns = m_frame->m_pView->ColumnsOnScreen();
    const wxRect view = m_frame->m_pView->GetScreenRect();
    const wxRect report(wxPoint(columns.namesLeft, view.GetTop()), wxPoint(columns.right - 1, view.GetBottom()));
    const wxRect placed = list->GetScreenRect();
    EXPECT_FALSE(placed.Intersects(report)) << "the list at " << Place(placed) << " covers the report "
                                            << Place(report);
    EXPECT_TRUE(ScreenArea().Contains(placed)) << "the list at " << Place(placed);
}

// The box's text starts at its margin; a box with an icon shows the icon
// there and its text beside it.
TEST_F(SmallScreenTest, AMessageBoxStartsItsTextAtItsMarginUnlessItShowsAnIcon) {
    StartOnSmallScreen();
    m_app->m_pHost->SetBoxPresenter(nullptr);  // the window's own message box
    struct Case {
        const char* what;
        UINT style;
        bool icon;
        int button;
    } cases[] = {
        {"a plain box", platform::MB_OK, false, wxID_OK},
        {"a question", platform::MB_YESNO | platform::MB_ICONQUESTION, true, wxID_YES},
        {"a warning", platform::MB_OK | platform::MB_ICONEXCLAMATION, true, wxID_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadBox([&] { platform::MessageBox("The sequence file could not be loaded.", "Telvano", c.style); },
                [&](wxDialog& box) {
                    int textLeft = -1;
                    wxStaticBitmap* picture = nullptr;
                    for (wxWindow* child : box.GetChildren()) {
                        if (auto* text = dynamic_cast<wxStaticText*>(child); text && textLeft < 0)
                            textLeft = text->GetPosition().x;
                        if (!picture) picture = dynamic_cast<wxStaticBitmap*>(child);
                    }
                    EXPECT_GE(textLeft, 0) << "no text";
                    EXPECT_EQ(picture != nullptr, c.icon);
                    if (picture) {
                        EXPECT_GT(textLeft, picture->GetRect().GetRight()) << "the text runs into the icon";
                    } else {
                        EXPECT_LE(textLeft, 2 * box.GetCharWidth()) << "the text is indented as if an icon stood before it";
                    }
                },
                c.button);
    }
}

// A text longer than the screen is high scrolls in a pane within the box;
// the box and its OK stay on the screen, and every line lies in the pane's
// width.
TEST_F(SmallScreenTest, ATextLongerThanTheScreenScrollsWithinTheBox) {
    StartOnSmallScreen();
    m_app->m_pHost->SetBoxPresenter(nullptr);  // the window's own message box
    std::string text = "These keys of Telvano.ini take their default values:";
    for (int i = 1; i <= 120; ++i) text += "\nAuxilary GPIB Port " + std::to_string(i) + ": Primary Address";
    ReadBox([&] { platform::MessageBox(text, "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION); },
            [&](wxDialog& box) {
                const wxRect screen = ScreenArea();
                EXPECT_TRUE(screen.Contains(box.GetScreenRect())) << "the box at " << Place(box.GetScreenRect());
                EXPECT_TRUE(screen.Contains(box.FindWindow(wxID_OK)->GetScreenRect()));
                std::vector<wxStaticText*> texts;
                CollectTexts(box, texts);
                ASSERT_EQ(texts.size(), 1u);
                wxStaticText& label = *texts[0];
                EXPECT_EQ(Words(label.GetLabelText().utf8_string()), Words(text));
                auto* pane = dynamic_cast<wxScrolledWindow*>(label.GetParent());
                ASSERT_NE(pane, nullptr) << "the text does not scroll";
                EXPECT_TRUE(wxRect(box.GetClientSize()).Contains(pane->GetRect()));
                EXPECT_GE(pane->GetVirtualSize().y, label.GetBestSize().y) << "the pane does not reach the last line";
                EXPECT_LE(label.GetSize().x, pane->GetClientSize().x) << "the lines run under the scroll bar";
                for (const wxString& line : wxSplit(label.GetLabelText(), '\n', '\0'))
                    EXPECT_LE(label.GetTextExtent(line).x, label.GetSize().x) << "cut: " << line.utf8_string();
            });
}

// Escape answers a question of the program No, as its close box does; a
// box with Cancel takes Escape for Cancel, a message for OK. Return gives
// the answer the box presets.
TEST_F(SmallScreenTest, EscapeAndTheCloseBoxAnswerAQuestionNo) {
    StartOnSmallScreen();
    m_app->m_pHost->SetBoxPresenter(nullptr);  // the window's own message box
    constexpr int kCloseBox = 0;
    struct Case {
        const char* what;
        UINT style;
        int key;
        int answer;
    };
    const Case cases[] = {
        {"Escape to a question", platform::MB_YESNO | platform::MB_ICONQUESTION, WXK_ESCAPE, IDNO},
        {"Escape where Return says No", platform::MB_YESNO | platform::MB_DEFBUTTON2, WXK_ESCAPE, IDNO},
        {"the close box of a question", platform::MB_YESNO | platform::MB_ICONEXCLAMATION, kCloseBox, IDNO},
        {"Return to a question", platform::MB_YESNO, WXK_RETURN, IDYES},
        {"Return where No is preset", platform::MB_YESNO | platform::MB_DEFBUTTON2, WXK_RETURN, IDNO},
        {"Escape to a question with Cancel", platform::MB_YESNOCANCEL, WXK_ESCAPE, IDCANCEL},
        {"Escape to OK or Cancel", platform::MB_OKCANCEL, WXK_ESCAPE, IDCANCEL},
        {"Escape to a message", platform::MB_OK, WXK_ESCAPE, IDOK},
    };
    const int self = static_cast<int>(::getpid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int answer = -1;
        const bool pressed = ActOnceItHasTheKeyboard(
            [&] { answer = platform::MessageBox("Replace the file?", "Telvano", c.style); },
            [&] {
                if (c.key == kCloseBox)
                    windowtest::CloseManagedDialogs(self);
                else
                    operatorhand::PressKey(c.key);
            },
            wxID_HELP);  // neither answer
        EXPECT_TRUE(pressed);
        EXPECT_EQ(answer, c.answer);
    }
}

}  // namespace
