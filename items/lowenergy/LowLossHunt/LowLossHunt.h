// The low-energy PER search: for one channel, or for every channel of a
// scan, the level of the tester's generator at which the DUT's packet error
// rate comes into a window round the PER limit. Each measurement puts the
// DUT into its receiver test, sends it test packets at the current level
// (optionally impaired by the dirty transmitter) and fetches the PER. The
// level climbs in steps of 12.8 dB while the PER is too high; once it has
// been below the window every further step is half the one before, down to
// 0.1 dB. A level inside the window is measured again with the configured
// packet count, and the channel passes when that confirms it.
#pragma once

#include "items/lowenergy/LeCommon/ReceiverFrame.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"

class myTestItem : public kitbase::ItemFrame<LowLossHuntLayout, lowenergy::ReceiverFrame> {
public:
    LONG GetMeasDataSize(void* pParam) override;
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
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // ---- steps ----
    void PrepareSearch(Param& p);
    void QueueMeasurement(const Param& p);
    void ReadPer(const Param& p, Meas& m, int c);
    void TakePacketCount(const Param& p, Meas& m, int c);
    void NextLevel(Param& p, Meas& m, int c);
    // The channel's search has ended inside the window, confirmed: passed;
    // on to the next channel of a scan, or to the end.
    void PassChannel(Param& p, Meas& m, int c);
    void GoToStep(int step);

    // ---- report ----
    void ShowHeader(const Param& p);
    void ShowSingleChannel(const Param& p, const Meas& m);
    void ShowChannelRows(const Param& p, const Meas& m);
    // Writes the scan's extremes into the block, then shows them.
    void ShowExtremes(const Param& p, Meas& m);
    void ShowStepCount(const Param& p, const Meas& m);
    void ShowChart(Param& p, Meas& m, void* meas);
};
