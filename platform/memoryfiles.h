// Files of one folder kept in memory instead of on the disk. Only the
// fuzzing build has them: there the readers of the program read and replace
// their files many thousand times a second, and the system calls of each
// read and replacement would cost more than the reading itself. The
// platform's file functions (whole-file reads, atomic replacements, the
// existence checks and the look-ups without regard to case of path
// resolution) serve a file of that folder from memory and never touch the
// disk for it. Every other build keeps every file on the disk: Serve
// refuses and no path is held.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::memoryfiles {

// From now on every file below folder (a native path, without a trailing
// "/") lives in memory, and the folder starts empty. False, with nothing
// changed, in a build without memory files.
bool Serve(const std::string& folder);

// Whether a native path lies below the served folder.
bool Holds(std::string_view nativePath);

// A held file's content (room bytes reserved behind it); false when the file
// does not exist.
bool Read(std::string_view nativePath, std::string& text, size_t room = 0);
bool Exists(std::string_view nativePath);
// Creates or replaces a held file as a whole.
void Store(std::string_view nativePath, std::string_view content);
// A number that changes with every Store of the file and is never given to
// another content (readers keep what they made of a file by it); false
// when the file is not held or does not exist.
bool Generation(std::string_view nativePath, uint64_t& generation);
// The same, only while the file holds exactly content: false as well when
// another content was stored since.
bool GenerationOf(std::string_view nativePath, std::string_view content, uint64_t& generation);

// The name of a file directly in folder that equals name without regard to
// case (the alphabetically first of several), or an empty text.
std::string FindNoCase(std::string_view folder, std::string_view name);

// A held path as ResolvePathNoCase gives it: the served folder is there as
// spelled, so only a file directly in it is looked up without regard to
// case; anything else stays as spelled.
std::string ResolveNoCase(std::string_view nativePath);

}  // namespace platform::memoryfiles
