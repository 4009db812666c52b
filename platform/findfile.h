// Listing a folder's files by a name pattern: our stand-in for the system's
// first-file / next-file search and its search record.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/cstring.h"

// One file found: its bare name, its last-write time and its size.
struct WIN32_FIND_DATA {
    CString cFileName;
    time_t ftLastWriteTime = 0;
    uint64_t nFileSize = 0;
};

namespace platform {

// The regular files of the folder whose names match the pattern ("*" any
// text, "?" one character, letters without regard to case), in the byte
// order of their names, so every search of a folder returns them alike.
// A missing or unreadable folder gives no files.
std::vector<WIN32_FIND_DATA> FindFiles(const std::string& folder, const std::string& pattern);

// The names of the folder's symbolic links that match the pattern but lead
// to no file (what they name is not there, or they lead round in a circle),
// which FindFiles passes over; in the byte order of their names.
std::vector<std::string> FindDanglingLinks(const std::string& folder, const std::string& pattern);

// The names of the folder's sub-folders (links to folders too) that match
// the pattern, which FindFiles passes over as well; in the byte order of
// their names.
std::vector<std::string> FindFolders(const std::string& folder, const std::string& pattern);

}  // namespace platform
