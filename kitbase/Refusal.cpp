#include "kitbase/Refusal.h"

#include "kitbase/StringIds.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace kitbase {

namespace {

// An untested end as a refusal: the run goes on at the end item, and the rest of
// the step judges nothing. False when the item had refused in this step
// already.
bool EndRefused(SubModuleLink& link, const char* text) {
    if (link.m_bRefused) return false;
    link.m_bRefused = 1;
    link.m_nStepAction = STEP_GOTO_TEST_END;
    EndUntested(link, text);
    return true;
}

}  // namespace

void RefuseRun(SubModuleLink& link, const char* text) {
    if (EndRefused(link, text)) platform::MessageBox(text ? text : "", "Telvano", platform::MB_OK);
}

void RefuseDeclined(SubModuleLink& link) { EndRefused(link, platform::LoadString(TV_THIS_MODULE(), IDS_DECLINED)); }

void EndUntested(SubModuleLink& link, const char* reason) {
    link.m_bFinished = 1;
    ++link.m_nFailedCount;
    link.m_strFailureNote = reason ? reason : "";
}

void NoteFailure(SubModuleLink& link, const char* reason) { link.m_strFailureNote = reason ? reason : ""; }

void RefuseUnusableReply(SubModuleLink& link) {
    RefuseRun(link, platform::LoadString(TV_THIS_MODULE(), IDS_UNUSABLE_REPLY));
}

void BeginStepWithoutRefusal(SubModuleLink& link) { link.m_bRefused = 0; }

void HoldRefusal(SubModuleLink& link) {
    if (!link.m_bRefused) return;
    link.m_bFinished = 1;
    link.m_nStepAction = STEP_GOTO_TEST_END;
}

}  // namespace kitbase
