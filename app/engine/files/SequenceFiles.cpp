/*
 * Converts between sequence names and file names, and lists a folder's sequences by names that
 * open them again. ListNames passes over the found files twice: first to group those equal but for
 * case, then to test each file's candidate names against its own group.
 */
#include "app/engine/files/SequenceFiles.h"

#include <algorithm>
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

bool IsSequenceFileName(std::string_view fileName) {
    // Strictly longer, so a file called just ".SEQ", with no name before the ending, is refused.
    return fileName.size() > kSequenceExtension.size() && platform::HasExtension(fileName, kSequenceExtension);
}

std::string SequenceNameOfFile(std::string_view fileName) {
    return std::string(platform::WithoutExtension(fileName, kSequenceExtension));
}

std::string SequenceFileName(std::string_view name) { return std::string(name) + std::string(kSequenceExtension); }

platform::NamedFile FindSequenceFile(std::string_view path) {
    return platform::FindNamedFile(path, kSequenceExtension);
}

void ListNames(const CString& folder, CStringArray& names) {
    const std::vector<WIN32_FIND_DATA> files =
        platform::FindFiles(platform::ResolvePath(folder.str()), "*" + std::string(kSequenceExtension));
    const std::string ending(kSequenceExtension);
    // A name asked for is looked for among the files that differ from it in
    // case only: the files are grouped by their upper-cased names.
    std::map<std::string, std::vector<std::string>> groups;
    for (const WIN32_FIND_DATA& file : files) groups[Upper(file.cFileName.str())].push_back(file.cFileName.str());
    for (const WIN32_FIND_DATA& file : files) {
        const std::string own = file.cFileName.str();
        const std::vector<std::string>& group = groups[Upper(own)];
        // The pick below is compared with this position, so a name counts only when it leads back
        // to this very file.
        const int index = static_cast<int>(std::find(group.begin(), group.end(), own) - group.begin());
        const std::string name(platform::WithoutExtension(own, ending));
        if (name.empty()) continue;
        // Upper case is tried first: a lone "Demo.SEQ" is offered as "DEMO", but beside "demo.SEQ"
        // it keeps its own spelling, since "DEMO.SEQ" would fit both.
        for (const std::string& offered : {Upper(name), name}) {
            if (platform::PickNamed(group, offered + ending, ending) == index) {
                names.Add(offered.c_str());
                break;
            }
        }
    }
}

}  // namespace seqfiles
