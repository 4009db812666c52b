/*
 * Drives an exporter through the report in a fixed order: start, header, first step, row header,
 * remaining steps, end. The target travels as five flags in the link, which SetExportTarget writes
 * and ChosenExportTarget reads back. An export uses the flags up, so the target must be set again
 * before the next one.
 */
#include "app/engine/output/ExportDispatch.h"

#include "kitbase/SubModuleLink.h"

// Each flag is assigned, not just raised, so choosing one target clears the other four and None
// clears all five.
void SetExportTarget(SubModuleLink& link, ExportTarget target) {
    link.m_bExportExcel = target == ExportTarget::Excel;
    link.m_bExportWord = target == ExportTarget::Word;
    link.m_bExportText = target == ExportTarget::Text;
    link.m_bExportHtml = target == ExportTarget::Html;
    link.m_bExportXml = target == ExportTarget::Xml;
}

// Should several flags be set, the first test wins: Excel and Xml together give Excel.
ExportTarget ChosenExportTarget(const SubModuleLink& link) {
    if (link.m_bExportExcel) return ExportTarget::Excel;
    if (link.m_bExportWord) return ExportTarget::Word;
    if (link.m_bExportText) return ExportTarget::Text;
    if (link.m_bExportHtml) return ExportTarget::Html;
    if (link.m_bExportXml) return ExportTarget::Xml;
    return ExportTarget::None;
}

uint32_t ExportFlags(DWORD reportOptions) {
    uint32_t flags = 0;
    if (reportOptions & RPT_ONLY_PF) flags |= 0x1;
    if (reportOptions & RPT_NO_LIMITS) flags |= 0x2;
    return flags;
}

bool ExportReport(SubModuleLink& link, CString& exportFile, bool reportDrawn, int stepCount,
                  const SectionReplay& replay, const ExporterFactory& make) {
    const uint32_t flags = ExportFlags(link.m_dwReportOptions);
    const ExportTarget target = ChosenExportTarget(link);
    // The name belongs to this export only, whatever happens to it.
    const CString file = exportFile;
    exportFile.Empty();

    std::unique_ptr<ExportData> exporter;
    // The factory is not called when a condition fails; the exporter then stays null and leaves by
    // the same exit as a target without one.
    if (reportDrawn && stepCount > 0 && target != ExportTarget::None) exporter = make(target);
    if (!exporter) {
        SetExportTarget(link, ExportTarget::None);
        return false;
    }
    // The link only borrows the pointer; the local unique_ptr owns the exporter, so the link is
    // reset before the return destroys it.
    link.m_pExporter = exporter.get();
    // The spreadsheet and word-processor exporters have no target file.
    if (target == ExportTarget::Text || target == ExportTarget::Html || target == ExportTarget::Xml)
        exporter->m_strFileName = file;
    exporter->ExportStart(flags);

    ReportDrawContext& d = link.m_Draw;
    d.m_bExportPass = 1;
    d.m_nLine = 0;
    d.m_nLine = exporter->ShowReportHeader(link.m_szHeaderBitmap) + 1;
    // Of the first step (the initialisation) only its first section.
    replay(0, 0);
    if (!(link.m_dwReportOptions & RPT_ONLY_SUMMARY)) {
        ++d.m_nLine;
        exporter->ShowRowHeader(static_cast<uint32_t>(d.m_nLine));
        d.m_nLine += 2;
    }
    // Step 0 is already done. Each later step is replayed from section 0 until the callback
    // returns true, so a callback that never does would loop forever.
    for (int step = 1; step < stepCount; ++step)
        for (int section = 0; !replay(step, section); ++section) {
        }

    exporter->ExportEnd();
    SetExportTarget(link, ExportTarget::None);
    link.m_pExporter = nullptr;
    return true;
}
