// The readers of sequence and report files, binary and XML, behind one
// entry point for fuzzing: the first byte of an input chooses the reader
// (and whether the binary header is put in front, so that mutations reach
// the binary records), the rest is the file. After every read the loaded
// arrays must be consistent; the report is then replayed and stored again.
#include "tests/fuzz/FuzzEntry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/engine/files/Archive.h"
#include "app/engine/document/TelvanoDoc.h"
#include "kitbase/ReportText.h"
#include "tests/document/ReportFixture.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

enum Reader : uint8_t { kSequence = 0, kSequenceBinary = 1, kReport = 2, kReportBinary = 3 };

constexpr char kSequenceHeader[] = "HVT Varex Configuration File";   // with its zero byte: 29

ReportFixture& Fixture() {
    static ReportFixture fixture;
    return fixture;
}

std::string Int32(uint32_t value) {
    CArchive ar(CArchive::store, "");
    ar.WriteInt32(value);
    return ar.Content();
}

void ReadSequence(ReportFixture& f, const std::string& content) {
    // The loader opens its file with a stream: a real file, in memory where
    // the system has it, as a file of the disk is flushed when it is cut.
    const std::string path = FuzzDiskFolder() + "/input.seq";
    WriteWholeFile(path, content);
    f.app.LoadSequence(path.c_str(), 0);
    FuzzCheck(f.app.m_SequenceNames.GetSize() == f.app.m_SequenceParams.GetSize(), "sequence arrays differ");
    f.app.FreeSequence();
}

void ReadReport(ReportFixture& f, const std::string& content) {
    CTelvanoDoc& doc = f.app.m_Document;
    doc.DeleteContents();
    CArchive in(CArchive::load, "fuzz/input.mrp", content);
    doc.Serialize(in);
    const int steps = doc.GetStepCount();
    FuzzCheck(doc.m_ItemParams.GetSize() == steps && doc.m_ItemMeasData.GetSize() == steps, "report arrays differ");
    for (int i = 0; i < steps; ++i) {
        TestItems* item = f.app.FindTestItem(doc.ItemNames()[i]);
        FuzzCheck(item != nullptr, "step of an unregistered item");
        FuzzCheck(static_cast<int64_t>(doc.ParamBlockSize(i)) >= item->GetInitParamSize(), "parameter block too short");
        FuzzCheck(static_cast<int64_t>(doc.MeasBlockSize(i)) >= item->GetMeasDataSize(doc.m_ItemParams[i]),
              "measurement block too short");
    }

    // Replay it as the view does, then store it in both forms and read the
    // binary form back.
    f.app.m_pLink->m_Draw.m_nLine = 0;
    for (int i = 0; i < steps; ++i) {
        int lines = 0;
        for (int section = 0; section < 16 && !f.app.DisplayItemResult(i, section, lines); ++section) {}
        f.app.DisplayItemGraphic(i, 0, lines);
    }
    for (DWORD options : {DWORD{0}, DWORD{OPT_XML_FILES}}) {
        f.app.m_pSettings->m_dwOptions = options;
        CArchive out(CArchive::store, "fuzz/output.mrp");
        doc.Serialize(out);
        if (options == 0) {
            doc.DeleteContents();
            CArchive back(CArchive::load, "fuzz/output.mrp", out.Content());
            doc.Serialize(back);
            FuzzCheck(doc.GetStepCount() == steps, "binary form lost steps");
        }
    }
    f.app.m_pSettings->m_dwOptions = 0;
}

}  // namespace

void FuzzFeed(const uint8_t* data, size_t size) {
    if (size == 0) return;
    ReportFixture& f = Fixture();
    f.host.Clear();
    // A newer Alpha with a longer parameter block, now and then.
    static const LONG kExtra[] = {0, 8, 16, 0};
    f.alpha.m_extraParamBytes = kExtra[(data[0] >> 2) & 3];

    std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] & 3) {
    case kSequenceBinary:
        content.insert(0, kSequenceHeader, sizeof(kSequenceHeader));
        [[fallthrough]];
    case kSequence:
        ReadSequence(f, content);
        break;
    case kReportBinary:
        content.insert(0, std::string("\x1c") + kReportFileHeader);
        [[fallthrough]];
    case kReport:
        ReadReport(f, content);
        break;
    }
    f.alpha.m_extraParamBytes = 0;
}

std::vector<std::string> FuzzSeeds() {
    ReportFixture& f = Fixture();
    std::vector<std::string> seeds;
    CTelvanoDoc& doc = f.app.m_Document;
    doc.DeleteContents();
    f.AddStep(f.basicInit, 1, 0.5);
    f.AddStep(f.alpha, 4, -1.25);
    f.AddStep(f.offsetAndDrift, 2, 0.75);
    f.AddStep(f.testEnd, 2, 3.0);
    for (DWORD options : {DWORD{0}, DWORD{OPT_XML_FILES}}) {
        f.app.m_pSettings->m_dwOptions = options;
        CArchive out(CArchive::store, "seed.mrp");
        doc.Serialize(out);
        seeds.push_back(std::string(1, static_cast<char>(kReport)) + out.Content());
    }
    f.app.m_pSettings->m_dwOptions = 0;

    // Sequences: the same steps' parameter blocks, binary and XML; the XML
    // form as it is written now (the names escaped, the tags XML names) and
    // as older versions wrote it (the names raw, "/" and "%" in the tags).
    std::string binary(1, static_cast<char>(kSequence));
    binary.append(kSequenceHeader, sizeof(kSequenceHeader));
    const std::string xmlStart = std::string(1, static_cast<char>(kSequence)) +
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
                                 "<header>Halvertusk Telvano Configuration XML File</header>\n<data>\n";
    std::string xml = xmlStart;
    std::string olderXml = xmlStart;
    for (int i = 0; i < doc.GetStepCount(); ++i) {
        const CString& name = doc.ItemNames()[i];
        binary += Int32(static_cast<uint32_t>(name.GetLength())) + name.str() +
                  Int32(static_cast<uint32_t>(doc.ParamBlockSize(i))) +
                  std::string(static_cast<const char*>(doc.m_ItemParams[i]), doc.ParamBlockSize(i));
        auto step = [&](const std::string& ident, const std::string& gainTag) {
            return "<test_item>\n<number>" + std::to_string(i) + "</number>\n<ident>" + ident +
                   "</ident>\n<parameter>\n<Count>3</Count>\n<" + gainTag + ">0.250000</" + gainTag +
                   ">\n<Label>x &amp; &lt;y&gt;</Label>\n</parameter>\n</test_item>\n";
        };
        const bool slashed = name == "Offset & Drift";
        xml += step(kitbase::XmlEscaped(name.str()), slashed ? "Gain_slash_Loss__percent_" : "Gain");
        olderXml += step(name.str(), slashed ? "Gain/Loss_%" : "Gain");
    }
    xml += "</data>\n</root>\n";
    olderXml += "</data>\n</root>\n";
    seeds.push_back(binary);
    seeds.push_back(xml);
    seeds.push_back(olderXml);
    doc.DeleteContents();
    return seeds;
}
