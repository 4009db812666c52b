// The sub mode item: within a call it leaves whatever sub mode the tester's
// signalling is in, waits the profile end delay, configures the audio
// connector and the settings of the chosen sub mode (handsfree, headset,
// their audio gateways, A2DP sink, audio, test mode, sniff, park, hold),
// enters it and watches the tester report it. Sub mode 10 only leaves the
// sub mode the call is in.
#pragma once

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<ProfileModesLayout> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

    // The report text of a page setting: key "ACC", "Bit", "Pak", "ChM",
    // "AlM" or "Air" with the setting's index; an index outside its list
    // gives the text of index 0, any other key an empty text. The "Bit"
    // text of the echo stream keeps its "%i" for the caller to fill.
    __attribute__((visibility("default"))) CString strHeader(CString key, int index);
};
