// Modal dialogs built from a module's dialog template (platform/dialog.h) as
// wxWidgets windows: the controls are made from the template, the dialog's
// values go to them on opening and come back on every click, and the dialog
// class decides when it ends.
#pragma once

namespace platform {
class Dialog;
}
class wxWindow;

// Runs the dialog modally; its result (IDOK, IDCANCEL, …). A dialog whose
// module has no such template is cancelled.
int RunTemplateDialog(wxWindow* parent, platform::Dialog& dialog);
