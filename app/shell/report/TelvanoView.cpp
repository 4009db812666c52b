/*
 * Shows the test report in a scrolling window and draws the same report on printer pages and in
 * the preview. For each paint or page, PrepareDevice computes geometry and fonts into the draw
 * context shared through m_pLink; DrawPass then walks the report's sections and lets the
 * application draw them at the context's current line m_nLine. On screen PrepareDevice also runs
 * the layout pass, whereas a print job runs it once in BeginPrinting, before any PrintPage. While
 * a job is open, Render draws nothing, because both use that one context; EndPrinting releases the
 * window again.
 */
#include "app/shell/report/TelvanoView.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include <wx/display.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/print.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/report/AppReplay.h"
#include "app/shell/toolkit/BuiltinPictures.h"
#include "app/engine/files/PictureFile.h"
#include "app/shell/report/ReportPrintout.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/toolkit/WxText.h"
#include "kitbase/SubModuleLink.h"
#include "platform/muldiv.h"
#include "platform/strtable.h"
#include "platform/wx/wxdc.h"

namespace {

// Scales the line width with the resolution, by integer division: 96 pixels per inch give 1 pixel,
// 600 give 6.
int PenWidth(const ReportDrawContext& d) { return d.m_nLogPixelsX / 90; }

}  // namespace

CTelvanoView::CTelvanoView(wxWindow* parent, CTelvanoApp& app)
    : wxWindow(parent, MenuId(IDC_REPORT_VIEW), wxDefaultPosition, wxDefaultSize,
               wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_pLink(app.m_pLink),
      m_pDraw(&app.m_pLink->m_Draw),
      m_app(app) {
    // The paint background style is what wxAutoBufferedPaintDC in OnPaint requires; the system
    // then does not erase the window first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    // The context belongs to the link and not to this view, so its font pointers are set to a
    // known state before the first paint fills them.
    for (CFont*& font : m_pDraw->m_apFont) font = nullptr;
    m_pLink->m_bPrinting = 0;
    SetScrollbar(wxHORIZONTAL, 0, 0, 0);
    SetScrollbar(wxVERTICAL, 0, 0, 0);
    Bind(wxEVT_PAINT, &CTelvanoView::OnPaint, this);
    Bind(wxEVT_SCROLLWIN_TOP, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CTelvanoView::OnScrollWin, this);
    Bind(wxEVT_KEY_DOWN, &CTelvanoView::OnKeyDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CTelvanoView::OnMouseWheel, this);
    Bind(wxEVT_RIGHT_DOWN, &CTelvanoView::OnRButtonDown, this);
}

CTelvanoView::~CTelvanoView() {
    // The shared context still exists at this point, so its pointers to the view's fonts and to
    // the last device context are cleared here rather than left dangling.
    DeleteFonts();
    m_pDraw->m_pDC = nullptr;
}

void CTelvanoView::DeleteFonts() {
    for (int i = 0; i < 8; ++i) {
        // The context's borrowed pointer goes first, then the font it points to; m_fonts is the
        // owner.
        m_pDraw->m_apFont[i] = nullptr;
        m_fonts[i].reset();
    }
}

void CTelvanoView::CreateFonts() {
    const int h = m_pDraw->m_nFontHeight;
    struct FontShape {
        int height;
        int weight;
        bool italic;
    };
    // The index works as bits: 1 doubles the height, 2 is italic, 4 is bold, so index 5 is bold at
    // twice the height. Index 7 departs from this with four times the height, for the report
    // title. Drawing code picks fonts by these numbers, so the order must stay.
    const FontShape shapes[8] = {{h, FW_NORMAL, false},     {2 * h, FW_NORMAL, false}, {h, FW_NORMAL, true},
                           {2 * h, FW_NORMAL, true},  {h, FW_BOLD, false},       {2 * h, FW_BOLD, false},
                           {h, FW_BOLD, true},        {4 * h, FW_BOLD, true}};
    for (int i = 0; i < 8; ++i) {
        m_fonts[i] = std::make_unique<CFont>();
        m_fonts[i]->CreateFont(shapes[i].height, shapes[i].weight, shapes[i].italic);
        m_pDraw->m_apFont[i] = m_fonts[i].get();
    }
}

// Builds the key that tells the section memo whether remembered line counts still hold. A value
// that changes how many lines a section has must be part of it, or the screen would go on using
// old counts. The numbers go in as raw bytes, which is enough because keys are just compared for
// equality within the running program.
std::string CTelvanoView::LayoutKey() const {
    const ReportDrawContext& d = *m_pDraw;
    const int32_t numbers[] = {d.m_nFontHeight,
                               d.m_nPageWidth,
                               d.m_nReportWidth,
                               d.m_nPageHeight,
                               d.m_nViewWidth,
                               d.m_nViewHeight,
                               d.m_nLogPixelsX,
                               d.m_nLogPixelsY,
                               d.m_nLineHeight,
                               d.m_nLinesPerPage,
                               static_cast<int32_t>(m_pLink->m_dwReportOptions),
                               m_pLink->m_bPrinting,
                               m_pLink->m_bExportXml,
                               static_cast<int32_t>(platform::UiLanguage())};
    std::string key(reinterpret_cast<const char*>(numbers), sizeof numbers);
    key.append(reinterpret_cast<const char*>(&d.m_dPictureScale), sizeof d.m_dPictureScale);
    key.append(m_pLink->m_szReportFilter, strnlen(m_pLink->m_szReportFilter, sizeof m_pLink->m_szReportFilter));
    // The separator keeps filter and language apart: without it, filter "ab" with language "c"
    // would give the same key as "a" with "bc".
    key += '\0';
    key += m_pLink->m_strLanguage.str();
    return key;
}

// Lays out the report into the shared context and returns the section starts found by the pass.
// With remembered set, unchanged steps are counted from m_sectionMemo; without it the memo is
// neither read nor altered, so a print layout leaves the screen's counts in place.
std::vector<int> CTelvanoView::RunLayoutPass(bool autoScroll, bool remembered) {
    reportlayout::AppReplay replay(m_app);
    std::vector<int> starts;
    if (remembered) {
        // The replay object is passed twice because it plays two roles: it replays the sections
        // and also supplies the inputs the memo compares.
        reportlayout::SectionMemo::Pass pass(m_sectionMemo, replay, replay, *m_pDraw, LayoutKey());
        starts = reportlayout::LayoutPass(*m_pDraw, pass);
    } else {
        starts = reportlayout::LayoutPass(*m_pDraw, replay);
    }
    const AppSettings& settings = *m_app.m_pSettings;
    // The scroll position follows the running item only during a run and only until the operator
    // scrolls vertically, which sets m_bAutoscrollActive to 0 in ScrollBy.
    if (autoScroll && settings.m_bAutoscrollActive == 1 && m_app.m_nRunStatus != RUN_IDLE)
        m_nVScroll = reportlayout::AutoScrollPosition(*m_pDraw, starts, m_pLink->m_nItem);
    return starts;
}

void CTelvanoView::PrepareDevice(CDC& cdc, wxDC& dc, const reportlayout::Device& device) {
    // The order matters: the old fonts go before the geometry changes, and CreateFonts reads the
    // font height that ComputeGeometry has just set.
    DeleteFonts();
    m_pDraw->m_pDC = &cdc;
    reportlayout::ComputeGeometry(*m_pDraw, device, m_nZoom, m_pLink->m_dwReportOptions);
    CreateFonts();
    const AppSettings& settings = *m_app.m_pSettings;
    const CString dir = settings.m_szAppDirectory;
    // Symbol numbers 2 to 4 are used as they are and anything else falls back to 1, so a setting
    // of 7 selects passed1.png.
    auto symbol = [](int n) { return n >= 2 && n <= 4 ? n : 1; };
    char name[32];
    std::snprintf(name, sizeof(name), "\\passed%i.png", symbol(settings.m_nPassedSymbol));
    m_pDraw->m_strPassPicture = dir + name;
    std::snprintf(name, sizeof(name), "\\failed%i.png", symbol(settings.m_nFailedSymbol));
    m_pDraw->m_strFailPicture = dir + name;

    // Printing stops here because BeginPrinting runs its own layout and PrintPage picks the
    // sections of its page. Scroll offsets and the visible range concern the window alone.
    if (m_bExporting || device.printing) return;
    if (m_app.m_Document.GetStepCount() == 0) {
        // Without steps there is nothing to scroll. Sections left from an earlier report get one
        // more layout pass, as DrawPass decides by the size of this list whether to show the start
        // picture.
        if (m_pDraw->m_awSectionLines.GetSize() > 0) RunLayoutPass(false);
        UpdateScrollBars(0);
        return;
    }
    RunLayoutPass(true, true);
    const int totalHeight = (m_pDraw->m_nLine + reportlayout::kReservedLines) * m_pDraw->m_nLineHeight;
    m_pDraw->m_nFirstSection = 0;
    m_pDraw->m_nLastSection = m_pDraw->m_awSectionLines.GetSize();
    // A report that fits the window has nowhere to scroll: a position left
    // from a larger zoom or a longer report would move it away from the top
    // left corner (blank space above the title, the charts away from where
    // a click looks for them).
    if (m_pDraw->m_nReportWidth <= m_pDraw->m_nViewWidth) m_nHScroll = 0;
    // The reset also matters for the offsets below: the height difference is negative for a short
    // report, and a position other than 0 would turn it into a shift the wrong way.
    if (totalHeight <= m_pDraw->m_nViewHeight) m_nVScroll = 0;
    UpdateScrollBars(totalHeight);
    // Positions are percentages of the part that does not fit. A report 1200 wide in a view of 800
    // at position 50 is shifted by 400 * 50 / 100 = 200 pixels.
    m_nScrollX = MulDiv(m_pDraw->m_nReportWidth - m_pDraw->m_nViewWidth, m_nHScroll, 100);
    m_nScrollY = MulDiv(totalHeight - m_pDraw->m_nViewHeight, m_nVScroll, 100);
    dc.SetDeviceOrigin(-m_nScrollX, -m_nScrollY);
    // This comes last because it needs the final vertical offset to narrow the section range,
    // which was set to the whole report above.
    reportlayout::VisibleRange(*m_pDraw, m_nScrollY);
}

void CTelvanoView::UpdateScrollBars(int totalHeight) {
    // A position above 0 keeps the bar even when the sizes alone would not call for one. The key
    // and wheel handlers test these two flags, so they react only while a bar is shown.
    m_bHScrollBar = m_nHScroll > 0 || m_pDraw->m_nViewWidth < m_pDraw->m_nReportWidth;
    m_bVScrollBar = m_nVScroll > 0 || (totalHeight > 0 && m_pDraw->m_nViewHeight < totalHeight);
    // Positions 0 to 100 with a thumb of one.
    if (m_bHScrollBar)
        ApplyScrollbar(wxHORIZONTAL, m_nHScroll, 1, 101);
    else
        ApplyScrollbar(wxHORIZONTAL, 0, 0, 0);
    if (m_bVScrollBar)
        ApplyScrollbar(wxVERTICAL, m_nVScroll, 1, 101);
    else
        ApplyScrollbar(wxVERTICAL, 0, 0, 0);
}

// Passes the values on only when they differ from the last ones applied. Each paint comes through
// here, and setting an unchanged scrollbar again would be needless work in the middle of it.
void CTelvanoView::ApplyScrollbar(int orientation, int position, int thumb, int range) {
    int* last = m_anScrollbar[orientation == wxVERTICAL ? 1 : 0];
    if (last[0] == position && last[1] == thumb && last[2] == range) return;
    last[0] = position;
    last[1] = thumb;
    last[2] = range;
    SetScrollbar(orientation, position, thumb, range);
}

void CTelvanoView::OnPaint(wxPaintEvent&) {
    // The paint device must be created even when Render returns at once; on Windows the area would
    // otherwise stay invalid and paint events would keep coming.
    wxAutoBufferedPaintDC dc(this);
    Render(dc);
}

void CTelvanoView::Render(wxDC& target) {
    if (m_bExporting || m_bPrintJob) return;
    AppSettings& settings = *m_app.m_pSettings;
    const wxSize client = GetClientSize();
    if (settings.m_bViewResetPending) settings.m_bViewResetPending = 0;
    picturefile::LibraryScope pictures;
    // One lock spans both layout and drawing, since the drawing relies on the line counts that the
    // layout has just made from the run data.
    std::lock_guard<RunDataLock> lock(m_app.m_RunLock);

    // Flicker-free: the pass draws into a bitmap of the window's size, copied
    // at once.
    wxBitmap buffer;
    wxMemoryDC memory;
    wxDC* dc = &target;
    if (settings.m_bFlickerFree) {
        // A minimised window can have a client size of 0, for which no valid bitmap can be made,
        // hence at least 1 by 1.
        buffer.Create(std::max(1, client.x), std::max(1, client.y), 24);
        memory.SelectObject(buffer);
        dc = &memory;
    }
    dc->SetBackground(*wxWHITE_BRUSH);
    dc->Clear();
    platform::WxDC cdc(*dc);
    // The resolution is taken from the window's own device, also when drawing goes to the bitmap,
    // so both ways give the same geometry.
    const wxSize ppi = target.GetPPI();
    const reportlayout::Device device{ppi.x > 0 ? ppi.x : 96, ppi.y > 0 ? ppi.y : 96, client.x, client.y, false};
    PrepareDevice(cdc, *dc, device);
    DrawPass(cdc, *dc, false, 0);
    m_bDrawn = 1;
    if (settings.m_bFlickerFree) {
        // PrepareDevice moved the bitmap's origin by the scroll offset. It must return to 0 before
        // copying, or the scroll would shift the source area as well.
        memory.SetDeviceOrigin(0, 0);
        target.Blit(0, 0, client.x, client.y, &memory, 0, 0);
        memory.SelectObject(wxNullBitmap);
    }
    // The wrapper is local to this paint, so the shared context must not keep its address.
    m_pDraw->m_pDC = nullptr;
}

// Gives three column edges in screen coordinates. The geometry is computed into a local context,
// so the shared one stays as the last paint left it. The scroll offset, however, is the one that
// paint stored in m_nScrollX.
CTelvanoView::ColumnEdges CTelvanoView::ColumnsOnScreen() const {
    const wxSize ppi = wxScreenDC().GetPPI();
    const wxSize client = GetClientSize();
    const reportlayout::Device device{ppi.x > 0 ? ppi.x : 96, ppi.y > 0 ? ppi.y : 96, client.x, client.y, false};
    ReportDrawContext d;
    reportlayout::ComputeGeometry(d, device, m_nZoom, m_pLink->m_dwReportOptions);
    // With the window's left edge at screen x 100 and the report scrolled by 40, a caption at 10
    // is found at 70.
    const int origin = ClientToScreen(wxPoint(0, 0)).x - m_nScrollX;
    return {origin + d.m_nCaptionX, origin + d.m_anColumnX[2], origin + d.m_anColumnX[4]};
}

// Draws the sections from m_nFirstSection to m_nLastSection, which the caller has set, below the
// header and column titles. Every step moves m_nLine on, so the calls must stay in this order.
// lineShift counts the lines of the first section that earlier pages already hold; it matters for
// printing only.
void CTelvanoView::DrawPass(CDC& cdc, wxDC& dc, bool printing, int lineShift) {
    ReportDrawContext& d = *m_pDraw;
    const AppSettings& settings = *m_app.m_pSettings;
    const CString dir = settings.m_szAppDirectory;
    if (d.m_awSectionLines.GetSize() == 0) {
        if (printing) return;
        // The start picture is centred in the window itself, so the scroll offset is taken back
        // first.
        dc.SetDeviceOrigin(0, 0);
        if (auto picture = picturefile::Load(dir + "\\STARTPIC.PNG"))
            picturefile::DrawCentred(cdc, *picture, d.m_nViewWidth, d.m_nViewHeight);
        return;
    }
    if (settings.m_bHintPictureFlag && settings.m_szHintPicturePath[0]) {
        if (printing) return;
        dc.SetDeviceOrigin(0, 0);
        if (auto picture = picturefile::Load(settings.m_szHintPicturePath))
            picturefile::DrawCentred(cdc, *picture, d.m_nViewWidth, d.m_nViewHeight);
        return;
    }

    d.m_bExportPass = 0;
    if ((m_pLink->m_dwReportOptions & RPT_HEADER_FIRST_PAGE) && d.m_nFirstSection != 0) {
        d.m_nLine = 1;
    } else {
        DrawReportHeader(cdc);
        d.m_nLine = 4;
    }
    const int steps = m_app.m_Document.GetStepCount();
    // Section 0 is drawn here, ahead of the column titles, which is why the loop below starts at
    // 1.
    if (steps > 0 && d.m_nFirstSection == 0) {
        int lines = 0;
        m_app.DisplayItemResult(0, 0, lines);
    }
    int entry = 0;
    int section = 0;
    // Entries below the step count are result rows and later ones are graphics. A page that begins
    // among the graphics therefore gets no column titles.
    m_app.MapReportLine(d.m_nFirstSection, entry, section);
    if (entry < steps) DrawColumnHeader(cdc);

    if (printing) {
        // The page's sections stay above its footer; a section longer than a
        // page goes on, shifted up, on the following pages.
        const int top = d.m_nLine * d.m_nLineHeight;
        const int bottom = (d.m_nLinesPerPage + 5) * d.m_nLineHeight;
        if (bottom > top) dc.SetClippingRegion(0, top, d.m_nPageWidth, bottom - top);
        d.m_nLine -= lineShift;
    }
    const int count = d.m_awSectionLines.GetSize();
    // Where the sections land on the screen, for finding a clicked chart.
    if (!printing && d.m_adwSectionStart.GetSize() > 1)
        m_nSectionLineOffset = d.m_nLine - static_cast<int>(d.m_adwSectionStart[1]);
    for (int g = 1; g < count; ++g) {
        if (g >= d.m_nFirstSection && g <= d.m_nLastSection) {
            DrawSection(g);
        } else if (!printing) {
            // A section outside the window only moves the sections below
            // it down: by the lines the layout pass just counted for it
            // (the screen has no page gaps).
            d.m_nLine += d.m_awSectionLines[g];
        }
    }
    // The footer of the next page lies just below this area and is drawn before its DrawPass, so a
    // clip left in place would cut it off.
    if (printing) dc.DestroyClippingRegion();
}

// Draws one section given its number within the whole report. With 5 steps, an entry of 7 means
// the graphic of step 2. The line count handed back is not needed here, as the position is kept in
// m_nLine.
void CTelvanoView::DrawSection(int globalSection) {
    int entry = 0;
    int section = 0;
    int lines = 0;
    m_app.MapReportLine(globalSection, entry, section);
    const int steps = m_app.m_Document.GetStepCount();
    if (entry < steps)
        m_app.DisplayItemResult(entry, section, lines);
    else
        m_app.DisplayItemGraphic(entry - steps, section, lines);
}

void CTelvanoView::DrawReportHeader(CDC& cdc) {
    ReportDrawContext& d = *m_pDraw;
    CFont* oldFont = cdc.SelectObject(d.m_apFont[7]);
    cdc.SetBkMode(TRANSPARENT);
    cdc.SetTextColor(RGB(0, 0, 0));
    cdc.TextOut(d.m_nCaptionX, 0, platform::AppString(shellstr::IDS_REPORT_TITLE));
    cdc.SelectObject(oldFont);

    std::unique_ptr<CBitmap> loaded;
    // A header picture that is not configured or cannot be loaded is replaced by the built-in one.
    // The loaded bitmap has to outlive the reference taken to it below.
    if (m_pLink->m_szHeaderBitmap[0]) loaded = picturefile::Load(m_pLink->m_szHeaderBitmap);
    const CBitmap& picture = loaded ? *loaded : builtin::HeaderPicture();
    const int boxW = static_cast<int>(900 / d.m_dPictureScale);
    const int boxH = static_cast<int>(220 / d.m_dPictureScale);
    if (boxW > 0 && boxH > 0 && picture.Width() > 0 && picture.Height() > 0) {
        // The larger ratio wins, so the whole picture fits the box and keeps its proportions. In a
        // box of 900 by 220, a picture of 1800 by 330 has ratios 2 and 1.5 and becomes 900 by 165.
        // Smaller pictures are enlarged the same way. The right edge is aligned with the last
        // column.
        const double divisor = std::max(static_cast<double>(picture.Width()) / boxW,
                                        static_cast<double>(picture.Height()) / boxH);
        const int w = static_cast<int>(picture.Width() / divisor);
        const int h = static_cast<int>(picture.Height() / divisor);
        cdc.StretchBlt(d.m_anColumnX[4] - w, 2, w, h, picture, 0, 0, picture.Width(), picture.Height());
    }
    // The background colour is saved around the fill and put back, so that later drawing does not
    // depend on the grey of the rule.
    const COLORREF bk = cdc.GetBkColor();
    cdc.FillSolidRect(CRect(d.m_nCaptionX, 3 * d.m_nLineHeight - d.m_nRuleOffset, d.m_anColumnX[4], 3 * d.m_nLineHeight),
                      RGB(192, 192, 192));
    cdc.SetBkColor(bk);
}

void CTelvanoView::DrawColumnHeader(CDC& cdc) {
    ReportDrawContext& d = *m_pDraw;
    const DWORD options = m_pLink->m_dwReportOptions;
    // Leaves m_nLine untouched, so without column titles the sections move up by the line they
    // would take.
    if (options & RPT_ONLY_SUMMARY) return;
    const bool noLimits = (options & (RPT_ONLY_PF | RPT_NO_LIMITS)) != 0;
    const int y = d.m_nLine * d.m_nLineHeight;
    CPen pen(PS_SOLID, PenWidth(d), RGB(0, 0, 0));
    CPen* oldPen = cdc.SelectObject(&pen);
    cdc.MoveTo(d.m_nCaptionX, y - d.m_nRuleOffset);
    cdc.LineTo(d.m_anColumnX[4], y - d.m_nRuleOffset);

    CFont* oldFont = cdc.SelectObject(d.m_apFont[4]);
    cdc.SetBkMode(TRANSPARENT);
    auto centred = [&](UINT id, int left, int right) {
        const CString text = platform::AppString(id);
        const CSize size = cdc.GetTextExtent(text);
        // Between 100 and 300, a text 60 wide starts at 200 - 30 = 170.
        cdc.TextOut((left + right) / 2 - size.cx / 2, y, text);
    };
    centred(shellstr::IDS_COLUMN_TEST, d.m_nCaptionX, d.m_anColumnX[0]);
    if (!noLimits) {
        centred(shellstr::IDS_COLUMN_LOWER, d.m_anColumnX[0], d.m_anColumnX[1]);
        centred(shellstr::IDS_COLUMN_UPPER, d.m_anColumnX[1], d.m_anColumnX[2]);
    }
    centred((options & RPT_ONLY_PF) ? shellstr::IDS_COLUMN_RESULT : shellstr::IDS_COLUMN_VALUE, d.m_anColumnX[2],
            d.m_anColumnX[3]);
    centred(shellstr::IDS_COLUMN_PF, d.m_anColumnX[3], d.m_anColumnX[4]);
    cdc.SelectObject(oldFont);

    // The title row takes one line. y keeps its old value, so the vertical rules below run from
    // the top of the row to its bottom.
    ++d.m_nLine;
    const int bottom = d.m_nLine * d.m_nLineHeight - d.m_nRuleOffset;
    auto rule = [&](int x) {
        cdc.MoveTo(x, y - d.m_nRuleOffset);
        cdc.LineTo(x, bottom);
    };
    rule(d.m_anColumnX[0]);
    if (!noLimits) {
        rule(d.m_anColumnX[1]);
        rule(d.m_anColumnX[2]);
    }
    rule(d.m_anColumnX[3]);
    rule(d.m_anColumnX[4]);
    cdc.MoveTo(d.m_nCaptionX, bottom);
    cdc.LineTo(d.m_anColumnX[4], bottom);
    // The local pen must be deselected before it is destroyed at the end of the method.
    cdc.SelectObject(oldPen);
}

bool CTelvanoView::OnZoomCommand(int id) {
    // Returns false for other commands, so the caller can tell that this one was not handled.
    if (!reportlayout::IsZoomCommand(id)) return false;
    m_nZoom = reportlayout::ZoomAfterCommand(id, m_nZoom);
    // The next paint creates the fonts again in the height that follows from the new zoom.
    DeleteFonts();
    Refresh(true);
    return true;
}

void CTelvanoView::OnReportRefresh() {
    // Unlike Changed, which keeps the position, this goes back to the top left corner.
    m_nHScroll = 0;
    m_nVScroll = 0;
    Refresh(true);
}

void CTelvanoView::Changed() { Refresh(true); }

// Moves one position, counted in percent from 0 to 100, for every source of scrolling: bars, keys
// and wheel. A page is 10 vertically and 50 horizontally. The thumb value is used by the two thumb
// events alone.
void CTelvanoView::ScrollBy(int orientation, wxEventType type, int thumb) {
    const bool vertical = orientation == wxVERTICAL;
    int32_t& pos = vertical ? m_nVScroll : m_nHScroll;
    const int page = vertical ? 10 : 50;
    if (type == wxEVT_SCROLLWIN_LINEUP) pos -= 1;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) pos += 1;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) pos -= page;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) pos += page;
    else if (type == wxEVT_SCROLLWIN_THUMBTRACK || type == wxEVT_SCROLLWIN_THUMBRELEASE) pos = thumb;
    else if (type == wxEVT_SCROLLWIN_TOP) pos = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM) pos = 100;
    // A page down from 95 gives 105 and ends at 100.
    pos = std::clamp<int32_t>(pos, 0, 100);
    // The operator scrolled: no more automatic scrolling in this run.
    if (vertical) m_app.m_pSettings->m_bAutoscrollActive = 0;
    Changed();
}

void CTelvanoView::OnScrollWin(wxScrollWinEvent& event) {
    ScrollBy(event.GetOrientation(), event.GetEventType(), event.GetPosition());
}

void CTelvanoView::OnKeyDown(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (m_bVScrollBar) {
        switch (key) {
            case WXK_PAGEUP: ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_PAGEUP); return;
            case WXK_PAGEDOWN: ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_PAGEDOWN); return;
            case WXK_UP: ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_LINEUP); return;
            case WXK_DOWN: ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_LINEDOWN); return;
            default: break;
        }
    }
    // Home and End belong to the horizontal bar and go to the left and right end, not to the top
    // and bottom of the report.
    if (m_bHScrollBar) {
        switch (key) {
            case WXK_END: ScrollBy(wxHORIZONTAL, wxEVT_SCROLLWIN_BOTTOM); return;
            case WXK_HOME: ScrollBy(wxHORIZONTAL, wxEVT_SCROLLWIN_TOP); return;
            case WXK_LEFT: ScrollBy(wxHORIZONTAL, wxEVT_SCROLLWIN_LINEUP); return;
            case WXK_RIGHT: ScrollBy(wxHORIZONTAL, wxEVT_SCROLLWIN_LINEDOWN); return;
            default: break;
        }
    }
    event.Skip();
}

void CTelvanoView::OnMouseWheel(wxMouseEvent& event) {
    if (m_bVScrollBar) {
        // Wheel deltas as the system the report comes from counts them:
        // 120 per notch, positive away from the operator.
        const int delta = event.GetWheelRotation() * 120 / std::max(1, event.GetWheelDelta());
        // One notch or less moves a line, more than one in a single event moves a page: 120 is a
        // line up, 240 a page up.
        if (delta < -120) ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_PAGEDOWN);
        else if (delta < 0) ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_LINEDOWN);
        else if (delta > 120) ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_PAGEUP);
        else if (delta > 0) ScrollBy(wxVERTICAL, wxEVT_SCROLLWIN_LINEUP);
    }
    event.Skip();
}

// ---- printing ----

void CTelvanoView::BeginPrinting(wxDC& dc, const reportlayout::Device& device) {
    if (m_bExporting) return;
    // Both flags come before the layout: m_bPrintJob keeps Render away from the shared context,
    // and m_bPrinting is part of the state the report is laid out with.
    m_bPrintJob = 1;
    m_pLink->m_bPrinting = 1;
    std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
    platform::WxDC cdc(dc);
    PrepareDevice(cdc, dc, device);
    RunLayoutPass(false);
    // Even an empty report counts as one page, so the page range of the print job is never empty.
    m_nMaxPage = std::max(1, m_pDraw->m_nPageCount);
    m_pDraw->m_pDC = nullptr;
}

void CTelvanoView::PrintPage(wxDC& dc, const reportlayout::Device& device, int page) {
    if (m_bExporting) return;
    picturefile::LibraryScope pictures;
    std::lock_guard<RunDataLock> lock(m_app.m_RunLock);
    platform::WxDC cdc(dc);
    // Geometry and fonts are made anew for every page, since another device context may be passed
    // in. The section lines come from the layout in BeginPrinting.
    PrepareDevice(cdc, dc, device);
    ReportDrawContext& d = *m_pDraw;
    const reportlayout::PageRange range = reportlayout::PageSections(d, page);
    d.m_nFirstSection = range.first;
    d.m_nLastSection = range.last;
    // The footer.
    char footer[64];
    // The footer is drawn before DrawPass, whose clip ends exactly at the footer's line. snprintf
    // cuts a longer translated text to fit the buffer.
    std::snprintf(footer, sizeof(footer), platform::AppString(shellstr::IDS_PAGE_FOOTER).c_str(), page, m_nMaxPage);
    CFont* oldFont = cdc.SelectObject(d.m_apFont[2]);
    cdc.SetBkMode(TRANSPARENT);
    const CSize size = cdc.GetTextExtent(footer, static_cast<int>(std::strlen(footer)));
    cdc.TextOut(d.m_nPageWidth / 2 - size.cx / 2, (d.m_nLinesPerPage + 5) * d.m_nLineHeight, footer,
                static_cast<int>(std::strlen(footer)));
    cdc.SelectObject(oldFont);
    DrawPass(cdc, dc, true, range.lineShift);
    d.m_pDC = nullptr;
}

void CTelvanoView::EndPrinting() {
    if (m_bExporting) return;
    // The flags are cleared first because Update paints at once, and Render would return without
    // drawing while the job is marked as open.
    m_bPrintJob = 0;
    m_pLink->m_bPrinting = 0;
    Refresh(true);
    Update();
}

void CTelvanoView::PrintReport(bool withDialog) {
    wxPrinter printer;
    ReportPrintout printout(*this);
    printer.Print(this, &printout, withDialog);
    // Covers a job that ended without reaching OnEndPrinting; the window would otherwise stay
    // unpainted.
    if (m_bPrintJob) EndPrinting();
}

namespace {

// The preview's buttons speak the program's language: the toolkit's own
// labels and tips follow the system's.
void SpeakUiLanguage(wxPreviewControlBar& bar) {
    struct Text {
        int id;
        const char* english;
        const char* german;
    };
    const Text tips[] = {
        {wxID_PREVIEW_PRINT, "Print", "Drucken"},
        {wxID_PREVIEW_FIRST, "First page", "Erste Seite"},
        {wxID_PREVIEW_PREVIOUS, "Previous page", "Vorherige Seite"},
        {wxID_PREVIEW_NEXT, "Next page", "Nächste Seite"},
        {wxID_PREVIEW_LAST, "Last page", "Letzte Seite"},
        {wxID_PREVIEW_ZOOM_OUT, "Zoom Out", "Verkleinern"},
        {wxID_PREVIEW_ZOOM_IN, "Zoom In", "Vergrößern"},
    };
    // A button the control bar does not contain is skipped.
    for (const Text& tip : tips)
        if (wxWindow* button = bar.FindWindow(tip.id)) button->SetToolTip(UiText(tip.english, tip.german));
    if (wxWindow* close = bar.FindWindow(wxID_PREVIEW_CLOSE)) close->SetLabel(UiText("&Close", "&Schließen"));
    bar.Layout();
}

// The preview's window: its status line, which the toolkit writes in
// English ("Page 1 of 3") as it renders a page, speaks the program's
// language, from the start.
class ReportPreviewFrame : public wxPreviewFrame {
public:
    using wxPreviewFrame::wxPreviewFrame;

    void SetStatusText(const wxString& text, int number = 0) override {
        int page = 0;
        int pages = 0;
        char rest = 0;
        const std::string line = text.utf8_string();
        // The trailing %c detects extra text: "Page 1 of 3" yields 2 conversions and is
        // translated, while anything after the last number yields 3. "Page 2" fails here and
        // matches the second pattern. Other texts pass through unchanged.
        if (std::sscanf(line.c_str(), "Page %d of %d%c", &page, &pages, &rest) == 2)
            ShowPage(page, pages);
        else if (std::sscanf(line.c_str(), "Page %d%c", &page, &rest) == 1)
            ShowPage(page, 0);
        else
            wxPreviewFrame::SetStatusText(text, number);
    }

    // pages 0: the number of pages is not known.
    void ShowPage(int page, int pages) {
        const wxString line = pages > 0 ? wxString::Format(FromApp(shellstr::IDS_PREVIEW_PAGE_OF), page, pages)
                                        : wxString::Format(FromApp(shellstr::IDS_PREVIEW_PAGE), page);
        // Calls the base class directly, as the override above would parse the text again.
        wxPreviewFrame::SetStatusText(line, 0);
    }

private:
    static wxString FromApp(UINT id) {
        return wxString::FromUTF8(platform::LoadString(platform::AppInstance(), id).c_str());
    }
};

}  // namespace

void CTelvanoView::PrintPreview() {
    // The first printout renders the preview and the second prints from it. The preview object
    // owns both, so deleting it on failure frees them too.
    auto* preview = new wxPrintPreview(new ReportPrintout(*this), new ReportPrintout(*this));
    if (!preview->IsOk()) {
        delete preview;
        return;
    }
    auto* frame = new ReportPreviewFrame(preview, wxGetTopLevelParent(this), UiText("Print Preview", "Seitenansicht"));
    // Initialize creates the control bar and the canvas, so it must come before the calls that use
    // them.
    frame->Initialize();
    SpeakUiLanguage(*frame->GetControlBar());
    frame->ShowPage(preview->GetCurrentPage(), preview->GetMaxPage());
    // The whole window on the screen the program is on, its buttons and
    // the foot of the page included, even on a screen 1024 pixels high.
    const int display = wxDisplay::GetFromWindow(wxGetTopLevelParent(this));
    const wxRect screen = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxSize wanted = frame->GetSize();
    // On a screen area of 1280 by 1024 the frame gets at most 1152 by 921, and a smaller wanted
    // size is kept.
    const wxSize fitted(std::min(wanted.x, screen.width * 9 / 10), std::min(wanted.y, screen.height * 9 / 10));
    frame->SetSize(wxRect(screen.GetPosition() + (screen.GetSize() - fitted) / 2, fitted));
    frame->Show();
    // The keyboard goes to the page, where the keys turn the pages and
    // Escape closes the preview.
    frame->Raise();
    preview->GetCanvas()->SetFocus();
}
