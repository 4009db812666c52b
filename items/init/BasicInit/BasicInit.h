// "Basic Initializing": the initialisation item with which every sequence
// begins. It identifies the tester, reads its installed options and leaves
// the tester's state numbers in the link object for the items after it.
#pragma once

#include "kitbase/TestItems.h"

// The parameter block, stored raw in sequences and reports: fields are only
// ever appended.
struct BasicInitParams {
    int32_t m_nSignallingState;  // "%i;" number of basic-rate and EDR signalling
    int32_t m_nAudioState;       // "%i;" number of the audio generator and analyser
    int32_t m_nLeState;          // "%i;" number of low energy
};

class myTestItem : public TestItems {
public:
    LONG GetInitParamSize() override;
    void GetName(char* buffer, int length) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    void LoadParameter(void* pLink, void* pParam) override;
    void SaveParameter(void* pLink, void* pParam) override;

private:
    void Publish(const BasicInitParams* params);

    // The link object keeps a pointer to the option text; its owner is the
    // item, one per program as the tester is.
    CString m_strOptions;
};
