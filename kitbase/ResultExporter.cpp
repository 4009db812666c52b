#include "kitbase/ResultExporter.h"

namespace {

ResultField Field(bool) { return {}; }
ResultField Field(int value) { return value; }
ResultField Field(double value) { return value; }
ResultField Field(const char* text) { return text; }

}  // namespace

ResultExporter::Outcome ResultExporter::OutcomeOf(BYTE verdict, BYTE state) const {
    if (state == 1)
        return {!(m_dwFlags & EXPORT_ONLY_PF), verdict == 1 ? &m_strPassed : verdict == 0 ? &m_strFailed : nullptr};
    return {false, state == 0xFF ? &m_strNan : &m_strNotExecuted};
}

void ResultExporter::ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                                BYTE verdict, BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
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
void ResultExporter::ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
void ResultExporter::ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, BYTE verdict,
                                BYTE state) {
    StoreResult(line, Field(lower), Field(upper), Field(value), unit, verdict, state);
}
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
void ResultExporter::ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, bool verdict,
                                BYTE state) {
    ShowResult(line, lower, upper, value, unit, BYTE{verdict}, state);
}
