// The command lines of the LE device's external program as its dialogs
// edit them: a program path, quoted, followed by the placeholders the LE
// dispatch fills in ("<ch>", "<length>", "<pattern>"). The dispatch splits a
// line into program and arguments, so only the program path is ever quoted.
#pragma once

#include "platform/cstring.h"

namespace lecmd {

constexpr const char* kTxPlaceholders = " <ch> <length> <pattern>";
constexpr const char* kRxPlaceholders = " <ch>";

// The program path of a line that does not begin with a quote (the text
// before the first " <", else all of it) put in quotes; an empty line and a
// quoted one stay as they are.
CString QuoteProgram(const CString& line);

// The program a line names, as the file dialog starts from: the quotes and
// what follows the program path (the placeholders) left out.
CString TxProgram(const CString& line);
CString RxProgram(const CString& line);
CString EndProgram(const CString& line);

// A line for a program chosen: its path quoted, then the placeholders.
CString TxLine(const CString& program);
CString RxLine(const CString& program);
CString EndLine(const CString& program);

// A line after the working folder became folder: an empty line becomes the
// folder's shell scripts, quoted; in any other the folder of the program it
// names (platform::SplitPath, so a program of the root folder lies in "/")
// is replaced by folder, and the program path quoted; a program named
// without a folder stays.
CString MoveToFolder(const CString& line, const CString& folder);

}  // namespace lecmd
