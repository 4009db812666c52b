// The initial carrier tolerance item: the DUT's initial carrier frequency
// tolerance for one packet type on three channels, one channel after the
// other or, while the DUT hops, all three from one measurement, judged as it
// comes.
#pragma once

#include "items/br/CarrierWander/ModDeviationItem.h"
#include "items/br/InitialCarrierTol/InitialCarrierTolBlocks.h"

class myTestItem : public ModDeviationItem<InitialCarrierTolLayout> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
};
