/*
 * Keeps the drawing calls made on a device context as a list that can be read back as text lines
 * or as data, and repeats them on a second context when one was given. The Do methods for drawing
 * and selecting go through Record, which stores the call with the colours, font, pen and brush
 * current at that moment, and then forward to m_target. Text extents and device capabilities are
 * questions, not drawing, so they leave no entry; the target answers them, or without one they
 * come from the font height and the constructor's numbers. Log and CallsOf read the list in call
 * order.
 */
#include "platform/recording_dc.h"

#include <cstdlib>

namespace platform {

namespace {

std::string ColourText(COLORREF c) {
    return "rgb(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

std::string Join(const std::vector<int>& numbers) {
    std::string s;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) s += ',';
        s += std::to_string(numbers[i]);
    }
    return s;
}

// A font height may be negative, so its size alone counts, and 0 stands for a default: -13 gives
// 13, 0 gives 16.
int DefaultedHeight(int height) { return height == 0 ? 16 : std::abs(height); }

}  // namespace

// The op name decides which fields are shown, as colour and text hold something only for the calls
// that set them. Ops not named here, such as MoveTo or Polyline, print their numbers alone. Text
// is put between the quotes unescaped.
std::string DrawCall::ToString() const {
    if (op == "TextOut") return op + "(" + Join(args) + ",\"" + text + "\")";
    if (op == "SetTextColor" || op == "SetBkColor" || op == "SelectBrush") return op + "(" + ColourText(colour) + ")";
    if (op == "SelectPen" || op == "FillSolidRect") return op + "(" + Join(args) + "," + ColourText(colour) + ")";
    if (op == "StretchBlt") {
        // x, y, w, h, bitmap width, bitmap height, source x, y, w, h
        std::vector<int> dest(args.begin(), args.begin() + 4), source(args.begin() + 6, args.end());
        // With args 0,0,32,16,64,32,0,0,64,32 this gives "StretchBlt(0,0,32,16,bitmap
        // 64x32,0,0,64,32)".
        return op + "(" + Join(dest) + ",bitmap " + std::to_string(args[4]) + "x" + std::to_string(args[5]) + "," +
               Join(source) + ")";
    }
    return op + "(" + Join(args) + ")";
}

RecordingDC::RecordingDC(int pixelsPerInch, CSize area) : m_pixelsPerInch(pixelsPerInch), m_area(area) {}

RecordingDC::RecordingDC(CDC& target)
    : m_target(&target), m_pixelsPerInch(target.GetDeviceCaps(LOGPIXELSX)),
      m_area(target.GetDeviceCaps(HORZRES), target.GetDeviceCaps(VERTRES)) {
    // Start from the target's state, so both agree on what is selected.
    SetTextColor(target.GetTextColor());
    SetBkColor(target.GetBkColor());
    SetBkMode(target.GetBkMode());
    MoveTo(target.GetCurrentPosition());
    // The setters above can record calls of their own; clearing them lets the log start with the
    // caller's first call.
    m_calls.clear();
}

std::vector<std::string> RecordingDC::Log() const {
    std::vector<std::string> lines;
    for (const DrawCall& c : m_calls) lines.push_back(c.ToString());
    return lines;
}

std::vector<std::string> RecordingDC::Log(const std::string& op) const {
    std::vector<std::string> lines;
    for (const DrawCall& c : m_calls)
        if (c.op == op) lines.push_back(c.ToString());
    return lines;
}

std::vector<DrawCall> RecordingDC::CallsOf(const std::string& op) const {
    std::vector<DrawCall> calls;
    for (const DrawCall& c : m_calls)
        if (c.op == op) calls.push_back(c);
    return calls;
}

// Needs a font, a pen and a brush to be current, as all three are read without a check. The
// reference returned is to the entry just added, for the caller to fill in colour or text at once,
// before another call is recorded.
DrawCall& RecordingDC::Record(const char* op, std::vector<int> args) {
    DrawCall call;
    call.op = op;
    call.args = std::move(args);
    call.textColour = GetTextColor();
    call.bkColour = GetBkColor();
    const CFont* font = GetCurrentFont();
    call.fontHeight = font->Height();
    call.fontWeight = font->Weight();
    call.fontItalic = font->Italic();
    const CPen* pen = GetCurrentPen();
    call.penStyle = pen->Style();
    call.penWidth = pen->Width();
    call.penColour = pen->Colour();
    call.brushColour = GetCurrentBrush()->Colour();
    m_calls.push_back(std::move(call));
    return m_calls.back();
}

void RecordingDC::DoSelectFont(const CFont& font) {
    Record("SelectFont", {font.Height(), font.Weight(), font.Italic() ? 1 : 0});
    if (m_target) m_target->SelectObject(const_cast<CFont*>(&font));
}

void RecordingDC::DoSelectPen(const CPen& pen) {
    Record("SelectPen", {pen.Style(), pen.Width()}).colour = pen.Colour();
    if (m_target) m_target->SelectObject(const_cast<CPen*>(&pen));
}

void RecordingDC::DoSelectBrush(const CBrush& brush) {
    Record("SelectBrush", {}).colour = brush.Colour();
    if (m_target) m_target->SelectObject(const_cast<CBrush*>(&brush));
}

void RecordingDC::DoSetTextColor(COLORREF colour) {
    Record("SetTextColor", {}).colour = colour;
    if (m_target) m_target->SetTextColor(colour);
}

void RecordingDC::DoSetBkColor(COLORREF colour) {
    Record("SetBkColor", {}).colour = colour;
    if (m_target) m_target->SetBkColor(colour);
}

void RecordingDC::DoSetBkMode(int mode) {
    Record("SetBkMode", {mode});
    if (m_target) m_target->SetBkMode(mode);
}

void RecordingDC::DoTextOut(int x, int y, const char* text, int count) {
    // Exactly count characters are copied, so text needs no terminating zero; count must not be
    // negative, as it is cast to an unsigned size.
    Record("TextOut", {x, y}).text.assign(text, static_cast<size_t>(count));
    if (m_target) m_target->TextOut(x, y, text, count);
}

CSize RecordingDC::DoGetTextExtent(const char* text, int count) const {
    if (m_target) return m_target->GetTextExtent(text, count);
    int height = DefaultedHeight(GetCurrentFont()->Height());
    // Every character counts as half the height wide, but at least 1: height -13 gives 13 and a
    // width of 6, so five characters measure 30 by 13.
    int charWidth = height / 2 > 0 ? height / 2 : 1;
    return CSize(count * charWidth, height);
}

void RecordingDC::DoMoveTo(int x, int y) {
    Record("MoveTo", {x, y});
    if (m_target) m_target->MoveTo(x, y);
}

void RecordingDC::DoLineTo(CPoint /*from*/, CPoint to) {
    Record("LineTo", {to.x, to.y});
    if (m_target) m_target->LineTo(to.x, to.y);
}

// The points are flattened into x,y pairs: (1,2) and (3,4) are logged as "Polyline(1,2,3,4)".
void RecordingDC::DoPolyline(const CPoint* points, int count) {
    std::vector<int> args;
    for (int i = 0; i < count; ++i) {
        args.push_back(points[i].x);
        args.push_back(points[i].y);
    }
    Record("Polyline", std::move(args));
    if (m_target) m_target->Polyline(points, count);
}

void RecordingDC::DoRectangle(const CRect& r) {
    Record("Rectangle", {r.left, r.top, r.right, r.bottom});
    if (m_target) m_target->Rectangle(r);
}

void RecordingDC::DoFillSolidRect(const CRect& r, COLORREF colour) {
    // Width and height are kept here, where Rectangle keeps the right and bottom edges: for
    // 10,20,30,50 the numbers are 10,20,20,30.
    Record("FillSolidRect", {r.left, r.top, r.Width(), r.Height()}).colour = colour;
    if (m_target) m_target->FillSolidRect(r, colour);
}

void RecordingDC::DoStretchBlt(const CRect& dest, const CBitmap& bitmap, const CRect& source) {
    Record("StretchBlt", {dest.left, dest.top, dest.Width(), dest.Height(), bitmap.Width(), bitmap.Height(),
                          source.left, source.top, source.Width(), source.Height()});
    if (m_target)
        m_target->StretchBlt(dest.left, dest.top, dest.Width(), dest.Height(), bitmap, source.left, source.top,
                             source.Width(), source.Height());
}

int RecordingDC::DoGetDeviceCaps(int index) const {
    if (m_target) return m_target->GetDeviceCaps(index);
    switch (index) {
        case HORZRES: return m_area.cx;
        case VERTRES: return m_area.cy;
        // Any other index gets the resolution, so LOGPIXELSX and LOGPIXELSY agree.
        default: return m_pixelsPerInch;
    }
}

}  // namespace platform
