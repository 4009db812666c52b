// A print job of the report view: the job's pages are the view's printed
// pages, drawn in the printer's pixels (the preview scales them).
#pragma once

#include <wx/print.h>

class CTelvanoView;

class ReportPrintout : public wxPrintout {
public:
    explicit ReportPrintout(CTelvanoView& view);

    void OnPreparePrinting() override;
    void OnBeginPrinting() override;
    void OnEndPrinting() override;
    bool HasPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selFrom, int* selTo) override;
    bool OnPrintPage(int page) override;

private:
    void MapToPage();
    CTelvanoView& m_view;
    bool m_bBegun = false;
};
