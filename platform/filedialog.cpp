#include "platform/filedialog.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<FileDialogHost*> g_host{nullptr};

}  // namespace

void SetFileDialogHost(FileDialogHost* host) { g_host = host; }
FileDialogHost* GetFileDialogHost() { return g_host; }

bool AskFileName(const FileDialogRequest& request, std::string& path) {
    FileDialogHost* host = g_host;
    return host && host->Run(request, path);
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
