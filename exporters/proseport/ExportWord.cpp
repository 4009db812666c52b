// The line operations of the word-processor exporter: they fill the line
// store.
#include "exporters/proseport/ExportWord.h"

#include <climits>

#include "kitbase/ExportStringIds.h"
#include "platform/strtable.h"

namespace {

CString AppText(UINT id) { return platform::LoadString(platform::AppInstance(), id); }

CString Text(const char* text) { return CString(text ? text : ""); }

// A number as the document shows it; no number (a bool) is an empty text.
CString Text(const ResultField& field) { return CString(ResultFieldText(field, 4).value_or("")); }

}  // namespace

void ExportWord::ExportStart(uint32_t flags) { m_dwFlags = flags; }

// Lines may come in any order: entries below the line are never touched.
bool ExportWord::AdjustArrays(uint32_t line) {
    if (line >= static_cast<uint32_t>(INT_MAX)) return false;
    const int size = static_cast<int>(line) + 1;
    for (CStringArray* texts :
         {&m_saDescription, &m_saSpecifier, &m_saLowLimit, &m_saHighLimit, &m_saValue, &m_saUnit, &m_saStatus})
        if (texts->GetSize() < size) texts->SetSize(size);
    if (m_waLineKind.GetSize() < size) m_waLineKind.SetSize(size);
    return true;
}

void ExportWord::StoreOutcome(int line, const CString& value, BYTE verdict, BYTE state) {
    PutOutcome(m_saValue[line], m_saStatus[line], value, verdict, state);
}

// Limits go without either flag; the unit stays without limits. The kind of
// the line is that of its test name.
void ExportWord::StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper,
                             const ResultField& value, const char* unit, BYTE verdict, BYTE state) {
    if (!AdjustArrays(line)) return;
    const int n = static_cast<int>(line);
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        if (!std::holds_alternative<std::monostate>(lower)) m_saLowLimit[n] = Text(lower);
        if (!std::holds_alternative<std::monostate>(upper)) m_saHighLimit[n] = Text(upper);
    }
    if (!(m_dwFlags & EXPORT_ONLY_PF)) m_saUnit[n] = Text(unit);
    StoreOutcome(n, Text(value), verdict, state);
}

void ExportWord::ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) {
    if (!AdjustArrays(line)) return;
    StoreOutcome(static_cast<int>(line), Text(text), verdict, state);
}

void ExportWord::ShowInvalid(uint32_t line) {
    if (!AdjustArrays(line)) return;
    m_saStatus[static_cast<int>(line)] = m_strInvalid;
}

void ExportWord::ShowHeaderEntry(uint32_t line, const char* caption, const char* text) {
    if (!AdjustArrays(line)) return;
    const int n = static_cast<int>(line);
    m_saDescription[n] = Text(caption);
    m_saLowLimit[n] = Text(text);
    m_waLineKind[n] = DOC_LINE_HEADER_ENTRY;
}

void ExportWord::ShowTestSetHeader(uint32_t line, const char* text) {
    if (!AdjustArrays(line)) return;
    const int n = static_cast<int>(line);
    m_saDescription[n] = Text(text);
    m_waLineKind[n] = DOC_LINE_TEST_SET_HEADER;
}

// Only a test name with a condition changes the kind of its line.
void ExportWord::ShowTestName(uint32_t line, const char* name, const char* specifier, const char*) {
    if (!AdjustArrays(line)) return;
    const int n = static_cast<int>(line);
    if (specifier) {
        m_saSpecifier[n] = Text(specifier);
        m_waLineKind[n] = DOC_LINE_CONDITION_ROW;
    }
    m_saDescription[n] = Text(name);
}

int ExportWord::ShowReportHeader(const char*) {
    AdjustArrays(0);
    m_saDescription[0] = AppText(exportstr::IDS_REPORT_TITLE);
    m_waLineKind[0] = DOC_LINE_TITLE;
    return 2;
}

// The column titles as a row of their own; the unit's title stays without
// limits, as the unit does.
void ExportWord::ShowRowHeader(uint32_t line) {
    if (!AdjustArrays(line)) return;
    const int n = static_cast<int>(line);
    m_saDescription[n] = AppText(exportstr::IDS_COLUMN_TEST);
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        m_saLowLimit[n] = AppText(exportstr::IDS_COLUMN_LOWER);
        m_saHighLimit[n] = AppText(exportstr::IDS_COLUMN_UPPER);
    }
    if (!(m_dwFlags & EXPORT_ONLY_PF)) {
        m_saValue[n] = AppText(exportstr::IDS_COLUMN_VALUE);
        m_saUnit[n] = AppText(exportstr::IDS_COLUMN_UNIT);
    }
    m_saStatus[n] = AppText(exportstr::IDS_COLUMN_PF);
}

platform::ModuleVersion ExportWord::LibraryVersion() { return {3, 0, 0, 1}; }
