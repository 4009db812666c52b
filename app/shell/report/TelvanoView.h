// The report view: shows the document's measurement report by replaying it
// through the link object's draw context onto a CDC over the window's device
// context, with zoom, scrolling, automatic scrolling during a run, printing
// with page numbers, and the start and hint pictures.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/window.h>

#include "app/engine/output/ExportDispatch.h"
#include "app/shell/report/ReportLayout.h"
#include "app/shell/report/SectionMemo.h"
#include "platform/gdiobjects.h"
#include "platform/wintypes.h"

class CDC;
class CTelvanoApp;
class SubModuleLink;
struct ReportDrawContext;
class wxDC;

class CTelvanoView : public wxWindow {
public:
    CTelvanoView(wxWindow* parent, CTelvanoApp& app);
    ~CTelvanoView() override;

    SubModuleLink* m_pLink;
    ReportDrawContext* m_pDraw;
    int32_t m_nHScroll = 0;         // percent
    int32_t m_nVScroll = 0;         // percent
    BYTE m_bHScrollBar = 0;
    BYTE m_bVScrollBar = 0;
    // The scroll bars as last set: setting them again with the same values
    // during a paint would invalidate the window and paint it once more,
    // without end, starving the messages the sequencer waits for.
    int m_anScrollbar[2][3] = {{-1, -1, -1}, {-1, -1, -1}};
    int32_t m_nZoom = 100;
    BYTE m_bExporting = 0;
    BYTE m_bDrawn = 0;              // the report has been drawn once (exports wait for it)
    BYTE m_bPrintJob = 0;
    int32_t m_nScrollY = 0;
    int32_t m_nScrollX = 0;

    // Paints the client area onto dc, as a paint of the window does.
    void Render(wxDC& dc);

    // The nine zoom commands; false for any other id.
    bool OnZoomCommand(int id);
    // The export commands: the target's exporter gets the report; the name in
    // CTelvanoApp::m_strExportFile is its file (empty: it asks). False when
    // nothing was exported. A command waits for the report to have been
    // drawn once; the end-of-run output (endOfRun) does not, as a run that
    // ends before the window's first paint still keeps its export: the
    // export pass only counts lines and draws nothing.
    bool ExportTo(ExportTarget target, bool endOfRun = false);

    // Where the report's columns stand on the screen now, in screen pixels:
    // the left edge of the test names, the left edge of the Measured Value
    // column and the right edge of the P/F column.
    struct ColumnEdges {
        int namesLeft;
        int resultsLeft;
        int right;
    };
    ColumnEdges ColumnsOnScreen() const;

    // ID_REPORT_REFRESH: both scroll positions back to the top left.
    void OnReportRefresh();
    // The framework's print command: with the print dialog, or directly.
    void PrintReport(bool withDialog);
    void PrintPreview();

    // A scroll event (wxEVT_SCROLLWIN_… type) on one bar.
    void ScrollBy(int orientation, wxEventType type, int thumb = 0);

    // ---- the steps of a print job (the printout calls them) ----
    void BeginPrinting(wxDC& dc, const reportlayout::Device& device);
    void PrintPage(wxDC& dc, const reportlayout::Device& device, int page);
    void EndPrinting();
    int MaxPage() const { return m_nMaxPage; }

    // Draws one chart of the annex (step, section of its graphic part) on its
    // own into a bitmap of the report's width: onto the clipboard when file
    // is empty, else into that BMP file.
    void CopyGraphicSection(int step, int section, const std::string& file);

private:
    void OnPaint(wxPaintEvent& event);
    // The chart under the point is offered for copying.
    void OnRButtonDown(wxMouseEvent& event);
    void OnScrollWin(wxScrollWinEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

    // Geometry, fonts and picture names for a device; on the screen also the
    // layout pass, the scroll bars, the scroll offsets and the visible range.
    void PrepareDevice(CDC& cdc, wxDC& dc, const reportlayout::Device& device);
    void CreateFonts();
    void DeleteFonts();
    // The layout pass; on the screen the steps unchanged since the last
    // paint are counted from the memo instead of replayed.
    std::vector<int> RunLayoutPass(bool autoScroll, bool remembered = false);
    // What, besides the steps themselves, decides how many lines the
    // report's sections have.
    std::string LayoutKey() const;
    // Draws the report (or a picture instead) on a prepared device.
    void DrawPass(CDC& cdc, wxDC& dc, bool printing, int lineShift);
    void DrawReportHeader(CDC& cdc);
    void DrawColumnHeader(CDC& cdc);
    void DrawSection(int globalSection);
    void UpdateScrollBars(int totalHeight);
    void ApplyScrollbar(int orientation, int position, int thumb, int range);
    void Changed();

    CTelvanoApp& m_app;
    int m_nSectionLineOffset = 0;   // lines the last paint put before the sections' start lines
    reportlayout::SectionMemo m_sectionMemo;
    std::unique_ptr<CFont> m_fonts[8];
    int m_nMaxPage = 1;
};
