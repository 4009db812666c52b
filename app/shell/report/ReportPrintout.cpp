#include "app/shell/report/ReportPrintout.h"

#include <wx/dcmemory.h>

#include "app/shell/report/TelvanoView.h"

namespace {

reportlayout::Device PrinterDevice(wxPrintout& printout) {
    int ppiX = 0, ppiY = 0, w = 0, h = 0;
    printout.GetPPIPrinter(&ppiX, &ppiY);
    printout.GetPageSizePixels(&w, &h);
    return {ppiX > 0 ? ppiX : 300, ppiY > 0 ? ppiY : 300, w, h, true};
}

}  // namespace

ReportPrintout::ReportPrintout(CTelvanoView& view) : wxPrintout("Telvano"), m_view(view) {}

void ReportPrintout::MapToPage() {
    int w = 0, h = 0;
    GetPageSizePixels(&w, &h);
    FitThisSizeToPage(wxSize(w, h));
}

void ReportPrintout::OnPreparePrinting() {
    // The page count, before the job asks for it; it needs the page's
    // geometry only, so a stand-in serves when there is no device yet.
    wxBitmap probe(1, 1, 24);
    wxMemoryDC probeDC(probe);
    m_view.BeginPrinting(GetDC() ? *GetDC() : probeDC, PrinterDevice(*this));
    m_view.EndPrinting();
}

void ReportPrintout::OnBeginPrinting() {
    // A preview renders each page as a job of its own, and the view lays the
    // report out for the screen in between: every job lays it out anew.
    if (!GetDC()) return;
    MapToPage();
    m_view.BeginPrinting(*GetDC(), PrinterDevice(*this));
    m_bBegun = true;
}

void ReportPrintout::OnEndPrinting() {
    if (m_bBegun) m_view.EndPrinting();
    m_bBegun = false;
}

bool ReportPrintout::HasPage(int page) { return page >= 1 && page <= m_view.MaxPage(); }

void ReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) {
    *minPage = 1;
    *maxPage = m_view.MaxPage();
    *selFrom = 1;
    *selTo = m_view.MaxPage();
}

bool ReportPrintout::OnPrintPage(int page) {
    wxDC* dc = GetDC();
    if (!dc) return false;
    MapToPage();
    m_view.PrintPage(*dc, PrinterDevice(*this), page);
    return true;
}
