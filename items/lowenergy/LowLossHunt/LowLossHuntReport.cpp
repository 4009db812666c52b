// The low-energy PER search's report: the start level, packets, payload,
// dirty transmitter and channels as the header; the level and PER found on
// a single channel; for a scan, every channel while it runs and then its
// lowest and highest level (overview), or every channel (detailed values);
// the number of measurements the search took. The chart shows the level
// found on each channel of a finished scan. A run's report shows what the
// blocks hold at that moment; one loaded from a file, the same as at the
// end of its run.
#include <algorithm>

#include "items/combined/ScanCurves/ScanCurves.h"
#include "items/lowenergy/LowLossHunt/LowLossHunt.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntScan.h"

using namespace lowlosshunt;

namespace {

enum Section { kHeader = 0, kSingleChannel = 1, kScanOverview = 2, kScanDetails = 3, kStepCount = 4 };
constexpr int kChartLines = 21;
constexpr BYTE kPassed = 1;
constexpr BYTE kFailed = 0;
constexpr BYTE kNoVerdict = 0xFF;
// The channel axis has a tick every second channel from this span on.
constexpr uint32_t kWideChannelSpan = 21;

UINT DirtyTransmitterText(int32_t mode) {
    return lowenergy::DirtyTransmitterTextId(mode, IDS_DIRTY_OFF, IDS_DIRTY_TABLE, IDS_DIRTY_SINGLE);
}

// A channel's verdict: passed once its search ended inside the window,
// failed once it ended outside it (as a stored report of an earlier
// version may hold: a search that reaches its bound now ends the item as
// a walk that ran out, with the failed line that says so); none while the
// search runs, or ran out, or when it ended without a reading.
BYTE VerdictOf(const LowLossHuntParam& p, const LowLossHuntMeas& m, int c) {
    if (m.abPerPassed[c] == 1) return kPassed;
    return c < Completed(p) && m.abPerExecuted[c] == 1 ? kFailed : kNoVerdict;
}

}  // namespace

void myTestItem::ShowHeader(const Param& p) {
    SubModuleLink& link = *m_pLink;
    CString line;
    if (p.bChannelScan)
        line.Format(String(IDS_SCAN_CHANNELS), static_cast<int>(p.dwChannelStart), static_cast<int>(p.dwChannelStop),
                    String(p.bDetailedValues ? IDS_SCAN_DETAILED : IDS_SCAN_OVERVIEW).c_str());
    else
        line.Format(String(IDS_SINGLE_CHANNEL), p.nCurrentChannel);
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
}

void myTestItem::ShowSingleChannel(const Param& p, const Meas& m) {
    SubModuleLink& link = *m_pLink;
    const BYTE verdict = VerdictOf(p, m, 0);
    link.ShowTestName(m_hInstance, IDS_RX_LEVEL, "", nullptr);
    link.ShowResult(false, false, m.adRxLevel[0], "dBm", verdict, m.abRxLevelExecuted[0]);
    link.ShowTestName(m_hInstance, IDS_PER, "", nullptr);
    link.ShowResult(false, p.dLimitPer, m.adPer[0], "%", verdict, m.abPerExecuted[0]);
    if (p.bShowTestcount) {
        link.ShowTestName(m_hInstance, IDS_TEST_COUNT, "", nullptr);
        link.ShowResult(false, false, static_cast<int>(m.anTestCount[0]), "", kNoVerdict, m.abPerExecuted[0]);
    }
    link.ShowSingleLine();
}

void myTestItem::ShowChannelRows(const Param& p, const Meas& m) {
    SubModuleLink& link = *m_pLink;
    const int rows = Rows(p);
    for (int c = 0; c < rows; ++c) {
        // A search that ended on a reading it could not use has no PER to
        // name: what the field holds is an earlier measurement's.
        CString text;
        if (m.abPerExecuted[c] == 0xFF)
            text.Format(String(IDS_AT_CHANNEL), ChannelAt(p, c));
        else
            text.Format(String(IDS_CHANNEL_ROW), ChannelAt(p, c), m.adPer[c]);
        if (p.bShowTestcount) {
            CString count;
            count.Format(String(IDS_COUNT_SUFFIX), static_cast<int>(m.anTestCount[c]));
            text += count;
        }
        link.ShowTestName(m_hInstance, IDS_RX_LEVEL, text, nullptr);
        link.ShowResult(false, false, m.adRxLevel[c], "dBm", VerdictOf(p, m, c), m.abRxLevelExecuted[c]);
    }
}

// Each line takes its verdict and state from the channel it names.
void myTestItem::ShowExtremes(const Param& p, Meas& m) {
    SubModuleLink& link = *m_pLink;
    StoreExtremes(p, m);
    const auto show = [&](UINT nameId, int32_t channel, double level) {
        CString at;
        at.Format(String(IDS_AT_CHANNEL), channel);
        link.ShowTestName(m_hInstance, static_cast<int>(nameId), at, nullptr);
        const int64_t c = static_cast<int64_t>(channel) - p.dwChannelStart;
        const bool held = c >= 0 && c < Rows(p);
        link.ShowResult(false, false, level, "dBm", held ? VerdictOf(p, m, static_cast<int>(c)) : kNoVerdict,
                        held ? m.abRxLevelExecuted[c] : BYTE{0});
    };
    show(IDS_LEVEL_MINIMUM, m.nLowestChannel, m.dLowestLevel);
    show(IDS_LEVEL_MAXIMUM, m.nHighestChannel, m.dHighestLevel);
}

void myTestItem::ShowStepCount(const Param& p, const Meas& m) {
    SubModuleLink& link = *m_pLink;
    const int completed = Completed(p);
    double sum = 0.0;
    for (int c = 0; c < completed; ++c) sum += m.anTestCount[c];
    CString text;
    text.Format(String(IDS_STEPS_TOTAL), completed, sum);
    const double average = completed > 0 ? sum / completed : 0.0;
    link.ShowTestName(m_hInstance, IDS_AVERAGE_STEPS, text, nullptr);
    link.ShowResult(false, false, average, "", kNoVerdict, BYTE{1});
    link.ShowSingleLine();
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    switch (section) {
    case kHeader: {
        CString header;
        header.Format(String(IDS_HEADER), p.dRxLevel, static_cast<int>(p.dwTmpBursts),
                      lowenergy::GeneratorPatternText(p.nPayloadPattern), static_cast<int>(p.dwPayloadLength),
                      String(DirtyTransmitterText(p.nDirtyTrans)).c_str());
        if (ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header)) return true;
        ShowHeader(p);
        break;
    }
    case kSingleChannel:
        if (!p.bChannelScan) ShowSingleChannel(p, m);
        break;
    case kScanOverview:
        if (!p.bChannelScan || p.bDetailedValues) break;
        if (ScanComplete(p)) ShowExtremes(p, m);
        else ShowChannelRows(p, m);
        m_pLink->ShowSingleLine();
        break;
    case kScanDetails:
        if (!p.bChannelScan || !p.bDetailedValues) break;
        ShowChannelRows(p, m);
        m_pLink->ShowSingleLine();
        break;
    case kStepCount:
        if (p.bShowTestcount && p.bChannelScan) ShowStepCount(p, m);
        return true;
    default: break;
    }
    return false;
}

// ---- chart ----

// The levels found over the channels of a finished scan. The curve array
// is refilled from the channels' levels every time (a file may hold
// anything there), and the channel axis ends at the last channel the array
// holds.
void myTestItem::ShowChart(Param& p, Meas& m, void* meas) {
    SubModuleLink& link = *m_pLink;
    const int length = CurveLength(p);
    double* curve = CurveAt(meas, m.dwCurveReference);
    const int rows = std::min(Rows(p), length);
    if (!curve || rows == 0) return;
    double highest = -150.0;
    double lowest = 100.0;
    for (int c = 0; c < rows; ++c) {
        curve[c] = m.adRxLevel[c];
        highest = std::max(highest, curve[c]);
        lowest = std::min(lowest, curve[c]);
    }
    const uint32_t lastChannel = p.dwChannelStart + static_cast<uint32_t>(length - 1);
    graphaxis x;
    x.min = p.dwChannelStart;
    x.max = lastChannel;
    x.step = lastChannel - p.dwChannelStart >= kWideChannelSpan ? 2.0 : 1.0;
    x.format = "%2.0f";
    graphaxis y = scancurves::LevelAxis(lowest, highest);
    CString channels;
    channels.Format(String(IDS_SCAN_CHANNELS), static_cast<int>(p.dwChannelStart), static_cast<int>(p.dwChannelStop),
                    "");
    const CString title =
        CaptionWithDescription(IDS_CHART_TITLE, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    CRect plot;
    if (!link.ShowGraphicGrid(plot, kChartLines, &x, &y, title, channels)) return;
    link.ShowGraphicCurve(plot, curve, std::min(Completed(p), length), &y);
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    if (section != 0) return false;
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const bool chart = p.bChannelScan && p.bShowGraphic;
    m.dwCurveReference = chart ? CurveOffset(p) : 0;
    // Nothing while the scan runs.
    if (chart && ScanComplete(p)) ShowChart(p, m, pMeas);
    return true;
}
