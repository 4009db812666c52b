#include "app/engine/files/SequenceFiles.h"

#include <strings.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/findfile.h"
#include "platform/paths.h"
#include "platform/runhost.h"

namespace seqfiles {

namespace {

constexpr char kExtension[] = ".SEQ";
constexpr size_t kExtensionLength = sizeof kExtension - 1;

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWithExtension(const std::string& name) {
    return name.size() >= kExtensionLength &&
           strcasecmp(name.c_str() + name.size() - kExtensionLength, kExtension) == 0;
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

std::string SavePath(const std::string& chosen) {
    const size_t slash = chosen.find_last_of("/\\");
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string path = chosen;
    if (!EndsWithExtension(path.substr(nameStart))) return path + kExtension;
    // ".SEQ.SEQ" and more: the last one goes, while one stays.
    while (path.size() - nameStart >= 2 * kExtensionLength &&
           EndsWithExtension(path.substr(0, path.size() - kExtensionLength)))
        path.erase(path.size() - kExtensionLength);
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
        std::error_code error;
        const std::string existing = platform::ResolvePath(chosen);
        if ((request.flags & platform::OFN_OVERWRITEPROMPT) && std::filesystem::exists(existing, error)) {
            CString question;
            question.Format(replaceQuestion.c_str(), existing.c_str());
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
