// The low-energy connection setup's report: the attenuations and the level
// mode as the header, then the connection with the duration of the entry's
// own check in its run (none from another entry, run or report).
#include "items/lowenergy/LowLinkEstablish/LowLinkEstablish.h"
#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishResources.h"

using namespace lowlinkestablish;

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        CString level;
        if (p.bAutoRanging)
            level = "Auto";
        else
            level.Format("%3.1f dBm", p.dMaxLevel);
        CString header;
        header.Format(String(IDS_HEADER), p.dInputAttenuation, p.dOutputAttenuation, level.c_str());
        ShowHeaderSection(false, p.bTcName != 0, header);
        link.ShowSingleLine();
        return false;
    }
    if (section != 1) return false;
    CString duration;
    if (p.dwCheckDurationMs > 0 && m.bSetupExecuted != 0)
        duration.Format(String(IDS_CHECK_DURATION), static_cast<double>(p.dwCheckDurationMs));
    link.ShowTestName(m_hInstance, IDS_CONNECTION, duration, nullptr);
    if (!p.bConnectionCheck)
        link.ShowResult(String(IDS_INITIATED), BYTE{1}, m.bSetupExecuted);
    else
        link.ShowResult(false, false, false, "", m.bSetupPassed, m.bSetupExecuted);
    link.ShowSingleLine();
    return true;
}
