// Report replay: the report is never stored as text. Each pass of the view
// (layout, screen, printing, export) replays the document step by step, and
// every step's test item writes its own lines through the link object's
// report routines; the lines of a section are the change of the report line
// index across the call. Also the report's step filter, the mapping of a
// global section number to its step, and common settings for one step.
#include <cstring>

#include "app/engine/run/RunStrings.h"
#include "app/engine/app/FailedRowAtEnd.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/engine/document/TelvanoDoc.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/numbers.h"
#include "platform/strtable.h"

namespace {

constexpr DWORD kNoAnnexOptions =
    RPT_ONLY_FAILED | RPT_ONLY_SUMMARY | RPT_NO_ANNEX | RPT_COMPRESSED | RPT_ONLY_PF | RPT_NO_LIMITS;

// The sequencer writes the blocks of the running step meanwhile: the replay
// holds the run's lock, unless this thread holds it already.
class RunLockGuard {
public:
    explicit RunLockGuard(RunDataLock& lock) : m_lock(lock), m_taken(!lock.HeldByThisThread()) {
        if (m_taken) m_lock.lock();
    }
    ~RunLockGuard() {
        if (m_taken) m_lock.unlock();
    }
    RunLockGuard(const RunLockGuard&) = delete;
    RunLockGuard& operator=(const RunLockGuard&) = delete;

private:
    RunDataLock& m_lock;
    bool m_taken;
};

bool HasDigit(const CString& text) { return text.FindOneOf("0123456789") >= 0; }

// Whether one part of the filter text selects step number n (from 1).
bool PartSelects(const CString& part, int n) {
    const int minus = part.Find('-');
    if (minus >= 0) {
        const CString left = part.Left(minus);
        const CString right = part.Mid(minus + 1);
        const int lower = HasDigit(left) ? platform::ParseInt(left) : 1;
        if (n < lower) return false;
        return !HasDigit(right) || n <= platform::ParseInt(right);
    }
    const int plus = part.Find('+');
    if (plus >= 0) {
        const CString left = part.Left(plus);
        const CString right = part.Mid(plus + 1);
        const int first = HasDigit(left) ? platform::ParseInt(left) : HasDigit(right) ? platform::ParseInt(right) : 0;
        const int second = HasDigit(right) ? platform::ParseInt(right) : first;
        return n == first && n == second;
    }
    return platform::ParseInt(part) == n;
}

}  // namespace

bool CTelvanoApp::IsItemShown(int step) {
    const char* filterField = m_pLink->m_szReportFilter;
    const CString filter(filterField, static_cast<int>(strnlen(filterField, sizeof(m_pLink->m_szReportFilter))));
    if (filter.IsEmpty()) return true;
    CStringArray parts;
    m_pLink->SeparateParts(parts, filter);
    const int n = step + 1;
    for (const CString& part : parts)
        if (PartSelects(part, n)) return true;
    return false;
}

bool CTelvanoApp::DisplayItemResult(int step, int section, int& lines) {
    RunLockGuard guard(m_RunLock);
    if (step < 0 || step >= m_Document.GetStepCount()) return true;
    // The document holds steps of registered items only; a step whose item
    // has gone replays as nothing.
    TestItems* item = FindTestItem(m_Document.ItemNames()[step]);
    if (!item) {
        lines = 0;
        return true;
    }
    char name[80] = {};
    item->GetName(name, sizeof(name));
    name[sizeof(name) - 1] = '\0';

    const DWORD options = m_pLink->m_dwReportOptions;
    const bool shown = ((options & RPT_SHOW_BASIC_INIT) && std::strcmp(name, "Basic Initializing") == 0) ||
                       ((options & RPT_SHOW_TEST_END) && std::strcmp(name, "Test End") == 0) ||
                       ((options & RPT_SHOW_TEST_END) && std::strcmp(name, "Extended Test End") == 0) ||
                       IsItemShown(step);
    const int firstLine = m_pLink->m_Draw.m_nLine;
    bool last = true;
    bool replayed = false;
    if (shown) {
        // An XML export holds one initialisation step: the first.
        const CString initMark = platform::LoadString(platform::AppInstance(), runstr::IDS_INIT_MARK);
        replayed =
            initMark.IsEmpty() || std::strstr(name, initMark) == nullptr || step == 0 || m_pLink->m_bExportXml != 1;
        if (replayed)
            last = item->DisplayResult(m_pLink, m_Document.m_ItemParams[step], m_Document.m_ItemMeasData[step],
                                       section);
    }
    // The failure note even of a step whose lines are not shown: a failure
    // never leaves the report without a word.
    if (last) ShowFailureNote(step, *item, name, replayed);
    lines = m_pLink->m_Draw.m_nLine - firstLine;
    return last;
}

// The item's name and why it failed, the reason readable whole on the
// screen and on paper: a failed line of its own, or, right under the
// item's row that reads Failed on its verdict alone, that row's reason
// without a second verdict (FailedRowAtEnd.h). A step whose own lines are
// filtered out shows no such row: its note is the failed line.
void CTelvanoApp::ShowFailureNote(int step, TestItems& item, const char* itemName, bool itemShown) {
    const CString& note = m_Document.FailureNote(step);
    if (note.IsEmpty()) return;
    const CString caption = CString(itemName) + ":";
    if (itemShown &&
        EndsWithBareFailedRow(*m_pLink, item, m_Document.m_ItemParams[step], m_Document.m_ItemMeasData[step]))
        m_pLink->ShowFailureReason(caption, note);
    else
        m_pLink->ShowFailedLine(caption, note);
}

bool CTelvanoApp::DisplayItemGraphic(int step, int section, int& lines) {
    RunLockGuard guard(m_RunLock);
    lines = 0;
    if (m_pLink->m_dwReportOptions & kNoAnnexOptions) return true;
    if (step < 0 || step >= m_Document.GetStepCount()) return true;
    if (!IsItemShown(step)) return true;
    TestItems* item = FindTestItem(m_Document.ItemNames()[step]);
    if (!item) return true;
    const int firstLine = m_pLink->m_Draw.m_nLine;
    const bool last =
        item->DisplayGraphic(m_pLink, m_Document.m_ItemParams[step], m_Document.m_ItemMeasData[step], section);
    lines = m_pLink->m_Draw.m_nLine - firstLine;
    return last;
}

void CTelvanoApp::MapReportLine(int globalSection, int& entry, int& section) {
    const CWordArray& sections = m_pLink->m_Draw.m_awEntrySections;
    int before = 0;
    for (entry = 0; entry < sections.GetSize(); ++entry) {
        const int total = before + sections[entry];
        if (total > globalSection) break;
        before = total;
    }
    // Past the last section the entry is the number of entries, which no
    // replay call accepts.
    section = globalSection - before;
}

void CTelvanoApp::ApplyCommonSettings(int step, double inputAttenuation, double outputAttenuation) {
    RunLockGuard guard(m_RunLock);
    if (step < 0 || step >= m_pLink->m_nItemCount || step >= m_Document.GetStepCount()) return;
    TestItems* item = FindTestItem(m_Document.ItemNames()[step]);
    if (!item) return;
    // The whole record, so an item may read every field; only the
    // attenuations are to be applied.
    CommonSettingsRecord record{};
    record.m_dInputAttenuation = inputAttenuation;
    record.m_dOutputAttenuation = outputAttenuation;
    record.m_dwApplyMask = COMMON_APPLY_ATTENUATION;
    item->CommonSettings(m_Document.m_ItemParams[step], &record);
}
