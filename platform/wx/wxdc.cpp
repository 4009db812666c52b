/*
 * Carries out the drawing hooks of CDC on a wxWidgets device context. Fonts, pens, brushes and
 * colours are translated and set on the wx context as they are selected, so text and shapes come
 * out with whatever was set last. Text goes through the same conversion when it is measured and
 * when it is drawn, so the two agree. Rectangles are put in order, and bitmap sources clipped, on
 * local copies before they reach wx.
 */
#include "platform/wx/wxdc.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/image.h>

namespace platform {

namespace {

wxColour ToWx(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The report's texts are 8-bit: UTF-8 where they are valid UTF-8, Latin-1 otherwise.
wxString ToWx(const char* text, int count) {
    // FromUTF8 gives an empty string for invalid UTF-8, so an empty result from a non-empty text
    // is the sign to fall back. Latin-1 has a character for each byte: a lone 0xE9 is no UTF-8 and
    // becomes "é".
    wxString s = wxString::FromUTF8(text, static_cast<size_t>(count));
    if (s.empty() && count > 0) s = wxString(text, wxConvISO8859_1, static_cast<size_t>(count));
    return s;
}

wxPenStyle PenStyle(int style) {
    switch (style) {
        case PS_DASH: return wxPENSTYLE_SHORT_DASH;
        case PS_DOT: return wxPENSTYLE_DOT;
        case PS_NULL: return wxPENSTYLE_TRANSPARENT;
        default: return wxPENSTYLE_SOLID;
    }
}

// The report's default size when a font gives none, in pixels.
constexpr int kDefaultFontPixels = 16;

}  // namespace

WxDC::WxDC(wxDC& dc) : m_dc(dc) { ApplyState(); }

void WxDC::DoSelectFont(const CFont& font) {
    // The sign of the height is dropped: -13 and 13 both ask for 13 pixels. The defaults are
    // filled in before the search, so a height of 0 and one of 16 share a cache entry.
    const int pixels = font.Height() == 0 ? kDefaultFontPixels : std::abs(font.Height());
    const bool italic = font.Italic();
    const int weight = font.Weight() == 0 ? FW_NORMAL : font.Weight();
    for (const MadeFont& made : m_fonts) {
        if (made.pixels == pixels && made.italic == italic && made.weight == weight) {
            m_dc.SetFont(made.font);
            return;
        }
    }
    // A width of 0 leaves the toolkit to pick the width that suits the height.
    wxFontInfo info(wxSize(0, pixels));
    info.Family(wxFONTFAMILY_SWISS).Italic(italic);
    info.Weight(weight);
    m_fonts.push_back({pixels, italic, weight, wxFont(info)});
    m_dc.SetFont(m_fonts.back().font);
}

void WxDC::DoSelectPen(const CPen& pen) {
    // wx gets a width of at least 1, so a pen of width 0 still draws a thin line.
    m_dc.SetPen(wxPen(ToWx(pen.Colour()), std::max(1, pen.Width()), PenStyle(pen.Style())));
}

void WxDC::DoSelectBrush(const CBrush& brush) { m_dc.SetBrush(wxBrush(ToWx(brush.Colour()))); }

void WxDC::DoSetTextColor(COLORREF colour) { m_dc.SetTextForeground(ToWx(colour)); }

void WxDC::DoSetBkColor(COLORREF colour) { m_dc.SetTextBackground(ToWx(colour)); }

void WxDC::DoSetBkMode(int mode) {
    m_dc.SetBackgroundMode(mode == TRANSPARENT ? wxBRUSHSTYLE_TRANSPARENT : wxBRUSHSTYLE_SOLID);
}

void WxDC::DoTextOut(int x, int y, const char* text, int count) { m_dc.DrawText(ToWx(text, count), x, y); }

CSize WxDC::DoGetTextExtent(const char* text, int count) const {
    wxCoord w = 0, h = 0;
    m_dc.GetTextExtent(ToWx(text, count), &w, &h);
    return CSize(w, h);
}

// Nothing to do on the device: DoLineTo is given both ends of its line.
void WxDC::DoMoveTo(int, int) {}

void WxDC::DoLineTo(CPoint from, CPoint to) { m_dc.DrawLine(from.x, from.y, to.x, to.y); }

void WxDC::DoPolyline(const CPoint* points, int count) {
    std::vector<wxPoint> wxPoints;
    wxPoints.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) wxPoints.emplace_back(points[i].x, points[i].y);
    m_dc.DrawLines(count, wxPoints.data());
}

void WxDC::DoRectangle(const CRect& r) {
    CRect n = r;
    // Swaps edges given the wrong way round: left 50 and right 10 become 10 and 50, a width of 40.
    n.NormalizeRect();
    m_dc.DrawRectangle(n.left, n.top, n.Width(), n.Height());
}

void WxDC::DoFillSolidRect(const CRect& r, COLORREF colour) {
    CRect n = r;
    n.NormalizeRect();
    // The selected pen and brush are put back afterwards, or later shapes would be drawn with the
    // fill's. The transparent pen keeps an outline off the filled area.
    wxPen pen = m_dc.GetPen();
    wxBrush brush = m_dc.GetBrush();
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWx(colour)));
    m_dc.DrawRectangle(n.left, n.top, n.Width(), n.Height());
    m_dc.SetPen(pen);
    m_dc.SetBrush(brush);
}

void WxDC::DoStretchBlt(const CRect& dest, const CBitmap& bitmap, const CRect& source) {
    CRect src = source;
    src.NormalizeRect();
    // Clips the source to the bitmap, so that GetPixel below is asked only for pixels that exist:
    // a left edge of -5 becomes 0.
    src.left = std::max(src.left, 0);
    src.top = std::max(src.top, 0);
    src.right = std::min(src.right, bitmap.Width());
    src.bottom = std::min(src.bottom, bitmap.Height());
    if (src.IsRectEmpty() || dest.Width() <= 0 || dest.Height() <= 0) return;

    // The image is not cleared first, since the loops write each of its pixels: three bytes in the
    // order red, green, blue, row by row from the top.
    wxImage image(src.Width(), src.Height(), false);
    unsigned char* rgb = image.GetData();
    for (int y = src.top; y < src.bottom; ++y) {
        for (int x = src.left; x < src.right; ++x) {
            COLORREF c = bitmap.GetPixel(x, y);
            *rgb++ = static_cast<unsigned char>(GetRValue(c));
            *rgb++ = static_cast<unsigned char>(GetGValue(c));
            *rgb++ = static_cast<unsigned char>(GetBValue(c));
        }
    }
    image.Rescale(dest.Width(), dest.Height(), wxIMAGE_QUALITY_NORMAL);
    m_dc.DrawBitmap(wxBitmap(image), dest.left, dest.top, false);
}

int WxDC::DoGetDeviceCaps(int index) const {
    switch (index) {
        case HORZRES: return m_dc.GetSize().x;
        case VERTRES: return m_dc.GetSize().y;
        case LOGPIXELSX: return m_dc.GetPPI().x;
        // Any index not named above gets the vertical resolution.
        default: return m_dc.GetPPI().y;
    }
}

}  // namespace platform
