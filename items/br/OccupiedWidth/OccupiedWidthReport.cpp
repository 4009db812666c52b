// The 20 dB bandwidth item's report: the settings as two header lines, a
// section per channel with f(L), f(H) and the bandwidth, and one chart of
// the traces with lines at the detection level and the channel centre.
#include "items/br/OccupiedWidth/OccupiedWidth.h"
#include "items/br/OccupiedWidth/OccupiedWidthResources.h"
#include "platform/dc.h"
#include "platform/gdiobjects.h"

using namespace occupiedwidth;

namespace {

constexpr int kLastSection = 3;
constexpr int kChartLines = 21;
constexpr COLORREF kTrace2Colour = RGB(0, 128, 0);
constexpr COLORREF kTrace3Colour = RGB(128, 0, 0);
constexpr COLORREF kMarkerColour = RGB(128, 128, 128);
constexpr double kLevelTop = 5.0;
constexpr double kLevelBottom = -60.0;


}  // namespace

// The peak is taken with f(L), f(H) and the bandwidth, whose states are set
// together: none of them set, no reading was taken.
CString myTestItem::PeakText(const OccupiedWidthChannel& r) {
    CString text;
    if (r.bWidthExecuted != 0) text.Format("%3.1f dBm", r.dPeak);
    return text;
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);

    FollowPacketType(p.nPacketType, p.dwPayloadLength);
    if (section == 0) {
        ShowSettingsHeader(p.nHoppingScheme, p.nPacketType, p.dwPayloadLength, p.nScenario, p.dwBursts, p.dDetectionLevel,
                           p.dTxLevel);
        return false;
    }
    if (section > kLastSection) return false;
    if (section == 1 || !p.bOnlyFirstChannel) ShowChannelSection(p, m, section - 1);
    return section == kLastSection;
}

void myTestItem::ShowChannelSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    const OccupiedWidthChannel& r = m.aChannel[c];
    // A second limit of 0 counts as unset here, while the evaluation takes it
    // for every negative peak.
    const double limit = p.dLimitWidth2 != 0.0 && r.dPeak < 0.0 ? p.dLimitWidth2 : p.dLimitWidth;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    link.ShowTestName(m_hInstance, IDS_LOW_FREQUENCY, "", nullptr);
    link.ShowResult(false, false, r.dLow, "kHz", r.bLowPassed != 0, r.bLowExecuted);
    link.ShowTestName(m_hInstance, IDS_HIGH_FREQUENCY, "", nullptr);
    link.ShowResult(false, false, r.dHigh, "kHz", r.bHighPassed != 0, r.bHighExecuted);
    CString peak;
    if (const CString value = PeakText(r); !value.IsEmpty()) peak.Format("(Emission Peak: %s)", value.c_str());
    link.ShowTestName(m_hInstance, IDS_BANDWIDTH, peak, nullptr);
    link.ShowResult(false, limit, r.dWidth, "kHz", r.bWidthPassed != 0, r.bWidthExecuted);
    link.ShowSingleLine();
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasWithReferences(pMeas);
    if (section != 0) return false;
    if (!p.bGraphicsSelected) return true;

    const int n = TracePoints(p);
    // The horizontal axis is the offset from the measured channel, MHz.
    const bool longTrace = n == kLongTracePoints;
    graphaxis x;
    x.max = longTrace ? 1.5 : 1.1;
    x.min = -x.max;
    x.step = longTrace ? 0.3 : 0.2;
    x.format = "%2.2f";
    graphaxis y;
    y.min = kLevelBottom;
    y.max = kLevelTop;
    y.step = 10.0;
    y.format = "%3.1f dB";

    CString subtitle;
    if (p.bOnlyFirstChannel)
        subtitle.Format(String(IDS_CHART_ONE_CHANNEL), static_cast<int>(p.adwTxFrequency[0]),
                        PeakText(m.aChannel[0]).c_str());
    else
        subtitle.Format(String(IDS_CHART_THREE_CHANNELS), static_cast<int>(p.adwTxFrequency[0]),
                        PeakText(m.aChannel[0]).c_str(), static_cast<int>(p.adwTxFrequency[1]),
                        PeakText(m.aChannel[1]).c_str(), static_cast<int>(p.adwTxFrequency[2]),
                        PeakText(m.aChannel[2]).c_str());
    CRect plot;
    // Without a frame (layout and export passes, or too few lines) there is
    // no plot rectangle to draw into.
    if (!link.ShowGraphicGrid(plot, kChartLines, &x, &y, String(IDS_CHART_TITLE), subtitle)) return true;
    link.ShowGraphicCurve(plot, Trace(pMeas, 0, n), n, &y);
    if (!p.bOnlyFirstChannel) {
        link.ShowGraphicCurve(plot, Trace(pMeas, 1, n), n, &y, kTrace2Colour);
        link.ShowGraphicCurve(plot, Trace(pMeas, 2, n), n, &y, kTrace3Colour);
    }
    DrawMarkerLines(plot, p, x, y);
    return true;
}

void myTestItem::DrawMarkerLines(CRect& plot, const Param& p, graphaxis& x, graphaxis& y) {
    SubModuleLink& link = *m_pLink;
    const ReportDrawContext& d = link.m_Draw;
    if (!d.m_pDC || d.m_bExportPass) return;
    CDC& dc = *d.m_pDC;
    CPen pen(PS_SOLID, d.m_nLogPixelsX / 90, kMarkerColour);
    CPen* previous = dc.SelectObject(&pen);
    int px = 0;
    int py = 0;
    link.GetCoordinate(plot, x.min, p.dDetectionLevel, px, py, &x, &y);
    dc.MoveTo(px, py);
    link.GetCoordinate(plot, x.max, p.dDetectionLevel, px, py, &x, &y);
    dc.LineTo(px, py);
    link.GetCoordinate(plot, 0.0, kLevelTop, px, py, &x, &y);
    dc.MoveTo(px, py);
    link.GetCoordinate(plot, 0.0, kLevelBottom, px, py, &x, &y);
    dc.LineTo(px, py);
    dc.SelectObject(previous);
}
