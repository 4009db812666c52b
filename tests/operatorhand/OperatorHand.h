// The operator at the station, for the window tests: while a run goes on,
// the items' modal dialogs (an information dialog at the end of the run, a
// prompt for a remark) wait for a person. The hand watches the screen from a
// timer on the user-interface thread and answers each such dialog by
// clicking one of its buttons, as the toolkit delivers a real click.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/eventfilter.h>
#include <wx/gdicmn.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "platform/wintypes.h"

class wxDialog;
class wxFileDialog;
class wxUIActionSimulator;
class wxWindow;

namespace operatorhand {

// The modal dialog open on the screen, or null; with a dialog opened from
// a dialog, the innermost one (the one the operator can reach).
wxDialog* OpenModalDialog();

// What the operator types into an edit of the dialog or a combo box's edit field.
void Type(wxDialog& dialog, int id, const char* text);

// What an edit of the dialog shows, as the operator reads it; "(none)"
// without such an edit.
std::string EditText(wxDialog& dialog, int id);

// A click on the dialog's check box, which turns it over.
void ClickCheckBox(wxDialog& dialog, int id);

// The operator chooses entry index of the dialog's drop-down list, combo
// box or list.
void ChooseEntry(wxDialog& dialog, int id, int index);

// A double click on entry index of the dialog's list.
void DoubleClickEntry(wxDialog& dialog, int id, int index);

// A click on the dialog's radio button, which chooses it in its group.
void ClickRadio(wxDialog& dialog, int id);

// The operator tabs or clicks away from the control: it loses the focus.
void LeaveControl(wxDialog& dialog, int id);

// A key (a toolkit key code), with Ctrl held or not, as the dialog hears of
// it before its controls, whichever control has the focus. True when the
// dialog kept the key from them.
bool PressKeyInDialog(wxDialog& dialog, int keyCode, bool ctrl);

// Rows of a list: a list of rows drawn by the program (a wxVListBox, such
// as the custom views) is clicked where the row shows, through the
// toolkit's input simulator, with the modifier keys (wxMOD_…) held; a list
// of the toolkit's gets the selection and its notice as a click gives them.
void ClickRow(wxDialog& dialog, int id, int row, int modifiers = 0);
void DoubleClickRow(wxDialog& dialog, int id, int row);

// The row of a list (the toolkit's or one drawn by the program) that shows
// the text, as the operator finds it by reading; -1 when none does.
int FindRow(wxDialog& dialog, int id, const std::string& text);

// The middle of a row of a program-drawn list in screen coordinates; below
// the last row when row is the row count.
wxPoint RowPoint(wxDialog& dialog, int id, int row);

// A drag with the left mouse button from one screen point to another,
// through the toolkit's input simulator, a step at a time, each once the one
// before has been taken: the display has the pointer where the hand put it,
// with the button as the hand left it, and the toolkit has handled every
// event it had, so the window has heard of it. However late the display and
// the window work, the toolkit's drag and drop loop sees every step, in
// order, and a new drag starts only once the window is done with what went
// before. midway runs when the pointer is over the target, before the button
// is released (to look at the window during the drag); Escape there instead
// cancels the drag. ready, when given, holds the button down over the
// target until the window shows the drag there: the pointer trembles by a
// pixel meanwhile, so that the toolkit keeps hearing of it. A drag loop that
// still holds the pointer once the release has been taken missed it and
// would wait for ever: the hand ends it as an operator would, Escape, then
// another click; the test then fails, or goes on, by what the window shows.
// Each of the hand's waits has a bound of its own, kHungMs, which only a
// hang reaches: the hand then lets the button go, the drag is done, and
// GaveUp() names what it waited for.
class MouseDrag {
public:
    static constexpr int kHungMs = 60000;

    MouseDrag(wxPoint from, wxPoint to, std::function<void()> midway = nullptr, bool escape = false,
              std::function<bool()> ready = nullptr);
    ~MouseDrag();
    MouseDrag(const MouseDrag&) = delete;
    MouseDrag& operator=(const MouseDrag&) = delete;
    // The button is released and the toolkit's drag loop has let the
    // pointer go, or was ended by the hand, or the hand gave up (the drop
    // itself follows in the window's loop).
    bool Done() const { return m_bOver; }
    // What the hand waited for in vain; empty when the drag went through.
    const std::string& GaveUp() const { return m_gaveUp; }

private:
    static constexpr int kSteps = 12;
    void Step();
    // After the release, a look at a time: ends a drag loop that outlives it.
    void Watch();
    // How far the display and the window have taken the hand's input: not
    // yet (the button is not as the hand left it, or the toolkit has events
    // to handle), or wholly, or wholly but with the pointer elsewhere than
    // the hand put it.
    enum class Input { Pending, Taken, PointerElsewhere };
    Input Progress() const;
    // This step again at the next look, on a timer of its own: the one
    // running now may be the one the toolkit's drag loop runs beneath.
    void Again();
    // A wait that has outlived its bound: the button goes up, the drag is
    // done, and what the hand waited for is kept.
    bool Overdue(const char* waitingFor);
    void Move(const wxPoint& to);
    wxPoint m_from, m_to;
    std::function<void()> m_midway;
    bool m_bEscape;
    std::function<bool()> m_ready;
    int m_step = 0;
    bool m_bOver = false;
    int m_endings = 0;  // the hand's ways of ending a drag loop that missed the release, tried
    wxPoint m_at;            // where the hand put the pointer last
    bool m_bDown = false;    // whether it holds the button
    std::chrono::steady_clock::time_point m_waitingSince;
    std::string m_gaveUp;
    wxTimer m_watch;
    // The hand that makes every step's input (see Step).
    std::unique_ptr<wxUIActionSimulator> m_hand;
    // A timer for each step: the step that starts the toolkit's drag loop
    // does not return until the drop, and the later steps tick inside it.
    std::vector<std::unique_ptr<wxTimer>> m_timers;
};

// Whether a file dialog (the toolkit's own file chooser) lists a file of
// that name in its folder: its chosen filter lets the name through, as the
// operator sees it in the list. False for any other dialog.
bool FileDialogLists(wxDialog& dialog, const char* name);

// The toolkit's own file chooser is no window of the program's list
// (OpenModalDialog does not find it): while a watch lives, it learns of
// each file dialog as it is shown.
class FileDialogWatch : public wxModalDialogHook {
public:
    FileDialogWatch() { Register(); }
    ~FileDialogWatch() override { Unregister(); }
    // The file dialog shown, or null.
    wxFileDialog* Open() const;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    wxFileDialog* m_open = nullptr;
};

// A click on the dialog's button with the control id, handled at once;
// false when the dialog has no such button.
bool ClickButton(wxDialog& dialog, int id);

// The operator presses a key, with the modifier keys (wxMOD_…) held, on the
// keyboard: the window that has the keyboard focus on the screen gets it.
void PressKey(int keyCode, int modifiers = 0);

// The toolkit has handled every event it had.
bool ToolkitIdle();

// Whether the keyboard focus of the part's top-level window lies in the
// part: on it, or on a control of the toolkit's inside it that is no window
// of the program's (a toolbar's button).
bool FocusIn(wxWindow& part);

// Whether the pointer's input has come through: the display has the pointer
// at the point, with no button held, and the toolkit has handled every
// event it had, so the window has heard of it.
bool PointerTaken(const wxPoint& at);

// The keys the operator presses through the watch, and whether they have
// come through: each one's release has reached a window of the program, or,
// for a key the main window takes ahead of its focused control, the key's
// own command (the command of the window's menu entry that has the key) has
// reached the window, and the toolkit has handled every event it had. (A
// key that the toolkit's own file chooser takes reaches no window of the
// program's: it is pressed with PressKey.)
class KeysWatch : public wxEventFilter {
public:
    KeysWatch();
    ~KeysWatch() override;
    KeysWatch(const KeysWatch&) = delete;
    KeysWatch& operator=(const KeysWatch&) = delete;
    // As PressKey.
    void Press(int keyCode, int modifiers = 0);
    bool Taken() const { return m_pending.empty() && ToolkitIdle(); }
    // The commands that keys pressed through the watch reached the window
    // as, in order; a key that came through to the focused control instead
    // (its release reached it) is not among them. Once Taken, a key the
    // window should have taken ahead of the focus and did not is missing
    // here at once.
    const std::vector<int>& Commands() const { return m_commands; }
    int FilterEvent(wxEvent& event) override;

private:
    struct Key {
        int code;
        int modifiers;
    };
    std::vector<Key> m_pending;  // the keys pressed that have not come through yet
    std::vector<int> m_commands;
};

// While show runs (a modal dialog, or the window's work that shows one), the
// operator acts once, when the dialog has the keyboard and the toolkit has
// handled what it had (the dialog has heard of it); a dialog still open
// after hungMs is ended with the answer hung (the test then fails on its
// answer). True when the operator acted.
bool ActOnceItHasTheKeyboard(const std::function<void()>& show, const std::function<void()>& act, int hung,
                             int hungMs);

class OperatorHand {
public:
    // From now on, every modal dialog shown is filled in by fill (when
    // given) and gets a click on its button with the control id.
    explicit OperatorHand(int buttonId = IDOK, std::function<void(wxDialog&)> fill = nullptr);
    ~OperatorHand();
    OperatorHand(const OperatorHand&) = delete;
    OperatorHand& operator=(const OperatorHand&) = delete;

    // The captions of the dialogs answered, in order.
    const std::vector<std::string>& Answered() const { return m_answered; }

private:
    void OnTick(wxTimerEvent&);

    int m_buttonId;
    std::function<void(wxDialog&)> m_fill;
    wxTimer m_timer;
    std::vector<std::string> m_answered;
};

}  // namespace operatorhand
