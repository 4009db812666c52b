// The low-energy connection setup: checks that the run may test low energy,
// makes the LE state the tester's instrument state, sets the level mode and
// the attenuations, opens the LE device and, when configured, checks the
// connection: the DUT transmits on channel 0 and the tester's power
// measurement must be ready within 4000 ms.
#pragma once

#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishBlocks.h"
#include "items/lowenergy/LeCommon/LowEnergyFrame.h"

class myTestItem : public kitbase::ItemFrame<LowLinkEstablishLayout, lowenergy::LowEnergyFrame> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    void CommonSettings(void* pParam, void* pSettings) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // Step 0: the chain of checks; true when the LE state was taken.
    bool SelectLeState();
    void QueueLevels(const Param& p);
    void QueueTransmitterSetup();
    void JudgeReadiness(Meas& m);
    void Passed(Meas& m);
    void Failed(Meas& m);
};
