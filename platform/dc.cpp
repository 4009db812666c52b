/*
 * Holds the drawing state common to all device contexts and forwards each accepted call to a Do
 * method of the implementation. State changes are stored before the forwarding, so the getters
 * already give the new value inside a Do method. Selected fonts, pens and brushes are kept as
 * pointers and not owned.
 */
#include "platform/dc.h"

// Starting on the stock objects, and refusing null in SelectObject, keeps the three pointers
// non-null for ApplyState.
CDC::CDC() : m_pFont(&m_stockFont), m_pPen(&m_stockPen), m_pBrush(&m_stockBrush) {}

CDC::~CDC() = default;

// Calls pure virtual methods, so it must not run from the constructor or destructor of CDC itself.
void CDC::ApplyState() {
    DoSelectFont(*m_pFont);
    DoSelectPen(*m_pPen);
    DoSelectBrush(*m_pBrush);
    DoSetTextColor(m_textColour);
    DoSetBkColor(m_bkColour);
    DoSetBkMode(m_bkMode);
    DoMoveTo(m_position.x, m_position.y);
}

CFont* CDC::SelectObject(CFont* font) {
    if (!font) return nullptr;
    CFont* previous = m_pFont;
    m_pFont = font;
    DoSelectFont(*font);
    return previous;
}

CPen* CDC::SelectObject(CPen* pen) {
    if (!pen) return nullptr;
    CPen* previous = m_pPen;
    m_pPen = pen;
    DoSelectPen(*pen);
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
    if (!brush) return nullptr;
    CBrush* previous = m_pBrush;
    m_pBrush = brush;
    DoSelectBrush(*brush);
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    COLORREF previous = m_textColour;
    m_textColour = colour;
    DoSetTextColor(colour);
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    COLORREF previous = m_bkColour;
    m_bkColour = colour;
    DoSetBkColor(colour);
    return previous;
}

int CDC::SetBkMode(int mode) {
    int previous = m_bkMode;
    m_bkMode = mode;
    DoSetBkMode(mode);
    return previous;
}

BOOL CDC::TextOut(int x, int y, const char* text, int count) {
    if (!text || count < 0) return FALSE;
    DoTextOut(x, y, text, count);
    return TRUE;
}

CSize CDC::GetTextExtent(const char* text, int count) const {
    // Empty or null text is still measured by the implementation, as "" with count 0.
    if (!text || count <= 0) return DoGetTextExtent("", 0);
    return DoGetTextExtent(text, count);
}

CPoint CDC::MoveTo(int x, int y) {
    CPoint previous = m_position;
    m_position = CPoint(x, y);
    DoMoveTo(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    // The start is saved first because m_position then takes the end, where the next LineTo
    // begins.
    CPoint from = m_position;
    m_position = CPoint(x, y);
    DoLineTo(from, m_position);
    return TRUE;
}

BOOL CDC::Polyline(const CPoint* points, int count) {
    // Needs at least two points; the current position is neither used nor moved.
    if (!points || count < 2) return FALSE;
    DoPolyline(points, count);
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    DoRectangle(CRect(left, top, right, bottom));
    return TRUE;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
    // Going through SetBkColor keeps the stored colour and the device's in step.
    SetBkColor(colour);
    // Sizes become edges: x 10 and cx 5 give right 15, covering pixels 10 to 14.
    DoFillSolidRect(CRect(x, y, x + cx, y + cy), colour);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, const CBitmap& bitmap, int xSrc, int ySrc, int wSrc,
                     int hSrc) {
    DoStretchBlt(CRect(x, y, x + width, y + height), bitmap, CRect(xSrc, ySrc, xSrc + wSrc, ySrc + hSrc));
    return TRUE;
}

int CDC::GetDeviceCaps(int index) const {
    switch (index) {
        case HORZRES:
        case VERTRES:
        case LOGPIXELSX:
        case LOGPIXELSY: return DoGetDeviceCaps(index);
        default: return 0;
    }
}
