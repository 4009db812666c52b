/*
 * Gives the exporter base class its default words and an empty body for each operation, so a
 * derived exporter overrides just the calls it needs and lets the others pass in silence. The
 * bodies ignore their arguments and keep no state. The ShowResult overloads differ in the types of
 * limits, value and verdict, so an override must match the whole signature to replace one.
 */
#include "kitbase/ExportData.h"

// m_dwFlags holds 0 until the exporter's ExportStart stores its flags.
ExportData::ExportData()
    : m_strPassed("Passed"), m_strFailed("Failed"), m_strNotExecuted("Not Executed"), m_strInvalid("Invalid"),
      m_strNan("NAN"), m_dwFlags(0) {}

ExportData::~ExportData() = default;

void ExportData::ExportStart(uint32_t) {}
void ExportData::ExportEnd() {}

void ExportData::ShowResult(uint32_t, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, const char*, const char*, double, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, bool, bool, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, bool, int, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, bool, double, const char*, BYTE, BYTE) {}
// An int lower limit with a bool upper one is a one-sided range: at least 5 arrives as lower 5 and
// no upper limit.
void ExportData::ShowResult(uint32_t, int, bool, int, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, double, bool, double, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, int, int, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, double, double, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, int, int, int, const char*, BYTE, BYTE) {}
void ExportData::ShowResult(uint32_t, double, double, double, const char*, BYTE, BYTE) {}

// BYTE and bool are distinct types, so an exporter that overrides just the BYTE forms still has
// these empty bodies.
void ExportData::ShowResult(uint32_t, const char*, const char*, double, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, bool, bool, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, bool, int, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, bool, double, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, int, bool, int, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, double, bool, double, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, int, int, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, bool, double, double, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, int, int, int, const char*, bool, BYTE) {}
void ExportData::ShowResult(uint32_t, double, double, double, const char*, bool, BYTE) {}

void ExportData::ShowInvalid(uint32_t) {}
void ExportData::ShowHeaderEntry(uint32_t, const char*, const char*) {}
void ExportData::ShowTestSetHeader(uint32_t, const char*) {}
void ExportData::ShowTestName(uint32_t, const char*, const char*, const char*) {}
// With 0 returned, the export continues at line index 0 unless an exporter overrides this.
int ExportData::ShowReportHeader(const char*) { return 0; }
void ExportData::ShowRowHeader(uint32_t) {}
