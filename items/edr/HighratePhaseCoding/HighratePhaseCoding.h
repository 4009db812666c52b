// The differential phase encoding item: for every selected enhanced-data-rate
// packet type the DUT transmits test packets and the tester counts the share
// of packets without a bit error, judged against a lower limit, and the bit
// error rate, reported without a limit.
#pragma once

#include "items/edr/HighratePhaseCoding/HighratePhaseCodingBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<HighratePhaseCodingLayout> {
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
