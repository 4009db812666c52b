/*
 * Brings results of many argument types into one form for a derived exporter. A call with a bool
 * verdict goes to the byte form of the same value types, which wraps limits and value with Field
 * and calls the derived class's StoreResult. From there ResultFieldText can turn a field into
 * column text, and PutOutcome can set the value and status texts from verdict and state. Nothing
 * here stores a result, so what must outlast the call is for StoreResult to copy.
 */
#include "kitbase/ResultExporter.h"

#include "platform/numbers.h"

namespace {

// The argument's value is ignored: true and false both give an empty field. Without this overload
// a bool would be promoted to int and appear as a limit of 0 or 1.
ResultField Field(bool) { return {}; }
ResultField Field(int value) { return value; }
ResultField Field(double value) { return value; }
// Only the pointer is kept. A null pointer still makes a text field, which is not the same as an
// empty one.
ResultField Field(const char* text) { return text; }

}  // namespace

// A null text gives an empty string, which overwrites a column, while an empty field gives no
// value at all. With a width of 8, 3.14159 becomes four blanks and "3.14"; with a width of 4,
// 123.456 still comes out whole as "123.46". Whole numbers ignore the width.
std::optional<std::string> ResultFieldText(const ResultField& field, int numberWidth) {
    if (const int* number = std::get_if<int>(&field)) return platform::FormatCString("%i", *number);
    if (const double* real = std::get_if<double>(&field)) return platform::FormatCString("%*.2f", numberWidth, *real);
    // The outer pointer tells whether the field holds a text, the inner one is the text itself and
    // may be null.
    if (const char* const* text = std::get_if<const char*>(&field)) return std::string(*text ? *text : "");
    return std::nullopt;
}

// The verdict counts only in state 1. State 0xFF gives the NAN text and every other state the not
// executed text, whatever the verdict says. The returned status points to a member of this
// exporter and must not be used beyond its lifetime.
ResultExporter::Outcome ResultExporter::OutcomeOf(BYTE verdict, BYTE state) const {
    if (state == 1) {
        // A verdict that is none of these three leaves the pointer null, which PutOutcome takes as
        // nothing to write.
        const CString* status = verdict == 1                 ? &m_strPassed
                                : verdict == 0               ? &m_strFailed
                                : verdict == VERDICT_INVALID ? &m_strInvalid
                                                             : nullptr;
        // EXPORT_ONLY_PF hides the value but not the status.
        return {!(m_dwFlags & EXPORT_ONLY_PF), status};
    }
    return {false, state == 0xFF ? &m_strNan : &m_strNotExecuted};
}

// Writes only what applies, so the caller's texts must hold sensible contents beforehand. In state
// 0xFF, for example, statusText is replaced and valueText keeps what it held.
void ResultExporter::PutOutcome(CString& valueText, CString& statusText, const CString& value, BYTE verdict,
                                BYTE state) const {
    const Outcome outcome = OutcomeOf(verdict, state);
    if (outcome.showValue) valueText = value;
    if (outcome.status) statusText = *outcome.status;
}

// The limits are texts here but the value is a number, so only the value gets two decimals in
// ResultFieldText.
void ResultExporter::ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                                BYTE verdict, BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
// All three fields arrive empty; only unit, verdict and state carry information.
void ResultExporter::ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
void ResultExporter::ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
void ResultExporter::ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
// A lower limit alone: the upper field is empty, which StoreResult can tell from a limit of 0.
void ResultExporter::ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
void ResultExporter::ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
void ResultExporter::ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
void ResultExporter::ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
// The values stay int, so ResultFieldText shows them without decimals; passing them as double
// would turn 5 into "5.00".
void ResultExporter::ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
void ResultExporter::ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
// BYTE{verdict} selects the byte overload. Passing the plain bool would choose this same function
// again and recurse without end.
void ResultExporter::ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                                bool verdict, BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ResultExporter::ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ResultExporter::ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
// A bool verdict can only become 1 or 0, so a performed result reported this way reads as passed
// or failed.
void ResultExporter::ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ResultExporter::ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ResultExporter::ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
// Limits and value must keep their types on the way: a bool limit changed to int would select
// another overload and show up as a real limit.
void ResultExporter::ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ResultExporter::ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
void ResultExporter::ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
// For limits 1.0 and 2.0, value 1.5, verdict true and state 1, StoreResult receives three double
// fields and verdict 1; OutcomeOf then gives the passed text, and the value is shown unless
// EXPORT_ONLY_PF is set.
void ResultExporter::ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
