/*
 * Keeps the list in the toolkit's file history and mirrors it to the ini file and the menus. Add
 * and Remove change the history, then rewrite the menu labels, then save. Load fills the history
 * without labelling menus, so it belongs before UseMenu, which adds the entries and labels them.
 * Paths are brought to one normal form when they are added, while stored entries are taken as they
 * were written.
 */
#include "app/shell/run/RecentFileList.h"

#include <filesystem>
#include <vector>

#include <wx/menu.h>

#include "app/shell/toolkit/ResourceIds.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace {

constexpr const char* kSection = "Recent File List";

std::string EntryKey(int index) { return "File" + std::to_string(index + 1); }

// The file as this system names it: separators and case resolved as every
// file access of the program does, then made absolute, so one file is one
// entry however it was reached.
std::string SystemPath(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path resolved(platform::ResolvePath(path));
    // If the path cannot be made absolute, the resolved one is used. The normal form is worked out
    // on the text alone: "/data/a/../b" becomes "/data/b".
    const fs::path absolute = fs::absolute(resolved, ec);
    return (ec ? resolved : absolute).lexically_normal().string();
}

}  // namespace

RecentFileList::RecentFileList(std::string iniPath)
    : m_iniPath(std::move(iniPath)), m_history(kSize, MenuId(ID_FILE_MRU_FILE1)) {}

void RecentFileList::Load() {
    platform::ProfileFile file(m_iniPath);
    file.Load();  // nothing stored: an empty list
    std::vector<std::string> stored;
    for (int i = 0; i < kSize; ++i) {
        const std::optional<std::string> path = file.Get(kSection, EntryKey(i));
        // Gaps close up: with File1 and File3 stored and File2 empty, they become entries 0 and 1.
        if (path && !path->empty()) stored.push_back(*path);
    }
    // Oldest first, so the first entry ends on top.
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) m_history.AddFileToHistory(wxString::FromUTF8(*it));
}

void RecentFileList::UseMenu(wxMenu* menu) {
    m_history.UseMenu(menu);
    m_history.AddFilesToMenu(menu);
    LabelMenus();
}

void RecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    m_history.AddFileToHistory(wxString::FromUTF8(SystemPath(path)));
    LabelMenus();
    Save();
}

void RecentFileList::Remove(const std::string& path) {
    if (path.empty()) return;
    const std::string listed = SystemPath(path);
    for (int i = 0; i < Count(); ++i) {
        // Load does not normalise what it reads, so an entry may match only in the form the caller
        // gives.
        if (Path(i) != path && Path(i) != listed) continue;
        m_history.RemoveFileFromHistory(static_cast<size_t>(i));
        LabelMenus();
        Save();
        return;
    }
}

int RecentFileList::Count() const { return static_cast<int>(m_history.GetCount()); }

std::string RecentFileList::Path(int index) const {
    return m_history.GetHistoryFile(static_cast<size_t>(index)).utf8_string();
}

// ID_FILE_MRU_FILE1 + 9 gives 9 and + 10 gives -1. The index is not compared with Count(), so it
// may lie beyond the entries present.
int RecentFileList::IndexOfCommand(int command) {
    const int index = command - ID_FILE_MRU_FILE1;
    return index >= 0 && index < kSize ? index : -1;
}

std::string RecentFileList::MenuLabel(int index, const std::string& path) {
    const wxString whole = wxString::FromUTF8(path);
    wxString shown = whole;
    if (whole.length() > kShownPathChars) {
        // Counted in characters, never cut inside one.
        constexpr size_t kRoom = kShownPathChars - 1;  // beside the "…"
        constexpr size_t kLeastStart = 16;
        const size_t separator = whole.find_last_of('/');
        // The end kept is the file name with its "/". In a path of 100 characters with the last
        // "/" at 79, end is 21 and the start gets 59 - 21 = 38, which makes 60 with the "…". A
        // name part over 43 characters, or no "/", gives an end of 30 and a start of 29.
        size_t end = separator == wxString::npos ? 0 : whole.length() - separator;
        if (end == 0 || end > kRoom - kLeastStart) end = kRoom - kRoom / 2;
        shown = whole.Left(kRoom - end) + wxString(wxUniChar(0x2026)) + whole.Right(end);
    }
    // A single "&" would mark a mnemonic. Doubling comes after shortening, so a pair is not cut
    // apart, and before the number's own "&" is put in front.
    shown.Replace("&", "&&");
    return (wxString::Format("&%d ", index + 1) + shown).utf8_string();
}

// The toolkit writes whole paths into the menus when the history changes, so this has to follow
// each change. Entry i is found by the id base + i.
void RecentFileList::LabelMenus() {
    const wxWindowID first = m_history.GetBaseId();
    for (wxList::compatibility_iterator node = m_history.GetMenus().GetFirst(); node; node = node->GetNext()) {
        auto* menu = static_cast<wxMenu*>(node->GetData());
        for (int i = 0; i < Count(); ++i)
            if (wxMenuItem* item = menu->FindItem(first + i)) item->SetItemLabel(wxString::FromUTF8(MenuLabel(i, Path(i))));
    }
}

void RecentFileList::Save() const {
    platform::ProfileFile file(m_iniPath);
    // Loading first also keeps the file's other sections when it is written back.
    if (!file.Load()) return;  // never written over a file that could not be read
    // Runs over all ten keys: with 3 entries, File4 to File10 are removed, or a dropped entry
    // would return at the next Load.
    for (int i = 0; i < kSize; ++i) {
        if (i < Count())
            file.Set(kSection, EntryKey(i), Path(i));
        else
            file.RemoveKey(kSection, EntryKey(i));
    }
    file.Save();
}
