// Item dialogs on screen under a real display (Xvfb in CI): a templated
// dialog run through the program's run host from a worker thread (as the
// sequencer does), worked by posting the operator's clicks to the window.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/dc.h>
#include <wx/tglbtn.h>
#include <wx/vlbox.h>

#include "app/engine/files/FailedLoadingDialog.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/toolkit/WxDialogHost.h"
#include "platform/dialog.h"
#include "platform/dlgtemplate.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;
using platform::ControlKind;
using platform::kNoControlId;
using operatorhand::ClickButton;
using operatorhand::ChooseEntry;
using operatorhand::ClickCheckBox;
using operatorhand::OpenModalDialog;
using operatorhand::Type;

namespace {

// Control ids double as window ids in the built dialog, which is why the tests can call
// FindWindow(IDC_NAME). The expected notices of the device dialog spell 1008 and 1009 as text, so
// renumbering IDC_DEVICES or IDC_PIN breaks those strings without a compile error.
constexpr UINT IDD_NAME = 700;
constexpr UINT IDD_TICKS = 701;
constexpr UINT IDD_LEVEL = 702;
constexpr UINT IDD_POWER_MODE = 703;
constexpr UINT IDD_DEVICES = 704;
constexpr UINT IDD_ROWS = 706;
constexpr int IDC_NAME = 1001;
constexpr int IDC_USE_NAME = 1002;
constexpr int IDC_TICKS = 1003;
constexpr int IDC_MODE = 1004;
constexpr int IDC_LEVEL = 1005;
constexpr int IDC_POWER_MODE = 1006;
constexpr int IDC_KEEP_LEVEL = 1007;
constexpr int IDC_DEVICES = 1008;
constexpr int IDC_PIN = 1009;
constexpr int IDC_SWATCH = 1010;
constexpr int IDC_MORE = 1011;
constexpr UINT IDD_HIDDEN_SETTING = 705;
constexpr int IDC_HIDDEN_SETTING = 1012;
constexpr int IDC_HINT = 1013;
constexpr int IDC_CHANNELS = 1020;
constexpr int IDC_AUDIO = 1021;
constexpr int IDC_DRAWN = 1022;
constexpr int IDC_STATE = 1023;

// Each row gives id, kind, position and size, then the English and the German text and the style
// flags. Controls that the dialog code does not address carry kNoControlId.
const platform::DialogControl kNameControls[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 7, 186, 50, "Device", "Gerät", 0},
    {kNoControlId, ControlKind::Label, 14, 20, 40, 8, "Name:", "Name:", 0},
    {IDC_NAME, ControlKind::Edit, 56, 18, 130, 12, "", nullptr, 0},
    {IDC_USE_NAME, ControlKind::CheckBox, 14, 38, 120, 10, "Use the name", "Namen verwenden", 0},
    {IDOK, ControlKind::DefaultPushButton, 83, 64, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 143, 64, 50, 14, "Cancel", "Abbrechen", 0},
};
const platform::DialogControl kTickControls[] = {
    {IDC_TICKS, ControlKind::Label, 7, 7, 100, 8, "", nullptr, 0},
    {IDCANCEL, ControlKind::PushButton, 57, 24, 50, 14, "Cancel", "Abbrechen", 0},
};
// A list's entries are one string split at the line breaks: "Fixed\nAutomatic" gives index 0 and
// index 1. The dialog stores the index, so both languages must keep the entries in the same order.
const platform::DialogControl kLevelControls[] = {
    {IDC_MODE, ControlKind::DropDownList, 7, 7, 100, 40, "Fixed\nAutomatic", "Fest\nAutomatisch", 0},
    {IDC_LEVEL, ControlKind::Edit, 7, 24, 100, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 7, 42, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 62, 42, 50, 14, "Cancel", "Abbrechen", 0},
};
// The check box starts hidden through DCS_HIDDEN but still takes part in the data exchange, which
// is what the hidden-value test relies on.
const platform::DialogControl kPowerModeControls[] = {
    {IDC_POWER_MODE, ControlKind::ComboBox, 7, 7, 100, 40, "Auto\nOff", "Auto\nAus", 0},
    {IDC_KEEP_LEVEL, ControlKind::CheckBox, 7, 24, 100, 10, "Keep level", nullptr, platform::DCS_HIDDEN},
    {IDOK, ControlKind::DefaultPushButton, 7, 42, 50, 14, "OK", "OK", 0},
};
// The devices are deliberately out of order here. DCS_SORT shows them without regard to case as
// Car kit, headset, Phone; a plain byte order would put "headset" last. Row numbers in the test
// are those of the sorted list.
const platform::DialogControl kDeviceControls[] = {
    {IDC_DEVICES, ControlKind::ListBox, 7, 7, 100, 50, "Phone\nheadset\nCar kit", nullptr, platform::DCS_SORT},
    {IDC_PIN, ControlKind::Edit, 7, 62, 60, 12, "", nullptr, platform::DCS_PASSWORD},
    {IDC_SWATCH, ControlKind::Picture, 72, 62, 20, 12, "", nullptr, platform::DCS_COLOURFRAME},
    {IDC_MORE, ControlKind::CheckBox, 7, 78, 100, 10, "More", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 112, 78, 50, 14, "OK", "OK", 0},
};
// The hint is a label with an id of its own, because the dialog colours it at run time.
const platform::DialogControl kHiddenSettingControls[] = {
    {IDC_HINT, ControlKind::Label, 7, 7, 100, 8, "Ctrl+Tab for more", nullptr, 0},
    {IDC_HIDDEN_SETTING, ControlKind::CheckBox, 7, 20, 100, 10, "Hidden setting", nullptr, platform::DCS_HIDDEN},
    {IDOK, ControlKind::DefaultPushButton, 7, 36, 50, 14, "OK", "OK", 0},
};
// DCS_CUSTOM marks the list whose window RowsDialog::CreateView builds; its rows are added in
// OnInitDialog, so the entry text is empty here. DCS_PUSHLIKE turns the check box into a toggle
// button in the window.
const platform::DialogControl kRowControls[] = {
    {IDC_CHANNELS, ControlKind::ListBox, 7, 7, 60, 60, "ch 0\nch 1\nch 2\nch 3", nullptr, platform::DCS_MULTIPLESEL},
    {IDC_DRAWN, ControlKind::ListBox, 72, 7, 60, 60, "", nullptr, platform::DCS_MULTIPLESEL | platform::DCS_CUSTOM},
    {IDC_AUDIO, ControlKind::CheckBox, 7, 72, 50, 14, "Audio", nullptr, platform::DCS_PUSHLIKE},
    {IDC_STATE, ControlKind::Edit, 62, 72, 70, 12, "", nullptr, platform::DCS_READONLY},
    {IDOK, ControlKind::DefaultPushButton, 137, 72, 40, 14, "OK", "OK", 0},
};
// Captions matter to the tests as well: the nested-dialog test tells the two open windows apart by
// the title "Device Name".
const platform::DialogTemplate kDialogs[] = {
    {IDD_ROWS, "Rows", nullptr, 185, 92, TV_CONTROLS(kRowControls)},
    {IDD_DEVICES, "Devices", nullptr, 170, 95, TV_CONTROLS(kDeviceControls)},
    {IDD_HIDDEN_SETTING, "Hidden Setting", nullptr, 120, 56, TV_CONTROLS(kHiddenSettingControls)},
    {IDD_POWER_MODE, "Power Mode", nullptr, 120, 62, TV_CONTROLS(kPowerModeControls)},
    {IDD_LEVEL, "Level", "Pegel", 120, 62, TV_CONTROLS(kLevelControls)},
    {IDD_NAME, "Device Name", "Gerätename", 200, 85, TV_CONTROLS(kNameControls)},
    {IDD_TICKS, "Waiting", "Warten", 114, 45, TV_CONTROLS(kTickControls)},
};
// The dialogs below name this module and one id of the table. An id that is not in it, such as
// 4711, leaves the dialog without a template, and its modal run ends with IDCANCEL.
TV_DIALOG_TEMPLATES(kDialogs);

// The tests compare with a literal wxColour(0, 160, 0), so the value has to change in both places.
constexpr COLORREF kGreen = RGB(0, 160, 0);

// A name that is entered only when the check box allows it; the background
// turns green while it does.
class NameDialog : public platform::Dialog {
public:
    NameDialog() : Dialog(TV_THIS_MODULE(), IDD_NAME) {}
    // The start value is what the edit shows on opening and what has to be left after each way of
    // cancelling.
    CString m_strName = "old";
    int m_bUseName = 0;

protected:
    // One function serves both directions: it fills the controls from the members when the dialog
    // opens and the members from the controls on OK. Cancelling leaves the members alone.
    void DoDataExchange(platform::DataExchange& dx) override {
        dx.Check(IDC_USE_NAME, m_bUseName);
        dx.Text(IDC_NAME, m_strName);
        // The length check comes after Text because it judges the m_strName that Text has just
        // taken from the edit. "a name far too long" has 19 characters and is refused with a
        // message while the dialog stays open; "DUT 7" has 5 and passes.
        dx.MaxChars(IDC_NAME, m_strName, 10);
    }
    void OnPaint() override {
        // The state is read from the control and not from m_bUseName, since the member follows
        // only when data is exchanged, not at the click.
        const bool use = Controls().GetCheck(IDC_USE_NAME) != 0;
        Controls().Enable(IDC_NAME, use);
        if (use)
            Controls().m_background = kGreen;
        else
            Controls().m_background.reset();
    }
    void OnCommand(int id) override {
        // The click changes only the box. Asking for a repaint makes OnPaint run again, which
        // enables the edit and sets the background; the base call afterwards keeps the handling of
        // the other buttons.
        if (id == IDC_USE_NAME) Invalidate();
        Dialog::OnCommand(id);
    }
};

// Counts timer ticks on its label and ends with OK after the third.
class TickDialog : public platform::Dialog {
public:
    TickDialog() : Dialog(TV_THIS_MODULE(), IDD_TICKS) {}
    int m_nTicks = 0;

protected:
    bool OnInitDialog() override {
        // The timer has id 5 and a period of 100 ms, so the third tick comes after roughly 300 ms.
        // That leaves the test's hand, which looks every 60 ms, time to see the label change.
        SetTimer(5, 100);
        return Dialog::OnInitDialog();
    }
    void OnTimer(UINT id) override {
        if (id != 5) return;
        CString text;
        // The count goes up before it is printed, so the first text is "tick 1". The label is
        // empty until then.
        text.Format("tick %d", ++m_nTicks);
        Controls().SetText(IDC_TICKS, text);
        // The dialog ends itself from inside its own timer call. The test expects exactly three
        // ticks, so it also shows that no tick is delivered after this one.
        if (m_nTicks == 3) EndDialog(IDOK);
    }
};

// A level typed in while the mode is fixed; the automatic mode takes it
// out of the operator's hands.
class LevelDialog : public platform::Dialog {
public:
    LevelDialog() : Dialog(TV_THIS_MODULE(), IDD_LEVEL) {}
    int m_nMode = 0;
    double m_dLevel = -40.0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override {
        // The mode travels as the index of the entry: 0 is Fixed, 1 is Automatic.
        dx.ListIndex(IDC_MODE, m_nMode);
        // This overload converts between text and a double: -40.0 is shown as "-40", and "-32.5"
        // typed comes back as -32.5. The edit is exchanged even while it is disabled, so a level
        // typed before switching to Automatic is kept.
        dx.Text(IDC_LEVEL, m_dLevel);
    }
    // The edit is open only while entry 0, Fixed, is selected. The selection is asked from the
    // control because m_nMode still holds the value from the last exchange.
    void OnPaint() override { Controls().Enable(IDC_LEVEL, Controls().GetCurSel(IDC_MODE) == 0); }
    void OnSelChange(int id) override {
        if (id == IDC_MODE) Invalidate();
    }
};

// A mode chosen from a list or typed; a setting the operator does not see.
class PowerModeDialog : public platform::Dialog {
public:
    PowerModeDialog() : Dialog(TV_THIS_MODULE(), IDD_POWER_MODE) {}
    int m_nMode = 1;
    int m_bKeepLevel = 1;
    // One entry for each selection notice, holding the index selected at that moment. Typing into
    // the combo box adds nothing here, which is how the test tells a choice from typed text.
    std::vector<int> m_changes;

protected:
    void DoDataExchange(platform::DataExchange& dx) override {
        // For a combo box the index is found from its text: "Auto" typed by hand gives 0 just as
        // choosing it does, while "Manual" matches no entry and gives -1.
        dx.ListIndex(IDC_POWER_MODE, m_nMode);
        dx.Check(IDC_KEEP_LEVEL, m_bKeepLevel);
    }
    void OnSelChange(int id) override { m_changes.push_back(Controls().GetCurSel(id)); }
};

// A device list with a masked PIN whose length colours a frame; "More"
// hides itself once ticked; a double-clicked device opens the name dialog
// from this one.
class DeviceDialog : public platform::Dialog {
public:
    DeviceDialog() : Dialog(TV_THIS_MODULE(), IDD_DEVICES) {}
    CString m_strPin;
    std::vector<std::string> m_notices;
    // Kept as a member so that the test could still reach it after the double click's handler has
    // returned; its name is filled anew before each opening.
    NameDialog m_rename;
    // Stays -1 until the name dialog has been opened and has ended, so a double click that did
    // nothing is not mistaken for a cancelled one.
    int m_nRenameResult = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override { dx.Text(IDC_PIN, m_strPin); }
    void OnPaint() override {
        // The frame depends on the length of the PIN alone: red below four characters, green from
        // four on, so "1234" turns it green.
        Controls().SetFill(IDC_SWATCH, Controls().GetText(IDC_PIN).GetLength() >= 4 ? kGreen : RGB(200, 0, 0));
        // Hiding happens in the repaint that OnCommand asks for. Nothing in this dialog shows the
        // box again, so a tick on it is final.
        if (Controls().GetCheck(IDC_MORE)) Controls().Show(IDC_MORE, false);
    }
    void OnCommand(int id) override {
        if (id == IDC_MORE) Invalidate();
        Dialog::OnCommand(id);
    }
    void OnSelChange(int id) override { Note("select", id); }
    void OnDoubleClick(int id) override {
        Note("double", id);
        // The text of a list is that of its selected entry, so the double-clicked device becomes
        // the name dialog's start value. It has to be set before DoModal, which fills the edit
        // from the member.
        m_rename.m_strName = Controls().GetText(IDC_DEVICES);
        // This call returns only when the name dialog has ended, with the device dialog still open
        // beneath it.
        m_nRenameResult = m_rename.DoModal();
    }
    void OnEditChange(int id) override {
        Note("change", id);
        // The repaint is what lets the frame's colour follow the PIN while it is being typed.
        Invalidate();
    }
    void OnKillFocus(int id) override { Note("leave", id); }

private:
    void Note(const char* what, int id) {
        // A notice reads kind, id and the control's text at that moment, for example "select 1008
        // Phone". The test compares the whole list, so both the order and the text of the notices
        // count.
        m_notices.push_back(std::string(what) + " " + std::to_string(id) + " " + Controls().GetText(id).str());
    }
};

constexpr COLORREF kRed = RGB(200, 0, 0);

// A setting that Ctrl+Tab shows and hides; the hint turns red while it shows.
class HiddenSettingDialog : public platform::Dialog {
public:
    HiddenSettingDialog() : Dialog(TV_THIS_MODULE(), IDD_HIDDEN_SETTING) {}
    int m_bSetting = 0;
    int m_nKeys = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override { dx.Check(IDC_HIDDEN_SETTING, m_bSetting); }
    // The return value tells the window whether the key is used up: true stops it here, false
    // leaves it to the controls, so Tab alone still moves the focus. Keys that are passed on are
    // counted too.
    bool OnKeyDown(int key, UINT modifiers) override {
        ++m_nKeys;
        // Testing the Ctrl bit instead of the whole value lets further modifiers through, so
        // Ctrl+Shift+Tab toggles the setting as well.
        if (key != platform::VK_TAB || !(modifiers & platform::KEY_CTRL)) return false;
        const bool show = !Controls().IsVisible(IDC_HIDDEN_SETTING);
        Controls().Show(IDC_HIDDEN_SETTING, show);
        // An empty optional gives the label back its default colour, so the second Ctrl+Tab undoes
        // the first completely.
        Controls().SetTextColour(IDC_HINT, show ? std::optional<COLORREF>(kRed) : std::nullopt);
        return true;
    }
};

// A list drawn by the program: rows from the model, a click selects its
// row through the dialog.
class DrawnRows : public wxVListBox {
public:
    DrawnRows(wxWindow* parent, platform::Dialog& dialog, int id, const wxPoint& pos, const wxSize& size)
        : wxVListBox(parent, id, pos, size, wxLB_MULTIPLE | wxBORDER_SUNKEN), m_dialog(dialog) {
        // The handler does not call Skip(), so the list's own click handling does not run. A
        // selection takes the way through the dialog's model and comes back by ShowState, which
        // keeps the model and the window from disagreeing.
        Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
            const int row = VirtualHitTest(e.GetY());
            const UINT modifiers = (e.ControlDown() ? UINT{platform::KEY_CTRL} : 0u) | (e.ShiftDown() ? UINT{platform::KEY_SHIFT} : 0u);
            // Row and modifiers are captured by value, so the action handed to the dialog keeps no
            // reference to the mouse event.
            m_dialog.Act([this, row, modifiers] { m_dialog.ClickRow(GetId(), row, modifiers); });
        });
    }
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override {
        // The index n stays within m_rows because ShowState sets the item count from the size of
        // that same vector.
        dc.DrawText(wxString::FromUTF8(m_rows[n].c_str()), rect.x + 2, rect.y + 1);
    }
    // Rows share one fixed height, which the list uses both for drawing and for finding the row
    // under a click.
    wxCoord OnMeasureItem(size_t) const override { return 18; }
    std::vector<std::string> m_rows;

private:
    // A reference, not an owner: the dialog has to outlive this window.
    platform::Dialog& m_dialog;
};

// Channels picked in a list of several rows (Delete clears the picked
// ones), a push-like Audio button that paints the state box yellow with a
// bold font, and a program-drawn list that is the dialog's own.
class RowsDialog : public platform::Dialog, public wxdialoghost::CustomViews {
public:
    RowsDialog() : Dialog(TV_THIS_MODULE(), IDD_ROWS) {}
    // Filled on OK with the rows of both lists: those of the drawn list as they are, then the
    // channels with 10 added so the two can be told apart.
    std::vector<int> m_picked;
    std::vector<std::string> m_keys;
    // The parent window owns the list and deletes it with itself, so the pointer is good only
    // while the dialog is open.
    DrawnRows* m_drawn = nullptr;

    wxWindow* CreateView(wxWindow* parent, const platform::DialogControls::Control& control, const wxPoint& pos,
                         const wxSize& size) override {
        // The control's id is passed on to the window, so FindWindow(IDC_DRAWN) finds this view
        // like a control built from the template.
        m_drawn = new DrawnRows(parent, *this, control.def->id, pos, size);
        return m_drawn;
    }
    // Copies the model's state into the view: texts first, then the count, then the selection.
    void ShowState(wxWindow* view, const platform::DialogControls::Control& control) override {
        // The cast is unchecked and relies on the view being one that CreateView made; a second
        // kind of custom view in this dialog would need a distinction here.
        auto* rows = static_cast<DrawnRows*>(view);
        rows->m_rows.clear();
        for (const CString& entry : control.entries) rows->m_rows.push_back(entry.str());
        // The count must be set before the rows are selected, because the list accepts a selection
        // only for rows it already has.
        rows->SetItemCount(rows->m_rows.size());
        for (size_t i = 0; i < control.rowSelected.size(); ++i) rows->Select(i, control.rowSelected[i]);
        // The row texts can change while their number stays the same, so the repaint is asked for
        // explicitly.
        rows->Refresh();
    }

protected:
    bool OnInitDialog() override {
        // The rows go into the dialog's model, not into the window; they reach the view through
        // ShowState.
        for (const char* row : {"left", "right"}) Controls().AddString(IDC_DRAWN, row);
        return Dialog::OnInitDialog();
    }
    void OnCommand(int id) override {
        if (id == IDC_AUDIO) Invalidate();
        Dialog::OnCommand(id);
    }
    void OnPaint() override {
        const bool audio = Controls().GetCheck(IDC_AUDIO) != 0;
        // Colours and font are given only while Audio is pressed. The empty optionals otherwise
        // return the box to its default look, so releasing the button needs no saved state.
        Controls().SetBackColour(IDC_STATE, audio ? std::optional<COLORREF>(RGB(255, 255, 31)) : std::nullopt);
        Controls().SetTextColour(IDC_STATE, audio ? std::optional<COLORREF>(RGB(0, 0, 0)) : std::nullopt);
        Controls().SetFont(IDC_STATE, audio ? std::optional<platform::ControlFont>(platform::ControlFont{0, true, ""})
                                            : std::nullopt);
        Controls().SetText(IDC_STATE, audio ? "audio" : "");
    }
    bool OnKeyDown(int key, UINT modifiers) override {
        // Each key is noted before the decision whether to use it, so the record also holds keys
        // left to the controls. Ctrl+Tab reads "9/1" and Delete alone "46/0".
        m_keys.push_back(std::to_string(key) + "/" + std::to_string(modifiers));
        if (key != platform::VK_DELETE) return false;
        // Delete takes away the selection, not the rows. The key counts as used even when no
        // channel was picked.
        for (int row : Controls().GetSelItems(IDC_CHANNELS)) Controls().SetSel(IDC_CHANNELS, row, false);
        return true;
    }
    void OnOK() override {
        // The selections are read before the base ends the dialog. With row 1 of the drawn list
        // and channel 2 picked, m_picked becomes 1, 12.
        m_picked = Controls().GetSelItems(IDC_DRAWN);
        for (int row : Controls().GetSelItems(IDC_CHANNELS)) m_picked.push_back(10 + row);
        Dialog::OnOK();
    }
};

// The fixture gives each test a running program whose main thread owns the windows, while the
// dialog under test is asked for from another thread.
class DialogTest : public windowtest::ProgramWindowTest {
protected:
    DialogTest() : ProgramWindowTest("telvano-dialog") {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        Start();
        Pump(100);
        // Tests count the messages from here on; a start-up message left in the list would spoil
        // checks such as the one for exactly one box.
        m_boxes.clear();  // the start-up's own messages
    }

    // Runs the dialog through the installed run host on a worker thread
    // while the operator's steps are taken one by one in the open window
    // (each after the window has handled the one before); returns the
    // dialog's result. watch sees the open window at every step's time.
    int RunFromWorker(platform::Dialog& dialog, std::vector<std::function<void(wxDialog&)>> steps,
                      std::function<void(wxDialog&)> watch = nullptr) {
        // The flag is atomic because the main thread polls it while the worker sets it. The plain
        // result needs no such care: it is written before the flag and read only after the join.
        std::atomic<bool> finished{false};
        int result = -1;
        std::thread worker([&] {
            // This blocks the worker until the dialog has ended, while the main thread goes on
            // handling window events below.
            result = platform::RunModalDialog(dialog);
            finished = true;
        });
        size_t next = 0;
        bool overdue = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        wxTimer operatorHand;
        operatorHand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* open = OpenModalDialog();
            // The worker may not have brought the window up yet, so a tick without an open dialog
            // uses up no step.
            if (!open) return;
            // The window's own loop runs while it is open: only from here can
            // a window that does not end be closed, so the worker returns and
            // the test fails cleanly.
            if (std::chrono::steady_clock::now() > deadline) {
                overdue = true;
                open->EndModal(IDCANCEL);
                return;
            }
            // The watcher runs before the step and also at ticks after the last step, as long as a
            // dialog is open. Tests without steps do all their work in it.
            if (watch) watch(*open);
            // One step a tick gives the window time to handle the last one, so the effect of a
            // click is checked in the following step. The index moves on before the call, so a
            // tick arriving during a step cannot repeat it. A failed ASSERT leaves only its own
            // step; the test goes on.
            if (next < steps.size()) steps[next++](*open);
        });
        operatorHand.Start(60);
        // The wait has to process events and not just sleep, or neither the dialog nor the
        // operator's timer would get a turn.
        PumpUntil([&] { return finished.load(); }, windowtest::kHungMs);
        operatorHand.Stop();
        worker.join();
        EXPECT_FALSE(overdue) << "the dialog did not end";
        // Catches a dialog that closed too early: the checks in the remaining steps would
        // otherwise be skipped silently.
        EXPECT_EQ(next, steps.size()) << "not every operator step was taken";
        return result;
    }
};

TEST_F(DialogTest, OkTakesTheEnteredValuesAfterTheDialogsChecks) {
    NameDialog dialog;
    const int result = RunFromWorker(
        dialog,
        {
            [](wxDialog& open) {
                // Built from the template: caption, ids, texts, initial values and rules.
                EXPECT_EQ(open.GetTitle(), "Device Name");
                auto* name = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_NAME));
                ASSERT_NE(name, nullptr);
                EXPECT_EQ(name->GetValue(), "old");
                // Disabled because m_bUseName starts at 0; the first repaint has already applied
                // the rule.
                EXPECT_FALSE(name->IsEnabled());
                EXPECT_EQ(open.FindWindow(IDCANCEL)->GetLabel(), "Cancel");
                EXPECT_NE(dynamic_cast<wxButton*>(open.FindWindow(IDOK)), nullptr);
                ClickCheckBox(open, IDC_USE_NAME);
            },
            [](wxDialog& open) {
                EXPECT_TRUE(open.FindWindow(IDC_NAME)->IsEnabled());
                EXPECT_EQ(open.GetBackgroundColour(), wxColour(0, 160, 0));
                Type(open, IDC_NAME, "a name far too long");
                ClickButton(open, IDOK);
            },
            [this](wxDialog& open) {
                // Refused with the check's message; the dialog stays open.
                ASSERT_EQ(m_boxes.size(), 1u) << ::testing::PrintToString(m_boxes);
                EXPECT_EQ(m_boxes[0], "Enter no more than 10 characters.");
                Type(open, IDC_NAME, "DUT 7");
                ClickButton(open, IDOK);
            },
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strName, "DUT 7");
    EXPECT_EQ(dialog.m_bUseName, 1);
    // The result alone would not show a window left behind, so the test also asks that no modal
    // dialog is open.
    EXPECT_EQ(OpenModalDialog(), nullptr);
}

// The program's question about a sequence whose items changed: its lists
// one name a line, answered with its own Yes button.
TEST_F(DialogTest, TheChangedItemsQuestionShowsItsListsAndTakesYes) {
    FailedLoadingDialog dialog;
    dialog.m_strMessage = "Deleted and modified items in sequence!";
    dialog.m_strModified = "Test Alpha\r\nTest Gamma\r\n";
    dialog.m_strDeleted = "Test Beta\r\n";
    const int result = RunFromWorker(dialog, {[](wxDialog& open) {
                                         auto* modified = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_MODIFIED_ITEMS));
                                         ASSERT_NE(modified, nullptr);
                                         EXPECT_TRUE(modified->IsMultiLine());
                                         EXPECT_FALSE(modified->IsEditable());
                                         // Two names give three lines, because the line break
                                         // after "Test Gamma" opens an empty last one.
                                         EXPECT_EQ(modified->GetNumberOfLines(), 3);
                                         EXPECT_EQ(modified->GetLineText(1), "Test Gamma");
                                         // The label is compared with its ampersand, which marks
                                         // the keyboard shortcut and is not shown as a character.
                                         EXPECT_EQ(open.FindWindow(IDYES)->GetLabel(), "&Yes");
                                         ClickButton(open, IDYES);
                                     }});
    EXPECT_EQ(result, IDYES);
}

// The key as the window gets it before any control does.
void PressEscape(wxDialog& dialog) {
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dialog);
    // The event is handled before this call returns, so the dialog has seen the key when the step
    // ends.
    dialog.GetEventHandler()->ProcessEvent(key);
}

TEST_F(DialogTest, CancelTheCloseBoxAndEscapeLeaveTheValuesAsTheyWere) {
    const std::vector<std::pair<const char*, std::function<void(wxDialog&)>>> ways = {
        {"Cancel", [](wxDialog& open) { ClickButton(open, IDCANCEL); }},
        {"close box", [](wxDialog& open) { open.Close(); }},
        {"Escape", PressEscape},
    };
    // One dialog object goes through all three ways. A value that slipped into the members in one
    // round would fail that round's checks and show up as the next round's start value.
    NameDialog dialog;
    for (const auto& [way, cancel] : ways) {
        SCOPED_TRACE(way);
        const int result = RunFromWorker(dialog, {
                                                     [](wxDialog& open) {
                                                         // The box has to be ticked first, as the edit is
                                                         // disabled until then.
                                                         ClickCheckBox(open, IDC_USE_NAME);
                                                         Type(open, IDC_NAME, "changed");
                                                     },
                                                     cancel,
                                                 });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(dialog.m_strName, "old");
        EXPECT_EQ(dialog.m_bUseName, 0);
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(DialogTest, TheDialogsTimerTicksUntilItEndsIt) {
    TickDialog dialog;
    std::vector<wxString> shown;
    const int result = RunFromWorker(dialog, {}, [&](wxDialog& open) {
        shown.push_back(open.FindWindow(IDC_TICKS)->GetLabel());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_nTicks, 3);
    // The ticks' texts reach the window while it is open.
    ASSERT_FALSE(shown.empty());
    // Only the start of the text is checked. Looks every 60 ms and ticks every 100 ms do not line
    // up, so the number seen last can vary, and an early look may still find the empty label.
    EXPECT_TRUE(shown.back().StartsWith("tick ")) << shown.back();
}

TEST_F(DialogTest, ADropDownListShowsItsEntriesAndReportsTheChoice) {
    LevelDialog dialog;
    const int result = RunFromWorker(
        dialog, {
                    [](wxDialog& open) {
                        auto* mode = dynamic_cast<wxChoice*>(open.FindWindow(IDC_MODE));
                        ASSERT_NE(mode, nullptr);
                        ASSERT_EQ(mode->GetCount(), 2u);
                        EXPECT_EQ(mode->GetString(1), "Automatic");
                        EXPECT_EQ(mode->GetSelection(), 0);
                        EXPECT_EQ(dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_LEVEL))->GetValue(), "-40");
                        // The level is typed before the mode is changed, since Automatic disables
                        // the edit. The result check then shows that the disabled edit's value is
                        // still taken.
                        Type(open, IDC_LEVEL, "-32.5");
                        ChooseEntry(open, IDC_MODE, 1);
                    },
                    [](wxDialog& open) {
                        EXPECT_FALSE(open.FindWindow(IDC_LEVEL)->IsEnabled());
                        ClickButton(open, IDOK);
                    },
                });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_nMode, 1);
    EXPECT_EQ(dialog.m_dLevel, -32.5);
}

TEST_F(DialogTest, AComboBoxTakesAChoiceOrATypedTextAndAHiddenControlKeepsItsValue) {
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> operatorStep;
        int mode;
        // The expected selection notices: choosing an entry gives one with its index, typing gives
        // none even if the text matches an entry.
        std::vector<int> changes;
    };
    const Case cases[] = {
        {"an entry chosen", [](wxDialog& open) { ChooseEntry(open, IDC_POWER_MODE, 0); }, 0, {0}},
        {"an entry's text typed", [](wxDialog& open) { Type(open, IDC_POWER_MODE, "Auto"); }, 0, {}},
        {"another text typed", [](wxDialog& open) { Type(open, IDC_POWER_MODE, "Manual"); }, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PowerModeDialog dialog;
        const int result = RunFromWorker(dialog, {
                                                     [&](wxDialog& open) {
                                                         auto* mode = dynamic_cast<wxComboBox*>(open.FindWindow(IDC_POWER_MODE));
                                                         ASSERT_NE(mode, nullptr);
                                                         EXPECT_EQ(mode->GetCount(), 2u);
                                                         // The start index 1 stands for the second entry,
                                                         // "Off".
                                                         EXPECT_EQ(mode->GetValue(), "Off");
                                                         EXPECT_FALSE(open.FindWindow(IDC_KEEP_LEVEL)->IsShown());
                                                         c.operatorStep(open);
                                                     },
                                                     [](wxDialog& open) { ClickButton(open, IDOK); },
                                                 });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.m_nMode, c.mode);
        EXPECT_EQ(dialog.m_changes, c.changes);
        // The box was never visible, yet its value has to come through the exchange unchanged and
        // not fall back to 0.
        EXPECT_EQ(dialog.m_bKeepLevel, 1);
    }
}

TEST_F(DialogTest, CtrlTabReachesTheDialogWhichShowsAControlAndColoursAText) {
    HiddenSettingDialog dialog;
    const wxColour red(200, 0, 0);
    const int result = RunFromWorker(dialog, {
                                                 [&](wxDialog& open) {
                                                     EXPECT_FALSE(open.FindWindow(IDC_HIDDEN_SETTING)->IsShown());
                                                     // Tab alone moves the focus as ever.
                                                     EXPECT_FALSE(operatorhand::PressKeyInDialog(open, WXK_TAB, false));
                                                     EXPECT_TRUE(operatorhand::PressKeyInDialog(open, WXK_TAB, true));
                                                 },
                                                 [&](wxDialog& open) {
                                                     EXPECT_TRUE(open.FindWindow(IDC_HIDDEN_SETTING)->IsShown());
                                                     EXPECT_EQ(open.FindWindow(IDC_HINT)->GetForegroundColour(), red);
                                                     ClickCheckBox(open, IDC_HIDDEN_SETTING);
                                                     // Sent in the same step as the tick, so the box is
                                                     // ticked when it is hidden again.
                                                     EXPECT_TRUE(operatorhand::PressKeyInDialog(open, WXK_TAB, true));
                                                 },
                                                 [&](wxDialog& open) {
                                                     EXPECT_FALSE(open.FindWindow(IDC_HIDDEN_SETTING)->IsShown());
                                                     // The default colour depends on the desktop's theme,
                                                     // so the test asks only that the red is gone.
                                                     EXPECT_NE(open.FindWindow(IDC_HINT)->GetForegroundColour(), red);
                                                     ClickButton(open, IDOK);
                                                 },
                                             });
    EXPECT_EQ(result, IDOK);
    // The hidden box keeps what the operator ticked.
    EXPECT_EQ(dialog.m_bSetting, 1);
    // Tab alone and Ctrl+Tab twice: the key the dialog declined is counted as well.
    EXPECT_EQ(dialog.m_nKeys, 3);
}

TEST_F(DialogTest, ADialogWithoutATemplateIsCancelled) {
    platform::Dialog dialog(TV_THIS_MODULE(), 4711);
    EXPECT_EQ(RunFromWorker(dialog, {}), IDCANCEL);
}

// The dialog layer's controls in the window: a sorted list with choices and
// double clicks, a masked edit whose typing and focus loss the dialog hears,
// a frame in the dialog's colour, a control hidden at run time, and a
// dialog opened from the dialog over it, reached by the operator's hand.
TEST_F(DialogTest, ListsMaskedEditsColourFramesAndADialogOpenedFromADialog) {
    DeviceDialog dialog;
    wxDialog* outer = nullptr;
    // The work is done in the watcher as numbered stages and not as a list of steps, because a
    // step would go to whichever dialog is open, and a second one opens part of the way through.
    int stage = 0;
    // Each stage waits for the dialog it works on to be the open one.
    const int result = RunFromWorker(dialog, {}, [&](wxDialog& open) {
        const bool nameDialog = open.GetTitle() == "Device Name";
        switch (stage) {
            case 0: {
                outer = &open;
                auto* devices = dynamic_cast<wxListBox*>(open.FindWindow(IDC_DEVICES));
                ASSERT_NE(devices, nullptr);
                ASSERT_EQ(devices->GetCount(), 3u);
                EXPECT_EQ(devices->GetString(0), "Car kit");
                EXPECT_EQ(devices->GetString(1), "headset");
                EXPECT_TRUE(open.FindWindow(IDC_PIN)->HasFlag(wxTE_PASSWORD));
                EXPECT_EQ(open.FindWindow(IDC_SWATCH)->GetBackgroundColour(), wxColour(200, 0, 0));
                // Row 2 of the sorted list is Phone, the first entry in the template.
                ChooseEntry(open, IDC_DEVICES, 2);
                Type(open, IDC_PIN, "1234");
                operatorhand::LeaveControl(open, IDC_PIN);
                ClickCheckBox(open, IDC_MORE);
                ++stage;
                break;
            }
            case 1:
                EXPECT_EQ(open.FindWindow(IDC_SWATCH)->GetBackgroundColour(), wxColour(0, 160, 0));
                EXPECT_FALSE(open.FindWindow(IDC_MORE)->IsShown());
                // Outside the hand's own tick, as a click arrives, so the
                // hand reaches the dialog it opens.
                open.CallAfter([&open] { operatorhand::DoubleClickEntry(open, IDC_DEVICES, 0); });
                ++stage;
                break;
            case 2:
                // The name dialog may not be up at this tick; the stage then stays at 2 and the
                // next tick looks again.
                if (!nameDialog) break;
                // The name dialog sits over the device dialog and is the one the hand reaches.
                EXPECT_EQ(open.GetParent(), outer);
                EXPECT_EQ(dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_NAME))->GetValue(), "Car kit");
                ClickButton(open, IDCANCEL);
                ++stage;
                break;
            case 3:
                // Waits until the cancelled name dialog has gone and the device dialog is the open
                // one again.
                if (nameDialog) break;
                EXPECT_EQ(&open, outer);
                ClickButton(open, IDOK);
                ++stage;
                break;
            default: break;
        }
    });
    // Four means each stage from 0 to 3 did its work; a lower number names the stage that was left
    // unfinished.
    EXPECT_EQ(stage, 4);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strPin, "1234");
    EXPECT_EQ(dialog.m_nRenameResult, IDCANCEL);
    // Ticking More leaves no notice, since OnCommand records none. The PIN appears as one change
    // because it was entered in one go, and the double click reports Car kit, the entry now
    // selected.
    EXPECT_EQ(dialog.m_notices, (std::vector<std::string>{"select 1008 Phone", "change 1009 1234", "leave 1009 1234",
                                                          "double 1008 Car kit"}));
}

TEST_F(DialogTest, RowsOfSeveralSelectedKeysPushLikeBoxesLooksAndAViewOfTheDialogsOwn) {
    RowsDialog dialog;
    const int result = RunFromWorker(
        dialog,
        {[](wxDialog& open) {
             auto* channels = dynamic_cast<wxListBox*>(open.FindWindow(IDC_CHANNELS));
             ASSERT_NE(channels, nullptr);
             EXPECT_TRUE(channels->HasMultipleSelection());
             operatorhand::ClickRow(open, IDC_CHANNELS, 1);
             // The second click adds to the first without Ctrl being held: this kind of list
             // toggles the clicked row, and the next step finds two rows selected.
             operatorhand::ClickRow(open, IDC_CHANNELS, 3);
             // Ctrl+Tab goes to the dialog, which leaves it to the controls.
             EXPECT_FALSE(operatorhand::PressKeyInDialog(open, WXK_TAB, true));
         },
         [](wxDialog& open) {
             auto* channels = dynamic_cast<wxListBox*>(open.FindWindow(IDC_CHANNELS));
             wxArrayInt rows;
             channels->GetSelections(rows);
             EXPECT_EQ(rows.size(), 2u);
             EXPECT_TRUE(operatorhand::PressKeyInDialog(open, WXK_DELETE, false));
         },
         [](wxDialog& open) {
             wxArrayInt rows;
             dynamic_cast<wxListBox*>(open.FindWindow(IDC_CHANNELS))->GetSelections(rows);
             EXPECT_TRUE(rows.empty());
             operatorhand::ClickRow(open, IDC_CHANNELS, 2);
             auto* audio = dynamic_cast<wxToggleButton*>(open.FindWindow(IDC_AUDIO));
             ASSERT_NE(audio, nullptr);
             // Setting the value from code sends no event, so the click event is built and sent by
             // hand after it, as a real press would do.
             audio->SetValue(true);
             wxCommandEvent click(wxEVT_TOGGLEBUTTON, IDC_AUDIO);
             click.SetEventObject(audio);
             audio->GetEventHandler()->ProcessEvent(click);
         },
         [](wxDialog& open) {
             wxWindow* state = open.FindWindow(IDC_STATE);
             EXPECT_EQ(state->GetBackgroundColour(), wxColour(255, 255, 31));
             EXPECT_EQ(state->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
             EXPECT_EQ(dynamic_cast<wxTextCtrl*>(state)->GetValue(), "audio");
             EXPECT_TRUE(dynamic_cast<wxToggleButton*>(open.FindWindow(IDC_AUDIO))->GetValue());
             auto* drawn = dynamic_cast<wxVListBox*>(open.FindWindow(IDC_DRAWN));
             ASSERT_NE(drawn, nullptr);
             EXPECT_EQ(drawn->GetItemCount(), 2u);
             // A click on the second row, as the window delivers it.
             const wxRect row = drawn->GetItemRect(1);
             wxMouseEvent click(wxEVT_LEFT_DOWN);
             // The middle of the row's height is used, so the hit test lands on row 1 and not on a
             // border between rows.
             click.SetPosition(wxPoint(row.x + 5, row.y + row.height / 2));
             click.SetEventObject(drawn);
             drawn->GetEventHandler()->ProcessEvent(click);
         },
         [](wxDialog& open) {
             // The selection shows up here only after the whole round: the click reached the
             // dialog's model, and ShowState brought it back to the view.
             EXPECT_TRUE(dynamic_cast<wxVListBox*>(open.FindWindow(IDC_DRAWN))->IsSelected(1));
             ClickButton(open, IDOK);
         }});
    EXPECT_EQ(result, IDOK);
    // Row 1 of the drawn list comes first, then channel 2 as 12. Channels 1 and 3 are missing
    // because Delete cleared them.
    EXPECT_EQ(dialog.m_picked, (std::vector<int>{1, 12}));
    EXPECT_EQ(dialog.m_keys, (std::vector<std::string>{"9/1", "46/0"}));
}

}  // namespace
