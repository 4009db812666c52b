// Paths kept in the settings' fixed fields (folders, files, the last
// sequence's name): a path is kept whole or not at all, since a path cut
// to its field names another folder or file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pathfield {

// The most characters (bytes of the UTF-8 text) a path field keeps: its
// size less the terminator.
constexpr size_t kMaxChars = 259;

template <size_t N>
constexpr bool Fits(const char (&)[N], std::string_view path) {
    return path.size() < N;
}

// Copies path whole into the field; false, and the field left as it was,
// when it does not fit.
template <size_t N>
bool Take(char (&field)[N], std::string_view path) {
    if (!Fits(field, path)) return false;
    path.copy(field, path.size());
    field[path.size()] = '\0';
    return true;
}

// The message that refuses a folder or a file too long for the settings,
// naming it and how long a path may be.
std::string FolderTooLongText(std::string_view folder);
std::string FileTooLongText(std::string_view file);
// The same shown to the operator.
void RefuseFolder(std::string_view folder);
void RefuseFile(std::string_view file);

}  // namespace pathfield
