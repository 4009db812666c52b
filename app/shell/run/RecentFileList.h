// The recent-file list of the File menu: the last ten report files opened or
// saved, newest first, shown at the end of the File menu with the commands
// ID_FILE_MRU_FILE1 onwards. The list lives in Telvano.ini, section
// "[Recent File List]", keys "File1" to "File10", and is written there each
// time it changes: a program that never reaches its end (killed, power cut
// on the line) still keeps it, and the settings written at exit leave the
// section as it stands. The menu shows a long path shortened in its middle,
// so that the menu stays inside the screen; the entry is the whole path.
#pragma once

#include <cstddef>
#include <string>

#include <wx/filehistory.h>

class wxMenu;

class RecentFileList {
public:
    static constexpr int kSize = 10;

    explicit RecentFileList(std::string iniPath);

    // Reads the stored entries; empty ones are skipped.
    void Load();
    // Shows the entries at the end of the menu and keeps them up to date.
    void UseMenu(wxMenu* menu);

    // Puts the file first: an entry already listed moves up, the oldest one
    // drops out beyond ten. The path may be relative or spelled as the
    // program spells paths; the list holds the file's absolute path on this
    // system, its case as on disk.
    void Add(const std::string& path);
    // Takes the file's entry out of the list: the path as listed, or as
    // Add takes it.
    void Remove(const std::string& path);

    int Count() const;
    std::string Path(int index) const;

    // The entry index of a recent-file command; -1 for any other command.
    static int IndexOfCommand(int command);

    // The most characters of a path the menu shows.
    static constexpr size_t kShownPathChars = 60;
    // The menu text of entry index: its number as the mnemonic ("&1 ") and
    // the path, whole when it has at most kShownPathChars characters, else
    // its start and its end with "…" between them, the file's name whole
    // where the end can hold it.
    static std::string MenuLabel(int index, const std::string& path);

private:
    void Save() const;
    // The toolkit labels the entries with their paths whole.
    void LabelMenus();

    std::string m_iniPath;
    // The toolkit's list without its desktop-wide additions: the program's
    // reports belong in its own list only.
    wxFileHistoryBase m_history;
};
