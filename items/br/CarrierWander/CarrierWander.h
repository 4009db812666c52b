// The carrier drift item: the DUT's carrier frequency drift and its largest
// drift rate for the packet types DH1, DH3 and DH5 on three channels, either
// one channel after the other or, while the DUT hops, all three from one
// measurement per packet type, judged as it comes.
#pragma once

#include <optional>

#include "items/br/CarrierWander/CarrierWanderBlocks.h"
#include "items/br/CarrierWander/ModDeviationItem.h"

class myTestItem : public ModDeviationItem<CarrierWanderLayout> {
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
    std::optional<int> JudgeChannel(const Param& p, Meas& m, int channel, int type, int first);
    void ShowChannelSection(const Param& p, const Meas& m, int channel);
};
