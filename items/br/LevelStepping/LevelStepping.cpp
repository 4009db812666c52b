#include "items/br/LevelStepping/LevelStepping.h"

#include "items/br/LevelStepping/LevelSteppingDialog.h"
#include "items/br/LevelStepping/LevelSteppingResources.h"
#include "items/br/LevelStepping/LevelSteppingStatus.h"
#include "kitbase/PluginExports.h"

using namespace levelstepping;

namespace {

// Steps, by the link's step number. No closing step: the enhanced power
// control stays as step 3 sets it in every run, and the DUT's power is what
// the item is for; nothing is measured.
constexpr int kCheck = 0;                // instrument state, "SIGN:STAT?"
constexpr int kPowerControlFeature = 1;
constexpr int kEnhancedFeature = 2;
constexpr int kSwitchEnhanced = 3;       // enhanced power control on or off; "STEP MAX"
constexpr int kMaximumEnhanced = 4;      // polls until the maximum
constexpr int kMaximumStepUp = 5;        // legacy: up until the maximum
constexpr int kMaximumState = 6;
constexpr int kMinimumStepDown = 7;      // down until the minimum
constexpr int kMinimumState = 8;
constexpr int kOneStepUp = 9;
constexpr int kOneStepUpState = 10;
constexpr int kOneStepDown = 11;
constexpr int kOneStepDownState = 12;
constexpr int kLast = 13;

// The item waits by step delays instead of awaiting completion.
constexpr DWORD kSettleAfterWalkStepMs = 300;
constexpr DWORD kSettleAfterSingleStepMs = 500;
constexpr DWORD kPollDelayMs = 100;

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    LevelSteppingDialog dlg(m_hInstance);
    dlg.m_nEpcMode = p.nEpcMode;
    dlg.m_nStepSelection = p.nStepSelection;
    dlg.m_strDescription =
        kitbase::ShownDescription(m_hInstance, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    if (dlg.DoModal() != IDOK) return;
    p.nEpcMode = dlg.m_nEpcMode;
    p.nStepSelection = dlg.m_nStepSelection;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, dlg.m_strDescription);
}

// ---- steps ----

void myTestItem::QueueStep(const char* command, DWORD delayMs) {
    QueueTester(command);
    m_pLink->m_dwStepDelay = delayMs;
}

void myTestItem::QueueStatusQuery(const Param& p) { QueueTester(p.bEpcOn ? "ENH:PCON:STAT?" : "PCON:STAT?"); }

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    const int32_t action = p.nStepSelection;

    if (step == kCheck) {
        p.bLimitReached = 0;
        p.bFinished = 0;
        p.bEpcOn = 1;
        if (!CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED)) return true;
        QueueTester("SIGN:STAT?");
        return true;
    }
    if (step > kLast) return true;
    link.m_bFinished = step == kLast ? 1 : 0;

    switch (step) {
    case kPowerControlFeature:
        QueueTester("SINF:FEAT:PCON?");
        break;
    case kEnhancedFeature:
        if (p.nEpcMode == EPC_AUTO) QueueTester("SINF:FEAT:PCON:ENH?");
        break;
    case kSwitchEnhanced:
        if (p.bEpcOn) {
            QueueTester("PROC:SSIG:PCTR:ENH AUT");
            if (action == STEP_TO_MAXIMUM) QueueStep("PROC:PCON:STEP MAX", kSettleAfterWalkStepMs);
        } else {
            QueueTester("PROC:SSIG:PCTR:ENH OFF");
        }
        break;
    case kMaximumEnhanced:
        if (action == STEP_TO_MAXIMUM && p.bEpcOn) QueueTester("ENH:PCON:STAT?");
        break;
    case kMaximumStepUp:
        if (action == STEP_TO_MAXIMUM && !p.bEpcOn) QueueStep("PROC:PCON:STEP UP", kSettleAfterWalkStepMs);
        break;
    case kMaximumState:
        if (action == STEP_TO_MAXIMUM && !p.bEpcOn) QueueTester("PCON:STAT?");
        break;
    case kMinimumStepDown:
        if (action == STEP_TO_MINIMUM) QueueStep("PROC:PCON:STEP DOWN", kSettleAfterWalkStepMs);
        break;
    case kMinimumState:
        if (action == STEP_TO_MINIMUM) QueueStatusQuery(p);
        break;
    case kOneStepUp:
        if (action == STEP_ONE_UP) QueueStep("PROC:PCON:STEP UP", kSettleAfterSingleStepMs);
        break;
    case kOneStepUpState:
        if (action == STEP_ONE_UP) QueueStatusQuery(p);
        break;
    case kOneStepDown:
        if (action == STEP_ONE_DOWN) QueueStep("PROC:PCON:STEP DOWN", kSettleAfterSingleStepMs);
        break;
    case kOneStepDownState:
        if (action == STEP_ONE_DOWN) QueueStatusQuery(p);
        break;
    case kLast:
        p.bFinished = 1;
        break;
    default:
        break;
    }
    return true;
}

// ---- evaluation ----

void myTestItem::JumpTo(int step, DWORD delayMs) {
    m_pLink->m_nStep = step - 1;
    m_pLink->m_nStepAction = STEP_CONTINUE;
    m_pLink->m_bFinished = 0;
    m_pLink->m_dwStepDelay = delayMs;
}

// A part the reply lacks is at no limit: a short reply is "not yet".
bool myTestItem::EnhancedReached(const char* limit) {
    SplitLastReply();
    for (int i = 0; i < kStepStatusParts; ++i) {
        const char* part = ReplyPart(i);
        if (!kitbase::IsWholeWord(part, limit) && !kitbase::IsWholeWord(part, "NSUP")) return false;
    }
    return true;
}

// Every state word is an answer: one its kind of reply does not list reads
// "undefined", and a walk goes on past it. A walk asks again on any reply
// that does not read its limit in every part, a short one too; only the
// single step, which stores the three parts as its answer, refuses an
// enhanced reply of fewer than its three parts.
bool myTestItem::StatusUsable(bool enhanced) { return !enhanced || SplitReplyOfAtLeast(kStepStatusParts); }

void myTestItem::StoreEnhancedStatus(Meas& m) {
    SplitLastReply();
    for (int i = 0; i < kStepStatusParts; ++i) m.anStepStatus[i] = EnhancedStatusCode(ReplyPart(i));
}

void myTestItem::StoreLegacyStatus(Param& p, Meas& m) {
    m.anStepStatus[0] = LegacyStatusCode(LastReply());
    p.bLimitReached = 1;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int32_t action = p.nStepSelection;

    switch (link.m_nStep) {
    case kCheck:
        // Nothing to ask after a refusal of the step itself.
        if (!link.m_bFinished && !LastReplyIsWholeWord("CONN")) Refuse(IDS_CONNECTION_LOST);
        break;
    case kPowerControlFeature:
        if (!LastReplyIsWholeWord("ON")) Refuse(IDS_NO_POWER_CONTROL);
        break;
    case kEnhancedFeature:
        if (p.nEpcMode != EPC_AUTO) {
            p.bEpcOn = 0;
        } else {
            // Only "OFF" leaves the DUT to the legacy power control; any
            // other reply ("ERR" too) keeps the enhanced one.
            p.bEpcOn = LastReplyWholeWordOr<uint8_t>({{"OFF", 0}}, 1);
        }
        break;
    case kMaximumEnhanced:
        if (action != STEP_TO_MAXIMUM || !p.bEpcOn) break;
        if (EnhancedReached("RMAX")) {
            WalkDone();
            StoreEnhancedStatus(m);
        } else if (WalkOn(IDS_WALK_MAXIMUM_ENHANCED)) {
            link.m_nStepAction = STEP_REPEAT;
            link.m_dwStepDelay = kPollDelayMs;
        }
        break;
    case kMaximumState:
        if (action != STEP_TO_MAXIMUM || p.bEpcOn) break;
        if (LastReplyIsWholeWord("RMAX")) {
            WalkDone();
            StoreLegacyStatus(p, m);
        } else if (WalkOn(IDS_WALK_MAXIMUM)) {
            JumpTo(kMaximumStepUp, kPollDelayMs);
        }
        break;
    case kMinimumState:
        if (action != STEP_TO_MINIMUM) break;
        if (p.bEpcOn && EnhancedReached("RMIN")) {
            WalkDone();
            StoreEnhancedStatus(m);
        } else if (!p.bEpcOn && LastReplyIsWholeWord("RMIN")) {
            WalkDone();
            StoreLegacyStatus(p, m);
        } else if (WalkOn(p.bEpcOn ? IDS_WALK_MINIMUM_ENHANCED : IDS_WALK_MINIMUM)) {
            JumpTo(kMinimumStepDown, kPollDelayMs);
        }
        break;
    case kOneStepUpState:
    case kOneStepDownState:
        if (action != (link.m_nStep == kOneStepUpState ? STEP_ONE_UP : STEP_ONE_DOWN) || !StatusUsable(p.bEpcOn != 0))
            break;
        if (p.bEpcOn)
            StoreEnhancedStatus(m);
        else
            StoreLegacyStatus(p, m);
        break;
    default:
        break;
    }
    return true;
}

// Fixed codes, filled at the first step; nothing is counted.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    if (link.m_nStep != kCheck) return true;
    Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const bool off = p.nEpcMode == EPC_OFF;
    if (off) p.bEpcOn = 0;
    struct Codes {
        int32_t first, second, third;
    };
    Codes codes{kUndefinedStatus, kUndefinedStatus, kUndefinedStatus};
    switch (p.nStepSelection) {
    case STEP_TO_MAXIMUM: codes = {1, 1, 1}; break;
    case STEP_TO_MINIMUM: codes = {2, 2, 2}; break;
    case STEP_ONE_UP: codes = {off ? 4 : 0, 1, 1}; break;
    case STEP_ONE_DOWN: codes = {off ? 2 : 0, 0, 0}; break;
    default: break;
    }
    m.anStepStatus[0] = codes.first;
    m.anStepStatus[1] = codes.second;
    m.anStepStatus[2] = codes.third;
    p.bLimitReached = 1;
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
