/*
 * Stores the settings of fonts, pens and brushes, and keeps a bitmap's pixels in one array that
 * reads and writes reach through the same bounds check.
 */
#include "platform/gdiobjects.h"

#include <stdexcept>
#include <string>

BOOL CFont::CreateFont(int height, int weight, bool italic) {
    m_height = height;
    m_weight = weight;
    m_italic = italic;
    return TRUE;
}

BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
    m_style = style;
    m_width = width;
    m_colour = colour;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) {
    m_colour = colour;
    return TRUE;
}

// Negative sizes become 0 before the cast to size_t, which would make them huge. m_pixels uses
// both members, so it must stay declared after them.
CBitmap::CBitmap(int width, int height, COLORREF fill)
    : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), fill) {}

static size_t PixelIndex(int x, int y, int width, int height) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("bitmap pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                                std::to_string(width) + " x " + std::to_string(height));
    // At width 10, pixel (3, 2) has index 2 * 10 + 3 = 23.
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
}

COLORREF CBitmap::GetPixel(int x, int y) const { return m_pixels[PixelIndex(x, y, m_width, m_height)]; }

void CBitmap::SetPixel(int x, int y, COLORREF colour) { m_pixels[PixelIndex(x, y, m_width, m_height)] = colour; }
