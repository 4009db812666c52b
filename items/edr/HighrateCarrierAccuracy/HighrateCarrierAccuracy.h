// The carrier frequency stability and modulation accuracy item: for every
// selected enhanced-data-rate packet type the tester's DPSK modulation
// measurement gives omega i, omega o, omega i + omega o and the RMS, peak and
// 99 % DEVM, at one channel or, with the single-frequency hopping scheme, at
// three.
#pragma once

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<HighrateCarrierAccuracyLayout> {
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
    // The channel the tester measures at, and the DUT's channels in its test mode.
    void QueueChannel(const Param& p, int f);
    // Judges the reply of the DPSK measurement at measured channel f and packet type.
    void Measurement(const Param& p, Meas& m, int f, int packet);
    // The six report lines of one packet type at measured channel f.
    void ShowPacket(const Param& p, const Meas& m, int f, int packet);
};
