// The file dialogs of the program: the engine, Kitbase, the exporters and
// the window ask for a file name through here; the program installs the
// window's dialogs, tests a RecordingFileDialogHost. Without a host every
// dialog counts as cancelled, so headless code never writes to a file nobody
// chose. Every save of the program names its file by the one rule of
// AskFileName: the extension added once, and the program's question before
// a file is replaced.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/wintypes.h"

namespace platform {

// Dialog flags (the values of the system they come from).
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

// The program's question before a save replaces a file ("The file %s already
// exists. Do you want to replace it?"), a text of its string table.
constexpr UINT IDS_REPLACE_FILE = 9972;

struct FileDialogRequest {
    bool save = true;               // a save dialog; false: an open dialog
    std::string defaultExtension;   // added to a name typed without one ("TXT")
    // Other endings of the same kind of file ("HTML" beside "HTM"): a name
    // typed with one of them keeps it, and gets no default extension.
    std::vector<std::string> otherExtensions;
    // Initial name or pattern ("*.TXT"); a name with a folder of its own
    // opens the dialog in that folder.
    std::string fileName;
    // "Description|pattern|...||"; an empty pattern means the initial name's.
    std::string filter;
    // OFN_ bits; OFN_OVERWRITEPROMPT: the save replaces the file it names
    // (without it, it adds to the file, and nothing is asked)
    DWORD flags = 0;
    std::string initialFolder;      // where the dialog opens; empty: where it chooses
    std::string title;              // what the dialog is for ("Save Sequence"); empty: the toolkit's
};

// The folder chooser: file-system folders only.
struct FolderDialogRequest {
    std::string title;          // "Pick a folder, any folder:"
    std::string initialFolder;  // where it opens; empty: where the system likes
};

class FileDialogHost {
public:
    virtual ~FileDialogHost() = default;
    // Shows the dialog modally; true with the chosen path, false when cancelled.
    virtual bool Run(const FileDialogRequest& request, std::string& path) = 0;
    // The standard colour dialog, opened on colour; true with the chosen
    // colour, false when cancelled (a host without one cancels).
    virtual bool ChooseColour(COLORREF& colour);
    // The folder chooser; true with the chosen folder, false when cancelled
    // (a host without one cancels).
    virtual bool ChooseFolder(const FolderDialogRequest& request, std::string& folder);
};

void SetFileDialogHost(FileDialogHost* host);
FileDialogHost* GetFileDialogHost();

// The endings of a web page's name, ".htm" and ".html": the program names a
// page by either, and a save of a page keeps either as typed.
enum class PageEnding { Htm, Html };
// The ending without its dot ("HTM", "HTML").
std::string PageExtension(PageEnding ending);
// A save of a page: the ending given is added to a name typed without
// either, and a name typed with the other keeps it.
void UsePageEndings(FileDialogRequest& request, PageEnding added);

// Asks the operator for a file; false when cancelled or when no host is
// installed. For a save, the name chosen is given the default extension
// (SaveFilePath), and when the save replaces a file (OFN_OVERWRITEPROMPT),
// the operator is asked whether to replace it, the question naming the file
// the write would replace: the one the program finds there as it opens
// files (FindNamedFile: the exact name first, else the one that differs in
// case only), or, of several that differ from the name in case only, the
// one a write to the name opens. Yes gives that file's path, No (which a
// Return answers) opens the dialog again at the name chosen.
bool AskFileName(const FileDialogRequest& request, std::string& path);

// The file a save goes to for the name chosen: the name ends in one
// "." + extension, in any case, or in one of the other extensions of its
// kind as typed. The extension is added to a name that ends in none of
// them (also one with another extension: "Unit 1.2" is no report file),
// after the dot a name typed with one at its end already has ("n4." gives
// "n4.MRP"), and of several of the same at its end ("X.SEQ.SEQ", as a name
// typed whole over a selected stem comes) one is kept. An empty extension
// leaves the name as it is.
std::string SaveFilePath(const std::string& chosen, const std::string& extension,
                         const std::vector<std::string>& otherExtensions = {});
// Asks the operator for a colour, starting from colour; false (colour
// unchanged) when cancelled or when no host is installed.
bool AskColour(COLORREF& colour);
// Asks the operator for a folder; false (folder unchanged) when cancelled
// or when no host is installed.
bool AskFolder(const FolderDialogRequest& request, std::string& folder);

// For tests: records every request and answers from a queue (a path, or
// nothing for Cancel); with the queue empty the dialog is cancelled. The
// colour dialog and the folder chooser likewise, each from a queue of its own.
class RecordingFileDialogHost : public FileDialogHost {
public:
    bool Run(const FileDialogRequest& request, std::string& path) override;
    bool ChooseColour(COLORREF& colour) override;
    bool ChooseFolder(const FolderDialogRequest& request, std::string& folder) override;
    void QueueAnswer(std::optional<std::string> path);
    void QueueColour(std::optional<COLORREF> colour);
    void QueueFolder(std::optional<std::string> folder);
    std::vector<FileDialogRequest> Requests() const;
    // The colours the colour dialog was opened on.
    std::vector<COLORREF> ColourRequests() const;
    std::vector<FolderDialogRequest> FolderRequests() const;

private:
    mutable std::mutex m_mutex;
    std::deque<std::optional<std::string>> m_answers;
    std::vector<FileDialogRequest> m_requests;
    std::deque<std::optional<COLORREF>> m_colours;
    std::vector<COLORREF> m_colourRequests;
    std::deque<std::optional<std::string>> m_folders;
    std::vector<FolderDialogRequest> m_folderRequests;
};

// Installs a host for the lifetime of a scope (tests).
class ScopedFileDialogHost {
public:
    explicit ScopedFileDialogHost(FileDialogHost* host) : m_previous(GetFileDialogHost()) { SetFileDialogHost(host); }
    ~ScopedFileDialogHost() { SetFileDialogHost(m_previous); }
    ScopedFileDialogHost(const ScopedFileDialogHost&) = delete;
    ScopedFileDialogHost& operator=(const ScopedFileDialogHost&) = delete;

private:
    FileDialogHost* m_previous;
};

}  // namespace platform
