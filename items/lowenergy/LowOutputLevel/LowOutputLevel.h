// The low-energy output power item: on three channels in turn the DUT sends
// test packets with a PRBS 9 payload and the tester measures the power over
// time; the average power is judged against a lower and an upper limit, the
// difference of peak and average power against an upper limit.
#pragma once

#include "items/lowenergy/LowOutputLevel/LowOutputLevelBlocks.h"
#include "items/lowenergy/LeCommon/LowEnergyFrame.h"

class myTestItem : public kitbase::ItemFrame<LowOutputLevelLayout, lowenergy::LowEnergyFrame> {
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
    void JudgeChannel(const Param& p, Meas& m, int c);
    void ShowChannelSection(const Param& p, const Meas& m, int c);
};
