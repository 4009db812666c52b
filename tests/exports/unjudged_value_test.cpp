// A value measured but left without the verdict it was to get is marked in
// every export as an invalid line is: the gated adjacent channel power
// item's two neighbours of the transmit channel, whose limit rests on a
// reference power the tester answered "NAN", keep the powers measured and
// get the status "Invalid" in the text file, the XML file, the HTML page,
// the workbook and the document, beside the reference's "NAN" and the
// channels judged as ever.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "exporters/flatport/ExportFile.h"
#include "exporters/proseport/ExportWord.h"
#include "exporters/sheetport/ExportExcel.h"
#include "exporters/tagport/ExportXML.h"
#include "exporters/webport/ExportHTML.h"
#include "platform/filedialog.h"
#include "platform/module.h"
#include "platform/strtable.h"
#include "tests/edrmodulation/EdrTesting.h"
#include "tests/edrpower/GatedNeighbourTesting.h"
#include "tests/exports/OfficeReader.h"
#include "tests/settings/TempDir.h"

namespace {

// A row of an export as a reader finds it by its label: the measured value
// and the status, as the file spells them.
struct Row {
    std::string value, status;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Row& r) { return out << "\"" << r.value << "\" | \"" << r.status << "\""; }

const std::string kCaption = "ACPower: ";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t at; (at = text.find(by, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The tab-delimited row of the name: its value and its status are its
// fourth and sixth cells.
Row DelimitedRow(const std::vector<std::string>& lines, const std::string& name) {
    for (std::string line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = Split(line, '\t');
        if (cells.size() == 6 && cells[0] == name) return {cells[3], cells[5]};
    }
    return {"no row", name};
}

Row TextRow(const std::string& path, const std::string& label) {
    return DelimitedRow(Split(FileText(path), '\n'), kCaption + label);
}

Row DocumentRow(const std::string& path, const std::string& label) {
    const officereader::Reading r = officereader::Read("docx", path);
    EXPECT_TRUE(r.ok) << r.output;
    std::vector<std::string> lines;
    for (const officereader::Paragraph& p : r.paragraphs) lines.push_back(p.text);
    return DelimitedRow(lines, kCaption + label);
}

// The text of the first element of that name after a position.
std::string Element(const std::string& text, size_t at, const std::string& name) {
    const std::string open = "<" + name + ">";
    const size_t start = text.find(open, at);
    const size_t end = text.find("</" + name + ">", start);
    if (start == std::string::npos || end == std::string::npos) return "no " + name;
    return text.substr(start + open.size(), end - start - open.size());
}

Row XmlRow(const std::string& path, const std::string& label) {
    const std::string text = FileText(path);
    const size_t at = text.find("<Additional_Specifier>" + label + "</Additional_Specifier>");
    if (at == std::string::npos) return {"no row", label};
    return {Element(text, at, "Measurement_Value"), Element(text, at, "Status")};
}

// A table row: the name's cell, the limits, the value, the unit, the status.
Row HtmlRow(const std::string& path, const std::string& label) {
    const std::string text = FileText(path);
    size_t at = text.find("<td>" + kCaption + "<i>" + label + "</i></td>");
    if (at == std::string::npos) return {"no row", label};
    std::vector<std::string> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(Element(text, at, "td"));
        at = text.find("</td>", at) + 5;
    }
    return {cells[3], cells[5]};
}

// Columns A to F: the name, the limits, the value, the unit, the status.
Row WorkbookRow(const std::string& path, const std::string& label) {
    const officereader::Reading r = officereader::Read("xlsx", path);
    EXPECT_TRUE(r.ok) << r.output;
    for (const auto& [name, cell] : r.cells) {
        if (name[0] != 'A' || cell.value != kCaption + label) continue;
        auto at = [&](char column) {
            const auto found = r.cells.find(column + name.substr(1));
            return found == r.cells.end() ? std::string() : found->second.value;
        };
        return {at('D'), at('F')};
    }
    return {"no row", label};
}

struct Target {
    const char* name;
    const char* file;
    std::function<std::unique_ptr<ExportData>()> make;
    std::function<Row(const std::string& path, const std::string& label)> row;
    // The two neighbours' powers as the file writes them.
    const char* belowPower;
    const char* abovePower;
    Row reference;   // the reference power's "NAN"
};

template <class Exporter>
std::unique_ptr<ExportData> Make() {
    return std::make_unique<Exporter>();
}

const Target kTargets[] = {
    {"text", "r.TXT", Make<ExportFile>, TextRow, "-31.50", "-32.00", {"NAN", ""}},
    {"XML", "r.XML", Make<ExportXML>, XmlRow, "-31.50", "-32.00", {"", "NAN"}},
    {"HTML", "r.HTM", Make<ExportHTML>, HtmlRow, "-31.50", "-32.00", {"---", "NAN"}},
    {"workbook", "r.xlsx", Make<ExportExcel>, WorkbookRow, "-31.5", "-32", {"", "NAN"}},
    {"document", "r.docx", Make<ExportWord>, DocumentRow, "-31.50", "-32.00", {"", "NAN"}},
};

class UnjudgedValueExport : public ::testing::Test {
protected:
    UnjudgedValueExport() {
        platform::SetAppInstance(TV_THIS_MODULE());
        platform::SetUiLanguage(platform::Language::English);
    }
    TempDir dir;
    platform::RecordingFileDialogHost dialogs;
    platform::ScopedFileDialogHost scopedDialogs{&dialogs};
};

}  // namespace

TEST_F(UnjudgedValueExport, EveryExportMarksTheNeighboursOfANanReferenceInvalid) {
    itemharness::Harness harness;
    const std::string reply = edrtest::AcpReply(
        {{12, "-45"}, {13, "-44"}, {23, "-31.5"}, {31, "NAN"}, {24, "-32"}, {16, "-44"}, {17, "-45"}});
    harness.UseTester(edrtest::Tester({}, "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply \"" + reply + "\"\n"));
    const int entry = harness.Add(itemharness::LoadedItem::Get("HighrateGatedNeighbour"));
    const itemharness::RunResult run = harness.Run(edrtest::InCall());
    ASSERT_EQ(run.invalid, 3);
    ASSERT_EQ(run.failed, 0);

    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.name);
        const std::string path = dir.File(t.file);
        std::unique_ptr<ExportData> exporter = t.make();
        exporter->m_strFileName = path.c_str();
        // As an export pass goes: the title, the column titles, the item.
        exporter->ExportStart(0);
        const uint32_t titles = static_cast<uint32_t>(exporter->ShowReportHeader("")) + 2;
        exporter->ShowRowHeader(titles);
        harness.ExportReport(entry, *exporter, titles + 2);
        exporter->ExportEnd();

        EXPECT_EQ(t.row(path, "-1, P tx-26 dB"), (Row{t.belowPower, "Invalid"}));
        EXPECT_EQ(t.row(path, "+1, P tx-26 dB"), (Row{t.abovePower, "Invalid"}));
        EXPECT_EQ(t.row(path, "Center, Ptxref"), t.reference);
        EXPECT_EQ(t.row(path, "-2").status, "Passed");
    }
}
