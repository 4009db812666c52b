#include "platform/filedialog.h"

#include <strings.h>

#include <algorithm>
#include <atomic>

#include "platform/cstring.h"
#include "platform/paths.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace platform {
namespace {

std::atomic<FileDialogHost*> g_host{nullptr};

// In the order of PageEnding.
const char* const kPageExtensions[] = {"HTM", "HTML"};

bool EndsWith(const std::string& name, const std::string& suffix) {
    return name.size() >= suffix.size() &&
           strcasecmp(name.c_str() + name.size() - suffix.size(), suffix.c_str()) == 0;
}

// Replacing loses what the file held: a Return keeps it.
bool MayReplace(const std::string& existing) {
    CString question;
    question.Format(AppString(IDS_REPLACE_FILE).c_str(), existing.c_str());
    return MessageBox(question.str(), "Telvano", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES;
}

// The ending of the kind that the name ends in ("." + the extension), or
// none.
std::string EndingOf(const std::string& name, const FileDialogRequest& request) {
    if (!request.defaultExtension.empty() && EndsWith(name, "." + request.defaultExtension))
        return "." + request.defaultExtension;
    for (const std::string& other : request.otherExtensions)
        if (EndsWith(name, "." + other)) return "." + other;
    return std::string();
}

// The file that a write to path would replace, or none. It is found as a
// load finds it: the exact name first, else the one name that differs in
// case only. Of several that differ from the name in case only, none of them
// exact, the writer opens the one the program's path look-up takes
// (ResolvePath): that one is named, so that the file asked about is the
// file replaced.
std::string ReplacedFile(const std::string& path, const std::string& ending) {
    const NamedFile existing = FindNamedFile(path, ending);
    if (existing.found) return existing.path;
    if (existing.several.empty()) return std::string();
    return ResolvePath(path);
}

// The dialogs' own questions would look for the name as typed, before any
// extension is added and only in the case it was typed in, where the
// writer finds the file in any case: the file is looked for here.
bool AskSaveFileName(FileDialogHost& host, const FileDialogRequest& request, std::string& path) {
    FileDialogRequest dialog = request;
    for (;;) {
        std::string chosen;
        if (!host.Run(dialog, chosen)) return false;
        chosen = SaveFilePath(chosen, request.defaultExtension, request.otherExtensions);
        const std::string replaced =
            (request.flags & OFN_OVERWRITEPROMPT) ? ReplacedFile(chosen, EndingOf(chosen, request)) : std::string();
        if (replaced.empty()) {
            path = chosen;
            return true;
        }
        // The file that is written is the one the question names.
        if (MayReplace(replaced)) {
            path = replaced;
            return true;
        }
        // The operator chooses again, from the name given, in its folder.
        const FolderAndName given = SplitPath(chosen);
        if (!given.folder.empty()) dialog.initialFolder = given.folder;
        dialog.fileName = given.name;
    }
}

}  // namespace

void SetFileDialogHost(FileDialogHost* host) { g_host = host; }
FileDialogHost* GetFileDialogHost() { return g_host; }

bool AskFileName(const FileDialogRequest& request, std::string& path) {
    FileDialogHost* host = g_host;
    if (!host) return false;
    return request.save ? AskSaveFileName(*host, request, path) : host->Run(request, path);
}

std::string PageExtension(PageEnding ending) { return kPageExtensions[static_cast<size_t>(ending)]; }

void UsePageEndings(FileDialogRequest& request, PageEnding added) {
    request.defaultExtension = PageExtension(added);
    request.otherExtensions.clear();
    for (const char* extension : kPageExtensions)
        if (request.defaultExtension != extension) request.otherExtensions.push_back(extension);
}

std::string SaveFilePath(const std::string& chosen, const std::string& extension,
                         const std::vector<std::string>& otherExtensions) {
    if (extension.empty()) return chosen;
    const size_t nameStart = chosen.size() - SplitPath(chosen).name.size();
    std::string path = chosen;
    std::string suffix = "." + extension;
    if (!EndsWith(path.substr(nameStart), suffix)) {
        const auto kept = std::find_if(otherExtensions.begin(), otherExtensions.end(), [&](const std::string& other) {
            return !other.empty() && EndsWith(path.substr(nameStart), "." + other);
        });
        if (kept == otherExtensions.end()) {
            // A name typed with its dot and no ending ("n4.") gets the
            // ending only, not a dot more.
            if (path.size() > nameStart && path.back() == '.') return path + extension;
            return path + suffix;
        }
        suffix = "." + *kept;
    }
    while (path.size() - nameStart >= 2 * suffix.size() &&
           EndsWith(path.substr(nameStart, path.size() - nameStart - suffix.size()), suffix))
        path.erase(path.size() - suffix.size());
    return path;
}

bool FileDialogHost::ChooseColour(COLORREF&) { return false; }

bool AskColour(COLORREF& colour) {
    FileDialogHost* host = g_host;
    return host && host->ChooseColour(colour);
}

bool FileDialogHost::ChooseFolder(const FolderDialogRequest&, std::string&) { return false; }

bool AskFolder(const FolderDialogRequest& request, std::string& folder) {
    FileDialogHost* host = g_host;
    return host && host->ChooseFolder(request, folder);
}

bool RecordingFileDialogHost::ChooseFolder(const FolderDialogRequest& request, std::string& folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folderRequests.push_back(request);
    if (m_folders.empty()) return false;
    std::optional<std::string> answer = m_folders.front();
    m_folders.pop_front();
    if (!answer) return false;
    folder = *answer;
    return true;
}

void RecordingFileDialogHost::QueueFolder(std::optional<std::string> folder) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_folders.push_back(std::move(folder));
}

std::vector<FolderDialogRequest> RecordingFileDialogHost::FolderRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_folderRequests;
}

bool RecordingFileDialogHost::ChooseColour(COLORREF& colour) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_colourRequests.push_back(colour);
    if (m_colours.empty()) return false;
    std::optional<COLORREF> answer = m_colours.front();
    m_colours.pop_front();
    if (!answer) return false;
    colour = *answer;
    return true;
}

void RecordingFileDialogHost::QueueColour(std::optional<COLORREF> colour) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_colours.push_back(colour);
}

std::vector<COLORREF> RecordingFileDialogHost::ColourRequests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_colourRequests;
}

bool RecordingFileDialogHost::Run(const FileDialogRequest& request, std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back(request);
    if (m_answers.empty()) return false;
    std::optional<std::string> answer = m_answers.front();
    m_answers.pop_front();
    if (!answer) return false;
    path = *answer;
    return true;
}

void RecordingFileDialogHost::QueueAnswer(std::optional<std::string> path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.push_back(std::move(path));
}

std::vector<FileDialogRequest> RecordingFileDialogHost::Requests() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

}  // namespace platform
