#include "app/shell/run/SequenceList.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/LastSequence.h"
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
    if (count < 2) return;
    // Each line's key made once and ranked once (lines that compare equal
    // share a rank). The order is the one the exchange below has always
    // given: lines of equal rank keep the places its swaps give them, so it
    // runs on the ranks alone, and only when two lines share one.
    std::vector<CString> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keys.push_back(SortKey(entries[i], companions[i]));
    std::vector<int> byKey(static_cast<size_t>(count));
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](int a, int b) { return keys[a].CompareNoCase(keys[b]) < 0; });
    std::vector<int> rank(static_cast<size_t>(count));
    bool shared = false;
    for (int i = 1; i < count; ++i) {
        const bool same = keys[byKey[i - 1]].CompareNoCase(keys[byKey[i]]) == 0;
        shared = shared || same;
        rank[byKey[i]] = same ? rank[byKey[i - 1]] : i;
    }
    std::vector<int> order = byKey;
    if (shared) {
        std::iota(order.begin(), order.end(), 0);
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
                if (rank[order[i]] > rank[order[j]]) std::swap(order[i], order[j]);
    }
    CStringArray sortedEntries, sortedCompanions;
    for (int i = 0; i < count; ++i) {
        sortedEntries.Add(entries[order[i]]);
        sortedCompanions.Add(companions[order[i]]);
    }
    for (int i = 0; i < count; ++i) {
        entries[i] = std::move(sortedEntries[i]);
        companions[i] = std::move(sortedCompanions[i]);
    }
}

CString LineText(const CString& entry, const CString& companion, int clientWidth, int widestCompanion, int blankWidth,
                 int entryWidth) {
    if (companion.IsEmpty()) return entry;
    const int blanks = blankWidth > 0 ? (clientWidth - widestCompanion - entryWidth) / blankWidth : 0;
    // Put together at once: a wide box takes hundreds of blanks.
    const size_t padding = blanks > 2 ? static_cast<size_t>(blanks - 2) : 0;
    std::string line;
    line.reserve(entry.str().size() + padding + companion.str().size());
    line += entry.str();
    line.append(padding, ' ');
    line += companion.str();
    return CString(std::move(line));
}

int FindEntry(const CStringArray& entries, const CStringArray& companions, const CString& entry,
              const CString& companion) {
    // Both lists walked side by side rather than indexed: a look-up by
    // index into their blocks costs a division per line.
    auto e = entries.begin();
    auto c = companions.begin();
    for (int i = 0; e != entries.end() && c != companions.end(); ++i, ++e, ++c)
        if (*e == entry && *c == companion) return i;
    return -1;
}

int LoadedSequenceLine(const AppSettings& settings, const CStringArray& entries, const CStringArray& companions) {
    const CString name = settings.m_szLastSequenceLoaded;
    if (settings.m_nSequenceListMode != 0 || name.IsEmpty()) return -1;
    const platform::NamedFile loaded = seqfiles::FindSequenceFile(lastseq::Path(settings).str());
    if (!loaded.found) return -1;
    // A line names the file by its name or the name upper-cased: only lines
    // that differ from the name in case alone are looked up.
    for (int i = 0; i < entries.GetSize() && i < companions.GetSize(); ++i) {
        if (!companions[i].IsEmpty() || entries[i].CompareNoCase(name) != 0) continue;
        const platform::NamedFile line = seqfiles::FindSequenceFile(seqnames::SequencePath(settings, entries[i]).str());
        if (line.found && line.path == loaded.path) return i;
    }
    return -1;
}

int KeptSelection(int oldIndex, const CString& oldLine, const CStringArray& entries) {
    if (oldIndex < 0 || oldIndex >= entries.GetSize()) return -1;
    return entries[oldIndex] == oldLine ? oldIndex : -1;
}

}  // namespace seqlist
