// Report replay of one entry, as the report view does it: section after
// section until the item says it was the last.
#include "tests/itemharness/ItemHarness.h"
#include "tests/report/recording_exporter.h"

namespace itemharness {
namespace {

// Guards against an item that never reports its last section.
constexpr int kMaxSections = 100;

void ReplaySections(TestItems& item, SubModuleLink& link, Block& param, Block& meas) {
    for (int section = 0; section < kMaxSections; ++section)
        if (item.DisplayResult(&link, param.data(), meas.data(), section)) break;
}

void ReplayGraphics(TestItems& item, SubModuleLink& link, Block& param, Block& meas) {
    for (int section = 0; section < kMaxSections; ++section)
        if (item.DisplayGraphic(&link, param.data(), meas.data(), section)) break;
}

// A screen pass from the top of a page: 20 units a line, the caption at 10,
// the columns at 300 to 700.
void StartScreenPass(ReportDrawContext& d, CDC& dc) {
    d.m_bExportPass = 0;
    d.m_pDC = &dc;
    d.m_nLine = 0;
    d.m_nLineHeight = 20;
    d.m_nLogPixelsX = 96;
    d.m_nCaptionX = 10;
    d.m_nTextX = 150;
    const int columns[5] = {300, 400, 500, 600, 700};
    for (int i = 0; i < 5; ++i) d.m_anColumnX[i] = columns[i];
}

}  // namespace

std::vector<std::string> Harness::ExportReport(int entry, ExportTarget target, uint32_t reportOptions) {
    RecordingExporter exporter;
    ExportReport(entry, exporter, 0, target, reportOptions);
    return exporter.calls;
}

uint32_t Harness::ExportReport(int entry, ExportData& exporter, uint32_t firstLine, ExportTarget target,
                               uint32_t reportOptions) {
    Entry& e = m_entries.at(entry);
    ReportDrawContext& d = m_link.m_Draw;
    d.m_bExportPass = 1;
    d.m_pDC = nullptr;
    d.m_nLine = static_cast<int>(firstLine);
    m_link.m_pExporter = &exporter;
    m_link.m_dwReportOptions = reportOptions;
    m_link.m_bExportText = target == ExportTarget::Text;
    m_link.m_bExportXml = target == ExportTarget::Xml;
    ReplaySections(e.item->Item(), m_link, e.param, e.meas);
    m_link.m_pExporter = nullptr;
    m_link.m_bExportText = m_link.m_bExportXml = 0;
    d.m_bExportPass = 0;
    return static_cast<uint32_t>(d.m_nLine);
}

int Harness::ScreenReport(int entry, CDC& dc, uint32_t reportOptions) {
    Entry& e = m_entries.at(entry);
    ReportDrawContext& d = m_link.m_Draw;
    StartScreenPass(d, dc);
    m_link.m_dwReportOptions = reportOptions;
    ReplaySections(e.item->Item(), m_link, e.param, e.meas);
    d.m_pDC = nullptr;
    return d.m_nLine;
}

int Harness::GraphicReport(int entry, CDC& dc) {
    Entry& e = m_entries.at(entry);
    ReportDrawContext& d = m_link.m_Draw;
    StartScreenPass(d, dc);
    ReplayGraphics(e.item->Item(), m_link, e.param, e.meas);
    d.m_pDC = nullptr;
    return d.m_nLine;
}

}  // namespace itemharness
