#include "app/engine/files/SequenceFiles.h"

#include <cctype>
#include <map>
#include <vector>

#include "platform/findfile.h"
#include "platform/paths.h"

namespace seqfiles {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void ListNames(const CString& folder, CStringArray& names) { ListNames(folder, "SEQ", false, names); }

void ListNames(const CString& folder, const CString& extension, bool keepExtension, CStringArray& names) {
    const std::vector<WIN32_FIND_DATA> files =
        platform::FindFiles(platform::ResolvePath(folder.str()), "*." + extension.str());
    // A name is opened without regard to case: the file spelled as the
    // upper-cased name when there is one, else the first of the files of
    // that name in byte order (the order they come in).
    std::map<std::string, size_t> opened;
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string name = files[i].cFileName.str();
        const std::string key = Upper(name);
        auto [at, first] = opened.emplace(key, i);
        if (!first && name == key) at->second = i;
    }
    const size_t cut = extension.GetLength() + 1;  // the dot and the extension
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string key = Upper(files[i].cFileName.str());
        if (opened[key] != i) continue;
        names.Add(keepExtension || key.size() < cut ? key : key.substr(0, key.size() - cut));
    }
}

}  // namespace seqfiles
