/*
 * Translates between a sequence file's path and the folder and name fields kept in the settings.
 * Record splits a path into these fields, and Path joins them again through WholeFolder. A file
 * whose folder or name does not fit the fields is kept aside in m_strUnkeptSequenceFile, so Named
 * and ShownName still know it while no start will load it.
 */
#include "app/engine/files/LastSequence.h"

#include <string>

#include "app/engine/files/SequenceFiles.h"
#include "app/engine/settings/PathField.h"
#include "platform/paths.h"

namespace lastseq {

namespace {

// A folder as the file functions find it, without a separator at its end.
std::string Resolved(std::string_view folder) {
    // Folders are compared as strings, so separators at the end are dropped; the size check keeps
    // the root "/" from becoming empty.
    std::string path = platform::ResolvePath(folder);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The sequence file of a folder (as the settings keep one) and a name.
CString PathOf(const AppSettings& settings, std::string_view folder, std::string_view name) {
    return platform::JoinPath(WholeFolder(settings, folder), seqfiles::SequenceFileName(name)).c_str();
}

}  // namespace

std::string WholeFolder(const AppSettings& settings, std::string_view folder) {
    if (folder.empty()) return settings.m_szAppDirectory;
    if (platform::IsAbsolutePath(folder)) return std::string(folder);
    return platform::JoinPath(settings.m_szAppDirectory, folder);
}

bool StartupLoadsFile(const AppSettings& settings) {
    return settings.m_szLastSequenceLoaded[0] != '\0' && settings.m_bLastSequenceDirty == 0;
}

CString Path(const AppSettings& settings) {
    return PathOf(settings, settings.m_szLastSequenceDirectory, settings.m_szLastSequenceLoaded);
}

CString PathNamed(const AppSettings& settings, std::string_view given) {
    const platform::FolderAndName file = platform::SplitPath(given);
    return PathOf(settings, file.folder, file.name);
}

// The folder is compared in resolved form but stored in the settings' spelling. With the start-up
// folder /opt/app and the sequence folder "seq", /opt/app/seq/a.SEQ is recorded as "seq" and "a".
bool Record(AppSettings& settings, std::string_view path) {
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
    // Both fields are checked before either is written, so a new folder never stands beside an old
    // name.
    if (!pathfield::Fits(settings.m_szLastSequenceDirectory, directory) ||
        !pathfield::Fits(settings.m_szLastSequenceLoaded, name)) {
        // An empty name makes StartupLoadsFile false, and the path kept aside supplies ShownName
        // instead.
        settings.m_szLastSequenceLoaded[0] = '\0';
        settings.m_strUnkeptSequenceFile = platform::WithSlashes(path);
        return false;
    }
    pathfield::Take(settings.m_szLastSequenceDirectory, directory);
    pathfield::Take(settings.m_szLastSequenceLoaded, name);
    settings.m_strUnkeptSequenceFile.clear();
    return true;
}

bool Named(const AppSettings& settings) {
    return settings.m_szLastSequenceLoaded[0] != '\0' || !settings.m_strUnkeptSequenceFile.empty();
}

// The name in the settings goes first; the path kept aside counts only when that is empty.
std::string ShownName(const AppSettings& settings) {
    if (settings.m_szLastSequenceLoaded[0] != '\0') return settings.m_szLastSequenceLoaded;
    if (settings.m_strUnkeptSequenceFile.empty()) return std::string();
    return seqfiles::SequenceNameOfFile(platform::SplitPath(settings.m_strUnkeptSequenceFile).name);
}

// Clears both places Named looks at. The stored directory and the changed flag stay as they are.
void Forget(AppSettings& settings) {
    settings.m_szLastSequenceLoaded[0] = '\0';
    settings.m_strUnkeptSequenceFile.clear();
}

}  // namespace lastseq
