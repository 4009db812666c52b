// The sequences a folder offers: its sequence files by the names the
// operator sees and picks them by.
#pragma once

#include <string>
#include <string_view>

#include "platform/mfc.h"
#include "platform/paths.h"

namespace seqfiles {

// The ending of every sequence file's name, as the program spells it.
inline constexpr std::string_view kSequenceExtension = ".SEQ";

// The one rule of that ending: a file name that ends in it, in any case,
// with a name before it, is a sequence file's; cut off, the rest is the
// sequence's name (only the last ending goes: "DEMO2.SEQ.SEQ" is the
// sequence "DEMO2.SEQ"). A name without the ending stays as it is.
bool IsSequenceFileName(std::string_view fileName);
std::string SequenceNameOfFile(std::string_view fileName);
// The file name of a sequence: its name followed by ".SEQ".
std::string SequenceFileName(std::string_view name);

// The sequence file a path names, as every load and save finds it: the file
// of exactly that name first; else, as the ending may be the program's own
// spelling, the one file of that name whose ending differs in case; else
// the one file whose name differs in case only. Several such files and none
// exact: none is taken, and they are named (platform::FindNamedFile).
platform::NamedFile FindSequenceFile(std::string_view path);

// Every "*.seq" file of the folder (found without regard to case), each by
// a name that opens it again as "<folder>\<name>.SEQ" (FindSequenceFile):
// its sequence name upper-cased where that opens it, else the sequence name
// as the file spells it (files whose names differ in case only, none of
// them upper-case, are offered each by its own). A file no name opens (two
// that differ only in the case of their endings) is not offered. In the
// byte order of the file names; a folder that is missing or holds none
// gives none.
void ListNames(const CString& folder, CStringArray& names);

}  // namespace seqfiles
