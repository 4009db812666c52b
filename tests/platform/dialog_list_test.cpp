// Lists, edit notices, controls shown and hidden, colour frames and
// modeless dialogs, worked headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/module.h"
#include "platform/runhost.h"

namespace {

using platform::ControlKind;

constexpr UINT kTemplate = 520;
constexpr int kNames = 50;
constexpr int kLog = 51;
constexpr int kValue = 52;
constexpr int kDetail = 53;
constexpr int kSwatch = 54;
constexpr int kSecret = 55;
// The entries of kNames stand out of order on purpose, so that only the sort style can bring them
// into the order the tests expect. kDetail starts hidden and kLog empty.
const platform::DialogControl kControls[] = {
    {kNames, ControlKind::ListBox, 5, 5, 100, 60, "delta\nAlpha\ncharlie", nullptr, platform::DCS_SORT},
    {kLog, ControlKind::ListBox, 110, 5, 100, 60, "", nullptr, 0},
    {kValue, ControlKind::Edit, 5, 70, 40, 12, "", nullptr, 0},
    {kDetail, ControlKind::CheckBox, 5, 85, 100, 10, "Details", nullptr, platform::DCS_HIDDEN},
    {kSwatch, ControlKind::Picture, 50, 70, 20, 12, "", nullptr, platform::DCS_COLOURFRAME},
    {kSecret, ControlKind::Edit, 5, 100, 40, 12, "", nullptr, platform::DCS_PASSWORD},
    {IDOK, ControlKind::DefaultPushButton, 5, 120, 50, 14, "OK", nullptr, 0},
};
const platform::DialogTemplate kTemplates[] = {
    {kTemplate, "Lists", nullptr, 220, 140, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kTemplates);

// Writes every notice it hears into its log list.
class NoticeDialog : public platform::Dialog {
public:
    NoticeDialog() : Dialog(TV_THIS_MODULE(), kTemplate) {}
    std::vector<std::string> m_notices;
    int m_paints = 0;

protected:
    void OnPaint() override { ++m_paints; }
    void OnSelChange(int id) override { Note("select", id); }
    void OnDoubleClick(int id) override { Note("double", id); }
    // Of the notice handlers, this one alone asks for a repaint, which lets a test tell a repaint
    // caused by typing from the other notices.
    void OnEditChange(int id) override {
        Note("change", id);
        Invalidate();
    }
    void OnKillFocus(int id) override { Note("leave", id); }

private:
    // A notice reads: what happened, the control's id, the chosen row of kNames, the control's
    // text. The third part is about kNames whichever control speaks, so "change 52 0 42" means
    // that edit 52 now holds "42" while row 0 of kNames is chosen. Reading both at the moment of
    // the notice shows that the model is up to date before the dialog hears of it.
    void Note(const char* what, int id) {
        m_notices.push_back(std::string(what) + " " + std::to_string(id) + " " +
                            std::to_string(Controls().GetCurSel(kNames)) + " " + Controls().GetText(id).str());
    }
};

// The scope is declared after the host it points to, so it is made later and goes first.
struct DialogListTest : ::testing::Test {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
};

TEST_F(DialogListTest, ASortedListKeepsItsOrderAndItsChoiceAsEntriesArrive) {
    NoticeDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Entries(kNames), (std::vector<CString>{"Alpha", "charlie", "delta"}));
        EXPECT_EQ(c.GetCurSel(kNames), -1);
        d.Select(kNames, 1);
        EXPECT_EQ(c.GetText(kNames), "charlie");
        // A new entry in front moves the chosen one, which stays chosen.
        EXPECT_EQ(c.AddString(kNames, "BRAVO"), 1);
        EXPECT_EQ(c.AddString(kNames, "echo"), 4);
        // "charlie" was row 1; "BRAVO" goes in at 1 and pushes it to 2, while "echo" arrives
        // behind it and moves nothing.
        EXPECT_EQ(c.GetCurSel(kNames), 2);
        EXPECT_EQ(c.Entries(kNames)[2], "charlie");
        // An unsorted list keeps the order of arrival.
        EXPECT_EQ(c.AddString(kLog, "second"), 0);
        EXPECT_EQ(c.AddString(kLog, "first"), 1);
        c.ResetContent(kNames);
        EXPECT_TRUE(c.Entries(kNames).empty());
        EXPECT_EQ(c.GetCurSel(kNames), -1);
    });
}

// Four actions give four notices. The double click on row 0 also chooses it, as its notice already
// shows row 0 and "Alpha", yet no separate select notice comes. The typing and the choice after
// the controls are disabled add nothing to the list.
TEST_F(DialogListTest, TheDialogHearsChoicesDoubleClicksTypingAndTheFocusLeaving) {
    NoticeDialog dialog;
    int paintsAfterInit = 0;
    platform::RunDialogHeadless(dialog, [&](platform::Dialog& d) {
        // Taken once the dialog is open, so that paints made while it opens do not count in the
        // comparison at the end.
        paintsAfterInit = dialog.m_paints;
        d.Select(kNames, 2);
        d.DoubleClick(kNames, 0);
        d.Type(kValue, "42");
        d.Leave(kValue);
        // A disabled control takes nothing and tells nothing.
        d.Controls().Enable(kValue, false);
        d.Type(kValue, "43");
        d.Controls().Enable(kNames, false);
        d.Select(kNames, 1);
    });
    EXPECT_EQ(dialog.m_notices, (std::vector<std::string>{"select 50 2 delta", "double 50 0 Alpha",
                                                          "change 52 0 42", "leave 52 0 42"}));
    // The typing asked for a repaint and got it.
    EXPECT_EQ(dialog.m_paints, paintsAfterInit + 1);
}

TEST_F(DialogListTest, ControlsShowAndHideAtRunTimeAndAFrameTakesItsColour) {
    NoticeDialog dialog;
    platform::RunDialogHeadless(dialog, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_FALSE(c.IsVisible(kDetail));
        EXPECT_TRUE(c.IsVisible(kValue));
        c.Show(kDetail, true);
        c.Show(kValue, false);
        EXPECT_TRUE(c.IsVisible(kDetail));
        EXPECT_FALSE(c.IsVisible(kValue));
        // A frame has no colour until it is given one, which is different from being black: the
        // answer is an empty optional.
        EXPECT_FALSE(c.Fill(kSwatch).has_value());
        c.SetFill(kSwatch, RGB(10, 20, 30));
        EXPECT_EQ(c.Fill(kSwatch), RGB(10, 20, 30));
        // A masked edit holds its text as typed.
        d.Type(kSecret, "open sesame");
        EXPECT_EQ(c.GetText(kSecret), "open sesame");
    });
}

TEST_F(DialogListTest, AModelessDialogStaysOpenForProgramCodeUntilItGoes) {
    NoticeDialog dialog;
    {
        // The dialog is open just as long as this object lives. It must therefore be declared
        // after the dialog, and the inner block ends it while the dialog itself lives on.
        platform::HeadlessModeless open(dialog);
        EXPECT_FALSE(dialog.IsEnded());
        dialog.Controls().AddString(kLog, "one");
        dialog.ShowChanges();
        dialog.ShowChanges();
        // Each call counts as one showing, even the second, before which nothing had changed.
        EXPECT_EQ(open.ChangesShown(), 2);
        EXPECT_EQ(open.Controls().Entries(kLog).size(), 1u);
    }
    // With the dialog closed its controls are gone, and asking for them is an error, not an empty
    // answer.
    EXPECT_THROW(dialog.Controls(), std::logic_error);
    dialog.ShowChanges();  // nobody listens any more: harmless
}

}  // namespace
