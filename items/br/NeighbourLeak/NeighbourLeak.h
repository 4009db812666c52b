// The adjacent channel power item: the DUT transmits on three channels in
// turn; on each the tester measures the power of the neighbouring channels
// (the offsets -3 to +3, or with the channel walk every channel of the band),
// judged by their distance from the transmit channel, with a budget of
// exceptions per transmit channel for the far ones.
#pragma once

#include "items/br/NeighbourLeak/NeighbourLeakBlocks.h"
#include "items/br/NeighbourLeak/NeighbourWalkFrame.h"
#include "items/br/NeighbourLeak/NeighbourLeakResources.h"

class myTestItem : public kitbase::ItemFrame<NeighbourLeakLayout, neighbourleak::WalkFrame> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(neighbourleak::IDS_TOO_FEW_VALUES); }
    LONG GetMeasDataSize(void* pParam) override;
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
    // The measurement block with its chart references rewritten, as the
    // operations that receive it start.
    static Meas& MeasWithReferences(void* pMeas);

    void QueuePacketType(const char* mode, int32_t packetType) override;

    // Evaluation.
    void CentreMeasurement(const Param& p, Meas& m, int channel);
    void WalkSweep(Param& p, Meas& m, int channel);
    // Stores part `part` of the split reply at `slot`: false for "NAN" or a
    // missing part (Executed 0xFF, value kept).
    bool StoreReading(NeighbourLeakRecord& r, int slot, int part);
    static neighbourleak::FarLimits FarLimitsOf(const Param& p);

    // Report pieces.
    void ShowOffsetRows(const Param& p, const NeighbourLeakRecord& r);
    void ShowChannelRows(const Param& p, const NeighbourLeakRecord& r, int channel, int first, int last);
    void ShowRow(const char* text, const double* upper, const NeighbourLeakRecord& r, int slot, bool verdict);
};
