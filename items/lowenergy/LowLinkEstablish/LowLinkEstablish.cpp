#include "items/lowenergy/LowLinkEstablish/LowLinkEstablish.h"

#include <atomic>
#include <cstring>

#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishDialog.h"
#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishResources.h"
#include "kitbase/CommandQueries.h"
#include "kitbase/PluginExports.h"
#include "kitbase/Refusal.h"
#include "platform/clock.h"
#include "platform/runhost.h"

using namespace lowlinkestablish;

namespace {

enum Step {
    STEP_STATE = 0,
    STEP_LEVELS = 1,
    STEP_OPEN_DEVICE = 2,
    STEP_CHECK_SETUP = 3,
    STEP_CHECK_START = 4,
    STEP_CHECK_POLL = 5,
    STEP_CHECK_END = 6,
    STEP_LAST = 7,
};

constexpr DWORD kReadyWithinMs = 4000;
constexpr DWORD kPollDelayMs = 300;
constexpr int kCheckChannel = 0;
constexpr int kCheckPayloadLength = 37;

// The tick count at which the check under way started. It is kept apart
// from the entry's duration, so a check that never reaches its end (a poll
// that times out) leaves no tick count where a duration is read.
std::atomic<DWORD> g_checkStart{0};

// Unsigned, so a wrap of the tick count between start and end does no harm.
DWORD MsSinceCheckStart() { return platform::GetTickCount() - g_checkStart.load(); }

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void*) { return nullptr; }

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    std::memset(&p, 0, sizeof p);
    p.bAutoRanging = 1;
    p.dMaxLevel = 5.0;
    p.bConnectionCheck = 1;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    LowLinkEstablishDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// Only the attenuations of the common settings concern this item.
void myTestItem::CommonSettings(void* pParam, void* pSettings) {
    if (!pParam || !pSettings) return;
    Param& p = ParamOf(pParam);
    const auto& common = *static_cast<const CommonSettingsRecord*>(pSettings);
    if (common.m_dwApplyMask & COMMON_APPLY_ATTENUATION) {
        p.dInputAttenuation = common.m_dInputAttenuation;
        p.dOutputAttenuation = common.m_dOutputAttenuation;
    }
}

// ---- steps ----

bool myTestItem::SelectLeState() {
    SubModuleLink& link = *m_pLink;
    const int le = link.m_nLeState;
    if (link.m_nInstrumentState != 0 && link.m_nInstrumentState != le) {
        // The tester is in the call's signalling state: only a call release
        // that frees it leads to low energy, and the message says so.
        Refuse(link.m_nInstrumentState == link.m_nSignallingState ? IDS_RELEASE_CALL_FIRST : IDS_STATE_REFUSED);
        return false;
    }
    if (!link.m_bLeEnabled) {
        Refuse(IDS_LE_NOT_ENABLED);
        return false;
    }
    if (le < 0) {
        Refuse(le == -1 ? IDS_LE_NOT_ACTIVATED : IDS_OPTION_MISSING);
        return false;
    }
    link.m_nInstrumentState = le;
    link.m_bFinished = 0;
    return true;
}

void myTestItem::QueueLevels(const Param& p) {
    if (p.bAutoRanging) {
        QueueTester("LEV:MODE AUT");
        m_pLink->m_bLevelModeAuto = 1;
    } else {
        QueueTester("LEV:MODE MAN");
        QueueTesterF("LEV:MAX %3.1f", p.dMaxLevel);
        m_pLink->m_bLevelModeAuto = 0;
    }
    QueueTesterF("SENS:CORR:LOSS %3.1f", p.dInputAttenuation);
    QueueTesterF("SOUR:CORR:LOSS %3.1f", p.dOutputAttenuation);
}

void myTestItem::QueueTransmitterSetup() {
    QueueTester("CONF:EUTS:PTYP RFTP");
    QueueTester("CONF:EUTS:SYNC:RFTP \"71764129\"");
    QueueTesterF("CONF:EUTS:LOTS:RFTP %d", kCheckPayloadLength);
    QueueTester("CONF:EUTS:PATT OTH");
    QueueTester("CONF:EUTS:FREQ:UNIT CH");
    QueueTesterF("CONF:EUTS:FREQ %d", kCheckChannel);
    QueueTester("CONF:POW:TIME:CONT SCAL,10,SING,NONE,NONE;*OPC?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    const bool check = p.bConnectionCheck != 0;

    switch (step) {
    case STEP_STATE:
        p.dwCheckDurationMs = 0;
        ForgetDutTest();
        SelectLeState();
        return true;
    case STEP_LEVELS:
        QueueLevels(p);
        break;
    case STEP_OPEN_DEVICE:
        link.BTLEOpenDevice();
        // An empty command gives the step its tester channel; with the LE
        // device on the tester's port the program appends its port set-up.
        link.m_saTesterCommands.Add(CString());
        if (!check) link.m_nStep = STEP_CHECK_END;
        break;
    case STEP_CHECK_SETUP:
        if (check) {
            QueueTransmitterSetup();
            EndDutTest();
        }
        break;
    case STEP_CHECK_START:
        if (check) {
            // The level mode, the attenuations, the DUT's port and the LE
            // state are what this item sets up for the items after it. What
            // its connection check changes and where it puts it back, in its
            // closing steps STEP_CHECK_END and STEP_LAST: the DUT's
            // transmitter test, started here: ended; the power measurement,
            // started here: aborted. The test packets and channel are the
            // check's own set-up; no generator is used.
            ClosingStepFrom(STEP_CHECK_END);
            StartTransmitterTest(kCheckChannel, lowenergy::PATTERN_PRBS9, kCheckPayloadLength);
            QueueTester("INIT:POW:TIME");
            g_checkStart = platform::GetTickCount();
        }
        break;
    case STEP_CHECK_POLL:
        if (check) QueueTester("FETC:POW:TIME:STAT?");
        break;
    case STEP_CHECK_END:
        if (check) {
            EndDutTest();
            // A check that something cut short has no duration.
            if (!ClosingAfterFault()) p.dwCheckDurationMs = MsSinceCheckStart();
        }
        break;
    case STEP_LAST:
        if (check) QueueTester("ABOR:POW:TIME");
        return true;   // the finished flag stays set: the item ends
    default:
        return true;
    }
    link.m_bFinished = 0;
    return true;
}

// ---- evaluation ----

void myTestItem::Passed(Meas& m) {
    m.bSetupExecuted = 1;
    m.bSetupPassed = 1;
    ++m_pLink->m_nPassedCount;
}

void myTestItem::Failed(Meas& m) {
    m.bSetupExecuted = 1;
    m.bSetupPassed = 0;
    ++m_pLink->m_nFailedCount;
}

// The measurement state is the first part of the reply, cut as every reply
// is cut, read whole (ReplyWord.h): "RDY,0" is ready, "RDYX" or "RDY 1" is
// another state. "OFF" fails at once, "RDY" passes; any other state (a
// missing reply too) asks again after a pause until the 4000 ms have
// passed. The connection line of a failed check says only Failed: the
// report adds what the tester answered and how long the check waited.
void myTestItem::JudgeReadiness(Meas& m) {
    const DWORD waited = MsSinceCheckStart();
    const char* reply = LastReply() ? LastReply() : "";
    const CString query = kitbase::LastQueryOf(m_pLink->m_saTesterCommands);
    CString reason;
    if (LastReplyPartIsWholeWord(0, "OFF")) {
        Failed(m);
        reason.Format(String(IDS_NOTE_CHECK_OFF), reply, query.c_str(), static_cast<unsigned>(waited));
        kitbase::NoteFailure(*m_pLink, reason);
    } else if (waited > kReadyWithinMs) {
        Failed(m);
        reason.Format(String(IDS_NOTE_CHECK_NOT_READY), static_cast<unsigned>(kReadyWithinMs), reply, query.c_str(),
                      static_cast<unsigned>(waited));
        kitbase::NoteFailure(*m_pLink, reason);
    } else if (!LastReplyPartIsWholeWord(0, "RDY")) {
        m_pLink->m_nStepAction = STEP_REPEAT;
        m_pLink->m_dwStepDelay = kPollDelayMs;
    } else {
        Passed(m);
    }
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    if (link.m_nStep == STEP_CHECK_POLL && p.bConnectionCheck) {
        JudgeReadiness(m);
    } else if (link.m_nStep == STEP_LAST) {
        if (!p.bConnectionCheck) Passed(m);
        // After a fault (whose verdict Kitbase takes back) the fault has
        // failed the item and sends the run on to Test End, with its own box.
        if (!m.bSetupPassed && !ClosingAfterFault()) {
            link.m_nStepAction = STEP_GOTO_TEST_END;
            kitbase::ShowRunEndingBox(link, StringInLinkLanguage(IDS_CHECK_FAILED));
        }
    }
    return true;
}

// A demo run always passes, with or without the connection check.
bool myTestItem::DemoResult(void* pLink, void*, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    if (link.m_nStep == STEP_LAST) Passed(MeasOf(pMeas));
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
