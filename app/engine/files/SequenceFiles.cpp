#include "app/engine/files/SequenceFiles.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "platform/findfile.h"
#include "platform/paths.h"
#include "platform/runhost.h"

namespace seqfiles {

namespace {

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool IsSequenceFileName(std::string_view fileName) {
    return fileName.size() > kSequenceExtension.size() && platform::HasExtension(fileName, kSequenceExtension);
}

std::string SequenceNameOf(std::string_view fileName) {
    return std::string(platform::WithoutExtension(fileName, kSequenceExtension));
}

std::string SequenceFileName(std::string_view name) { return std::string(name) + std::string(kSequenceExtension); }

platform::NamedFile FindSequenceFile(std::string_view path) {
    return platform::FindNamedFile(path, kSequenceExtension);
}

void ListNames(const CString& folder, CStringArray& names) { ListNames(folder, "SEQ", false, names); }

void ListNames(const CString& folder, const CString& extension, bool keepExtension, CStringArray& names) {
    const std::vector<WIN32_FIND_DATA> files =
        platform::FindFiles(platform::ResolvePath(folder.str()), "*." + extension.str());
    const std::string ending = "." + Upper(extension.str());
    // A name asked for is looked for among the files that differ from it in
    // case only: the files are grouped by their upper-cased names.
    std::map<std::string, std::vector<std::string>> groups;
    for (const WIN32_FIND_DATA& file : files) groups[Upper(file.cFileName.str())].push_back(file.cFileName.str());
    for (const WIN32_FIND_DATA& file : files) {
        const std::string own = file.cFileName.str();
        const std::vector<std::string>& group = groups[Upper(own)];
        const int index = static_cast<int>(std::find(group.begin(), group.end(), own) - group.begin());
        const std::string name = keepExtension ? own : std::string(platform::WithoutExtension(own, ending));
        if (name.empty()) continue;
        for (const std::string& offered : {Upper(name), name}) {
            if (platform::PickNamed(group, keepExtension ? offered : offered + ending, ending) == index) {
                names.Add(offered.c_str());
                break;
            }
        }
    }
}

std::string SavePath(const std::string& chosen) {
    const size_t slash = chosen.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string path = chosen;
    if (!platform::HasExtension(std::string_view(path).substr(nameStart), kSequenceExtension))
        return SequenceFileName(path);
    // ".SEQ.SEQ" and more: the last one goes, while one stays.
    while (IsSequenceFileName(std::string_view(path).substr(nameStart)) &&
           platform::HasExtension(SequenceNameOf(std::string_view(path).substr(nameStart)), kSequenceExtension))
        path.erase(path.size() - kSequenceExtension.size());
    return path;
}

bool AskSavePath(const platform::FileDialogRequest& request, const CString& replaceQuestion, std::string& path) {
    // The dialog's own question would ask for the name as typed, and only
    // in the case it was typed in: the file is looked for here.
    platform::FileDialogRequest dialog = request;
    dialog.flags &= ~platform::OFN_OVERWRITEPROMPT;
    for (;;) {
        std::string chosen;
        if (!platform::AskFileName(dialog, chosen)) return false;
        chosen = SavePath(chosen);
        // The file the save writes is the one the name loads.
        const platform::NamedFile existing = FindSequenceFile(chosen);
        if ((request.flags & platform::OFN_OVERWRITEPROMPT) && existing.found) {
            CString question;
            question.Format(replaceQuestion.c_str(), existing.path.c_str());
            // Replacing loses what the file held: a Return keeps it.
            if (platform::MessageBox(question.str(), "Telvano",
                                     platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2) !=
                IDYES) {
                dialog.fileName = chosen.substr(chosen.find_last_of("/\\") + 1);
                continue;
            }
        }
        path = chosen;
        return true;
    }
}

}  // namespace seqfiles
