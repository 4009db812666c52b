// The audio test item: during a call it sets up the tester's audio
// generator and analyser on one of the two audio channels, checks that the
// tester's audio connectors are wired as the item expects, switches the
// generator on or off, waits, reads one analyser measurement and judges up
// to six values: AC peak and RMS, DC, THD + N, SINAD and the frequency count.
#pragma once

#include "items/audio/SoundCheck/SoundCheckBlocks.h"
#include "items/audio/SoundCheck/SoundCheckResources.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<SoundCheckLayout> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(soundcheck::IDS_TOO_FEW_VALUES); }
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // Audio commands carry the audio state number as their prefix.
    void QueueAnalyserSetup(const Param& p);

    // Evaluation.
    void CheckConnector(const Param& p);
    void SkipSwitchWhenAsWanted(const Param& p);
    void JudgeMeasurement(const Param& p, Meas& m);

    // Report pieces.
    void DrawChannel(const Param& p);
    void ShowSettings(const Param& p);
    void ShowVoltage(const Param& p, const Meas& m, SoundCheckResult r, UINT label);

    // What this pass started, which its closing step stops after a fault.
    bool m_bGeneratorStarted = false;
    bool m_bAnalyserStarted = false;
};
