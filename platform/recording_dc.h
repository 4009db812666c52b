// A device context that draws nothing and writes down every drawing call and
// every change of its state, with the arguments and the state in force, so a
// test can say exactly what was drawn where.
//
// Text extents follow a fixed rule: every character is |height| / 2 wide (at
// least 1) and a line is |height| high, height being the selected font's
// (16 for the default font).
#pragma once

#include <string>
#include <vector>

#include "platform/dc.h"

namespace platform {

struct DrawCall {
    std::string op;         // the call's name: "TextOut", "LineTo", "SelectPen", …
    std::vector<int> args;  // its numbers, in the order of the call
    std::string text;       // TextOut's text
    COLORREF colour = 0;    // the colour it sets or fills with (pens and brushes too)

    // The state in which the call was made (after it, for state changes).
    COLORREF textColour = 0;
    COLORREF bkColour = 0;
    int fontHeight = 0;
    int fontWeight = 0;
    bool fontItalic = false;
    int penStyle = 0;
    int penWidth = 0;
    COLORREF penColour = 0;
    COLORREF brushColour = 0;

    // "TextOut(10,20,\"text\")", "LineTo(5,6)", "SelectPen(2,1,rgb(192,192,192))",
    // "SelectFont(-11,700,0)", "FillSolidRect(x,y,cx,cy,rgb(0,0,128))",
    // "StretchBlt(x,y,w,h,bitmap 20x10,0,0,20,10)", …
    std::string ToString() const;
};

class RecordingDC : public CDC {
public:
    // A device with the given resolution and drawing area.
    explicit RecordingDC(int pixelsPerInch = 96, CSize area = CSize(720, 1056));
    // Passes every call on to target as well; text extents and device
    // capabilities are then the target's.
    explicit RecordingDC(CDC& target);

    const std::vector<DrawCall>& Calls() const { return m_calls; }
    // ToString of every call, or of the calls with one name.
    std::vector<std::string> Log() const;
    std::vector<std::string> Log(const std::string& op) const;
    // The calls with one name.
    std::vector<DrawCall> CallsOf(const std::string& op) const;
    void Clear() { m_calls.clear(); }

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
    DrawCall& Record(const char* op, std::vector<int> args);

    CDC* m_target = nullptr;
    int m_pixelsPerInch;
    CSize m_area;
    std::vector<DrawCall> m_calls;
};

}  // namespace platform
