// The BER sensitivity search: the tester lowers its transmit level between
// an upper and a lower search level until the DUT's loopback BER reaches
// the search value, and reports the level found with the BER and PER there.
// There are no limits: every value measured counts as passed. The tester
// may impair its own signal (the impaired-transmitter settings), and on a
// single frequency pair the search may walk a range of RX channels.
#pragma once

#include <string>
#include <vector>

#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
#include "items/br/DirtyTransmitter/LoopbackFrame.h"
#include "items/combined/ScanCurves/ScanCurves.h"

class myTestItem : public kitbase::ItemFrame<BitErrorHuntLayout, dirtytx::LoopbackFrame> {
public:
    LONG GetMeasDataSize(void* pParam) override;
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    void LoadParameter(void* pLink, void* pParam) override;
    void LoadMeasdata(void* pLink, void* pParam, void* pMeas) override;
    void SaveMeasdata(void* pLink, void* pParam, void* pMeas) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // ---- steps ----
    void CheckLevels(const Param& p);
    void Fetch(Param& p, Meas& m);

    // ---- report ----
    void ShowHeader(const Param& p);
    void ShowDirtyTransmitter(const Param& p);
    void ShowSingleMeasurement(const Param& p, const Meas& m);
    void ShowExtremes(const Param& p, Meas& m);
    void ShowChannels(const Param& p, const Meas& m, bool secondHalf);
    void ShowChart(const Param& p, void* meas);
    // Brings the stored maximum and minimum up to the measured channels'
    // search results; gives what it found.
    scancurves::Extremes UpdateExtremes(const Param& p, Meas& m);
};
