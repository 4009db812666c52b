#include "items/audio/LoopbackVoice/LoopbackVoice.h"

#include <iterator>

#include "items/audio/LoopbackVoice/InteractDialog.h"
#include "items/audio/LoopbackVoice/LoopbackVoiceDialog.h"
#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"
#include "kitbase/PluginExports.h"
#include "kitbase/SubModeStates.h"
#include "platform/clock.h"
#include "platform/runhost.h"

using namespace loopbackvoice;

namespace {

enum Step {
    kStepCheck = 0,
    kStepOption = 1,
    kStepCall = 2,
    kStepCurrentSubMode = 3,
    kStepLeaveCurrent = 4,
    kStepLeftCurrent = 5,
    kStepEcho = 6,
    kStepEnter = 7,
    kStepEntered = 8,
    kStepAsk = 9,
    kStepLeave = 10,
    kStepLeft = 11,
    kStepEnd = 12,
};

struct SubModeWords {
    const char* name;    // in the dialog and the report
    const char* enter;   // enters it, and the state the tester then reports
    const char* leave;
};
constexpr SubModeWords kSubModeWords[] = {
    {"Audio", "AUD", "SAUD"},
    {"Headset", "HEAD", "SHE"},
    {"Handsfree", "HFR", "SHFR"},
    {"Headset Audio Gateway", "HAG", "SHAG"},
    {"Handsfree Audio Gateway", "HFAG", "SHF"},
};
static_assert(std::size(kSubModeWords) == kSubModes);

constexpr char kOptionCode[] = "J74";
// The default description is compared as loaded into a 40-character buffer.
constexpr size_t kDefaultBuffer = 40;

// A sub mode index from a damaged block counts as Audio, so no word is
// looked up outside the table.
const SubModeWords& SubModeOf(const LoopbackVoiceParam& p) {
    return p.nSubMode >= 0 && p.nSubMode < kSubModes ? kSubModeWords[p.nSubMode] : kSubModeWords[SUBMODE_AUDIO];
}

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    LoopbackVoiceDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nSubMode = SUBMODE_AUDIO;
    p.dwEchoDelay = 1000;
    p.bAutoClose = 1;
    p.dwAutoCloseDelay = 20;
    kitbase::CopyToField(p.szDescription, kDefaultBuffer, String(IDS_DEFAULT_DESCRIPTION));
    p.dwProfEndDelay = 2000;
}

void myTestItem::QueueSubModeCommand(Param& p, const char* word) {
    p.dwSubModeTick = platform::GetTickCount();
    QueueTesterF("PROC:SIGN:ACT %s;*OPC?", word);
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kStepCheck) {
        CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED, kitbase::RefusalWay::Application);
        return true;
    }
    if (step == kStepOption) {
        if (p.nSubMode > SUBMODE_AUDIO && !CheckOption(kOptionCode, IDS_NO_OPTION, kitbase::RefusalWay::Application))
            return true;
        link.m_bFinished = 0;
        return true;
    }
    if (step >= kStepEnd) {
        link.m_bFinished = 1;
        return true;
    }
    link.m_bFinished = 0;
    switch (step) {
    case kStepCall:
        QueueTester("SIGN:STAT?");
        break;
    case kStepCurrentSubMode:
        QueueTester("SIGN:XST?");
        break;
    case kStepLeaveCurrent:
        if (p.bLeaveFirst) QueueSubModeCommand(p, kitbase::FieldText(p.szLeaveWord, sizeof p.szLeaveWord));
        break;
    case kStepLeftCurrent:
        if (p.bLeaveFirst) QueueTester("SIGN:XST?");
        break;
    case kStepEcho:
        QueueTester("CONF:NETW:AUD:BITS ECHO");
        QueueTesterF("CONF:NETW:AUD:DELT %i", static_cast<int>(p.dwEchoDelay));
        break;
    case kStepEnter:
        // The change of the tester to put back: the sub mode entered here
        // for the echo, left at kStepLeave (the closing step, with
        // kStepLeft, which waits until it is left), so whatever ends the
        // item after this command leaves it. The sub mode left first stays
        // left, as the echo test needs the plain call, and the echo bit
        // stream and delay are the test's own set-up, which every audio
        // item sets as it needs; no generator is used.
        ClosingStepFrom(kStepLeave);
        QueueSubModeCommand(p, SubModeOf(p).enter);
        break;
    case kStepEntered:
    case kStepLeft:
        QueueTester("SIGN:XST?");
        break;
    case kStepLeave:
        QueueSubModeCommand(p, SubModeOf(p).leave);
        break;
    default:
        break;   // the operator is asked in the evaluation
    }
    return true;
}

void myTestItem::TakeCurrentSubMode(Param& p) {
    const char* state = LastReply() ? LastReply() : "";
    if (kitbase::IsWithoutCall(state)) {
        Refuse(IDS_NO_CALL, kitbase::RefusalWay::Application);
        return;
    }
    const char* leave = kitbase::LeaveCommandOf(state);
    kitbase::CopyToField(p.szLeaveWord, sizeof p.szLeaveWord, leave);
    p.bLeaveFirst = *leave ? 1 : 0;
}

bool myTestItem::Supervise(const Param& p, const char* expected, UINT failedId) {
    if (LastReplyIsWholeWord(expected)) return true;
    // A sub mode that could not be left or entered leaves the echo untested
    // (or the DUT in it): a refusal, one failed result.
    if (kitbase::ElapsedSince(p.dwSubModeTick) > kitbase::kSubModeSupervisionMs) {
        Refuse(failedId, kitbase::RefusalWay::Application);
    } else {
        m_pLink->m_nStepAction = STEP_REPEAT;
        m_pLink->m_dwStepDelay = kitbase::kSubModePollMs;
    }
    return false;
}

void myTestItem::AwaitLeft(const Param& p) {
    if (Supervise(p, "CONN", IDS_LEAVE_FAILED)) m_pLink->m_dwStepDelay = p.dwProfEndDelay;
}

void myTestItem::AskOperator(const Param& p, Meas& m) {
    InteractDialog dlg(m_hInstance, p.bAutoClose ? p.dwAutoCloseDelay : 0, m_pLink->m_strLanguage);
    const int answer = dlg.DoModal();
    m.bAutoClosed = answer == InteractDialog::kClosedByItself ? 1 : 0;
    m.bEchoPassed = answer == IDOK ? 1 : 0;
    m.bEchoExecuted = 1;
    ++(m.bEchoPassed ? m_pLink->m_nPassedCount : m_pLink->m_nFailedCount);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    switch (link.m_nStep) {
    case kStepCall:
        if (!LastReplyIsWholeWord("CONN")) Refuse(IDS_NO_CALL, kitbase::RefusalWay::Application);
        break;
    case kStepCurrentSubMode:
        TakeCurrentSubMode(p);
        break;
    case kStepLeftCurrent:
        if (p.bLeaveFirst) AwaitLeft(p);
        break;
    case kStepEntered:
        Supervise(p, SubModeOf(p).enter, IDS_ENTER_FAILED);
        break;
    case kStepAsk:
        AskOperator(p, MeasOf(pMeas));
        break;
    case kStepLeft:
        AwaitLeft(p);
        break;
    default:
        break;
    }
    return true;
}

// Without a tester the run leaves a test mode it pretends to have found;
// the operator is asked all the same.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    if (link.m_nStep == kStepCurrentSubMode) {
        kitbase::CopyToField(p.szLeaveWord, sizeof p.szLeaveWord, "STES");
        p.bLeaveFirst = 1;
    } else if (link.m_nStep == kStepAsk) {
        AskOperator(p, MeasOf(pMeas));
    }
    return true;
}

bool myTestItem::DisplayResult(void* pLink, void* pParam, void* pMeas, int section) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const Meas& m = MeasOf(pMeas);
    if (section == 0) {
        ++link.m_Draw.m_nLine;
        CString header;
        header.Format(String(IDS_HEADER), SubModeOf(p).name, static_cast<int>(p.dwEchoDelay));
        link.ShowTestSetHeader(header, true);
        return false;
    }
    if (section != 1) return false;
    link.ShowSingleLine();
    if (m.bAutoClosed)
        link.ShowTestName(m_hInstance, IDS_RESULT_LABEL, String(IDS_AUTO_CLOSED), nullptr);
    else
        link.ShowTestName(m_hInstance, IDS_RESULT_LABEL, nullptr, nullptr);
    link.ShowResult(false, false, false, "", m.bEchoPassed, m.bEchoExecuted);
    link.ShowSingleLine();
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
