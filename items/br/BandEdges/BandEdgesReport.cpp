// The frequency range item's report: the settings as two header lines, f(L)
// and f(H) with their limits, and a chart of the spectrum at each band edge
// with a line at the detection threshold.
#include "items/br/BandEdges/BandEdges.h"
#include "items/br/BandEdges/BandEdgesResources.h"
#include "platform/dc.h"
#include "platform/gdiobjects.h"

using namespace bandedges;

namespace {

// Section 0 is the settings header, so the results come in section 1.
constexpr int kResultSection = 1;
constexpr int kChartLines = 21;
constexpr COLORREF kMarkerColour = RGB(128, 128, 128);


struct EdgeChart {
    double from, to;      // MHz
    UINT subtitle;
};
// Indexed by the graphic section. The widths fit the point counts of the spectra at 0.1 MHz a
// point: 7 MHz for 70 points, 11 MHz for 110. Changing a range without its count would shift the
// curve against the axis.
constexpr EdgeChart kEdgeCharts[] = {
    {2398.5, 2405.5, IDS_CHART_LOWER},
    {2474.5, 2485.5, IDS_CHART_UPPER},
};

}  // namespace

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);

    // Runs before the header, which is handed the payload length as well as the packet type.
    FollowPacketType(p.nPacketType, p.dwPayloadLength);
    if (section == 0) {
        ShowSettingsHeader(p.nHoppingScheme, p.nPacketType, p.dwPayloadLength, p.nScenario, p.dwBursts, p.dDetLevel,
                           p.dTxLevel);
        return false;
    }
    // Any other section draws nothing; true is returned only after the results have been shown.
    if (section != kResultSection) return false;
    CString channel;
    channel.Format(String(IDS_CHANNEL), static_cast<int>(p.adwTxFrequency[0]));
    link.ShowTestName(m_hInstance, IDS_LOW_FREQUENCY, channel, nullptr);
    // The false stands in the place of the limit that does not apply: f(L) has only a lower limit,
    // f(H) below only an upper one.
    link.ShowResult(p.dLimitLow, false, m.dLow, "MHz", m.bLowPassed != 0, m.bLowExecuted);
    channel.Format(String(IDS_CHANNEL), static_cast<int>(p.adwTxFrequency[1]));
    link.ShowTestName(m_hInstance, IDS_HIGH_FREQUENCY, channel, nullptr);
    link.ShowResult(false, p.dLimitHigh, m.dHigh, "MHz", m.bHighPassed != 0, m.bHighExecuted);
    return true;
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    MeasWithReferences(pMeas);
    // Without graphics the block ends after the results, so the spectra must not be touched.
    if (!p.bGraphicsSelected) return true;
    // Keeps the section inside kEdgeCharts and adwTxFrequency, both of which have two elements.
    if (section < 0 || section > 1) return true;

    const EdgeChart& chart = kEdgeCharts[section];
    graphaxis x;
    x.min = chart.from;
    x.max = chart.to;
    x.step = 1.0;
    x.format = "%2.1f";
    graphaxis y;
    y.min = -80.0;
    y.max = 5.0;
    y.step = 10.0;
    y.format = "%3.1f dBm";
    CString subtitle;
    subtitle.Format(String(chart.subtitle), static_cast<int>(p.adwTxFrequency[section]));
    CRect plot;
    if (link.ShowGraphicGrid(plot, kChartLines, &x, &y, String(IDS_CHART_TITLE), subtitle)) {
        BandEdgesMeasWithSpectra& s = Spectra(pMeas);
        if (section == 0) link.ShowGraphicCurve(plot, s.adLowerSpectrum, kLowerSpectrumPoints, &y);
        else link.ShowGraphicCurve(plot, s.adUpperSpectrum, kUpperSpectrumPoints, &y);
    }

    // The detection threshold across the chart.
    const ReportDrawContext& d = link.m_Draw;
    if (d.m_pDC && !d.m_bExportPass) {
        CDC& dc = *d.m_pDC;
        // The width follows the resolution of the device: 600 dpi gives 6 pixels, 96 dpi gives 1.
        CPen pen(PS_SOLID, d.m_nLogPixelsX / 90, kMarkerColour);
        CPen* previous = dc.SelectObject(&pen);
        int px = 0;
        int py = 0;
        link.GetCoordinate(plot, x.min, p.dDetLevel, px, py, &x, &y);
        dc.MoveTo(px, py);
        link.GetCoordinate(plot, x.max, p.dDetLevel, px, py, &x, &y);
        dc.LineTo(px, py);
        // The pen is a local object, so it has to leave the device context before it is destroyed.
        dc.SelectObject(previous);
    }
    // True after the upper edge's chart, the last one.
    return section == 1;
}
