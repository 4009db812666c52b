// CDC over a wxWidgets device context: the report drawn on the screen, on a
// printed page or into a bitmap. Only the program's window code uses this;
// the engine and Kitbase see the CDC interface alone.
#pragma once

#include <vector>

#include <wx/dc.h>
#include <wx/font.h>

#include "platform/dc.h"

namespace platform {

class WxDC : public CDC {
public:
    // Draws on dc, which must outlive this object. The device starts with
    // the default state of a CDC (black pen, white brush and background,
    // opaque text background, black text).
    explicit WxDC(wxDC& dc);

protected:
    void DoSelectFont(const CFont& font) override;
    void DoSelectPen(const CPen& pen) override;
    void DoSelectBrush(const CBrush& brush) override;
    void DoSetTextColor(COLORREF colour) override;
    void DoSetBkColor(COLORREF colour) override;
    void DoSetBkMode(int mode) override;
    void DoTextOut(int x, int y, const char* text, int count) override;
    CSize DoGetTextExtent(const char* text, int count) const override;
    void DoMoveTo(int x, int y) override;
    void DoLineTo(CPoint from, CPoint to) override;
    void DoPolyline(const CPoint* points, int count) override;
    void DoRectangle(const CRect& r) override;
    void DoFillSolidRect(const CRect& r, COLORREF colour) override;
    void DoStretchBlt(const CRect& dest, const CBitmap& bitmap, const CRect& source) override;
    int DoGetDeviceCaps(int index) const override;

private:
    wxDC& m_dc;
    // The toolkit's fonts made so far, by their shape: making one measures
    // text to find its size, which costs more than a whole report line, and
    // a report selects the same few fonts over and over.
    struct MadeFont {
        int pixels;
        bool italic;
        int weight;
        wxFont font;
    };
    std::vector<MadeFont> m_fonts;
};

}  // namespace platform
