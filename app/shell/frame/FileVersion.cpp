/*
 * Turns the version of a program file into display text. FormatFileVersion starts with a
 * placeholder and replaces it only when a version is found: the running program's own file takes
 * the numbers of ProgramVersion, and another file is opened as a module and asked for its own.
 */
#include "app/shell/frame/FileVersion.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/module.h"
#include "platform/paths.h"

namespace fileversion {

namespace {

bool SameFile(const std::string& a, const char* b) {
    struct stat sa {}, sb {};
    // Device and inode together identify a file, so a link to it matches too; a failed stat gives
    // false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

platform::ModuleVersion ProgramVersion() { return {3, 0, 0, 1}; }

CString FormatNumbers(const platform::ModuleVersion& v) {
    char text[64];
    // Build 1 of 3.0.0 gives "3.0.0 Build 001"; build 1000 gives "3.0.0".
    if (v.build < 1000)
        std::snprintf(text, sizeof(text), "%i.%i.%i Build %03i", v.major, v.minor, v.release, v.build);
    else
        std::snprintf(text, sizeof(text), "%i.%i.%i", v.major, v.minor, v.release);
    return text;
}

void FormatFileVersion(CString& text, const char* path) {
    text = "-.-.-.-";
    const std::string file = platform::ResolvePath(path);
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || st.st_size == 0) return;
    // A program file cannot be loaded as a module; the running program knows
    // its own version.
    if (SameFile(file, "/proc/self/exe")) {
        text = FormatNumbers(ProgramVersion());
        return;
    }
    platform::Module* module = platform::Module::Open(file);
    if (!module) return;
    platform::ModuleVersion v{};
    if (platform::GetModuleVersion(module, &v)) text = FormatNumbers(v);
    platform::Module::Close(module);
}

}  // namespace fileversion
