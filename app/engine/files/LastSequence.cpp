#include "app/engine/files/LastSequence.h"

#include <algorithm>
#include <string>

#include "app/engine/files/SequenceFiles.h"
#include "platform/paths.h"

namespace lastseq {

namespace {

// A folder as the file functions find it, without a separator at its end.
std::string Resolved(std::string_view folder) {
    std::string path = platform::ResolvePath(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

template <size_t N>
bool Fits(const char (&)[N], const std::string& text) {
    return text.size() < N;
}

template <size_t N>
void Copy(char (&field)[N], const std::string& text) {
    text.copy(field, N - 1);
    field[std::min(text.size(), N - 1)] = '\0';
}

}  // namespace

std::string WholeFolder(const AppSettings& settings, std::string_view folder) {
    if (folder.empty()) return settings.m_szAppDirectory;
    if (platform::IsAbsolutePath(folder)) return std::string(folder);
    return platform::JoinPath(settings.m_szAppDirectory, folder);
}

CString Path(const AppSettings& settings) {
    return platform::JoinPath(WholeFolder(settings, settings.m_szLastSequenceDirectory),
                              seqfiles::SequenceFileName(settings.m_szLastSequenceLoaded))
        .c_str();
}

void Record(AppSettings& settings, std::string_view path) {
    const platform::FolderAndName file = platform::SplitPath(platform::WithSlashes(path));
    const std::string& folder = file.folder;
    const std::string name = seqfiles::SequenceNameOfFile(file.name);
    const std::string here = Resolved(folder);
    std::string directory;
    if (folder.empty() || here == Resolved(settings.m_szAppDirectory))
        directory.clear();
    else if (settings.m_szSequenceDirectory[0] && here == Resolved(WholeFolder(settings, settings.m_szSequenceDirectory)))
        directory = settings.m_szSequenceDirectory;
    else
        directory = platform::PathRelativeTo(settings.m_szAppDirectory, here);
    settings.m_bLastSequenceDirty = 0;
    if (!Fits(settings.m_szLastSequenceDirectory, directory) || !Fits(settings.m_szLastSequenceLoaded, name)) {
        settings.m_szLastSequenceLoaded[0] = '\0';
        return;
    }
    Copy(settings.m_szLastSequenceDirectory, directory);
    Copy(settings.m_szLastSequenceLoaded, name);
}

}  // namespace lastseq
