// ExportData: the report-export interface and base class of every exporter.
// During an export pass the report routines of the link object hand each
// report line to the active exporter (SubModuleLink::m_pExporter) instead of
// drawing it; the exporter joins the calls that carry the same report line
// index into one row.
//
// The virtual operations keep this order: exporters are built against it and
// the program calls them through it. "line" is the report line index,
// "verdict" and "state" the verdict and execution-state bytes of a result
// (verdict 1 passed, 0 failed, VERDICT_INVALID a measured value whose
// verdict could not be given (Verdict.h), other no verdict; state 0 not
// performed, 0xFF invalid, other performed). In a result call the three values are the
// lower limit, the upper limit and the measured value; a bool in a limit
// position means that side has no limit. Every operation of the base does
// nothing.
#pragma once

#include <cstdint>

#include "kitbase/Verdict.h"
#include "platform/mfc.h"

// Export flags (ExportStart).
constexpr uint32_t EXPORT_ONLY_PF = 0x1;     // results as pass/fail only: no limits, values, units
constexpr uint32_t EXPORT_NO_LIMITS = 0x2;   // no limits

class ExportData {
public:
    ExportData();
    virtual ~ExportData();
    ExportData(const ExportData&) = delete;
    ExportData& operator=(const ExportData&) = delete;

    // The export flags above.
    virtual void ExportStart(uint32_t flags);
    virtual void ExportEnd();

    virtual void ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state);
    virtual void ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                            BYTE verdict, BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, BYTE verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, double lower, double upper, double value, const char* unit,
                            BYTE verdict, BYTE state);

    // The same with a bool verdict; part of the interface, called by nothing.
    virtual void ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                            bool verdict, BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, bool verdict,
                            BYTE state);
    virtual void ShowResult(uint32_t line, double lower, double upper, double value, const char* unit,
                            bool verdict, BYTE state);

    virtual void ShowInvalid(uint32_t line);
    virtual void ShowHeaderEntry(uint32_t line, const char* caption, const char* text);
    virtual void ShowTestSetHeader(uint32_t line, const char* text);
    // The second and third texts may be null.
    virtual void ShowTestName(uint32_t line, const char* first, const char* second, const char* third);
    // Gives the report line index at which the export continues.
    virtual int ShowReportHeader(const char* headerPicture);
    virtual void ShowRowHeader(uint32_t line);

    // The exporters' words for the verdict and execution-state bytes.
    CString m_strPassed;
    CString m_strFailed;
    CString m_strNotExecuted;
    CString m_strInvalid;
    CString m_strNan;
    uint32_t m_dwFlags;      // an exporter's ExportStart stores its flags here
    CString m_strFileName;   // target file; empty: the exporter asks the operator
};
