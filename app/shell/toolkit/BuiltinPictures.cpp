/*
 * Draws the program's fixed pictures, its icon and its toolbar images in code, and converts a
 * CBitmap into a wxBitmap. Each drawing takes the same path: Canvas makes a filled bitmap and
 * selects it into the caller's memory DC, the caller draws through that DC, then selects
 * wxNullBitmap before the bitmap is copied, converted or returned. That last step is needed
 * because wxWidgets does not allow a bitmap to be used elsewhere while a DC holds it.
 */
#include "app/shell/toolkit/BuiltinPictures.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "app/shell/toolkit/ResourceIds.h"

namespace builtin {

namespace {

// On return the bitmap is still selected into dc, and the returned object shares its pixels, so
// what the caller draws on dc lands in it. The caller's dc must outlive the drawing and be
// released by the caller.
wxBitmap Canvas(int w, int h, const wxColour& fill, wxMemoryDC& dc) {
    wxBitmap bmp(w, h, 24);
    dc.SelectObject(bmp);
    dc.SetBackground(wxBrush(fill));
    dc.Clear();
    return bmp;
}

}  // namespace

wxBitmap DutPicture() {
    const int w = 268, h = 292;
    wxMemoryDC dc;
    wxBitmap bmp = Canvas(w, h, *wxWHITE, dc);
    dc.SetPen(wxPen(wxColour(40, 40, 40), 3));
    dc.SetBrush(wxBrush(wxColour(70, 80, 95)));
    // Centred on the canvas: 84 + 100 / 2 = 134, half of 268, with 16 pixels free above and below
    // (16 + 260 = 276 of 292).
    dc.DrawRoundedRectangle(84, 16, 100, 260, 16);
    dc.SetBrush(wxBrush(wxColour(170, 210, 230)));
    dc.DrawRectangle(96, 40, 76, 84);
    dc.SetBrush(wxBrush(wxColour(220, 220, 220)));
    dc.SetPen(wxPen(wxColour(40, 40, 40), 1));
    // Twelve keys inside the body: the last column ends at 100 + 48 + 20 = 168, 16 short of the
    // body's right edge as the first is from the left, and the last row ends at 140 + 90 + 22 =
    // 252.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) dc.DrawRoundedRectangle(100 + col * 24, 140 + row * 30, 20, 22, 4);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

wxBitmap HintPicture() {
    const int w = 285, h = 115;
    wxMemoryDC dc;
    wxBitmap bmp = Canvas(w, h, *wxWHITE, dc);
    dc.SetPen(wxPen(wxColour(0, 0, 128), 4));
    dc.SetBrush(wxBrush(wxColour(255, 240, 160)));
    dc.DrawCircle(w / 2, h / 2, 44);
    dc.SetTextForeground(wxColour(0, 0, 128));
    dc.SetFont(wxFontInfo(wxSize(0, 56)).Bold().Family(wxFONTFAMILY_SWISS));
    // Measured after SetFont, since the extent depends on the font in use; half of it is taken off
    // the centre to place the letter.
    const wxSize text = dc.GetTextExtent("i");
    dc.DrawText("i", w / 2 - text.x / 2, h / 2 - text.y / 2);
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

wxIcon ProgramIcon() {
    wxMemoryDC dc;
    wxBitmap bmp = Canvas(32, 32, wxColour(0, 51, 102), dc);
    dc.SetBrush(*wxWHITE_BRUSH);
    // Without an outline the two rectangles keep their exact sizes and meet at y = 11, both
    // centred on x = 16.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(6, 6, 20, 5);
    dc.DrawRectangle(13, 11, 6, 16);
    dc.SelectObject(wxNullBitmap);
    wxIcon icon;
    icon.CopyFromBitmap(bmp);
    return icon;
}

// Commands with a stock image are answered at once from wxArtProvider; the others are drawn on a
// grey square that becomes transparent at the end. A command known to neither switch gives an
// invalid bitmap, which the caller can tell by IsOk().
wxBitmap CommandImage(int command, int size) {
    const wxSize sz(size, size);
    switch (command) {
        case ID_FILE_OPEN: return wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, sz);
        case ID_FILE_SAVE: return wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR, sz);
        case ID_FILE_PRINT: return wxArtProvider::GetBitmap(wxART_PRINT, wxART_TOOLBAR, sz);
        case ID_APP_ABOUT: return wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_TOOLBAR, sz);
        case ID_HELP: return wxArtProvider::GetBitmap(wxART_HELP, wxART_TOOLBAR, sz);
        default: break;
    }
    wxMemoryDC dc;
    // This grey must equal the mask colour set at the end, or the background would show as a solid
    // square.
    wxBitmap bmp = Canvas(size, size, wxColour(0xC0, 0xC0, 0xC0), dc);
    const int s = size;
    auto pen = [&](const wxColour& c, int w) { dc.SetPen(wxPen(c, w)); };
    switch (command) {
        case ID_RUN_START: {
            dc.SetBrush(wxBrush(wxColour(0, 150, 0)));
            pen(wxColour(0, 90, 0), 1);
            // Shapes scale with the size in whole numbers, multiplying before dividing: at 24 the
            // corners are (6, 4), (6, 20) and (20, 12), while 5 / 6 taken first would be 0.
            wxPoint tri[3] = {{s / 4, s / 6}, {s / 4, s * 5 / 6}, {s * 5 / 6, s / 2}};
            dc.DrawPolygon(3, tri);
            break;
        }
        case ID_RUN_STOP:
            dc.SetBrush(wxBrush(wxColour(200, 0, 0)));
            pen(wxColour(120, 0, 0), 1);
            dc.DrawRectangle(s / 5, s / 5, s * 3 / 5, s * 3 / 5);
            break;
        case ID_RUN_PAUSE:
            dc.SetBrush(wxBrush(wxColour(0, 0, 160)));
            pen(wxColour(0, 0, 100), 1);
            dc.DrawRectangle(s / 5, s / 5, s / 5, s * 3 / 5);
            dc.DrawRectangle(s * 3 / 5, s / 5, s / 5, s * 3 / 5);
            break;
        case ID_RUN_STEP: {
            dc.SetBrush(wxBrush(wxColour(0, 150, 0)));
            pen(wxColour(0, 90, 0), 1);
            wxPoint tri[3] = {{s / 6, s / 6}, {s / 6, s * 5 / 6}, {s * 3 / 5, s / 2}};
            dc.DrawPolygon(3, tri);
            // At 24 the triangle ends at x = 14 and this bar spans 16 to 20, with the same top and
            // height as the triangle.
            dc.DrawRectangle(s * 2 / 3, s / 6, s / 6, s * 2 / 3);
            break;
        }
        case ID_CONFIG_TESTS:
            pen(wxColour(0, 0, 0), 1);
            dc.SetBrush(*wxWHITE_BRUSH);
            // At 24 the four rows start at y = 3, 7, 12 and 17, each 3 high, so a gap is left
            // between them.
            for (int i = 0; i < 4; ++i) dc.DrawRectangle(s / 6, s / 8 + i * s / 5, s * 2 / 3, s / 7);
            break;
        case ID_OPTION_WAIT_BARCODE:
            pen(wxColour(0, 0, 0), 1);
            // The step depends on x and is at least 2, so the loop ends: at 16 the lines stand at
            // 2, 6, 8 and 12.
            for (int x = s / 6; x < s * 5 / 6; x += 2 + (x % 3)) dc.DrawLine(x, s / 5, x, s * 4 / 5);
            break;
        case ID_OPTION_WAIT_USER:
            dc.SetBrush(wxBrush(wxColour(240, 200, 150)));
            pen(wxColour(90, 60, 30), 1);
            dc.DrawCircle(s / 2, s / 3, s / 6);
            dc.DrawEllipse(s / 5, s / 2, s * 3 / 5, s * 2 / 5);
            break;
        case ID_ZOOM_IN:
        case ID_ZOOM_OUT:
            pen(wxColour(0, 0, 0), 2);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawCircle(s * 2 / 5, s * 2 / 5, s / 4);
            dc.DrawLine(s * 3 / 5, s * 3 / 5, s * 5 / 6, s * 5 / 6);
            dc.DrawLine(s * 2 / 5 - s / 8, s * 2 / 5, s * 2 / 5 + s / 8, s * 2 / 5);
            // Both zoom images share the lens, handle and minus; the upright stroke makes it a
            // plus.
            if (command == ID_ZOOM_IN) dc.DrawLine(s * 2 / 5, s * 2 / 5 - s / 8, s * 2 / 5, s * 2 / 5 + s / 8);
            break;
        case ID_FILE_PRINT_PREVIEW:
            pen(wxColour(0, 0, 0), 1);
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.DrawRectangle(s / 5, s / 8, s * 3 / 5, s * 3 / 4);
            dc.DrawCircle(s * 3 / 5, s * 3 / 5, s / 6);
            break;
        case ID_DEMO_MODE:
            dc.SetTextForeground(wxColour(128, 0, 128));
            dc.SetFont(wxFontInfo(wxSize(0, s / 2)).Bold());
            dc.DrawText("D", s / 4, s / 5);
            break;
        default:
            // bmp is destroyed before dc, being declared after it, so it has to be released here
            // too.
            dc.SelectObject(wxNullBitmap);
            return wxBitmap();
    }
    dc.SelectObject(wxNullBitmap);
    // Light grey is the transparent colour of the toolbar images.
    wxImage image = bmp.ConvertToImage();
    // Every pixel of exactly this grey turns transparent, inside a symbol as well, so no symbol
    // may be painted with it.
    image.SetMaskColour(0xC0, 0xC0, 0xC0);
    return wxBitmap(image);
}

wxBitmap ToWx(const CBitmap& bitmap) {
    // The pixels are not cleared first, as the loop overwrites them. It writes three bytes per
    // colour without a bounds check, so Pixels() must give Width() x Height() colours, row by row
    // from the top as wxImage stores them.
    wxImage image(bitmap.Width(), bitmap.Height(), false);
    unsigned char* rgb = image.GetData();
    for (COLORREF c : bitmap.Pixels()) {
        *rgb++ = static_cast<unsigned char>(GetRValue(c));
        *rgb++ = static_cast<unsigned char>(GetGValue(c));
        *rgb++ = static_cast<unsigned char>(GetBValue(c));
    }
    return wxBitmap(image);
}

}  // namespace builtin
