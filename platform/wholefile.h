// A file read as a whole into memory with plain system calls: one buffer of
// the file's size, no stream and its buffer. Readers that take a file in one
// piece (profiles, lists) go through here.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// The content of the file at a native path (see platform/paths.h). room
// bytes are reserved behind it for a caller that adds to the text. False
// with errno set when the file cannot be opened or read; text is then empty.
bool ReadWholeFile(const std::string& nativePath, std::string& text, size_t room = 0);

// Whether the file (or folder) at a native path can be opened for reading.
bool CanOpenForReading(const std::string& nativePath);

// Whether a native path names a folder (a link to one too): a file named
// like a report or a sequence may be one, and opens for reading as if it
// were a file.
bool IsFolder(const std::string& nativePath);

}  // namespace platform
