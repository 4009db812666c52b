// The low-energy modulation characteristics item's report: bursts, payloads
// and length as the header, then per channel delta f1 avg, the ratio of the
// averages (computed here from the stored values) and the bits above the
// threshold.
#include "items/lowenergy/LowDeviation/LowDeviation.h"
#include "items/lowenergy/LowDeviation/LowDeviationResources.h"

using namespace lowdeviation;

// Index c, 0 to 2, picks the same channel in the parameter and result arrays. The verdicts shown
// are the stored ones; nothing is judged again here.
void myTestItem::ShowChannelSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    CString threshold;
    // This is the deviation threshold in kHz that goes into the label; dThreshold below is the
    // limit for the share of bits.
    threshold.Format(String(IDS_THRESHOLD), p.dLimitF2);
    link.ShowTestName(m_hInstance, IDS_F1_AVERAGE, "", nullptr);
    link.ShowResult(p.dLimitF1Low, p.dLimitF1Upp, m.f1Average.adValue[c], "kHz", m.f1Average.abPassed[c],
                    m.f1Average.abExecuted[c]);
    link.ShowTestName(m_hInstance, IDS_RATIO, "", nullptr);
    // With 250 kHz and 210 kHz the ratio is 0.84, which meets a limit of 0.8. A zero delta f1 avg
    // shows 0.0 instead of dividing; JudgeF2Average counts that case as invalid.
    const double ratio = m.f1Average.adValue[c] != 0.0 ? m.f2Average.adValue[c] / m.f1Average.adValue[c] : 0.0;
    link.ShowResult(p.dDeltaLimit, false, ratio, "", m.f2Average.abPassed[c], m.f2Average.abExecuted[c]);
    link.ShowTestName(m_hInstance, IDS_BITS_ABOVE, threshold, nullptr);
    link.ShowResult(p.dThreshold, false, m.bitsAbove.adValue[c], "%", m.bitsAbove.abPassed[c],
                    m.bitsAbove.abExecuted[c]);
    link.ShowSingleLine();
}

// Section 0 is the header and sections 1 to 3 are channels 0 to 2. Section 3 returns true;
// sections 1, 2 and those above 3 return false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        CString header;
        header.Format(String(IDS_HEADER), static_cast<int>(p.dwBursts), static_cast<int>(p.dwPayloadLength));
        return ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header);
    }
    if (section > lowenergy::kChannels) return false;
    ShowChannelSection(p, m, section - 1);
    return section == lowenergy::kChannels;
}
