// The report view's exports: the export commands and the automatic exports
// of the end-of-run output run the export dispatch with the exporter of the
// chosen target.
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/report/TelvanoView.h"
#include "exporters/flatport/ExportFile.h"
#include "exporters/proseport/ExportWord.h"
#include "exporters/sheetport/ExportExcel.h"
#include "exporters/tagport/ExportXML.h"
#include "exporters/webport/ExportHTML.h"
#include "kitbase/SubModuleLink.h"

namespace {

// Null when no target is chosen.
std::unique_ptr<ExportData> MakeExporter(ExportTarget target) {
    if (target == ExportTarget::Excel) return std::make_unique<ExportExcel>();
    if (target == ExportTarget::Word) return std::make_unique<ExportWord>();
    if (target == ExportTarget::Text) return std::make_unique<ExportFile>();
    if (target == ExportTarget::Xml) return std::make_unique<ExportXML>();
    if (target == ExportTarget::Html) return std::make_unique<ExportHTML>();
    return nullptr;
}

}  // namespace

bool CTelvanoView::ExportTo(ExportTarget target, bool endOfRun) {
    SetExportTarget(*m_pLink, target);
    m_bExporting = 1;
    // The replay takes the run's lock for each section itself, so a file
    // dialog of the exporter never holds up the sequencer.
    const bool exported = ExportReport(
            *m_pLink, m_app.m_strExportFile, m_bDrawn != 0 || endOfRun, m_app.m_Document.GetStepCount(),
            [this](int step, int section) {
                int lines = 0;
                return m_app.DisplayItemResult(step, section, lines);
            },
            MakeExporter);
    m_bExporting = 0;
    Refresh(true);
    return exported;
}
