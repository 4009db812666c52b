// The program's message box: its text broken into lines by the width the
// box's font gives them, so that the box is never wider than its screen; a
// text too long for the screen's height scrolls within the box. Escape and
// the close box answer as the box's way out: No to a Yes/No question,
// Cancel where the box offers it, OK to a message.
#pragma once

#include <wx/string.h>

#include "platform/wintypes.h"

class wxWindow;

namespace messagebox {

// The buttons' texts in the program's language.
struct Labels {
    wxString yes;
    wxString no;
    wxString cancel;
};

// Shows the box modally over parent (the screen's box when null) with the
// buttons and icon of style (platform::MB_… bits); returns IDOK, IDCANCEL,
// IDYES or IDNO.
int Show(wxWindow* parent, const wxString& text, const wxString& caption, UINT style, const Labels& labels);

}  // namespace messagebox
