// Drawing objects of the report and chart code: fonts, pens, brushes and
// bitmaps. They only describe what to draw with; a device context (CDC)
// turns them into the real thing when they are selected.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/wintypes.h"

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_NULL = 5;

// Font weights.
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// A font by its character height in logical units (negative, as the report
// code gives it: the height of the characters without the line spacing;
// 0 is the device's default size), weight and slant. The report fonts have
// no face name: the device picks its variable-pitch sans-serif face.
class CFont {
public:
    CFont() = default;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    BOOL CreateFont(int height, int weight, bool italic);
    int Height() const { return m_height; }
    int Weight() const { return m_weight; }
    bool Italic() const { return m_italic; }

private:
    int m_height = 0;
    int m_weight = FW_NORMAL;
    bool m_italic = false;
};

// A pen; width 0 draws one device pixel wide, as width 1 does.
class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
    CPen(const CPen&) = delete;
    CPen& operator=(const CPen&) = delete;

    BOOL CreatePen(int style, int width, COLORREF colour);
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Colour() const { return m_colour; }

private:
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_colour = RGB(0, 0, 0);
};

// A solid brush of one colour.
class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    BOOL CreateSolidBrush(COLORREF colour);
    COLORREF Colour() const { return m_colour; }

private:
    COLORREF m_colour = RGB(255, 255, 255);
};

// A picture of width x height pixels, top row first, each pixel a COLORREF
// (alpha is not kept: pictures are copied onto the page opaquely).
class CBitmap {
public:
    CBitmap(int width, int height, COLORREF fill = RGB(255, 255, 255));

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    COLORREF GetPixel(int x, int y) const;
    void SetPixel(int x, int y, COLORREF colour);
    const std::vector<COLORREF>& Pixels() const { return m_pixels; }

private:
    int m_width;
    int m_height;
    std::vector<COLORREF> m_pixels;
};
