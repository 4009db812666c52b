// The remark item: puts a free text into the report, typed by the operator
// during the run or fixed in the sequence. Sends nothing, judges nothing.
#pragma once

#include "items/utility/Remarks/RemarksBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<RemarksLayout> {
public:
    void GetName(char* buffer, int length) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    char* GetDescription(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // The default description as GetDescription compares it (39 characters).
    CString DefaultDescription() const;
    bool HasOwnDescription(const Param& p) const;
};
