// The audio test item's report: the audio channel at the right end of the
// generator's header line (on screen and paper only), the generator and
// analyser settings, and the selected results over six sections.
#include "items/audio/SoundCheck/SoundCheck.h"
#include "items/audio/SoundCheck/SoundCheckResources.h"
#include "platform/dc.h"

using namespace soundcheck;

namespace {

constexpr int kVoltDecimals = 4;
// Must rise with any section added to DisplayResult, because the return value there is true for
// this number alone.
constexpr int kLastSection = 5;

// A text of a list in the string table, or empty for an index outside it.
CString ListText(const CString& text, int index, int count) { return index >= 0 && index < count ? text : CString(); }

}  // namespace

// The text is set flush right: its width is taken off the x of column 4, so with the column at 600
// and a text 150 wide it starts at 450. The line counter is left alone, so the generator header
// that follows can share the line.
void myTestItem::DrawChannel(const Param& p) {
    const ReportDrawContext& d = m_pLink->m_Draw;
    if (d.m_bExportPass || !d.m_pDC) return;
    CDC& dc = *d.m_pDC;
    const CString text(SecondChannel(p) ? "Audio Channel: 2 (R)" : "Audio Channel: 1 (L/M)");
    // The font goes in before GetTextExtent, which measures with the selected font, and the
    // previous one goes back so that later output keeps its own.
    CFont* previous = dc.SelectObject(d.m_apFont[2]);
    dc.TextOut(d.m_anColumnX[4] - dc.GetTextExtent(text).cx, d.m_nLine * d.m_nLineHeight, text);
    dc.SelectObject(previous);
}

void myTestItem::ShowSettings(const Param& p) {
    SubModuleLink& link = *m_pLink;
    CString line;
    if (p.bGeneratorActive) {
        const bool fullScale = GeneratorInFullScale(p.nConnectorConfig);
        // The first argument feeds the "*" precision of the format and must be an int: a level of
        // 0.5 prints as "0.50000 FS" or as "0.5 V".
        line.Format(String(IDS_GENERATOR_ON), fullScale ? 5 : 1,
                    fullScale ? p.dGeneratorLevelFs : p.dGeneratorLevelV, fullScale ? "FS" : "V",
                    p.dGeneratorFrequency, p.bLeaveGenerator ? ", leave Generator Signal" : "");
    } else {
        line = String(IDS_GENERATOR_OFF);
    }
    link.ShowTestSetHeader(line, true);

    const char* coupling = p.dwPathCoupling == 0 ? "AC" : "DC";
    const CString filter =
        ListText(String(IDS_FIXED_FILTER_FIRST + static_cast<UINT>(p.nFixedFilter)), p.nFixedFilter, kFixedFilters);
    // The text is fetched before the index is tested. A weighting of 10 would ask for id 100,
    // which is a band-pass, and ListText then replaces it with an empty text.
    const CString weighting =
        ListText(String(IDS_WEIGHTING_FIRST + static_cast<UINT>(p.nWeighting)), p.nWeighting, kWeightings);
    if (p.bVariableFilter)
        line.Format(String(IDS_ANALYSER_WITH_VARIABLE), coupling, filter.c_str(), weighting.c_str(), p.dFilterCenter,
                    p.dFilterBandwidth);
    else
        line.Format(String(IDS_ANALYSER), coupling, filter.c_str(), weighting.c_str());
    link.ShowTestSetHeader(line, true);
}

// Works for kAcPeak, kAcRms and kDc only, since the result number picks the limit pair: kDc as 2
// reads limits[4] and limits[5], the pair JudgeMeasurement used.
void myTestItem::ShowVoltage(const Param& p, const Meas& m, SoundCheckResult r, UINT label) {
    const SoundCheckValue& v = m.aResult[r];
    const double* limits = p.adActiveLimits;
    const char* unit = VoltagesInFullScale(p.nConnectorConfig) ? "FS" : "V";
    m_pLink->ShowTestName(m_hInstance, static_cast<int>(label), nullptr, nullptr);
    m_pLink->ShowResult(limits[2 * r], limits[2 * r + 1], v.dValue, unit, v.bPassed != 0, v.bExecuted, kVoltDecimals);
}

// Prints one section per call. Section 1 has no case and prints nothing, and a result that is not
// selected leaves no gap, as its blank line is inside the same condition.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    CString atFrequency;
    atFrequency.Format(String(IDS_AT_FREQUENCY), p.dAnalyzerFrequency);

    switch (section) {
    case 0: {
        ++link.m_Draw.m_nLine;
        DrawChannel(p);
        ShowSettings(p);
        link.ShowSingleLine();
        if (p.abSelected[kAcPeak]) ShowVoltage(p, m, kAcPeak, IDS_AC_PEAK);
        if (p.abSelected[kAcRms]) ShowVoltage(p, m, kAcRms, IDS_AC_RMS);
        if (p.abSelected[kAcPeak] || p.abSelected[kAcRms]) link.ShowSingleLine();
        break;
    }
    case 2:
        if (p.abSelected[kDc]) {
            ShowVoltage(p, m, kDc, IDS_DC);
            link.ShowSingleLine();
        }
        break;
    case 3:
        if (p.abSelected[kThdN]) {
            const SoundCheckValue& v = m.aResult[kThdN];
            link.ShowTestName(m_hInstance, IDS_THD_N, atFrequency, nullptr);
            // The false fills the place of the lower limit, which THD + N does not have; SINAD
            // below has it in the upper place.
            link.ShowResult(false, p.dDistortionHigh, v.dValue, "%", v.bPassed != 0, v.bExecuted);
            link.ShowSingleLine();
        }
        break;
    case 4:
        if (p.abSelected[kSinad]) {
            const SoundCheckValue& v = m.aResult[kSinad];
            link.ShowTestName(m_hInstance, IDS_SINAD, atFrequency, nullptr);
            link.ShowResult(p.dSinadLow, false, v.dValue, "dB", v.bPassed != 0, v.bExecuted);
            link.ShowSingleLine();
        }
        break;
    case 5:
        // The same condition under which JudgeMeasurement judges the count, so a count that was
        // never judged is not printed.
        if (p.abSelected[kFrequencyCount] && CountsFrequency(p.nConnectorConfig)) {
            const SoundCheckValue& v = m.aResult[kFrequencyCount];
            link.ShowTestName(m_hInstance, IDS_FREQUENCY_COUNT, nullptr, nullptr);
            link.ShowResult(p.dFrequencyCountLow, p.dFrequencyCountHigh, v.dValue, "Hz", v.bPassed != 0, v.bExecuted);
            link.ShowSingleLine();
        }
        break;
    default:
        break;
    }
    return section == kLastSection;
}
