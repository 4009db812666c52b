// Template dialogs on screen (the items' dialogs and the program's own, such
// as the view filter): a modal (or modeless) wx window built from the dialog's template
// and worked by the dialog object (platform/dialog.h). The dialog object is
// the model; the window shows its controls, hands every click and timer tick
// to it with the controls' current state, and shows what the dialog made of
// them (texts, checks, enabling, colours, focus). Runs on the user-interface
// thread.
#pragma once

#include <memory>

#include <wx/gdicmn.h>

#include "platform/dialog.h"

class wxDialog;
class wxWindow;

namespace wxdialoghost {

// The views of a dialog's custom controls (style DCS_CUSTOM): the dialog
// class (or whoever opens it) supplies the toolkit's control for an id; the
// dialog's model keeps the control's state, so the dialog runs the same
// without a window. A custom view hands what the operator does to the
// dialog through Dialog::Act.
class CustomViews {
public:
    virtual ~CustomViews() = default;
    // The view of control id inside parent; null: the host builds the
    // control of its kind.
    virtual wxWindow* CreateView(wxWindow* parent, const platform::DialogControls::Control& control,
                                 const wxPoint& pos, const wxSize& size) = 0;
    // After dialog code ran: the view shows the model's state.
    virtual void ShowState(wxWindow* view, const platform::DialogControls::Control& control) = 0;
    // The pixels the view needs across to show its texts in full (the
    // window widens it as it widens the controls of its own); 0: what the
    // template gives is enough.
    virtual int TextRoom(wxWindow* /*view*/, const platform::DialogControls::Control& /*control*/) { return 0; }
};

// Shows the dialog modally over parent until it ends; returns its result
// (IDOK, IDCANCEL, ...). A dialog whose template is missing, or whose code
// fails, is cancelled.
// While a template dialog is open, a dialog opened from it (or a message
// box, a file or colour dialog) takes it as parent and sits over it.
// The custom views come from views, else from the dialog when it is
// CustomViews itself.
// The dialog's child pages (platform::Dialog::CreatePage) are windows
// inside the views of their frames, at the places their pages keep; each
// works its own page object, and keys a page leaves go on to the dialog.
int RunDialog(platform::Dialog& dialog, wxWindow* parent, CustomViews* views = nullptr);

// The innermost open modal template window, else the operator message
// shown (it stays on top), else fallback: the parent for any window opened
// now, which then comes over it.
wxWindow* InnermostWindow(wxWindow* fallback);

// True when the window's top-level window stays on top of the others: a
// window opened over it must stay on top too.
bool StaysOnTop(const wxWindow* window);

// A modeless template dialog: built and initialised at construction,
// hidden until shown, and open until the object goes (when its dialog ends
// it is hidden). The dialog object must outlive it. Program code changes
// the controls and calls the dialog's ShowChanges for the window to follow.
class ModelessWindow {
public:
    ModelessWindow(platform::Dialog& dialog, wxWindow* parent);
    ~ModelessWindow();
    ModelessWindow(const ModelessWindow&) = delete;
    ModelessWindow& operator=(const ModelessWindow&) = delete;

    // Showing never takes the keyboard focus from the window that has it.
    void Show(bool show);
    bool IsShown() const;
    // The operator closed the window (its close box or Escape), and it has
    // not been shown since.
    bool ClosedByOperator() const;
    // The window, or null when it could not be built or is gone with its parent.
    wxDialog* Window() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace wxdialoghost
