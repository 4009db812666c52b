// CDC: the device context that the report, the charts and the items draw on,
// on the screen, on a printer page or into a picture. The drawing code never
// sees the toolkit behind it; an implementation turns the calls into real
// drawing (platform/wx/wxdc.h) or records them (platform/recording_dc.h).
//
// Coordinates are logical units of the device; y grows downwards. As on the
// system the report code comes from, a line leaves out its end point and a
// rectangle from (l, t) to (r, b) covers the pixels l..r-1 and t..b-1.
#pragma once

#include "platform/cstring.h"
#include "platform/gdiobjects.h"
#include "platform/geometry.h"
#include "platform/wintypes.h"

// Background modes of text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// GetDeviceCaps indexes.
constexpr int HORZRES = 8;      // width of the drawing area in pixels
constexpr int VERTRES = 10;     // height of the drawing area in pixels
constexpr int LOGPIXELSX = 88;  // pixels per logical inch, horizontally
constexpr int LOGPIXELSY = 90;  // pixels per logical inch, vertically

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Selecting an object gives back the one selected before, so the caller
    // can select it again when done. The object must outlive its selection.
    // A null object changes nothing and gives null.
    CFont* SelectObject(CFont* font);
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* GetCurrentFont() const { return m_pFont; }
    CPen* GetCurrentPen() const { return m_pPen; }
    CBrush* GetCurrentBrush() const { return m_pBrush; }

    // Each setter gives back the previous value.
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_bkColour; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }

    // Text with its top-left corner at (x, y), in the current font and text
    // colour; behind it the background colour when the mode is OPAQUE.
    BOOL TextOut(int x, int y, const char* text, int count);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.c_str(), text.GetLength()); }
    CSize GetTextExtent(const char* text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text.c_str(), text.GetLength()); }

    // Lines in the current pen from the current position.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_position; }
    BOOL Polyline(const CPoint* points, int count);

    // A rectangle outlined with the current pen and filled with the current brush.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const CRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    // A rectangle filled with one colour, without outline. Like the call the
    // report code was written for, it leaves that colour as the background
    // colour of the device context (callers that care restore it).
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
    void FillSolidRect(const CRect& r, COLORREF colour) { FillSolidRect(r.left, r.top, r.Width(), r.Height(), colour); }

    // Copies the part (xSrc, ySrc, wSrc, hSrc) of a bitmap, scaled, onto the
    // rectangle (x, y, width, height); the pixels replace what was there.
    BOOL StretchBlt(int x, int y, int width, int height, const CBitmap& bitmap, int xSrc, int ySrc, int wSrc,
                    int hSrc);

    // HORZRES, VERTRES, LOGPIXELSX or LOGPIXELSY; 0 for any other index.
    int GetDeviceCaps(int index) const;

protected:
    // What an implementation does with each call, after the state above has
    // been updated (the object or value given is the new one).
    virtual void DoSelectFont(const CFont& font) = 0;
    virtual void DoSelectPen(const CPen& pen) = 0;
    virtual void DoSelectBrush(const CBrush& brush) = 0;
    virtual void DoSetTextColor(COLORREF colour) = 0;
    virtual void DoSetBkColor(COLORREF colour) = 0;
    virtual void DoSetBkMode(int mode) = 0;
    virtual void DoTextOut(int x, int y, const char* text, int count) = 0;
    virtual CSize DoGetTextExtent(const char* text, int count) const = 0;
    virtual void DoMoveTo(int x, int y) = 0;
    virtual void DoLineTo(CPoint from, CPoint to) = 0;
    virtual void DoPolyline(const CPoint* points, int count) = 0;
    virtual void DoRectangle(const CRect& r) = 0;
    virtual void DoFillSolidRect(const CRect& r, COLORREF colour) = 0;
    virtual void DoStretchBlt(const CRect& dest, const CBitmap& bitmap, const CRect& source) = 0;
    virtual int DoGetDeviceCaps(int index) const = 0;

    // Hands the whole current state to the Do… calls: for an implementation
    // whose device must be set up with it when it is created.
    void ApplyState();

private:
    // What a device context holds before anything is selected: black pen of
    // one pixel, white brush, the device's default font.
    CFont m_stockFont;
    CPen m_stockPen;
    CBrush m_stockBrush;
    CFont* m_pFont;
    CPen* m_pPen;
    CBrush* m_pBrush;
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    CPoint m_position;
};
