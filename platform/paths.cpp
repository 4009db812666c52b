/*
 * Turns paths with backslashes, drive letters and inexact case into ones that open on a
 * case-sensitive system. ResolvePath is the general route: NativePath settles separators and
 * drive, then ResolvePathNoCase corrects one component at a time from folder listings.
 * FindNamedFile resolves only the folders that way and leaves the last name to PickNamed, so that
 * several near matches are reported instead of one being taken silently. Look-ups ask memoryfiles
 * first and go to the disk only for paths it does not hold.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "platform/memoryfiles.h"

namespace platform {
namespace {

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

// lstat does not follow a link, so the name of a dangling link counts as present here, unlike in
// FileExists.
bool Exists(const std::string& path) {
    if (memoryfiles::Holds(path)) return memoryfiles::Exists(path);
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals name without regard to case, or an
// empty text.
std::string FindNoCase(const std::string& folder, const std::string& name) {
    std::string base = folder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (memoryfiles::Holds(base + "/" + name)) {
        // A folder in memory holds files only, no folders.
        return memoryfiles::Holds(base) ? std::string() : memoryfiles::FindNoCase(base, name);
    }
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::string();
    std::string best;
    while (struct dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
        // readdir has no fixed order, so the lowest name in byte order is kept: of "Data.txt" and
        // "DATA.txt" the second wins, as "A" sorts before "a".
        if (best.empty() || best > entry->d_name) best = entry->d_name;
    }
    closedir(dir);
    return best;
}

// The entries of folder whose names equal name without regard to case, in
// byte order.
std::vector<std::string> NamesNoCase(const std::string& folder, const std::string& name) {
    std::vector<std::string> names;
    std::string base = folder;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    if (memoryfiles::Holds(base + "/" + name)) {
        if (const std::string found = FindNoCase(folder, name); !found.empty()) names.push_back(found);
        return names;
    }
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (struct dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) names.emplace_back(entry->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::string WithSlashes(std::string_view path) {
    std::string result(path);
    // From backslash to backslash: every look-up of a file turns its path,
    // and a byte-by-byte loop is a traced comparison per byte in the
    // fuzzing build.
    for (size_t at = result.find('\\'); at != std::string::npos; at = result.find('\\', at + 1)) result[at] = '/';
    return result;
}

std::string NativePath(std::string_view path) {
    if (HasDrive(path)) {
        // The rest is converted and then rooted: "D:\Reports" and "D:Reports" both give
        // "/Reports", and "D:" alone gives "/".
        path.remove_prefix(2);
        std::string rest = NativePath(path);
        return rest.empty() || rest[0] != '/' ? "/" + rest : rest;
    }
    return WithSlashes(path);
}

std::string JoinPath(std::string_view path, std::string_view name) {
    while (!name.empty() && (name[0] == '/' || name[0] == '\\')) name.remove_prefix(1);
    std::string result = WithSlashes(path);
    if (!result.empty() && result.back() != '/') result += '/';
    return result + WithSlashes(name);
}

FolderAndName SplitPath(std::string_view path) {
    const size_t cut = path.find_last_of("/\\");
    if (cut == std::string_view::npos) return {std::string(), std::string(path)};
    std::string_view folder = path.substr(0, cut);
    // For "D:\X.SEQ" the cut is at 2 and the folder "D:" is widened to "D:\"; for "/X.SEQ" the
    // empty folder becomes "/".
    if (folder.empty() || (folder.size() == 2 && HasDrive(folder))) folder = path.substr(0, cut + 1);
    return {std::string(folder), std::string(path.substr(cut + 1))};
}

std::string PathRelativeTo(std::string_view base, std::string_view path) {
    std::string prefix = WithSlashes(base);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    const std::string whole = WithSlashes(path);
    if (prefix.empty()) return whole;
    // With the separator in the prefix, base "/data/Seq" shortens "/data/Seq/a" to "a" but leaves
    // "/data/Seq2/a" whole. Case must match exactly.
    prefix += '/';
    if (whole.size() > prefix.size() && whole.compare(0, prefix.size(), prefix) == 0) return whole.substr(prefix.size());
    return whole;
}

bool IsAbsolutePath(std::string_view path) {
    return (!path.empty() && (path[0] == '/' || path[0] == '\\')) || HasDrive(path);
}

std::string ResolvePathNoCase(std::string_view nativePath) {
    // A folder kept in memory is there as spelled: no step of the way to it
    // is looked up on the disk.
    if (memoryfiles::Holds(nativePath)) return memoryfiles::ResolveNoCase(nativePath);
    // A path that exists as spelled has every folder on its way as spelled.
    if (!nativePath.empty() && Exists(std::string(nativePath))) return std::string(nativePath);
    // Whenever a component is looked up, result is empty or ends in "/", so it serves as the
    // folder as it stands. With "/data/Reports" on disk, "/data/reports/new.txt" becomes
    // "/data/Reports/new.txt": the unmatched last name stays.
    std::string result;
    size_t pos = 0;
    if (!nativePath.empty() && nativePath[0] == '/') {
        result = "/";
        pos = 1;
    }
    bool searching = true;  // once a component is missing, nothing below it exists
    while (pos <= nativePath.size()) {
        size_t slash = nativePath.find('/', pos);
        if (slash == std::string_view::npos) slash = nativePath.size();
        std::string component(nativePath.substr(pos, slash - pos));
        std::string folder = result;
        if (!component.empty() && component != "." && component != ".." && searching) {
            std::string candidate = folder + component;
            if (!Exists(candidate)) {
                std::string found = FindNoCase(folder, component);
                if (found.empty()) searching = false;
                else component = found;
            }
        }
        result += component;
        // A separator is added only where the input has one, so a trailing or doubled "/"
        // survives.
        if (slash < nativePath.size()) result += '/';
        pos = slash + 1;
    }
    return result;
}

std::string ResolvePath(std::string_view path) { return ResolvePathNoCase(NativePath(path)); }

// The length test keeps the pointer inside name. An empty extension fits every name, so PickNamed
// tests for that case itself.
bool HasExtension(std::string_view name, std::string_view extension) {
    return name.size() >= extension.size() &&
           strncasecmp(name.data() + name.size() - extension.size(), extension.data(), extension.size()) == 0;
}

std::string_view WithoutExtension(std::string_view name, std::string_view extension) {
    return HasExtension(name, extension) ? name.substr(0, name.size() - extension.size()) : name;
}

int PickNamed(const std::vector<std::string>& names, std::string_view name, std::string_view extension,
              std::vector<int>* several) {
    if (several) several->clear();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // Gives the index of a single fit, -1 for none and -2 for several. The two are kept apart
    // because only "none" may lead on to the looser step; callers of PickNamed see -1 for both.
    auto pick = [&](auto fits) {
        std::vector<int> fitting;
        for (size_t i = 0; i < names.size(); ++i)
            if (fits(names[i])) fitting.push_back(static_cast<int>(i));
        if (fitting.size() > 1 && several) *several = fitting;
        return fitting.size() == 1 ? fitting[0] : fitting.empty() ? -1 : -2;
    };
    // The sizes must agree first, as strncasecmp looks at name.size() bytes only and would take
    // "a.seqx" for "a.seq".
    auto sameLetters = [&](const std::string& other) {
        return other.size() == name.size() && strncasecmp(other.data(), name.data(), name.size()) == 0;
    };
    if (!extension.empty() && HasExtension(name, extension)) {
        const std::string_view given = WithoutExtension(name, extension);
        // For "abc.SEQ" among "abc.seq" and "ABC.seq" only the first begins with exactly "abc", so
        // it is taken. For "Abc.SEQ" neither does, and the step below finds both, which gives -1
        // with both in several.
        const int taken = pick([&](const std::string& other) {
            return sameLetters(other) && other.compare(0, given.size(), given) == 0;
        });
        if (taken != -1) return std::max(taken, -1);
    }
    return std::max(pick(sameLetters), -1);
}

NamedFile FindNamedFile(std::string_view path, std::string_view extension) {
    const FolderAndName cut = SplitPath(NativePath(path));
    const std::string& name = cut.name;
    const std::string folder = cut.folder.empty() ? std::string() : ResolvePathNoCase(cut.folder);
    // The root already ends in "/", and an empty folder must add none, or a relative name would
    // turn into one in the root.
    const std::string prefix = folder.empty() ? std::string() : folder.back() == '/' ? folder : folder + "/";
    NamedFile file;
    file.path = prefix + name;
    if (Exists(file.path)) {
        file.found = true;
        return file;
    }
    const std::vector<std::string> names = NamesNoCase(folder, name);
    std::vector<int> several;
    const int taken = PickNamed(names, name, extension, &several);
    if (taken >= 0) {
        file.found = true;
        file.path = prefix + names[static_cast<size_t>(taken)];
    }
    for (int i : several) file.several.push_back(prefix + names[static_cast<size_t>(i)]);
    return file;
}

bool FileExists(std::string_view path) {
    if (path.empty()) return false;
    const std::string resolved = ResolvePath(path);
    if (memoryfiles::Holds(resolved)) return memoryfiles::Exists(resolved);
    struct stat st;
    // stat follows links, so a link to a regular file counts, while a folder does not.
    return stat(resolved.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
