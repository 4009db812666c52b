// The low-energy report integrity item's report: level, packets (fixed or
// random), payload and length as the header, then the channel's PER with
// both limits.
#include "items/lowenergy/LowSoundness/LowSoundness.h"
#include "items/lowenergy/LowSoundness/LowSoundnessResources.h"

using namespace lowsoundness;

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        CString header;
        header.Format(String(IDS_HEADER), p.dTxLevel, static_cast<int>(p.dwBursts),
                      String(p.nBurstType == 0 ? IDS_FIXED : IDS_RANDOM).c_str(),
                      lowenergy::GeneratorPatternText(p.nPayloadPattern), static_cast<int>(p.dwPayloadLength));
        return ShowHeaderSection(p.bSkipTest != 0, p.bTcName != 0, header);
    }
    if (section != 1) return false;
    CString line;
    line.Format(String(IDS_CHANNEL_HEADER), static_cast<int>(p.dwChannel));
    link.ShowTestSetHeader(line, true);
    link.ShowSingleLine();
    link.ShowTestName(m_hInstance, IDS_PER, "", nullptr);
    link.ShowResult(p.dLimitPerLow, p.dLimitPerUpp, m.dPer, "%", m.bPerPassed, m.bPerExecuted);
    link.ShowSingleLine();
    return true;
}
