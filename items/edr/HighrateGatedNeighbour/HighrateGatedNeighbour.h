// The gated adjacent channel power item of the enhanced-data-rate packets:
// the DUT transmits on three channels in turn; on each the tester's gated
// ACP measurement gives the power of the neighbouring channels (the offsets
// -3 to +3, or with the all-channel sweep every channel of the band), judged
// by their distance from the transmit channel: the two next to it relative
// to the reference power Ptxref, the far ones with a budget of exceptions
// per measured channel.
#pragma once

#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "items/br/NeighbourLeak/NeighbourWalkFrame.h"
#include "kitbase/Verdict.h"

class myTestItem : public kitbase::ItemFrame<HighrateGatedNeighbourLayout, neighbourleak::WalkFrame> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(gatedneighbour::IDS_TOO_FEW_VALUES); }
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
    // The measurement block with its graph pointer words written 0, as the
    // operations that receive it start.
    static Meas& MeasWithPointers(void* pMeas);

    // Step 0: state, option and, for the sweep, the transmit channels.
    void CheckStart(Param& p);
    void QueuePacketType(const char* mode, int32_t packetType) override;

    // Evaluation.
    void Preset(const Param& p, Meas& m);
    void CentreMeasurement(const Param& p, Meas& m, int channel);
    void SweepGroup(Param& p, Meas& m, int channel);
    static neighbourleak::FarLimits FarLimitsOf(const Param& p);

    // Report pieces.
    // The channel's reference power as the run left it. Without one (it read
    // "NAN", or it was never measured) the two channels next to the transmit
    // channel have no limit and no verdict, and the report claims no value.
    enum class Reference { Measured, Nan, NotMeasured };
    static Reference ReferenceOf(const Param& p, const Meas& m, int channel);
    void ShowOffsetRows(const Param& p, const GatedNeighbourRecord& r, const uint8_t* states, bool reference);
    void ShowChannelRows(const Param& p, const Meas& m, int channel, int first, int last, bool reference);
    // verdict: 1 passed, 0 failed, VERDICT_INVALID a value shown without the
    // verdict it could not get.
    void ShowRow(const char* label, const double* upper, double value, BYTE verdict, uint8_t state);
};
