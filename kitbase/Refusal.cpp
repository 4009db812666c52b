#include "kitbase/Refusal.h"

#include "platform/runhost.h"

namespace kitbase {

void RefuseRun(SubModuleLink& link, const char* text, RefusalCount count) {
    link.m_bFinished = 1;
    link.m_nStepAction = STEP_GOTO_TEST_END;
    if (count == RefusalCount::OneFailure) ++link.m_nFailedCount;
    link.m_strRefusalText = text ? text : "";
    platform::MessageBox(text ? text : "", "Telvano", platform::MB_OK);
}

}  // namespace kitbase
