// Template dialogs on screen (the items' dialogs and the program's own, such
// as the view filter): a modal wx window built from the dialog's template
// and worked by the dialog object (platform/dialog.h). The dialog object is
// the model; the window shows its controls, hands every click and timer tick
// to it with the controls' current state, and shows what the dialog made of
// them (texts, checks, enabling, colours, focus). Runs on the user-interface
// thread.
#pragma once

#include "platform/dialog.h"

class wxWindow;

namespace wxdialoghost {

// Shows the dialog modally over parent until it ends; returns its result
// (IDOK, IDCANCEL, ...). A dialog whose template is missing, or whose code
// fails, is cancelled.
int RunDialog(platform::Dialog& dialog, wxWindow* parent);

}  // namespace wxdialoghost
