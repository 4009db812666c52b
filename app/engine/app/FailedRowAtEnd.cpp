#include "app/engine/app/FailedRowAtEnd.h"

#include "kitbase/ResultExporter.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"

namespace {

// More sections than the view can count for one step (a 16-bit count):
// an item that never says its last is not asked for ever.
constexpr int kMostSections = 0x10000;

// Follows the lines as they come: whether the last one is a performed
// result with the verdict failed and no field (the result form of three
// bools, which draws the verdict alone).
class LastLineWatch : public ResultExporter {
public:
    bool bareFailedRow = false;

    using ResultExporter::ShowResult;
    void ShowResult(uint32_t, const char*, BYTE, BYTE) override { bareFailedRow = false; }
    void ShowInvalid(uint32_t) override { bareFailedRow = false; }
    void ShowHeaderEntry(uint32_t, const char*, const char*) override { bareFailedRow = false; }
    void ShowTestSetHeader(uint32_t, const char*) override { bareFailedRow = false; }
    void ShowTestName(uint32_t, const char*, const char*, const char*) override { bareFailedRow = false; }
    int ShowReportHeader(const char*) override {
        bareFailedRow = false;
        return 0;
    }
    void ShowRowHeader(uint32_t) override { bareFailedRow = false; }

protected:
    void StoreResult(uint32_t, const ResultField& lower, const ResultField& upper, const ResultField& value,
                     const char*, BYTE verdict, BYTE state) override {
        const auto empty = [](const ResultField& f) { return std::holds_alternative<std::monostate>(f); };
        bareFailedRow = empty(lower) && empty(upper) && empty(value) && verdict == 0 && state != 0 && state != 0xFF;
    }
};

}  // namespace

bool EndsWithBareFailedRow(SubModuleLink& link, TestItems& item, void* param, void* meas) {
    ReportDrawContext& d = link.m_Draw;
    ExportData* const exporter = link.m_pExporter;
    CDC* const dc = d.m_pDC;
    const BYTE exportPass = d.m_bExportPass;
    const int line = d.m_nLine;
    const DWORD options = link.m_dwReportOptions;
    const BYTE text = link.m_bExportText;

    LastLineWatch watch;
    link.m_pExporter = &watch;
    link.m_bExportText = 1;
    link.m_dwReportOptions = 0;
    d.m_pDC = nullptr;
    d.m_bExportPass = 1;
    for (int section = 0; section < kMostSections; ++section)
        if (item.DisplayResult(&link, param, meas, section)) break;

    link.m_pExporter = exporter;
    link.m_bExportText = text;
    link.m_dwReportOptions = options;
    d.m_pDC = dc;
    d.m_bExportPass = exportPass;
    d.m_nLine = line;
    return watch.bareFailedRow;
}
