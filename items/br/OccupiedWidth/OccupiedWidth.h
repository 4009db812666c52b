// The 20 dB bandwidth item: on up to three channels the tester measures the
// lower and upper frequency at the detection level and the emission peak;
// the bandwidth f(H) - f(L) is judged against one of two limits chosen by
// the peak's sign. With graphics the spectrum trace of every channel is
// fetched for a chart.
#pragma once

#include "items/br/OccupiedWidth/OccupiedWidthBlocks.h"
#include "items/br/SpectrumFrame/SpectrumFrame.h"
#include "items/br/OccupiedWidth/OccupiedWidthResources.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<OccupiedWidthLayout, spectrum::SpectrumFrame> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(occupiedwidth::IDS_TOO_FEW_VALUES); }
    LONG GetMeasDataSize(void* pParam) override;
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;
    void LoadMeasdata(void* pLink, void* pParam, void* pMeas) override;
    void SaveMeasdata(void* pLink, void* pParam, void* pMeas) override;

    // Points of a trace for the block's firmware flag.
    static int TracePoints(const Param& p);
    // Trace c (0 to 2) behind the fixed part, with the stride of n points.
    static double* Trace(void* pMeas, int c, int n);

private:
    // The measurement block with its trace references cleared, as every
    // operation that receives it starts.
    static Meas& MeasWithReferences(void* pMeas);

    void QueueDutFrequency(const Param& p, int c);
    void QueueTraceQuery(const Param& p);
    void FirmwareCheck(Param& p);
    void BandwidthResult(const Param& p, Meas& m, int c);
    void TraceResult(const Param& p, void* pMeas, int c);
    void ShowChannelSection(const Param& p, const Meas& m, int c);
    // The channel's emission peak with its unit ("2.1 dBm"); nothing for a
    // channel whose reading was not taken.
    static CString PeakText(const OccupiedWidthChannel& r);
    void DrawMarkerLines(CRect& plot, const Param& p, graphaxis& x, graphaxis& y);
};
