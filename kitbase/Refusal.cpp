#include "kitbase/Refusal.h"

#include "kitbase/StringIds.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace kitbase {

void RefuseRun(SubModuleLink& link, const char* text) {
    if (link.m_bRefused) return;
    link.m_bRefused = 1;
    link.m_bFinished = 1;
    link.m_nStepAction = STEP_GOTO_TEST_END;
    ++link.m_nFailedCount;
    link.m_strRefusalText = text ? text : "";
    platform::MessageBox(text ? text : "", "Telvano", platform::MB_OK);
}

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
