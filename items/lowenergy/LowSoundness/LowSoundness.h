// The low-energy report integrity item: on one channel the DUT runs its
// receiver test while the tester's generator sends it test packets and the
// tester measures the packet error rate with report integrity switched on;
// the PER must lie inside a window. The number of packets is fixed or
// drawn anew for every run.
#pragma once

#include "items/lowenergy/LeCommon/ReceiverFrame.h"
#include "items/lowenergy/LowSoundness/LowSoundnessBlocks.h"

class myTestItem : public kitbase::ItemFrame<LowSoundnessLayout, lowenergy::ReceiverFrame> {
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
    void JudgePer(const Param& p, Meas& m, double per);
};
