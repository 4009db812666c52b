// The calls of an export pass over a short report, with the line indexes
// the dispatch and the link object give them, for the spreadsheet and the
// word-processor exporters: header entries, the column titles, a text-only
// result, two test-set headers, results of several forms and outcomes, and
// texts with markup characters, non-ASCII letters, a Windows-1252 byte and
// a control byte.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "kitbase/ExportData.h"

namespace officefeed {

// What the special texts read as in the files: "\xB5" alone is the
// Windows-1252 micro sign, the control byte becomes a blank.
constexpr const char* kSpecialName = "Level <&> \"x\" 'y'";
constexpr const char* kSpecialCondition = "\xC3\xA4 \xC2\xB5 \xE2\x82\xAC \x01 z";
constexpr const char* kSpecialConditionRead = "\xC3\xA4 \xC2\xB5 \xE2\x82\xAC   z";
constexpr const char* kLoneMicroUnit = "\xB5s";
constexpr const char* kLoneMicroUnitRead = "\xC2\xB5s";

// Gives the line index of every row by name.
inline std::map<std::string, uint32_t> FeedReport(ExportData& e, uint32_t flags) {
    std::map<std::string, uint32_t> at;
    e.ExportStart(flags);
    uint32_t line = static_cast<uint32_t>(e.ShowReportHeader("logo.bmp")) + 1;
    at["operator"] = line;
    e.ShowHeaderEntry(line++, "Operator Name:", "Anna & Ben");
    at["dut"] = line;
    e.ShowHeaderEntry(line++, "DUT", "Headset <7>");
    at["titles"] = ++line;
    e.ShowRowHeader(line);
    line += 2;
    at["link"] = line;
    e.ShowTestName(line, "Link Setup", nullptr, nullptr);
    e.ShowResult(line++, "connected", BYTE{1}, BYTE{1});
    at["power"] = line;
    e.ShowTestSetHeader(line, "Output Power");
    line += 2;
    at["average"] = line;
    e.ShowTestName(line, "Average Power", "at 0 dBm", "not written");
    e.ShowResult(line++, 1.5, 4.0, 2.25, "dBm", BYTE{1}, BYTE{1});
    at["peak"] = line;
    e.ShowTestName(line, "Peak Power", nullptr, nullptr);
    e.ShowResult(line++, false, 20.0, 25.25, "dBm", BYTE{0}, BYTE{1});
    at["drift"] = line;
    e.ShowTestName(line, "Drift", nullptr, nullptr);
    e.ShowResult(line++, -1.0, 1.0, -0.5, "kHz", BYTE{1}, BYTE{1});
    at["modulation"] = line;
    e.ShowTestSetHeader(line, "Modulation");
    line += 2;
    at["invalid"] = line;
    e.ShowTestName(line, "Frequency Drift", nullptr, nullptr);
    e.ShowInvalid(line++);
    at["packets"] = line;
    e.ShowTestName(line, "Packets", nullptr, nullptr);
    e.ShowResult(line++, 1, 5, 7, "", BYTE{0}, BYTE{0});
    at["offset"] = line;
    e.ShowTestName(line, "Offset", nullptr, nullptr);
    e.ShowResult(line++, -2.0, 2.0, 0.0, "Hz", BYTE{1}, BYTE{0xFF});
    at["special"] = line;
    e.ShowTestName(line, kSpecialName, kSpecialCondition, nullptr);
    e.ShowResult(line++, 0, 9, 3, kLoneMicroUnit, BYTE{1}, BYTE{1});
    at["note"] = line;
    e.ShowHeaderEntry(line++, "Note \xB5", "a \x02 b \"q\" & 'r' <t>");
    return at;
}

}  // namespace officefeed
