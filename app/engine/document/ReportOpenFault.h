// Why a report file does not open, decided once for every way of opening
// one (File > Open Report, the recent files, the command line, the report
// history): a folder in its place, no file of that name, one this user may
// not read, or whatever else the system answers.
#pragma once

#include "platform/cstring.h"

namespace reportfile {

struct OpenFault {
    enum class Kind { None, Folder, NotThere, NoAccess, Other };
    Kind kind = Kind::None;
    int error = 0;   // the system's error number, for Other
};

// What keeps the file at path (as the program spells paths) from opening
// for reading; Kind::None when it opens.
OpenFault FaultOf(const char* path);

// The message for it, naming the file as given and why; empty for
// Kind::None.
CString Message(const char* path, const OpenFault& fault);

}  // namespace reportfile
