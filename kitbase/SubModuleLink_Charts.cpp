// Charts of the report's annex: a line chart's frame and grid, its curves, a
// bar chart, and the mapping of a value pair to a point of the plot.
//
// A chart takes a whole number of report lines starting at the line index:
// line L holds the annex heading, L+1 the first caption, L+2 the second
// caption with a separator above it, L+3 the top half of the highest value
// label; the plot runs from line L+4 to the chart's last line, below which
// the x labels fall. Layout and export passes (and a pass without a device
// context) draw nothing but take the same lines, so every pass gives the
// section the same height.
//
// An axis whose range is 0 gets no grid lines, and nothing is placed on it
// by value: no bars, no curve, and GetCoordinate puts such values on the
// plot's left or bottom edge.
#include <cmath>
#include <cstdlib>

#include "kitbase/ReportOutput.h"
#include "kitbase/StringIds.h"
#include "kitbase/SubModuleLink.h"
#include "platform/muldiv.h"
#include "platform/numbers.h"

using namespace kitbase;

namespace {

constexpr int kMinChartLines = 7;

// Truncation toward zero. Results far outside any device are held at a
// billion, so sums of coordinates stay within int.
int Trunc(double v) {
    constexpr double kLimit = 1e9;
    if (std::isnan(v)) return 0;
    if (v > kLimit) return static_cast<int>(kLimit);
    if (v < -kLimit) return -static_cast<int>(kLimit);
    return static_cast<int>(v);
}

int Half(int v) { return v / 2; }

// A tick label: the axis format applied to one value, cut to the label buffer.
CString Label(const CString& format, double value) {
    char text[kCellTextSize];
    platform::FormatC(text, sizeof text, format.c_str(), value);
    return CString(text);
}

// Number of grid steps in a range; none for a step of 0.
int StepCount(double range, double step) { return step == 0 ? 0 : std::abs(Trunc(range / step)); }

void Line(CDC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The value axis of both chart kinds: lines counted up from y.min.
class ValueAxis {
public:
    ValueAxis(const graphaxis& axis, const CRect& plot)
        : m_axis(axis), m_plot(plot), m_range(std::fabs(axis.max - axis.min)), m_count(StepCount(m_range, axis.step)) {}

    bool Drawn() const { return m_range > 0; }
    int Y(int j) const { return m_plot.bottom - Trunc(m_plot.Height() * j * std::fabs(m_axis.step) / m_range); }

    void GridLines(CDC& dc) const {
        if (!Drawn()) return;
        for (int j = 0; j <= m_count; ++j) Line(dc, m_plot.left, Y(j), m_plot.right, Y(j));
    }
    void Ticks(CDC& dc, int r) const {
        if (!Drawn()) return;
        for (int j = 0; j <= m_count; ++j) Line(dc, m_plot.left - r, Y(j), m_plot.left + r, Y(j));
    }
    // Right-aligned before the ticks, centred on their lines.
    void Labels(CDC& dc, int r) const {
        if (!Drawn()) return;
        for (int j = 0; j <= m_count; ++j) {
            CString label = Label(m_axis.format, j * m_axis.step + m_axis.min);
            CSize size = dc.GetTextExtent(label);
            dc.TextOut(m_plot.left - r - size.cx, Y(j) - Half(size.cy), label);
        }
    }

private:
    const graphaxis& m_axis;
    const CRect& m_plot;
    double m_range;
    int m_count;
};

// The heading, captions and separator of a chart, and its plot rectangle.
// False, with the rectangle untouched, when nothing is to be drawn.
bool OpenChart(SubModuleLink& link, CRect& plot, int lines, const char* caption1, const char* caption2) {
    ReportDrawContext& d = link.m_Draw;
    if (lines < kMinChartLines) return false;
    if (d.m_bExportPass || !d.m_pDC) {
        d.m_nLine += lines;
        return false;
    }
    CDC& dc = *d.m_pDC;
    const int L = d.m_nLine, H = d.m_nLineHeight, CX = d.m_nCaptionX, TX = d.m_nTextX, RX = d.m_anColumnX[4];
    dc.SelectObject(d.m_apFont[5]);
    dc.TextOut(CX, L * H + Half(H), AppText(IDS_ANNEX, kCaptionSize));
    if (caption1) {
        dc.SelectObject(d.m_apFont[4]);
        dc.TextOut(TX, (L + 1) * H, CString(caption1));
    }
    if (caption2) {
        dc.SelectObject(d.m_apFont[2]);
        dc.TextOut(CX, (L + 2) * H, CString(caption2));
    }
    Line(dc, CX, (L + 2) * H - d.m_nRuleOffset, RX, (L + 2) * H - d.m_nRuleOffset);
    plot = CRect(TX, (L + 4) * H, RX, (L + lines - 1) * H);
    return true;
}

void CloseChart(SubModuleLink& link, int lines, CFont* entryFont) {
    link.m_Draw.m_nLine += lines;
    link.m_Draw.m_pDC->SelectObject(entryFont);
}

}  // namespace

bool SubModuleLink::ShowGraphicGrid(CRect& plot, int lines, graphaxis* x, graphaxis* y, const char* caption1,
                                    const char* caption2) {
    CFont* entryFont = m_Draw.m_pDC ? m_Draw.m_pDC->GetCurrentFont() : nullptr;
    if (!OpenChart(*this, plot, lines, caption1, caption2)) return false;
    CDC& dc = *m_Draw.m_pDC;
    const int R = m_Draw.m_nRuleOffset;
    const int W = plot.Width();

    // The x lines start at the first multiple of the step, the value lines
    // at y.min itself.
    const double xRange = std::fabs(x->max - x->min);
    const int xCount = StepCount(xRange, x->step);
    const double x0 = xCount > 0 ? std::ceil(x->min / x->step) * x->step - x->min : 0.0;
    auto px = [&](int i) { return plot.left + Trunc(W * ((std::fabs(x->step) * i) / xRange + x0 / xRange)); };
    const ValueAxis values(*y, plot);
    const bool xDrawn = xRange > 0;

    CPen dotted(PS_DOT, ThinPenWidth(m_Draw), kLightGrey);
    CPen* oldPen = dc.SelectObject(&dotted);
    if (xDrawn)
        for (int i = 0; i < xCount; ++i) Line(dc, px(i), plot.bottom, px(i), plot.top);
    values.GridLines(dc);
    dc.SelectObject(oldPen);

    if (xDrawn)
        for (int i = 0; i < xCount; ++i) Line(dc, px(i), plot.bottom - R, px(i), plot.bottom + R);
    values.Ticks(dc, R);

    dc.SelectObject(m_Draw.m_apFont[0]);
    if (xDrawn) {
        int firstLeft = 0, lastRight = 0;
        for (int i = 0; i < xCount; ++i) {
            CString label = Label(x->format, i * x->step + x->min + x0);
            int cx = dc.GetTextExtent(label).cx;
            dc.TextOut(px(i) - Half(cx), plot.bottom + R, label);
            if (i == 0) firstLeft = px(i) - Half(cx);
            if (i == xCount - 1) lastRight = px(i) + Half(cx);
        }
        // The labels of the axis ends, each with its own tick, where they
        // leave room to the inner labels (always, when there are none).
        CString minLabel = Label(x->format, x->min);
        int minWidth = dc.GetTextExtent(minLabel).cx;
        if (xCount == 0 || plot.left + minWidth < firstLeft) {
            Line(dc, plot.left, plot.bottom - R, plot.left, plot.bottom + R);
            dc.TextOut(plot.left - Half(minWidth), plot.bottom + R, minLabel);
        }
        CString maxLabel = Label(x->format, x->max);
        int maxWidth = dc.GetTextExtent(maxLabel).cx;
        if (xCount == 0 || plot.right - maxWidth > lastRight) {
            Line(dc, plot.right, plot.bottom - R, plot.right, plot.bottom + R);
            dc.TextOut(plot.right - Half(maxWidth), plot.bottom + R, maxLabel);
        }
    }
    values.Labels(dc, R);

    // Bottom and left edge in the current pen, the right edge in light grey;
    // no top edge.
    Line(dc, plot.left, plot.bottom, plot.right, plot.bottom);
    Line(dc, plot.left, plot.bottom, plot.left, plot.top);
    CPen grey(PS_SOLID, ThinPenWidth(m_Draw), kLightGrey);
    oldPen = dc.SelectObject(&grey);
    Line(dc, plot.right, plot.bottom, plot.right, plot.top);
    dc.SelectObject(oldPen);

    CloseChart(*this, lines, entryFont);
    return true;
}

bool SubModuleLink::ShowBarGraphic(CRect& plot, int lines, graphaxis* y, double* values, int count,
                                   CStringArray* names, const char* caption1, const char* caption2) {
    CFont* entryFont = m_Draw.m_pDC ? m_Draw.m_pDC->GetCurrentFont() : nullptr;
    if (!OpenChart(*this, plot, lines, caption1, caption2)) return false;
    CDC& dc = *m_Draw.m_pDC;
    const int R = m_Draw.m_nRuleOffset;
    const int W = plot.Width();
    const int n = count > 0 ? count : 0;
    auto bx = [&](int i) { return plot.left + Trunc(W * (i + 0.5) / n); };
    const ValueAxis axis(*y, plot);

    CPen dotted(PS_DOT, ThinPenWidth(m_Draw), kLightGrey);
    CPen* oldPen = dc.SelectObject(&dotted);
    for (int i = 0; i < n; ++i) Line(dc, bx(i), plot.bottom, bx(i), plot.top);
    axis.GridLines(dc);
    dc.SelectObject(oldPen);

    for (int i = 0; i < n; ++i) Line(dc, bx(i), plot.bottom - R, bx(i), plot.bottom + R);
    axis.Ticks(dc, R);

    // Bar names as they are (no format), cut to the label buffer; a bar
    // without a name gets an empty label.
    dc.SelectObject(m_Draw.m_apFont[0]);
    for (int i = 0; i < n; ++i) {
        CString name = names && i < names->GetSize() ? names->GetAt(i).Left(kCellTextSize - 1) : CString();
        int cx = dc.GetTextExtent(name).cx;
        dc.TextOut(bx(i) - Half(cx), plot.bottom + R, name);
    }
    axis.Labels(dc, R);

    // A bar whose value lies outside the axis is left out.
    COLORREF background = dc.GetBkColor();
    const double span = y->max - y->min;
    if (n > 0 && span != 0) {
        const int q = W / (4 * n);
        for (int i = 0; i < n; ++i) {
            double v = values[i];
            if (!(y->min <= v && v <= y->max)) continue;
            int top = plot.bottom - Trunc(plot.Height() * (v - y->min) / span);
            dc.FillSolidRect(plot.left + Trunc(W * (i + 0.5) / n - q), top, 2 * q, plot.bottom - top, kNavy);
        }
    }
    dc.SetBkColor(background);

    Line(dc, plot.left, plot.bottom, plot.right, plot.bottom);
    Line(dc, plot.left, plot.bottom, plot.left, plot.top);

    CloseChart(*this, lines, entryFont);
    return true;
}

void SubModuleLink::ShowGraphicCurve(CRect& plot, double* values, int count, graphaxis* y) {
    ShowGraphicCurve(plot, values, count, y, kNavy);
}

// Sample i stands at x = left + width * i / (count - 1), rounded. A segment
// with a sample outside the axis ends on the near edge of the plot, where
// the straight line from that sample, taken at the neighbouring sample's x,
// to the opposite edge crosses it. A gap sample drops both its segments.
void SubModuleLink::ShowGraphicCurve(CRect& plot, double* values, int count, graphaxis* y, DWORD colour) {
    const double span = y->max - y->min;
    if (!m_Draw.m_pDC || !values || count < 2 || span == 0) return;
    CDC& dc = *m_Draw.m_pDC;
    CPen pen(PS_SOLID, ThinPenWidth(m_Draw), colour);
    CPen* oldPen = dc.SelectObject(&pen);

    auto xs = [&](int i) { return plot.left + MulDiv(plot.right - plot.left, i, count - 1); };
    auto inside = [&](double u) { return y->min <= u && u <= y->max; };
    auto ys = [&](double u) { return plot.bottom - Trunc((plot.bottom - plot.top) * (u - y->min) / span); };
    auto edge = [&](double u) { return u < y->min ? plot.bottom : plot.top; };
    // How far from the neighbouring sample's x an outside sample's segment
    // meets the edge.
    auto cut = [&](double u, int dx) {
        double share = (u - y->min) / span;
        return Trunc(dx / (u < y->min ? 1 - share : share));
    };

    for (int i = 1; i < count; ++i) {
        const double a = values[i - 1], b = values[i];
        const int x0 = xs(i - 1), x1 = xs(i), dx = x1 - x0;
        if (!(a > kCurveGap)) continue;
        if (inside(a))
            dc.MoveTo(x0, ys(a));
        else
            dc.MoveTo(x1 - cut(a, dx), edge(a));
        if (!(b > kCurveGap)) continue;
        if (inside(b))
            dc.LineTo(x1, ys(b));
        else
            dc.LineTo(x0 + cut(b, dx), edge(b));
    }
    dc.SelectObject(oldPen);
}

void SubModuleLink::GetCoordinate(CRect& plot, double x, double y, int& px, int& py, graphaxis* xAxis,
                                  graphaxis* yAxis) {
    const double xSpan = xAxis->max - xAxis->min;
    const double ySpan = yAxis->max - yAxis->min;
    px = plot.left + (xSpan == 0 ? 0 : Trunc((plot.right - plot.left) * ((x - xAxis->min) / xSpan)));
    py = plot.bottom - (ySpan == 0 ? 0 : Trunc((plot.bottom - plot.top) * ((y - yAxis->min) / ySpan)));
}
