// The relative transmit power item: for every selected enhanced-data-rate
// packet type the tester measures the power of the packet's GFSK and DPSK
// parts and their difference, at one channel or, with the single-frequency
// hopping scheme, at three; on request all again with the DUT stepped down
// to its minimum power.
#pragma once

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<HighrateLevelRatioLayout> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    void LoadMeasdata(void* pLink, void* pParam, void* pMeas) override;
    void SaveMeasdata(void* pLink, void* pParam, void* pMeas) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // The tester's measured channel and the DUT's channels in its test mode.
    void QueueChannel(const Param& p, int f);
    // The power-control steps: stepping down, then up after the minimum-power pass.
    void QueuePowerSteps(Param& p, int step);
    // Step 51, the closing step: what the item changed on the tester goes back.
    void QueueRestore(const Param& p);
    // Judges the relative power reply at measured channel f and packet type.
    void Measurement(const Param& p, Meas& m, int f, int packet);
    // The evaluations of the power-control steps.
    void EvaluatePowerSteps(Param& p, int step);
    // The header and lines of one measured channel and pass.
    void ShowChannel(const Param& p, const Meas& m, int f, int pass);

    // This pass of the item (cleared as it begins) switched the tester's
    // level mode to automatic: only then does the closing step switch it
    // back.
    bool m_bLevelModeSwitched = false;
    // This pass started the power-versus-time measurement of the minimum-power walk.
    bool m_bPowerTimeStarted = false;
};
