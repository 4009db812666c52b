// The differential phase encoding item's report: the settings as two header
// lines, then, for every selected packet type, the line of the share of
// error-free packets and the BER line, each as its flag chooses.
#include "items/edr/HighratePhaseCoding/HighratePhaseCoding.h"
#include "items/edr/HighratePhaseCoding/HighratePhaseCodingResources.h"

using namespace phasecoding;

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);

    if (section == 0) {
        const CString hopping = p.nHoppingScheme == 0   ? String(IDS_HOPPING_EUROPE)
                                : p.nHoppingScheme == 1 ? String(IDS_HOPPING_SINGLE)
                                                        : CString();
        CString text;
        text.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), p.dTxLevel);
        link.ShowTestSetHeader(text, true);
        text.Format(String(IDS_HEADER_BURSTS), static_cast<int>(p.dwBursts));
        link.ShowTestSetHeader(text, true);
        return false;
    }
    if (section != 1) return false;
    if (p.nHoppingScheme == 1) {
        CString text;
        text.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.dwTxFrequency));
        link.ShowTestSetHeader(text, true);
    }
    for (int packet = 0; packet < edr::kPacketTypes; ++packet) {
        if (!p.abSelected[packet]) continue;
        const char* name = edr::kPacket[packet].name;
        if (p.bShareShown) {
            link.ShowTestName(m_hInstance, IDS_SHARE, name, nullptr);
            link.ShowResult(p.dShareLimit, false, m.adShare[packet], "%", m.abPassed[packet] != 0,
                            m.abExecuted[packet]);
        }
        if (p.bBerShown) {
            // Never judged: shown as passed whenever it was measured.
            link.ShowTestName(m_hInstance, IDS_BER, name, nullptr);
            link.ShowResult(false, false, m.adBer[packet], "%", true, m.abExecuted[packet]);
        }
    }
    return true;
}
