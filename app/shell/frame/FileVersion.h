// Version texts of the program's files, as the About box shows them.
#pragma once

#include "platform/mfc.h"
#include "platform/moduleversion.h"

namespace fileversion {

// The version this program states of itself.
platform::ModuleVersion ProgramVersion();

// a.b.c.d: "a.b.c Build 0dd" when d is below 1000, else "a.b.c".
CString FormatNumbers(const platform::ModuleVersion& v);

// The version text of one file: a module that states its version, or the
// running program's own file; "-.-.-.-" when there is none to read.
void FormatFileVersion(CString& text, const char* path);

}  // namespace fileversion
