// File paths as the program spells them, on this system. The program builds
// its paths with "\" separators and may hold stored paths with a drive letter
// ("D:\Reports"); its file names come in more than one spelling of case
// ("Telvano.ini", "STARTPIC.PNG", "DEFAULT.TXT").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// "\" becomes "/"; a leading drive ("X:") is dropped and the rest taken from
// the root, so a stored "D:\KnownTAC" means "/KnownTAC". Everything else is
// left as it stands.
std::string NativePath(std::string_view path);

// "\" becomes "/" and nothing else: how paths the program composes or
// stores are spelled on this system. Stored paths with "\" still read, as
// every file access goes through ResolvePath.
std::string WithSlashes(std::string_view path);

// path and name joined by one "/"; an empty path gives the name alone, and
// the separators the name begins with are dropped.
std::string JoinPath(std::string_view path, std::string_view name);

// A path cut at its last separator ("/" or "\\"): the folder before it and
// the name after it. A path without one is a name alone (empty folder); a
// folder that is the root itself, or a drive's root, keeps its separator
// ("/X.SEQ" lies in "/", never in the empty folder, which means the
// start-up folder to the program).
struct FolderAndName {
    std::string folder;
    std::string name;
};
FolderAndName SplitPath(std::string_view path);

// A folder as the program stores it once the operator chose it: below
// base (the text after base and its separator) it is kept relative to base,
// anywhere else whole; "/" separators either way. base itself stays whole.
std::string PathRelativeTo(std::string_view base, std::string_view path);

// True for a path starting with "/" or "\" or with a drive ("X:").
bool IsAbsolutePath(std::string_view path);

// Each component of a native path that does not exist as spelled is looked up
// without regard to case in its folder (the alphabetically first match wins
// when several differ only in case). Components with no match stay as spelled,
// so a file that does not exist yet is created under the given name.
std::string ResolvePathNoCase(std::string_view nativePath);

// NativePath, then ResolvePathNoCase: what every file access of the program
// uses.
std::string ResolvePath(std::string_view path);

// Whether the file name ends in the extension (".SEQ"), without regard to
// case.
bool HasExtension(std::string_view name, std::string_view extension);
// The name without that ending; a name without it as it stands.
std::string_view WithoutExtension(std::string_view name, std::string_view extension);

// Which of the names of one folder a name asked for takes: the name itself;
// else, when it ends in extension (which the program adds in a spelling of
// its own, so only the text before it was given), the one name that is
// that text followed by the extension in any case; else the one name that
// differs from it in case only. Several names that fit at the same step,
// and none exact, take none: -1, with their indices in several. -1 with
// several empty when no name fits.
int PickNamed(const std::vector<std::string>& names, std::string_view name, std::string_view extension = {},
              std::vector<int>* several = nullptr);

// A file named by its path, found by PickNamed among the files of its
// folder (the folders on the way found as ResolvePath finds them).
struct NamedFile {
    bool found = false;
    // The file found, or, when none was, the path as asked for (its folders
    // resolved): the file a save creates.
    std::string path;
    // The paths of the files that fit equally when none was taken.
    std::vector<std::string> several;
};
NamedFile FindNamedFile(std::string_view path, std::string_view extension = {});

// Whether a file (not a folder) is there for path as the program opens it:
// by its exact name first, else by a name that differs only in case.
bool FileExists(std::string_view path);

}  // namespace platform
