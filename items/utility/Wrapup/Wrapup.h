// The end-of-sequence item "Test End": takes the tester out of test mode,
// takes stock of the run, counts the DUT into the yield, asks for the
// end-of-run output, shows the information dialog and writes the summary at
// the end of the report.
#pragma once

#include "items/utility/Wrapup/WrapupBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<WrapupLayout> {
public:
    void GetName(char* buffer, int length) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    void TakeSummary(SubModuleLink& link, const Param& p, Meas& m);
    void ShowInformation(SubModuleLink& link, const Param& p);
    // The run time line of the summary, at the current report line.
    void ShowRunTime(SubModuleLink& link, uint32_t ms);
};
