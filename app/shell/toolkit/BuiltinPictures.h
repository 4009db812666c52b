// The pictures built into the program: the DUT picture of the operator
// messages, the hint picture, the default report header picture, the
// program's icon and the toolbar and menu images. Drawn in code, so the
// program needs no picture file to show them.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "app/engine/files/HeaderPicture.h"
#include "platform/gdiobjects.h"

namespace builtin {

// Bitmap 165: a handset with a display and a keypad.
wxBitmap DutPicture();
// Bitmap 29000: a framed hint sign.
wxBitmap HintPicture();
wxIcon ProgramIcon();
// Toolbar and menu image of a command (24 x 24); an empty bitmap for a
// command without one.
wxBitmap CommandImage(int command, int size = 24);

// A wx bitmap of a CBitmap and back.
wxBitmap ToWx(const CBitmap& bitmap);

}  // namespace builtin
