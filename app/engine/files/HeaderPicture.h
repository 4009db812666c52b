// The report header's default picture, drawn in code: shown in the report
// header and in the report settings' preview when no picture of the
// operator's own is chosen.
#pragma once

#include "platform/gdiobjects.h"

namespace builtin {

// Picture 143.
const CBitmap& HeaderPicture();

}  // namespace builtin
