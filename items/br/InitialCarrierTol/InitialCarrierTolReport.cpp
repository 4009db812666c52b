// The initial carrier tolerance item's report: the settings as two header
// lines, then a section per channel with its one result.
#include "items/br/InitialCarrierTol/InitialCarrierTol.h"
#include "items/br/InitialCarrierTol/InitialCarrierTolResources.h"

using namespace initialcarriertol;

namespace {

// Section 0 holds the header lines and sections 1 to 3 one channel each, so this is both the last
// valid section number and the number of channels.
constexpr int kLastSection = 3;

}  // namespace

// Builds one section per call. It returns true just once, for section 3 after its closing line;
// the header, the first two channels and a section above 3 all return false.
bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    CString line;
    if (section == 0) {
        // A setting outside its list (an edited file) shows as an empty text.
        const CString hopping = p.nHoppingScheme == moddeviation::HOPPING_EUROPE_USA ? String(IDS_EUROPE_USA)
                                : p.nHoppingScheme == moddeviation::HOPPING_SINGLE_FREQUENCY
                                    ? String(IDS_SINGLE_FREQUENCY)
                                    : CString();
        const CString mode = p.nScenario == moddeviation::SCENARIO_TX_TEST    ? String(IDS_TX_TEST)
                             : p.nScenario == moddeviation::SCENARIO_LOOPBACK ? String(IDS_LOOPBACK)
                                                                              : CString();
        // The range test comes before the cast because a negative index would turn into a huge
        // UINT. An index of 1 gives id 33, which is DH3.
        const CString packet = p.nPacketType >= 0 && p.nPacketType <= 2
                                   ? String(IDS_PACKET_TYPE_FIRST + static_cast<UINT>(p.nPacketType))
                                   : CString();
        line.Format(String(IDS_HEADER_SETTINGS), hopping.c_str(), mode.c_str(), p.dTxLevel);
        link.ShowTestSetHeader(line, true);
        line.Format(String(IDS_HEADER_PACKETS), static_cast<int>(p.dwBursts), packet.c_str());
        link.ShowTestSetHeader(line, true);
        return false;
    }
    if (section > kLastSection) return false;
    // Sections count from 1 and the channel arrays from 0, so section 3 reads entry 2.
    const int c = section - 1;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.adwTxFrequency[c]));
    link.ShowTestSetHeader(line, true);
    const ToleranceRecord& r = m.aChannel[c];
    link.ShowTestName(m_hInstance, static_cast<int>(IDS_TOLERANCE), "", nullptr);
    // The verdict is the stored one; it is not worked out again from the limits and the value.
    link.ShowResult(p.dLimitLow, p.dLimitUpp, r.dValue, "kHz", r.bPassed != 0, r.bExecuted);
    if (section < kLastSection) return false;
    link.ShowSingleLine();
    return true;
}
