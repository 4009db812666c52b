// The audio THD item: the tester sends a sine tone into the DUT's audio path
// on its secondary audio channel and measures the fundamental and the
// harmonics d2 to d9 that come back, by its multitone analysis below
// 16000 Hz and by its analyser's band-pass above; the THD of the selected
// harmonics is judged against one upper limit.
#pragma once

#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<SoundHarmonicsLayout> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(soundharmonics::IDS_TOO_FEW_VALUES); }
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // Commands, all with the audio state number as their prefix.
    void Audio(const char* command);
    void QueueMultitoneSetup(const Param& p);
    void QueueAnalyserSetup(const Param& p);
    void QueueTones(const Param& p);
    void QueueAnalyserMeasurement(double frequency);

    // Evaluation. The last reply split into parts of the item's own; the
    // part count.
    int SplitReply(CStringArray& parts);
    void MultitoneResult(const Param& p, Meas& m);
    void AnalyserResult(Meas& m, int k);
    void ComputeThd(const Param& p, Meas& m);

    // The generator this pass switched on, which kGeneratorOff switches off.
    bool m_bGeneratorStarted = false;
};
