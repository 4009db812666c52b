// The loopback bit error rate item: the tester sends test packets of one
// type, the DUT loops them back, and the tester's BER and PER over a number
// of packets are judged against upper limits. The tester may impair its own
// signal (the impaired-transmitter settings), and on a single frequency pair
// the measurement may walk a range of RX channels.
#pragma once

#include <string>
#include <vector>

#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "items/br/DirtyTransmitter/LoopbackFrame.h"
#include "items/combined/ScanCurves/ScanCurves.h"

class myTestItem : public kitbase::ItemFrame<BitErrorCheckLayout, dirtytx::LoopbackFrame> {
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
    void Fetch(Param& p, Meas& m);

    // ---- report ----
    void ShowHeader(const Param& p);
    void ShowDirtyTransmitter(const Param& p);
    void ShowSingleMeasurement(const Param& p, const Meas& m);
    void ShowExtremes(const Param& p, Meas& m);
    void ShowChannels(const Param& p, const Meas& m, bool per, bool secondHalf);
    void ShowChart(const Param& p, void* meas, bool per);
    // Brings the stored maxima and minima up to the measured channels'
    // values; gives what it found.
    scancurves::Extremes UpdateExtremes(const Param& p, Meas& m, bool per);
};
