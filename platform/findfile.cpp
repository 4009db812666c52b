/*
 * Three folder searches share one directory walk. ForEachMatch reads the entries and hands each
 * matching name, with its path, to the search's lambda, which asks the file system what the entry
 * is and keeps it or passes over it. readdir promises no order, so each search sorts its result
 * before returning it.
 */
#include "platform/findfile.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

// Every entry of the folder whose name matches the pattern, with its path.
void ForEachMatch(const std::string& folder, const std::string& pattern,
                  const std::function<void(const char* name, const std::string& path)>& take) {
    // An empty folder searches the current one; base then stays empty, so the paths handed on are
    // bare names and not "/name".
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    while (dirent* entry = readdir(dir)) {
        // FNM_PERIOD keeps "*" from matching a leading dot, so ".", ".." and hidden names turn up
        // only for a pattern that itself starts with a dot.
        if (fnmatch(pattern.c_str(), entry->d_name, FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
        take(entry->d_name, base + entry->d_name);
    }
    closedir(dir);
}

}  // namespace

std::vector<WIN32_FIND_DATA> FindFiles(const std::string& folder, const std::string& pattern) {
    std::vector<WIN32_FIND_DATA> found;
    ForEachMatch(folder, pattern, [&](const char* name, const std::string& path) {
        struct stat st {};
        // stat follows links, so a link to a regular file is listed under its own name with the
        // target's size and time.
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
        WIN32_FIND_DATA data;
        data.cFileName = name;
        data.ftLastWriteTime = st.st_mtime;
        data.nFileSize = static_cast<uint64_t>(st.st_size);
        found.push_back(std::move(data));
    });
    std::sort(found.begin(), found.end(),
              [](const WIN32_FIND_DATA& a, const WIN32_FIND_DATA& b) { return a.cFileName.str() < b.cFileName.str(); });
    return found;
}

std::vector<std::string> FindDanglingLinks(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> found;
    ForEachMatch(folder, pattern, [&](const char* name, const std::string& path) {
        struct stat link {};
        struct stat target {};
        // lstat looks at the link itself and stat at what it leads to: only a link whose target
        // cannot be reached passes both tests.
        if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && stat(path.c_str(), &target) != 0)
            found.push_back(name);
    });
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> FindFolders(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> found;
    ForEachMatch(folder, pattern, [&](const char* name, const std::string& path) {
        struct stat st {};
        if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) found.push_back(name);
    });
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace platform
