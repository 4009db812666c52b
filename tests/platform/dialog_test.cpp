// Modal dialogs run headless through the recording run host: data exchange
// with its checks, radio groups, clicks and repaints, the timer, Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

using platform::ControlKind;

constexpr UINT kTemplate = 500;
// The group flag on 20 starts a radio group that runs on through 21 and 22, so the order of these
// rows gives the buttons their indices 0, 1 and 2.
const platform::DialogControl kControls[] = {
    {10, ControlKind::Edit, 5, 5, 100, 12, "", nullptr, 0},
    {11, ControlKind::CheckBox, 5, 20, 100, 12, "Auto", "Automatisch", 0},
    {12, ControlKind::Edit, 5, 35, 40, 12, "", nullptr, 0},
    {20, ControlKind::RadioButton, 5, 50, 100, 10, "First", nullptr, platform::DCS_GROUP},
    {21, ControlKind::RadioButton, 5, 60, 100, 10, "Second", nullptr, 0},
    {22, ControlKind::RadioButton, 5, 70, 100, 10, "Third", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 5, 85, 50, 14, "OK", nullptr, 0},
    {IDCANCEL, ControlKind::PushButton, 60, 85, 50, 14, "Cancel", "Abbrechen", 0},
};
constexpr UINT kListTemplate = 503;
constexpr int kMode = 30;
constexpr int kLevel = 31;
// The caption of a drop-down list holds its entries, split at the line breaks, so index 2 is "Off"
// or "Aus". Both languages must list them in the same order, since only the index is exchanged.
const platform::DialogControl kListControls[] = {
    {kMode, ControlKind::DropDownList, 5, 5, 100, 40, "Fixed\nAutomatic\nOff", "Fest\nAutomatisch\nAus", 0},
    {kLevel, ControlKind::Edit, 5, 20, 100, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 5, 40, 50, 14, "OK", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {kTemplate, "Sample", "Beispiel", 200, 100, TV_CONTROLS(kControls)},
    {kListTemplate, "Level", nullptr, 120, 60, TV_CONTROLS(kListControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

// A dialog whose edit 12 can be used only while check box 11 is set. The members are filled in
// before DoModal and read after it.
class SampleDialog : public platform::Dialog {
public:
    SampleDialog() : Dialog(TV_THIS_MODULE(), kTemplate) {}
    CString m_text;
    int m_auto = 0;
    int m_seconds = 0;
    int m_mode = 0;
    int m_paints = 0;

protected:
    // One routine serves both directions: it fills the controls when the dialog opens and takes
    // them back on OK. The length check follows the Text call for the same control because it
    // looks at the member, which must hold the new text by then.
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.Text(10, m_text);
        dx.MaxChars(10, m_text, 5);
        dx.Check(11, m_auto);
        dx.Text(12, m_seconds);
        dx.Radio(20, m_mode);
    }
    // This also runs when the dialog opens, so with m_auto at 0 the edit starts out disabled
    // before anything is clicked.
    void OnPaint() override {
        ++m_paints;
        Controls().Enable(12, Controls().GetCheck(11) != 0);
    }
    void OnCommand(int id) override {
        // The click changes only the check box; without the repaint edit 12 would keep its old
        // state. The id still goes on to the base class.
        if (id == 11) Invalidate();
        Dialog::OnCommand(id);
    }
};

// The host is declared before the scope that points to it, so it is destroyed after it. Each test
// gets a fresh host with empty records.
struct DialogTest : ::testing::Test {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
};

TEST_F(DialogTest, OkTakesTheControlsBackIntoTheMembers) {
    SampleDialog dlg;
    dlg.m_text = "abc";
    dlg.m_mode = 2;
    // The script has to be queued before DoModal, which runs it while the dialog is open.
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(10), "abc");
        // The radio index counts from the first button of the group: 2 gives 20 + 2 = 22. Clicking
        // 21 later brings back 1.
        EXPECT_EQ(d.Controls().GetCheck(22), 1);
        EXPECT_FALSE(d.Controls().IsEnabled(12));
        d.Click(11);  // the repaint enables the seconds
        EXPECT_TRUE(d.Controls().IsEnabled(12));
        d.Type(10, "hello");
        // A leading blank is accepted in an integer, so this gives 42.
        d.Type(12, " 42");
        d.Click(21);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_text, "hello");
    EXPECT_EQ(dlg.m_auto, 1);
    EXPECT_EQ(dlg.m_seconds, 42);
    EXPECT_EQ(dlg.m_mode, 1);
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].templateId, kTemplate);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
}

TEST_F(DialogTest, AFailedCheckKeepsTheDialogOpenWithItsMessage) {
    SampleDialog dlg;
    host.QueueDialog([](platform::Dialog& d) {
        d.Type(12, "5");  // disabled: takes nothing
        // The refused "5" leaves the 0 that m_seconds put there on opening.
        EXPECT_EQ(d.Controls().GetText(12), "0");
        d.Click(11);
        // Seven characters against a limit of 5, so OK is refused and the focus goes to the
        // control at fault.
        d.Type(10, "toolong");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.Controls().m_nFocus, 10);
        d.Type(10, "ok");
        // The text now passes, so the exchange gets as far as the integer and stops there.
        d.Type(12, "x1");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.Type(12, "-7");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_seconds, -7);
    // Two refused clicks on OK, one box for each; the accepted third adds none.
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[0].text, "Enter no more than 5 characters.");
    EXPECT_EQ(host.Boxes()[1].text, "Please enter an integer.");
}

TEST_F(DialogTest, CancelAndNoScriptLeaveTheMembers) {
    SampleDialog dlg;
    dlg.m_text = "keep";
    host.QueueDialog([](platform::Dialog& d) {
        // The typed text stays in the control, as Cancel copies nothing back.
        d.Type(10, "changed");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The one queued script is used up, and a run without a script ends as Cancel.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_text, "keep");
    // With no host installed DoModal gives the same answer. This scope is destroyed before the
    // fixture's own, as it was made later.
    platform::ScopedRunHost none(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(DialogTest, TemplateLanguageFollowsTheCode) {
    SampleDialog dlg;
    // The language has to be set before DoModal, which builds the controls from the template.
    dlg.SetTemplateLanguage("ger");
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "Beispiel");
        EXPECT_EQ(d.Controls().GetText(IDCANCEL), "Abbrechen");
        // This button has no German caption, so the English one is shown.
        EXPECT_EQ(d.Controls().GetText(IDOK), "OK");
    });
    dlg.DoModal();
    EXPECT_EQ(host.Dialogs().back().caption, "Beispiel");
}

TEST_F(DialogTest, AnUnknownControlIsAProgrammingError) {
    class Broken : public SampleDialog {
        void DoDataExchange(platform::DataExchange& dx) override { dx.Text(99, m_text); }
    } dlg;
    // No script is queued, and such a run ends as Cancel without copying back. The exception
    // therefore comes from the exchange that fills the controls, where id 99 is in no row of the
    // template.
    EXPECT_THROW(dlg.DoModal(), std::logic_error);
}


class LevelDialog : public platform::Dialog {
public:
    LevelDialog() : Dialog(TV_THIS_MODULE(), kListTemplate) {}
    int m_mode = 0;
    double m_level = 0.0;
    std::vector<int> m_changes;

protected:
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.ListIndex(kMode, m_mode);
        dx.Text(kLevel, m_level);
    }
    // Index 2 switches the level off. Without a choice the index is -1, which leaves the level
    // enabled.
    void OnPaint() override { Controls().Enable(kLevel, Controls().GetCurSel(kMode) != 2); }
    // Select ends up here after the list has changed, so the index read is the new one. The
    // repaint then brings the level's state into line.
    void OnSelChange(int id) override {
        m_changes.push_back(Controls().GetCurSel(id));
        Invalidate();
    }
};

TEST_F(DialogTest, DropDownListEntriesChoiceAndNumbers) {
    LevelDialog dlg;
    dlg.m_mode = 1;
    dlg.m_level = -40.0;
    dlg.SetTemplateLanguage("ger");
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Entries(kMode), (std::vector<CString>{"Fest", "Automatisch", "Aus"}));
        EXPECT_EQ(d.Controls().GetCurSel(kMode), 1);
        EXPECT_EQ(d.Controls().GetText(kMode), "Automatisch");
        // A whole value is shown without decimals.
        EXPECT_EQ(d.Controls().GetText(kLevel), "-40");
        d.Select(kMode, 2);  // the repaint disables the level
        EXPECT_FALSE(d.Controls().IsEnabled(kLevel));
        d.Select(kMode, 7);  // no such entry: none chosen
        EXPECT_EQ(d.Controls().GetCurSel(kMode), -1);
        EXPECT_TRUE(d.Controls().IsEnabled(kLevel));
        // Only a whole number text is taken.
        for (const char* bad : {"", "abc", "12dBm", "1,5", "nan"}) {
            // The choice is still -1 from the step above, and the level is enabled, so it takes
            // each text. The five refused clicks give the five boxes counted below.
            d.Type(kLevel, bad);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded()) << bad;
        }
        // Blanks on both sides and an exponent are allowed: -12.5 times 10 is -125.
        d.Type(kLevel, " -12.5e1 ");
        d.Select(kMode, 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_mode, 0);
    EXPECT_EQ(dlg.m_level, -125.0);
    // One entry for each Select call, the one without a matching entry included as -1.
    EXPECT_EQ(dlg.m_changes, (std::vector<int>{2, -1, 0}));
    ASSERT_EQ(host.Boxes().size(), 5u);
    EXPECT_EQ(host.Boxes()[0].text, "Please enter a number.");
}

// A number's range check, with both limits inclusive; it checks nothing
// after a refusal and nothing when the values go to the controls.
TEST_F(DialogTest, ANumberOutsideItsRangeIsRefused) {
    const platform::DialogTemplate* level = platform::FindDialogTemplate(TV_THIS_MODULE(), kListTemplate);
    ASSERT_NE(level, nullptr);
    // The controls are built straight from the template, so the exchange can be tested without
    // running a dialog.
    platform::DialogControls controls(*level, platform::Language::English);
    for (const auto& [value, refused] : {std::pair{-0.5, true}, {0.0, false}, {99.5, false}, {99.51, true}}) {
        // True takes values from the controls and false fills them. Each value needs an exchange
        // of its own, because a refusal sticks to the object and would silence the next check.
        platform::DataExchange dx(controls, true);
        dx.MinMax(kLevel, value, 0.0, 99.5);
        EXPECT_EQ(dx.Failed(), refused) << value;
    }
    // Only -0.5 and 99.51 are refused; 0 and 99.5 lie on the limits and pass.
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[0].text, "Please enter a number between 0 and 99.5.");
    EXPECT_EQ(controls.m_nFocus, kLevel);
    platform::DataExchange show(controls, false);
    show.MinMax(kLevel, -1.0, 0.0, 1.0);
    EXPECT_FALSE(show.Failed());
}

// Every refusal of the data exchange speaks the program's language.
TEST_F(DialogTest, TheChecksSpeakTheProgramsLanguage) {
    const platform::DialogTemplate* level = platform::FindDialogTemplate(TV_THIS_MODULE(), kListTemplate);
    ASSERT_NE(level, nullptr);
    // One refusal: the text put into the control, the check that must turn it down, and the
    // message in each language.
    struct Case {
        const char* typed;
        std::function<void(platform::DataExchange&)> check;
        const char* english;
        const char* german;
    };
    // The two length checks are given their text directly, so nothing is typed for them: 40
    // characters against 39, and 13 against 11. The type of the value picks the message, which is
    // why MinMax says "an integer" for 200 and "a number" for -1.5.
    const Case cases[] = {
        {"", [](platform::DataExchange& dx) { dx.MaxChars(kLevel, "A description of forty characters, long.", 39); },
         "Enter no more than 39 characters.", "Geben Sie höchstens 39 Zeichen ein."},
        {"", [](platform::DataExchange& dx) { dx.MaxStoredChars(kLevel, "zwölf Zeichen", 11, 14); },
         "Enter no more than 11 characters.", "Geben Sie höchstens 11 Zeichen ein."},
        {"x",
         [](platform::DataExchange& dx) {
             int value = 0;
             dx.Text(kLevel, value);
         },
         "Please enter an integer.", "Bitte geben Sie eine ganze Zahl ein."},
        {"-3",
         [](platform::DataExchange& dx) {
             // "-3" is a valid integer, so it is the unsigned target that makes this a refusal.
             UINT value = 0;
             dx.Text(kLevel, value);
         },
         "Please enter a positive integer.", "Bitte geben Sie eine positive ganze Zahl ein."},
        {"x",
         [](platform::DataExchange& dx) {
             double value = 0;
             dx.Text(kLevel, value);
         },
         "Please enter a number.", "Bitte geben Sie eine Zahl ein."},
        {"", [](platform::DataExchange& dx) { dx.MinMax(kLevel, 200, 1, 120); },
         "Please enter an integer between 1 and 120.", "Bitte geben Sie eine ganze Zahl zwischen 1 und 120 ein."},
        {"", [](platform::DataExchange& dx) { dx.MinMax(kLevel, -1.5, 0.0, 99.5); },
         "Please enter a number between 0 and 99.5.", "Bitte geben Sie eine Zahl zwischen 0 und 99.5 ein."},
    };
    // The language belongs to the whole program, not to this test. A destructor puts it back even
    // when an ASSERT leaves the function early.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { platform::SetUiLanguage(platform::Language::English); }
    } restore;
    for (const platform::Language language : {platform::Language::English, platform::Language::German}) {
        platform::SetUiLanguage(language);
        for (const Case& c : cases) {
            // The records are emptied for each case, so that box 0 is the message of this one.
            host.Clear();
            platform::DialogControls controls(*level, language);
            controls.SetText(kLevel, c.typed);
            platform::DataExchange dx(controls, true);
            c.check(dx);
            EXPECT_TRUE(dx.Failed()) << c.english;
            ASSERT_EQ(host.Boxes().size(), 1u) << c.english;
            EXPECT_EQ(host.Boxes()[0].text, language == platform::Language::German ? c.german : c.english);
        }
    }
}

// Each of the module's source files registers a table: none replaces another.
TEST(DialogTemplates, EveryTableOfTheModuleIsFound) {
    constexpr UINT kSecondFileTemplate = 501;  // dialog_second_file.cpp
    const platform::DialogTemplate* first = platform::FindDialogTemplate(TV_THIS_MODULE(), kTemplate);
    const platform::DialogTemplate* second = platform::FindDialogTemplate(TV_THIS_MODULE(), kSecondFileTemplate);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(first->englishCaption, "Sample");
    EXPECT_STREQ(second->englishCaption, "Second File");
    // No table holds 502, though ids on both sides of it exist, so the lookup must match exactly.
    EXPECT_EQ(platform::FindDialogTemplate(TV_THIS_MODULE(), 502), nullptr);
}

TEST(VirtualClock, ReplacesTheTickCountWhileInstalled) {
    // This is 296 below 2^32, so advancing by 500 passes the wrap and leaves 500 - 296 = 204.
    platform::VirtualClock clock(4294967000u);
    platform::SetVirtualClock(&clock);
    EXPECT_EQ(platform::GetTickCount(), 4294967000u);
    clock.Advance(500);
    EXPECT_EQ(platform::GetTickCount(), 204u);  // wraps like the system's count
    // Unsigned subtraction wraps as well, so an elapsed time comes out right across the wrap.
    EXPECT_EQ(static_cast<DWORD>(platform::GetTickCount() - 4294967000u), 500u);
    int64_t counter = 0;
    ASSERT_TRUE(platform::QueryPerformanceCounter(&counter));
    // The counter does not wrap with the tick count: it takes the full milliseconds, at 10000
    // steps each.
    EXPECT_EQ(counter, (4294967000ll + 500) * 10000);
    // The clock is a local object, so its pointer is withdrawn before it goes out of scope.
    platform::SetVirtualClock(nullptr);
}

}  // namespace
