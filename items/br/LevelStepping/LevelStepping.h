// The power step item: one power-control action of the DUT in a call (to
// its maximum, to its minimum, one step up or one step down), with the
// tester's enhanced power control where the DUT supports it and the item's
// mode allows it, else with the legacy one. Reports the DUT's power-control
// state as text and judges nothing.
#pragma once

#include "items/br/LevelStepping/LevelSteppingBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<LevelSteppingLayout> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    void QueueStep(const char* command, DWORD delayMs);
    // The state query of the power control in use.
    void QueueStatusQuery(const Param& p);
    // False after a refusal for a state reply the item cannot use.
    bool StatusUsable(bool enhanced);
    // True when every one of the three parts of the enhanced state reply
    // is the limit word or "NSUP" (a missing part is neither).
    bool EnhancedReached(const char* limit);
    void StoreEnhancedStatus(Meas& m);
    void StoreLegacyStatus(Param& p, Meas& m);
    // The next step is `step`, after a wait.
    void JumpTo(int step, DWORD delayMs);

    // Report texts.
    CString ActionText(const Param& p) const;
    CString ModeText(const Param& p) const;
    CString ResponseText(const Param& p, const Meas& m) const;
};
