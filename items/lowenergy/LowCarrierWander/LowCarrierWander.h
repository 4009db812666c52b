// The low-energy frequency offset and drift item: on three channels in turn
// the DUT sends test packets with the payload 10101010 and the tester's
// modulation deviation measurement gives five results per channel
// (frequency accuracy, offset, drift, maximum drift rate, initial drift),
// each judged against a lower and an upper limit in kHz.
#pragma once

#include "items/lowenergy/LeCommon/LowEnergyFrame.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderBlocks.h"

class myTestItem : public kitbase::ItemFrame<LowCarrierWanderLayout, lowenergy::LowEnergyFrame> {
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
