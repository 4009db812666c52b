// The line operations of the XML exporter: they fill the line store.
#include "exporters/tagport/ExportXML.h"

#include "exporters/tagport/TagportStringIds.h"
#include "platform/strtable.h"

namespace {

CString Text(const char* text) { return CString(text); }
// Numbers in the file's own form; a bool measured value has no number: its
// line shows the status only.
CString Text(const ResultField& field) { return CString(ResultFieldText(field, 3).value_or("")); }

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

// A bool limit is no limit: its column is left as it is.
void ExportXML::StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper,
                            const ResultField& value, const char* unit, BYTE verdict, BYTE state) {
    AdjustArrays(line);
    const int n = static_cast<int>(line);
    if (!(m_dwFlags & (EXPORT_ONLY_PF | EXPORT_NO_LIMITS))) {
        if (const auto text = ResultFieldText(lower, 3)) m_saLowLimit[n] = CString(*text);
        if (const auto text = ResultFieldText(upper, 3)) m_saHighLimit[n] = CString(*text);
        m_saUnit[n] = Text(unit);
    }
    PutOutcome(m_saValue[n], m_saStatus[n], Text(value), verdict, state);
    m_waLineKind[n] = LINE_RESULT;
}

// A text-only result completes a test name on its line and makes no line of
// its own.
void ExportXML::ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) {
    AdjustArrays(line);
    const int n = static_cast<int>(line);
    PutOutcome(m_saValue[n], m_saStatus[n], Text(text), verdict, state);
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
