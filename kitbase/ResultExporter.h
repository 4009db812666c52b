// ResultExporter: a base for exporters that treat the twenty typed result
// calls alike. Each of the ten byte-verdict forms hands its three values to
// one operation, StoreResult, as fields that keep their type; a bool in a
// limit position (no limit) and a bool measured value (no number) arrive as
// empty fields. The ten bool-verdict forms pass verdict 1 (true) or 0
// (false) to the matching byte form through the virtual table, so a class
// derived further still sees every result in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "kitbase/ExportData.h"

// A limit or measured value of a result call: empty for a bool, else the
// number or the text as given (a text is borrowed for the call).
using ResultField = std::variant<std::monostate, int, double, const char*>;

// A field as an exporter's file shows it: a whole number as it is, a number
// with two decimals right-aligned in at least numberWidth characters (each
// exporter keeps the width its files always had), a text as given (none:
// empty); nothing for an empty field, which leaves its column as it was.
std::optional<std::string> ResultFieldText(const ResultField& field, int numberWidth);

class ResultExporter : public ExportData {
public:
    void ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                    BYTE verdict, BYTE state) override;
    void ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override;

    void ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                    bool verdict, BYTE state) override;
    void ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, bool verdict,
                    BYTE state) override;
    void ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, bool verdict,
                    BYTE state) override;

    // The text-only result stays the exporter's own.
    using ExportData::ShowResult;

protected:
    // What the execution state and the verdict of a result make of its
    // line: the measured value is shown for a performed result unless only
    // pass/fail is exported; the status text is passed, failed, invalid (a
    // performed result whose verdict could not be given), NAN or not
    // executed, or none (a performed result without a verdict), which
    // leaves the status as it was.
    struct Outcome {
        bool showValue;
        const CString* status;
    };
    Outcome OutcomeOf(BYTE verdict, BYTE state) const;
    // The outcome written into the value and status texts of a line.
    void PutOutcome(CString& valueText, CString& statusText, const CString& value, BYTE verdict,
                    BYTE state) const;

    virtual void StoreResult(uint32_t line, const ResultField& lower, const ResultField& upper,
                             const ResultField& value, const char* unit, BYTE verdict, BYTE state) = 0;
};
