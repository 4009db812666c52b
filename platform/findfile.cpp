#include "platform/findfile.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>

namespace platform {

std::vector<WIN32_FIND_DATA> FindFiles(const std::string& folder, const std::string& pattern) {
    std::vector<WIN32_FIND_DATA> found;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return found;
    std::string base = folder;
    if (!base.empty() && base.back() != '/') base += '/';
    while (dirent* entry = readdir(dir)) {
        if (fnmatch(pattern.c_str(), entry->d_name, FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
        struct stat st {};
        if (stat((base + entry->d_name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        WIN32_FIND_DATA data;
        data.cFileName = entry->d_name;
        data.ftLastWriteTime = st.st_mtime;
        data.nFileSize = static_cast<uint64_t>(st.st_size);
        found.push_back(std::move(data));
    }
    closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const WIN32_FIND_DATA& a, const WIN32_FIND_DATA& b) { return a.cFileName.str() < b.cFileName.str(); });
    return found;
}

}  // namespace platform
