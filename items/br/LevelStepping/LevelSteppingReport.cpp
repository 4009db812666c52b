// The power step item's report: one line, the action and the mode as the
// title and the DUT's answer behind it.
#include "items/br/LevelStepping/LevelStepping.h"
#include "items/br/LevelStepping/LevelSteppingResources.h"
#include "items/br/LevelStepping/LevelSteppingStatus.h"

using namespace levelstepping;

// An action the dialog does not offer has no text.
CString myTestItem::ActionText(const Param& p) const {
    if (p.nStepSelection < STEP_TO_MAXIMUM || p.nStepSelection > STEP_ONE_DOWN) return CString();
    return String(IDS_ACTION_FIRST + static_cast<UINT>(p.nStepSelection));
}

// After a run the mode says which power control the run used.
CString myTestItem::ModeText(const Param& p) const {
    if (p.nEpcMode != EPC_AUTO) return String(IDS_MODE_OFF);
    if (!p.bFinished) return String(IDS_MODE_AUTO);
    return String(p.bEpcOn ? IDS_MODE_AUTO_ON : IDS_MODE_AUTO_OFF);
}

CString myTestItem::ResponseText(const Param& p, const Meas& m) const {
    CString text;
    if (p.bFinished && p.bEpcOn)
        text.Format(String(IDS_RESPONSE_THREE), StatusText(m.anStepStatus[0]), StatusText(m.anStepStatus[1]),
                    StatusText(m.anStepStatus[2]));
    else if (p.bFinished && p.bLimitReached)
        text.Format(String(IDS_RESPONSE_ONE), StatusText(m.anStepStatus[0]));
    return text;
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    if (section != 0) return false;
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    CString title;
    title.Format(String(IDS_TITLE), ActionText(p).c_str(), ModeText(p).c_str());
    link.ShowSingleLine();
    link.ShowTestName(title, ResponseText(p, m), nullptr);
    // The label alone makes the line: it ends here.
    ++link.m_Draw.m_nLine;
    link.ShowSingleLine();
    return true;
}
