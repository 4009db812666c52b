// The frequency range item: the lowest frequency of the DUT's emission on a
// low channel, judged against a lower limit, and the highest on a high
// channel, judged against an upper limit; the tester is polled until each
// measurement is ready. With graphics the spectrum around each band edge is
// fetched for a chart of its own.
#pragma once

#include "items/br/BandEdges/BandEdgesBlocks.h"
#include "items/br/SpectrumFrame/SpectrumFrame.h"
#include "items/br/BandEdges/BandEdgesResources.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<BandEdgesLayout, spectrum::SpectrumFrame> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(bandedges::IDS_TOO_FEW_VALUES); }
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

private:
    // The measurement block with its spectrum references cleared, as every
    // operation that receives it starts.
    static Meas& MeasWithReferences(void* pMeas);
    static BandEdgesMeasWithSpectra& Spectra(void* pMeas);

    void QueueDutFrequency(const Param& p, int edge);
    void EdgeResult(const Param& p, Meas& m, bool upper);
    void SpectrumResult(double* spectrum, int points);
};
