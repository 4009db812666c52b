// The audio THD item's report: the generator and analyser settings as two
// header lines, the THD in percent and in dB with one verdict, and the bar
// graphic of the harmonics relative to the fundamental.
#include "items/audio/SoundHarmonics/SoundHarmonics.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsRules.h"

using namespace soundharmonics;

namespace {
constexpr int kGraphicLines = 21;
}  // namespace

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section != 0) return false;

    CString line;
    line.Format(String(IDS_GENERATOR_HEADER), p.dFrequency, p.dVoltage);
    link.ShowTestSetHeader(line, true);
    link.ShowTestSetHeader(String(p.dwCoupling == 0 ? IDS_AC_COUPLED : IDS_DC_COUPLED), true);

    // The dB line shows the percent judgement again, not one of its own.
    const bool passed = m.bPassed != 0;
    bool shown = false;
    if (p.dwSelectedTests & kShowThdPercent) {
        link.ShowTestName(m_hInstance, IDS_THD_PERCENT, nullptr, nullptr);
        link.ShowResult(false, p.dThdLimit, m.dThd, "%", passed, m.bExecuted);
        shown = true;
    }
    if (p.dwSelectedTests & kShowThdDb) {
        link.ShowTestName(m_hInstance, IDS_THD_DB, nullptr, nullptr);
        const double value = DbOfPercent(m.dThd);
        // A limit of 0 or below has no dB form: the line goes without one.
        if (p.dThdLimit > 0.0) link.ShowResult(false, DbOfPercent(p.dThdLimit), value, "dB", passed, m.bExecuted);
        else link.ShowResult(false, false, value, "dB", passed, m.bExecuted);
        shown = true;
    }
    if (shown) link.ShowSingleLine();
    return true;
}

bool myTestItem::DisplayGraphic(void* pLink, void* pParam, void* pMeas, int) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (!(p.dwSelectedTests & kShowBarGraphic)) return true;

    graphaxis level;
    level.min = kAxisMin;
    level.max = kAxisMax;
    level.step = kAxisStep;
    level.format = "%3.1f";
    double bars[kBars];
    ThdBars(p, m, bars);
    CStringArray names;
    for (int i = 0; i < kBars; ++i) {
        const int k = i / kBarsPerOrder + 1;
        CString name;
        if (i % kBarsPerOrder == 0 && (k == 1 || HarmonicSelected(p.dwSelectedHarmonics, k))) name.Format("d%i", k);
        names.Add(name);
    }
    CString subtitle;
    if (m.bExecuted == 1) subtitle.Format(String(IDS_GRAPHIC_SUBTITLE), p.dFrequency, p.dVoltage, m.adLevel[0]);
    else subtitle.Format(String(IDS_GENERATOR_HEADER), p.dFrequency, p.dVoltage);
    CRect plot;
    link.ShowBarGraphic(plot, kGraphicLines, &level, bars, kBars, &names, String(IDS_GRAPHIC_TITLE), subtitle);
    return true;
}
