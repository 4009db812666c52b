// An exporter that writes down every call it gets, one line of text each:
// "ShowResult(3,-10d,10d,-3.5d,dBm,1,1)": ints as they are, doubles with a
// "d", bools as true/false, a null text as (null).
#pragma once

#include <string>
#include <vector>

#include "kitbase/ExportData.h"

// Overrides with arguments go through Log, which makes one string of them, so a test can compare a
// whole sequence of calls at once. The ShowResult overloads are told apart by how their types
// print: an int limit 3 is written "3", a double "3d".
class RecordingExporter : public ExportData {
public:
    // In order of arrival. Nothing in this class empties it, so a test that starts a second pass
    // must clear it or expect the older calls too.
    std::vector<std::string> calls;

    void ExportStart(uint32_t flags) override { Log("ExportStart", flags); }
    void ExportEnd() override { calls.push_back("ExportEnd()"); }

    void ShowResult(uint32_t line, const char* text, BYTE verdict, BYTE state) override {
        Log("ShowResult", line, text, verdict, state);
    }
    // Text limits are written without quotes, so "1" and "2" look the same as the ints 1 and 2;
    // the "d" on the value is what tells this form from the all-int one.
    void ShowResult(uint32_t line, const char* lower, const char* upper, double value, const char* unit,
                    BYTE verdict, BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, bool lower, bool upper, bool value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, bool lower, bool upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, bool lower, bool upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, int lower, bool upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, double lower, bool upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, bool lower, int upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, bool lower, double upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, int lower, int upper, int value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowResult(uint32_t line, double lower, double upper, double value, const char* unit, BYTE verdict,
                    BYTE state) override {
        Log("ShowResult", line, lower, upper, value, unit, verdict, state);
    }
    void ShowInvalid(uint32_t line) override { Log("ShowInvalid", line); }
    void ShowHeaderEntry(uint32_t line, const char* caption, const char* text) override {
        Log("ShowHeaderEntry", line, caption, text);
    }
    void ShowTestSetHeader(uint32_t line, const char* text) override { Log("ShowTestSetHeader", line, text); }
    void ShowTestName(uint32_t line, const char* first, const char* second, const char* third) override {
        Log("ShowTestName", line, first, second, third);
    }

private:
    static std::string Text(bool v) { return v ? "true" : "false"; }
    static std::string Text(int v) { return std::to_string(v); }
    static std::string Text(uint32_t v) { return std::to_string(v); }
    static std::string Text(BYTE v) { return std::to_string(v); }
    // %g keeps six significant digits and drops trailing zeros: 4.0 becomes "4d", 0.125 stays
    // "0.125d", and 20.000001 would read "20d", so finer differences do not show in the record.
    static std::string Text(double v) {
        char s[64];
        std::snprintf(s, sizeof s, "%gd", v);
        return s;
    }
    // A std::string must not be built from a null pointer, hence the test first. Without this
    // overload a text would convert to bool and be written as "true".
    static std::string Text(const char* v) { return v ? v : "(null)"; }

    // The fold runs from left to right, so first is true for the first argument alone and a comma
    // precedes the others. Texts are copied into the line at once, so the record does not depend
    // on the caller's buffers.
    template <typename... Args>
    void Log(const char* name, Args... args) {
        std::string line = std::string(name) + "(";
        bool first = true;
        ((line += (first ? "" : ",") + Text(args), first = false), ...);
        calls.push_back(line + ")");
    }
};
