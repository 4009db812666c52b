// The call release item: detaches the DUT, polls the tester's signalling
// state until no connection is left or the maximum time has passed, and
// optionally gives the tester's signalling state back.
#pragma once

#include "items/link/LinkTeardown/LinkTeardownBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<LinkTeardownLayout> {
public:
    void GetName(char* buffer, int length) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
};
