// The carrier drift item's report: the settings as two header lines, then
// a section per channel with the drift of every measured packet type, then
// their drift rates.
#include "items/br/CarrierWander/CarrierWander.h"
#include "items/br/CarrierWander/CarrierWanderResources.h"

using namespace carrierwander;

namespace {

constexpr int kLastSection = 3;
// The drift-rate names by packet type (their ids are not in that order).
constexpr UINT kRateNames[] = {IDS_RATE_DH1, IDS_RATE_DH3, IDS_RATE_DH5};

}  // namespace

void myTestItem::ShowChannelSection(const Param& p, const Meas& m, int c) {
    SubModuleLink& link = *m_pLink;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]));
    link.ShowTestSetHeader(line, true);
    for (int k = 0; k < kDriftPacketTypes; ++k) {
        if (!p.abPacketSelected[k]) continue;
        const DriftRecord& r = m.aDrift[c][k];
        link.ShowTestName(m_hInstance, static_cast<int>(IDS_DRIFT_FIRST) + k, "", nullptr);
        link.ShowResult(p.aDriftLimit[k].dLow, p.aDriftLimit[k].dUpp, r.dValue, "kHz", r.bPassed != 0, r.bExecuted);
    }
    const CString per50us = String(IDS_PER_50_US);
    for (int k = 0; k < kDriftPacketTypes; ++k) {
        if (!p.abPacketSelected[k]) continue;
        const DriftRecord& r = m.aRate[c][k];
        link.ShowTestName(m_hInstance, static_cast<int>(kRateNames[k]), per50us, nullptr);
        link.ShowResult(p.rateLimit.dLow, p.rateLimit.dUpp, r.dValue, "kHz", r.bPassed != 0, r.bExecuted);
    }
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        // A scheme or test mode outside the lists (an edited file) shows empty.
        const CString hopping = p.nHoppingScheme == moddeviation::HOPPING_EUROPE_USA ? String(IDS_EUROPE_USA)
                                : p.nHoppingScheme == moddeviation::HOPPING_SINGLE_FREQUENCY
                                    ? String(IDS_SINGLE_FREQUENCY)
                                    : CString();
        const CString mode = p.nScenario == moddeviation::SCENARIO_TX_TEST    ? String(IDS_TX_TEST)
                             : p.nScenario == moddeviation::SCENARIO_LOOPBACK ? String(IDS_LOOPBACK)
                                                                              : CString();
        CString line;
        line.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), mode.c_str(), p.dTxLevel);
        link.ShowTestSetHeader(line, true);
        line.Format(String(IDS_HEADER_BURSTS), static_cast<int>(p.dwBursts));
        link.ShowTestSetHeader(line, true);
        return false;
    }
    if (section > kLastSection) return false;
    ShowChannelSection(p, m, section - 1);
    if (section < kLastSection) return false;
    link.ShowSingleLine();
    return true;
}
