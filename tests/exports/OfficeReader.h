// The exported workbooks and documents as users' tools read them: the
// checker office_check.py (openpyxl, python-docx, zipfile and an XML
// parser) run on a written file, its lines parsed for the tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/numbers.h"
#include "platform/process.h"

namespace officereader {

struct Cell {
    std::string type;   // "n" a number, "s" a string
    bool bold = false;
    bool italic = false;
    double size = 0;
    std::string format; // the number format
    std::string value;  // a number as Python writes it
};

struct Run {
    bool bold = false;
    bool italic = false;
    double size = 0;
    std::string text;
};

struct Paragraph {
    std::string text;
    std::vector<Run> runs;
    std::string tabStops;   // positions in pt, comma-separated
};

struct Reading {
    bool ok = false;
    std::string output;                   // everything the checker wrote, for messages
    std::map<std::string, Cell> cells;    // by cell name ("B7")
    std::vector<Paragraph> paragraphs;
    std::string converted;                // the headless office conversion; empty without one
};

inline std::string Unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

inline std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;) {
        const size_t tab = line.find('\t', from);
        fields.push_back(line.substr(from, tab == std::string::npos ? tab : tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

// kind: "xlsx" or "docx".
inline Reading Read(const std::string& kind, const std::string& path) {
    platform::ProcessSpec request;
    request.argv = {OFFICE_PYTHON, OFFICE_CHECKER, kind, path};
    request.captureOutput = true;
    request.outputLimit = 4 << 20;
    request.waitMs = 180000;
    request.killOnTimeout = true;
    const platform::ProcessOutcome outcome = platform::RunProcess(request);
    Reading reading;
    reading.output = outcome.output;
    reading.ok = outcome.exited && outcome.exitStatus == 0;
    size_t from = 0;
    while (from < outcome.output.size()) {
        size_t end = outcome.output.find('\n', from);
        if (end == std::string::npos) end = outcome.output.size();
        const std::vector<std::string> f = Fields(outcome.output.substr(from, end - from));
        from = end + 1;
        if (f[0] == "C" && f.size() == 8) {
            reading.cells[f[1]] = {f[2], f[3] == "1", f[4] == "1", platform::ParseDouble(f[5].c_str()), f[6],
                                   Unescaped(f[7])};
        } else if (f[0] == "P" && f.size() == 3) {
            reading.paragraphs.push_back({Unescaped(f[2]), {}, {}});
        } else if (f[0] == "R" && f.size() == 6 && !reading.paragraphs.empty()) {
            reading.paragraphs.back().runs.push_back(
                {f[2] == "1", f[3] == "1", platform::ParseDouble(f[4].c_str()), Unescaped(f[5])});
        } else if (f[0] == "T" && f.size() == 3 && !reading.paragraphs.empty()) {
            reading.paragraphs.back().tabStops = f[2];
        } else if (f[0] == "O" && f.size() == 2) {
            reading.converted = Unescaped(f[1]);
        }
    }
    return reading;
}

}  // namespace officereader
