// Copying one chart of the report's annex: a right click on it offers the
// clipboard or a BMP file; the chart is drawn on its own by its test item.
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/imagpng.h>

#include "app/engine/files/BmpFile.h"
#include "app/engine/output/ChartHit.h"
#include "app/engine/output/OutputStrings.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/report/GraphicsCopyDialog.h"
#include "app/shell/report/TelvanoView.h"
#include "kitbase/SubModuleLink.h"
#include "platform/filedialog.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "platform/wx/wxdc.h"

namespace {

// The detail goes in as a format argument; without one the text is shown as it stands, so a
// percent sign in it is not read as a format.
void Tell(UINT id, const std::string& detail = {}) {
    CString text;
    if (detail.empty())
        text = platform::AppString(id).str().c_str();
    else
        text.Format(platform::AppString(id).str().c_str(), detail.c_str());
    platform::MessageBox(text.str(), "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

}  // namespace

void CTelvanoView::OnRButtonDown(wxMouseEvent& event) {
    event.Skip();
    // The click is in client pixels and the scroll offsets turn it into report pixels: at y 120
    // with m_nScrollY 900, the hit test gets y 1020.
    const int x = event.GetX() + m_nScrollX;
    const int y = event.GetY() + m_nScrollY;
    const int steps = m_app.m_Document.GetStepCount();
    int resultSections = 0;
    // Counts the sections of the steps' results for the hit test. The second bound keeps the index
    // inside the array when it holds fewer entries than the document has steps.
    for (int s = 0; s < steps && s < m_pDraw->m_awEntrySections.GetSize(); ++s)
        resultSections += m_pDraw->m_awEntrySections[s];
    const int global = HitGraphicSection(*m_pDraw, x, y, m_nSectionLineOffset, resultSections);
    if (global < 0) return;
    int entry = 0;
    int section = 0;
    m_app.MapReportLine(global, entry, section);
    // Entries below steps are result parts and have no chart to copy. From steps on they are
    // graphic parts: with 5 steps, entry 7 is the chart of step 2, which is why steps is
    // subtracted below.
    if (entry < steps) return;

    GraphicsCopyDialog choice(event.GetX(), event.GetY(), this);
    if (choice.ShowModal() != wxID_OK) return;
    if (choice.m_nResult == 1) {
        CopyGraphicSection(entry - steps, section, {});
    } else if (choice.m_nResult == 2) {
        platform::FileDialogRequest request;
        request.title = platform::AppString(outputstr::IDS_TITLE_SAVE_CHART).str();
        request.defaultExtension = "BMP";
        request.fileName = "*.BMP";
        request.filter = platform::AppString(outputstr::IDS_FILTER_BITMAP).str();
        // A new file may be named; only replacing one is asked about.
        request.flags = platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT | platform::OFN_NOCHANGEDIR |
                        platform::OFN_PATHMUSTEXIST;
        std::string path;
        if (platform::AskFileName(request, path)) CopyGraphicSection(entry - steps, section, path);
    }
}

// Runs the chart through DisplayItemGraphic twice: first as an export pass, which gives the line
// count, then as a real drawing into a bitmap of exactly that height. Both passes use the draw
// context the view paints with.
void CTelvanoView::CopyGraphicSection(int step, int section, const std::string& file) {
    const bool toClipboard = file.empty();
    // The clipboard hands the picture to other programs as a PNG picture.
    if (toClipboard && !wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    // Opened before the draw context is touched, so a busy clipboard ends the command with nothing
    // to restore. From here on there is no early return, and Close is reached at the end.
    if (toClipboard && !wxTheClipboard->Open()) {
        Tell(outputstr::IDS_CLIPBOARD_OPEN);
        return;
    }
    if (toClipboard) wxTheClipboard->Clear();

    ReportDrawContext& d = *m_pDraw;
    const wxSize client = GetClientSize();
    wxScreenDC screen;
    const wxSize ppi = screen.GetPPI();
    const reportlayout::Device device{ppi.x > 0 ? ppi.x : 96, ppi.y > 0 ? ppi.y : 96, client.x, client.y, false};
    // The view does not paint meanwhile, and preparing a device leaves the
    // report's layout as it is.
    m_bExporting = 1;

    // Measure: how many lines the chart takes.
    wxBitmap probe(1, 1, 24);
    // The measuring pass needs a device context for fonts and geometry but draws nothing, so one
    // pixel is enough.
    wxMemoryDC probeDC(probe);
    platform::WxDC measure(probeDC);
    PrepareDevice(measure, probeDC, device);
    d.m_bExportPass = 1;
    d.m_nLine = 0;
    int lines = 0;
    m_app.DisplayItemGraphic(step, section, lines);
    probeDC.SelectObject(wxNullBitmap);

    const int width = d.m_nReportWidth;
    // For example, 12 lines of 18 pixels make a bitmap 216 pixels high. A chart without lines
    // makes none, as a bitmap cannot have a height of 0.
    const int height = lines * d.m_nLineHeight;
    if (lines > 0 && width > 0 && height > 0) {
        wxBitmap bitmap(width, height, 24);
        wxMemoryDC dc(bitmap);
        // A new bitmap has undefined contents, so it is filled with white before the chart is
        // drawn.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        platform::WxDC cdc(dc);
        PrepareDevice(cdc, dc, device);
        // Measuring may have moved the line counter; it goes back to 0 so that the chart starts at
        // the top of the bitmap.
        d.m_nLine = 0;
        d.m_bExportPass = 0;
        m_app.DisplayItemGraphic(step, section, lines);
        d.m_bExportPass = 1;
        // The bitmap has to leave the device context before it is copied or converted.
        dc.SelectObject(wxNullBitmap);

        if (toClipboard) {
            // The clipboard takes ownership of the data object, so it is not deleted here.
            if (!wxTheClipboard->SetData(new wxBitmapDataObject(bitmap))) Tell(outputstr::IDS_CLIPBOARD_SET);
        } else {
            const wxImage image = bitmap.ConvertToImage();
            if (!WriteBmpFile(file, width, height, image.GetData())) Tell(outputstr::IDS_BITMAP_WRITE_ERROR, file);
        }
    }
    // The device contexts are locals of this function, and the shared draw context must not keep a
    // pointer to one of them.
    d.m_pDC = nullptr;
    m_bExporting = 0;
    if (toClipboard) wxTheClipboard->Close();
    Refresh(true);
}
