// The spreadsheet exporter: a replayed report read back from the workbook
// by an independent reader (cells, their types, fonts and number formats),
// the export flags, the rows of report lines and the result forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exporters/sheetport/ExportExcel.h"
#include "platform/filedialog.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/exports/OfficeFeed.h"
#include "tests/exports/OfficeReader.h"
#include "tests/settings/TempDir.h"

namespace {

using officereader::Cell;

std::string At(char column, uint32_t line) { return column + std::to_string(line + 1); }

class SheetportTest : public ::testing::Test {
protected:
    SheetportTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
    }

    // Writes what fill gives the exporter to a file and reads it back.
    officereader::Reading Export(const std::function<void(ExportExcel&)>& fill, const std::string& name = "r.xlsx") {
        ExportExcel e;
        e.m_strFileName = dir.File(name).c_str();
        fill(e);
        e.ExportEnd();
        officereader::Reading reading = officereader::Read("xlsx", dir.File(name));
        EXPECT_TRUE(reading.ok) << reading.output;
        return reading;
    }

    static void ExpectCell(const officereader::Reading& r, const std::string& name, const std::string& type,
                           const std::string& value) {
        const auto cell = r.cells.find(name);
        ASSERT_NE(cell, r.cells.end()) << name << "\n" << r.output;
        EXPECT_EQ(cell->second.type, type) << name;
        EXPECT_EQ(cell->second.value, value) << name;
    }
    static void ExpectEmpty(const officereader::Reading& r, const std::string& name) {
        EXPECT_EQ(r.cells.count(name), 0u) << name << " holds " << r.cells.find(name)->second.value;
    }

    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scopedHost{&host};
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};
};

}  // namespace

TEST_F(SheetportTest, AReplayedReportReadsBackCellByCell) {
    std::map<std::string, uint32_t> at;
    const auto r = Export([&](ExportExcel& e) { at = officefeed::FeedReport(e, 0); });

    // The title in A1, the first replayed line right below it.
    ExpectCell(r, "A1", "s", "Measurement Report");
    EXPECT_TRUE(r.cells.at("A1").bold);
    EXPECT_EQ(r.cells.at("A1").size, 20);
    EXPECT_EQ(at["operator"], 1u);
    ExpectCell(r, "A2", "s", "Operator Name:");
    ExpectCell(r, "B2", "s", "Anna & Ben");
    ExpectCell(r, At('B', at["dut"]), "s", "Headset <7>");

    const char* titles[] = {"Test Name and Condition", "Lower Limit", "Upper Limit", "Measured Value", "Unit", "P/F"};
    for (char column = 'A'; column <= 'F'; ++column)
        ExpectCell(r, At(column, at["titles"]), "s", titles[column - 'A']);

    // A text-only result: its text as the value.
    ExpectCell(r, At('A', at["link"]), "s", "Link Setup");
    ExpectCell(r, At('D', at["link"]), "s", "connected");
    ExpectCell(r, At('F', at["link"]), "s", "Passed");

    ExpectCell(r, At('A', at["power"]), "s", "Output Power");
    EXPECT_TRUE(r.cells.at(At('A', at["power"])).italic);
    EXPECT_EQ(r.cells.at(At('A', at["power"])).size, 8);
    EXPECT_FALSE(r.cells.at(At('A', at["power"])).bold);

    // Three real numbers: numbers with two decimals shown; the rest of the
    // row as texts in the default font.
    const uint32_t average = at["average"];
    ExpectCell(r, At('A', average), "s", "Average Power at 0 dBm");
    ExpectCell(r, At('B', average), "n", "1.5");
    ExpectCell(r, At('C', average), "n", "4");
    ExpectCell(r, At('D', average), "n", "2.25");
    ExpectCell(r, At('E', average), "s", "dBm");
    ExpectCell(r, At('F', average), "s", "Passed");
    for (char column : {'B', 'C', 'D'}) EXPECT_EQ(r.cells.at(At(column, average)).format, "###0.00") << column;
    EXPECT_FALSE(r.cells.at(At('A', average)).italic);
    EXPECT_EQ(r.cells.at(At('A', average)).size, 11);

    // No lower limit: B stays empty; a real number shows the report's two
    // decimals in every result form, an integer keeps the default format.
    ExpectEmpty(r, At('B', at["peak"]));
    ExpectCell(r, At('C', at["peak"]), "n", "20");
    ExpectCell(r, At('D', at["peak"]), "n", "25.25");
    ExpectCell(r, At('F', at["peak"]), "s", "Failed");
    for (char column : {'C', 'D'}) EXPECT_EQ(r.cells.at(At(column, at["peak"])).format, "###0.00") << column;
    EXPECT_EQ(r.cells.at(At('D', at["special"])).format, "General");
    ExpectCell(r, At('D', at["drift"]), "n", "-0.5");

    ExpectCell(r, At('F', at["invalid"]), "s", "Invalid");
    for (char column : {'B', 'C', 'D', 'E'}) ExpectEmpty(r, At(column, at["invalid"]));
    // Not executed and invalid results keep their limits but have no value.
    ExpectCell(r, At('B', at["packets"]), "n", "1");
    ExpectCell(r, At('C', at["packets"]), "n", "5");
    ExpectEmpty(r, At('D', at["packets"]));
    ExpectCell(r, At('F', at["packets"]), "s", "Not Executed");
    ExpectEmpty(r, At('D', at["offset"]));
    ExpectCell(r, At('F', at["offset"]), "s", "NAN");

    // Every special text reads back as the same Unicode text.
    ExpectCell(r, At('A', at["special"]), "s",
               std::string(officefeed::kSpecialName) + " " + officefeed::kSpecialConditionRead);
    ExpectCell(r, At('D', at["special"]), "n", "3");
    ExpectCell(r, At('E', at["special"]), "s", officefeed::kLoneMicroUnitRead);
    ExpectCell(r, At('A', at["note"]), "s", "Note \xC2\xB5");
    ExpectCell(r, At('B', at["note"]), "s", "a   b \"q\" & 'r' <t>");

    EXPECT_EQ(r.cells.size(), 52u) << r.output;
    if (!r.converted.empty()) {
        EXPECT_NE(r.converted.find("Average Power at 0 dBm"), std::string::npos);
    }
}

TEST_F(SheetportTest, FlagsLeaveOutLimitsValuesAndUnits) {
    const struct {
        uint32_t flags;
        bool limits;   // B, C and E of a result; B and C of the titles
        bool values;   // D of a result; D and E of the titles
    } cases[] = {
        {0, true, true},
        {EXPORT_NO_LIMITS, false, true},
        {EXPORT_ONLY_PF, false, false},
        {EXPORT_ONLY_PF | EXPORT_NO_LIMITS, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        std::map<std::string, uint32_t> at;
        const auto r = Export([&](ExportExcel& e) { at = officefeed::FeedReport(e, c.flags); });
        const uint32_t average = at["average"];
        EXPECT_EQ(r.cells.count(At('B', average)), c.limits ? 1u : 0u);
        EXPECT_EQ(r.cells.count(At('C', average)), c.limits ? 1u : 0u);
        EXPECT_EQ(r.cells.count(At('E', average)), c.limits ? 1u : 0u);
        EXPECT_EQ(r.cells.count(At('D', average)), c.values ? 1u : 0u);
        EXPECT_EQ(r.cells.count(At('D', at["link"])), c.values ? 1u : 0u);
        ExpectCell(r, At('F', average), "s", "Passed");
        ExpectCell(r, At('F', at["offset"]), "s", "NAN");

        // The unit's title stays without limits, as the value's does.
        const uint32_t titles = at["titles"];
        EXPECT_EQ(r.cells.count(At('B', titles)), c.limits ? 1u : 0u);
        EXPECT_EQ(r.cells.count(At('C', titles)), c.limits ? 1u : 0u);
        EXPECT_EQ(r.cells.count(At('D', titles)), c.values ? 1u : 0u);
        EXPECT_EQ(r.cells.count(At('E', titles)), c.values ? 1u : 0u);
        ExpectCell(r, At('A', titles), "s", "Test Name and Condition");
        ExpectCell(r, At('F', titles), "s", "P/F");
    }
}

// Rows of report lines, and every value triple with a byte and a bool
// verdict: a bool limit or value is never written, ints are numbers.
TEST_F(SheetportTest, LinesFindTheirRowsAndEveryResultFormItsCells) {
    using Result = std::function<void(ExportExcel&, uint32_t, bool useBool)>;
    const struct {
        const char* form;
        Result call;
        const char* low;    // nullptr: empty
        const char* high;
        const char* value;
    } forms[] = {
        {"text limits",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, "1.5", "4", 2.25, "dB", true, BYTE{1})
               : e.ShowResult(l, "1.5", "4", 2.25, "dB", BYTE{1}, BYTE{1});
         },
         "s1.5", "s4", "n2.25"},
        {"bool bool bool",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, false, false, true, "dB", true, BYTE{1})
               : e.ShowResult(l, false, false, true, "dB", BYTE{1}, BYTE{1});
         },
         nullptr, nullptr, nullptr},
        {"bool bool int",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, false, false, 7, "dB", true, BYTE{1})
               : e.ShowResult(l, false, false, 7, "dB", BYTE{1}, BYTE{1});
         },
         nullptr, nullptr, "n7"},
        {"bool bool double",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, false, false, 2.5, "dB", true, BYTE{1})
               : e.ShowResult(l, false, false, 2.5, "dB", BYTE{1}, BYTE{1});
         },
         nullptr, nullptr, "n2.5"},
        {"int bool int",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, -1, false, 7, "dB", true, BYTE{1})
               : e.ShowResult(l, -1, false, 7, "dB", BYTE{1}, BYTE{1});
         },
         "n-1", nullptr, "n7"},
        {"double bool double",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, 1.5, false, 2.0, "dB", true, BYTE{1})
               : e.ShowResult(l, 1.5, false, 2.0, "dB", BYTE{1}, BYTE{1});
         },
         "n1.5", nullptr, "n2"},
        {"bool int int",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, false, 9, 7, "dB", true, BYTE{1})
               : e.ShowResult(l, false, 9, 7, "dB", BYTE{1}, BYTE{1});
         },
         nullptr, "n9", "n7"},
        {"bool double double",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, false, 9.5, -0.25, "dB", true, BYTE{1})
               : e.ShowResult(l, false, 9.5, -0.25, "dB", BYTE{1}, BYTE{1});
         },
         nullptr, "n9.5", "n-0.25"},
        {"int int int",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, 1, 9, 7, "dB", true, BYTE{1}) : e.ShowResult(l, 1, 9, 7, "dB", BYTE{1}, BYTE{1});
         },
         "n1", "n9", "n7"},
        {"double double double",
         [](ExportExcel& e, uint32_t l, bool b) {
             b ? e.ShowResult(l, 0.5, 1234.5678, 1000.0, "dB", true, BYTE{1})
               : e.ShowResult(l, 0.5, 1234.5678, 1000.0, "dB", BYTE{1}, BYTE{1});
         },
         "n0.5", "n1234.5678", "n1000"},
    };
    const uint32_t firstForm = 10;
    const auto r = Export([&](ExportExcel& e) {
        e.ExportStart(0);
        // The line before line 0 shares its row.
        e.ShowTestName(0xFFFFFFFFu, "before the first", nullptr, nullptr);
        e.ShowTestName(5, "line five", nullptr, nullptr);
        // A verdict that is neither leaves the status alone.
        e.ShowResult(5, 1.0, 2.0, 1.5, "V", BYTE{2}, BYTE{1});
        // The sheet's last row is written; a line beyond it is not.
        e.ShowTestName(1048575, "last row", nullptr, nullptr);
        e.ShowTestName(1048576, "beyond", nullptr, nullptr);
        for (uint32_t i = 0; i < std::size(forms); ++i) {
            forms[i].call(e, firstForm + 2 * i, false);
            forms[i].call(e, firstForm + 2 * i + 1, true);
        }
    });
    ExpectCell(r, "A1", "s", "before the first");
    ExpectCell(r, "A6", "s", "line five");
    ExpectCell(r, "D6", "n", "1.5");
    ExpectEmpty(r, "F6");
    ExpectCell(r, "A1048576", "s", "last row");
    EXPECT_EQ(r.output.find("beyond"), std::string::npos);

    const auto expect = [&](const std::string& name, const char* typedValue) {
        if (!typedValue) return ExpectEmpty(r, name);
        ExpectCell(r, name, std::string(1, typedValue[0]), typedValue + 1);
    };
    for (uint32_t i = 0; i < std::size(forms); ++i) {
        SCOPED_TRACE(forms[i].form);
        for (const uint32_t line : {firstForm + 2 * i, firstForm + 2 * i + 1}) {
            expect(At('B', line), forms[i].low);
            expect(At('C', line), forms[i].high);
            expect(At('D', line), forms[i].value);
            ExpectCell(r, At('E', line), "s", "dB");
            ExpectCell(r, At('F', line), "s", "Passed");
        }
    }
}
