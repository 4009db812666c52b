// The echo test item: with the call up it leaves any sub mode the tester is
// still in, sets the tester's audio network to echo with the configured
// delay, enters the chosen sub mode, asks the operator whether the DUT
// passed the echo test by ear, and leaves the sub mode again.
#pragma once

#include "items/audio/LoopbackVoice/LoopbackVoiceBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<LoopbackVoiceLayout> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    void QueueSubModeCommand(Param& p, const char* word);
    // Step 3: the state word the tester reported decides what to leave.
    void TakeCurrentSubMode(Param& p);
    // The reply must read `expected`; else the tester is asked again until
    // the supervision time since the last sub-mode command has passed, and
    // then the item ends with the message, the run going on. True when the
    // reply was the expected one.
    bool Supervise(const Param& p, const char* expected, UINT failedId);
    // Steps 5 and 11: the sub mode was left; the profile end delay follows.
    void AwaitLeft(const Param& p);
    // Step 9: the operator's verdict.
    void AskOperator(const Param& p, Meas& m);
};
