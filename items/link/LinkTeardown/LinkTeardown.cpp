#include "items/link/LinkTeardown/LinkTeardown.h"

#include "items/link/LinkTeardown/LinkTeardownDialog.h"
#include "items/link/LinkTeardown/LinkTeardownResources.h"
#include "kitbase/PluginExports.h"
#include "kitbase/Refusal.h"
#include "platform/clock.h"

using namespace linkteardown;

namespace {

constexpr int kStepCheck = 0;
constexpr int kStepDetach = 1;
constexpr int kStepPoll = 2;
constexpr int kStepFree = 3;

// The tester reports that no connection is left.
constexpr char kStandby[] = "SBY";
// The state is asked again at this pace until the release or the maximum
// time, as the other items pace their status polls: asked at once, a tester
// that takes a second to release is asked well over a thousand times.
constexpr DWORD kPollDelayMs = 100;

// The stored start tick as the tick count it was; a value that no tick
// count can be (a damaged block) counts as 0.
DWORD TickFromBlock(double start) {
    return start >= 0.0 && start < 4294967296.0 ? static_cast<DWORD>(start) : 0;
}

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    LinkTeardownDialog dlg(m_hInstance);
    dlg.m_bFreeResources = p.bFreeResources ? 1 : 0;
    if (dlg.DoModal() == IDOK) p.bFreeResources = dlg.m_bFreeResources ? 1 : 0;
}

void myTestItem::LoadDefaults(void* pParam) { ParamOf(pParam).dMaximumTime = 1.0; }

// No closing step: the release of the call is its purpose; no setting changes.
bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    switch (link.m_nStep) {
    case kStepCheck:
        CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED);
        break;
    case kStepDetach:
        QueueTester("PROC:SIGN:ACT DET");
        link.m_bFinished = 0;
        p.dStartTime = platform::GetTickCount();
        break;
    case kStepPoll:
        QueueTester("SIGN:STAT?");
        link.m_bFinished = 0;
        break;
    case kStepFree:
        if (p.bFreeResources) link.m_nInstrumentState = 0;
        break;
    default:
        break;
    }
    return true;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    if (link.m_nStep != kStepPoll) return true;
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    if (LastReplyIsWholeWord(kStandby)) {
        m.bReleasePassed = 1;
        m.bReleaseExecuted = 1;
        ++link.m_nPassedCount;
        return true;
    }
    // Unsigned 32-bit difference: right across the tick count's wrap.
    const DWORD elapsed = platform::GetTickCount() - TickFromBlock(p.dStartTime);
    if (elapsed > p.dMaximumTime * 1000.0) {
        m.bReleasePassed = 0;
        m.bReleaseExecuted = 1;
        ++link.m_nFailedCount;
        // The release line says only Failed: the report adds why.
        const char* reply = LastReply();
        CString reason;
        reason.Format(String(IDS_NOT_RELEASED), p.dMaximumTime, reply ? reply : "");
        kitbase::NoteFailure(link, reason);
    } else {
        link.m_nStepAction = STEP_REPEAT;
        link.m_dwStepDelay = kPollDelayMs;
    }
    return true;
}

bool myTestItem::DemoResult(void* pLink, void*, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    if (link.m_nStep == kStepPoll) {
        Meas& m = MeasOf(pMeas);
        m.bReleasePassed = 1;
        m.bReleaseExecuted = 1;
        ++link.m_nPassedCount;
    }
    return true;
}

bool myTestItem::DisplayResult(void* pLink, void*, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    if (section != 0) return false;
    const Meas& m = MeasOf(pMeas);
    CString header;
    header.Format(String(IDS_HEADER_FORMAT), " ");
    link.ShowTestSetHeader(header.GetBuffer(), true);
    link.ShowSingleLine();
    link.ShowTestName(m_hInstance, IDS_DETACH_LABEL, nullptr, nullptr);
    link.ShowResult(false, false, false, const_cast<char*>(""), m.bReleasePassed, m.bReleaseExecuted);
    link.ShowSingleLine();
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
