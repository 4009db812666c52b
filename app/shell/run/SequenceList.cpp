#include "app/shell/run/SequenceList.h"

#include <utility>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/SequenceFiles.h"
#include "app/engine/files/ShortListFile.h"
#include "app/shell/run/SequenceNames.h"

namespace seqlist {

namespace {

void ReadShortcutNames(const AppSettings& settings, CStringArray& entries) {
    for (const CString& key : shortlist::ListKeys(seqnames::ShortcutIniPath(settings), settings.m_nActiveIniSection))
        entries.Add(key);
}

CString SortKey(const CString& entry, const CString& companion) {
    return companion.IsEmpty() ? entry : entry + " (" + companion + ")";
}

}  // namespace

void ReadEntries(const AppSettings& settings, CStringArray& entries, CStringArray& companions) {
    entries.RemoveAll();
    companions.RemoveAll();
    if (settings.m_nSequenceListMode == 0)
        seqfiles::ListNames(seqnames::SequenceFolder(settings), entries);
    else if (settings.m_nSequenceListMode == 1)
        ReadShortcutNames(settings, entries);
    for (int i = 0; i < entries.GetSize(); ++i) companions.Add(CString());
}

void PadLists(CStringArray& entries, CStringArray& companions) {
    while (entries.GetSize() < companions.GetSize()) entries.Add(CString());
    while (companions.GetSize() < entries.GetSize()) companions.Add(CString());
}

void SortEntries(CStringArray& entries, CStringArray& companions) {
    const int count = static_cast<int>(entries.GetSize());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (SortKey(entries[i], companions[i]).CompareNoCase(SortKey(entries[j], companions[j])) > 0) {
                std::swap(entries[i], entries[j]);
                std::swap(companions[i], companions[j]);
            }
        }
    }
}

CString LineText(const CString& entry, const CString& companion, int clientWidth, int widestCompanion, int blankWidth,
                 int entryWidth) {
    if (companion.IsEmpty()) return entry;
    const int blanks = blankWidth > 0 ? (clientWidth - widestCompanion - entryWidth) / blankWidth : 0;
    CString line = entry;
    for (int i = 0; i < blanks - 2; ++i) line += ' ';
    return line + companion;
}

int FindEntry(const CStringArray& entries, const CStringArray& companions, const CString& entry,
              const CString& companion) {
    for (int i = 0; i < entries.GetSize() && i < companions.GetSize(); ++i)
        if (entries[i] == entry && companions[i] == companion) return i;
    return -1;
}

int KeptSelection(int oldIndex, const CString& oldLine, const CStringArray& entries) {
    if (oldIndex < 0 || oldIndex >= entries.GetSize()) return -1;
    return entries[oldIndex] == oldLine ? oldIndex : -1;
}

}  // namespace seqlist
