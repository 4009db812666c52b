// The sub mode item's evaluation: the call and the sub mode it is in, the
// supervision of leaving that one and of entering the chosen one, and the
// fixed values of a demo run.
#include <cstdlib>

#include "items/link/ProfileModes/ProfileModes.h"
#include "items/link/ProfileModes/ProfileModesResources.h"
#include "items/link/ProfileModes/ProfileModesSteps.h"
#include "items/link/ProfileModes/ProfileModesWords.h"
#include "kitbase/SubModeStates.h"

using namespace profilemodes;
using namespace profilemodes::steps;

void myTestItem::Verdict(Meas& m, bool passed) {
    m.bPassed = passed ? 1 : 0;
    m.bExecuted = 1;
    ++(passed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
}

// The sub mode failed and the item refuses: the refusal is its one failed
// result, which its line shows; the message says why.
void myTestItem::RefuseFailed(Meas& m, UINT messageId) {
    m.bPassed = 0;
    m.bExecuted = 1;
    RefuseMarkedRow(m_pLink->LoadStringLang(m_hInstance, messageId, m_pLink->m_strLanguage));
}

void myTestItem::Poll() {
    m_pLink->m_nStepAction = STEP_REPEAT;
    m_pLink->m_dwStepDelay = kitbase::kSubModePollMs;
}

// The state word the tester reports decides what has to be left first.
void myTestItem::TakeCurrentSubMode(Param& p) {
    const char* state = LastReply();
    if (kitbase::IsWithoutCall(state)) {
        RefuseInLinkLanguage(IDS_NO_CALL);
        return;
    }
    const char* exit = "";
    if (!kitbase::IsWholeWord(state, "CONN") || p.nSubMode == SUBMODE_EXIT_PREVIOUS)
        exit = kitbase::LeaveCommandOf(state);
    kitbase::CopyToField(p.szExitCommand, sizeof p.szExitCommand, exit);
    p.bExitPending = *exit ? 1 : 0;
}

void myTestItem::AwaitLeft(const Param& p, Meas& m) {
    const bool exitOnly = p.nSubMode == SUBMODE_EXIT_PREVIOUS;
    if (LastReplyIsWholeWord("CONN")) {
        m_pLink->m_dwStepDelay = p.dwProfEndDelay;
        if (exitOnly) {
            m_pLink->m_bFinished = 1;
            Verdict(m, true);
        }
        return;
    }
    if (kitbase::ElapsedSince(p.dwCommandTick) > kitbase::kSubModeSupervisionMs) {
        if (exitOnly) RefuseFailed(m, IDS_LEAVE_FAILED);
        else RefuseInLinkLanguage(IDS_LEAVE_FAILED);
        return;
    }
    Poll();
}

void myTestItem::AwaitEntered(const Param& p, Meas& m) {
    const SubModeWords* words = SubModeWordsOf(p.nSubMode);
    if (words && LastReplyIsWholeWord(words->state)) {
        Verdict(m, true);
        return;
    }
    // A sub mode from a damaged block has no state to wait for.
    if (!words || kitbase::ElapsedSince(p.dwCommandTick) > kitbase::kSubModeSupervisionMs) {
        RefuseFailed(m, IDS_ENTER_FAILED);
        return;
    }
    Poll();
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    switch (link.m_nStep) {
    case kOptions:
        if (SupervisedInterval(p)) {
            // The supervision timeout in slots; a reply that is no number refuses.
            if (const std::optional<double> slots = RequireNumber(LastReply()))
                p.dwSVT = *slots >= 0.0 && *slots < 4294967296.0 ? static_cast<uint32_t>(*slots) : 0;
        }
        break;
    case kCall:
        if (!LastReplyIsWholeWord("CONN")) RefuseInLinkLanguage(IDS_NO_CALL);
        break;
    case kCurrentSubMode:
        TakeCurrentSubMode(p);
        break;
    case kLeft:
        if (p.bExitPending == 1 || p.nSubMode == SUBMODE_EXIT_PREVIOUS) AwaitLeft(p, m);
        break;
    case kEntered:
        if (p.nSubMode != SUBMODE_EXIT_PREVIOUS) AwaitEntered(p, m);
        break;
    default:
        break;
    }
    return true;
}

// Without a tester the run finds a test mode to leave and enters every sub
// mode, the exit-only one included.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    switch (link.m_nStep) {
    case kOptions:
        p.dwSVT = 8000;
        break;
    case kCurrentSubMode:
        kitbase::CopyToField(p.szExitCommand, sizeof p.szExitCommand, "STES");
        p.bExitPending = 1;
        break;
    case kEntered:
        Verdict(MeasOf(pMeas), true);
        break;
    default:
        break;
    }
    return true;
}
