// The low-energy modulation characteristics item: on three channels the
// tester measures the DUT's frequency deviation twice, with the payload
// 11110000 (delta f1 avg, judged between two limits) and with 10101010
// (delta f2 avg, whose ratio to delta f1 avg is judged against a lower
// limit, and the share of bits whose deviation lies above a threshold).
#pragma once

#include "items/lowenergy/LeCommon/LowEnergyFrame.h"
#include "items/lowenergy/LowDeviation/LowDeviationBlocks.h"

class myTestItem : public kitbase::ItemFrame<LowDeviationLayout, lowenergy::LowEnergyFrame> {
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
    void QueueChannelStep(const Param& p, int step);
    void JudgeF2Average(const Param& p, Meas& m, int c);
    void DemoF2Average(const Param& p, Meas& m, int c);
    void ShowChannelSection(const Param& p, const Meas& m, int c);
};
