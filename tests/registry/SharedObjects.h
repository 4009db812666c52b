// The shared objects of a start-up folder as its files tell them, read
// without loading them: which files are libraries (whatever their names),
// and which of those are plug-ins.
#pragma once

#include <string>
#include <vector>

namespace sharedobjects {

// Whether the file is an ELF shared object that is no program (a program
// built as position-independent is one too, but names its loader).
bool IsLibrary(const std::string& path);

// Whether the file is such a library and defines the dynamic symbol.
bool Defines(const std::string& path, const std::string& symbol);

// The names of the libraries of the folder that are no plug-ins (they
// define no layout stamp function) and not among the program's own
// (ProgramModules.h), sorted.
std::vector<std::string> UnknownLibraries(const std::string& folder);

}  // namespace sharedobjects
