// The line operations of the XML exporter: they fill the line store.
#include "exporters/tagport/ExportXML.h"

#include <type_traits>

#include "exporters/tagport/TagportStringIds.h"
#include "platform/numbers.h"
#include "platform/strtable.h"

namespace {

CString Text(const char* text) { return CString(text); }
CString Text(int value) { return CString(platform::FormatCString("%i", value)); }
CString Text(double value) { return CString(platform::FormatCString("%3.2f", value)); }
// A bool measured value has no number: its line shows the status only.
CString Text(bool) { return {}; }

}  // namespace

void ExportXML::ExportStart(uint32_t flags) { m_dwFlags = flags; }

// Lines may come in any order: entries below the line are never touched.
void ExportXML::AdjustArrays(uint32_t line) {
    const int size = static_cast<int>(line) + 1;
    for (CStringArray* texts : {&m_saExtra, &m_saDescription, &m_saSpecifier, &m_saLowLimit, &m_saHighLimit,
                                &m_saValue, &m_saUnit, &m_saStatus})
        if (texts->GetSize() < size) texts->SetSize(size);
    if (m_waLineKind.GetSize() < size) m_waLineKind.SetSize(size);
}

void ExportXML::StoreOutcome(int line, const CString& value, BYTE verdict, BYTE state) {
    if (state == 1) {
        if (!(m_dwFlags & EXPORT_ONLY_PF)) m_saValue[line] = value;
        if (verdict == 1) m_saStatus[line] = m_strPassed;
        if (verdict == 0) m_saStatus[line] = m_strFailed;
    } else if (state == 0xFF) {
        m_saStatus[line] = m_strNan;
    } else {
        m_saStatus[line] = m_strNotExecuted;
    }
}

// A bool limit is no limit: its column is left as it is.
template <typename Lower, typename Upper, typename Value>
void ExportXML::StoreResult(uint32_t line, Lower lower, Upper upper, Value value, const char* unit, BYTE verdict,
                            BYTE state) {
    AdjustArrays(line);
    const int n = static_cast<int>(line);
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        if constexpr (!std::is_same_v<Lower, bool>) m_saLowLimit[n] = Text(lower);
        if constexpr (!std::is_same_v<Upper, bool>) m_saHighLimit[n] = Text(upper);
        m_saUnit[n] = Text(unit);
    }
    StoreOutcome(n, Text(value), verdict, state);
    m_waLineKind[n] = LINE_RESULT;
}

// A text-only result completes a test name on its line and makes no line of
// its own.
void ExportXML::ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) {
    AdjustArrays(line);
    StoreOutcome(static_cast<int>(line), Text(text), verdict, state);
}

void ExportXML::ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                           BYTE verdict, BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}
void ExportXML::ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, BYTE verdict,
                           BYTE state) {
    StoreResult(line, lower, upper, value, unit, verdict, state);
}

// The bool-verdict forms call the byte forms virtually, so a class derived
// from this one sees every result in one place.
void ExportXML::ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                           bool verdict, BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ExportXML::ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, bool verdict,
                           BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}

void ExportXML::ShowInvalid(uint32_t line) {
    AdjustArrays(line);
    m_saStatus[static_cast<int>(line)] = m_strInvalid;
}

void ExportXML::ShowHeaderEntry(uint32_t line, const char* caption, const char* text) {
    AdjustArrays(line);
    const int n = static_cast<int>(line);
    m_saDescription[n] = Text(caption);
    m_saLowLimit[n] = Text(text);
    m_saExtra[n].Empty();
    m_waLineKind[n] = LINE_HEADER_ENTRY;
}

void ExportXML::ShowTestSetHeader(uint32_t line, const char* text) {
    AdjustArrays(line);
    const int n = static_cast<int>(line);
    m_saDescription[n] = Text(text);
    m_saExtra[n].Empty();
    m_waLineKind[n] = LINE_TEST_SET_HEADER;
}

void ExportXML::ShowTestName(uint32_t line, const char* name, const char* specifier, const char* extra) {
    AdjustArrays(line);
    const int n = static_cast<int>(line);
    m_saDescription[n] = Text(name);
    m_saSpecifier[n] = Text(specifier);
    m_saExtra[n] = Text(extra);
    m_waLineKind[n] = LINE_TEST_NAME;
}

int ExportXML::ShowReportHeader(const char*) {
    AdjustArrays(0);
    m_saDescription[0] = platform::LoadString(platform::AppInstance(), tagportstr::IDS_REPORT_TITLE);
    m_saExtra[0].Empty();
    return 2;
}

platform::ModuleVersion ExportXML::LibraryVersion() { return {3, 0, 0, 1}; }
