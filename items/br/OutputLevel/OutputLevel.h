// The output power item: on three channels either reads the DUT's burst
// power once (average judged against the power class, peak against an
// upper limit) or walks its power control down to the minimum and back up
// to the maximum, judging every step.
#pragma once

#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/br/OutputLevel/OutputLevelSteps.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<OutputLevelLayout> {
public:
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
    // The measurement block with its graph reference rewritten, as every
    // operation that receives it starts.
    static Meas& MeasWithReference(void* pMeas);
    static bool HasGraphArea(const Param& p);

    void QueueLevel(const Param& p, double level);
    void QueueDutFrequency(const Param& p, int channel);
    void QueueChannelFrequencies(const Param& p, int channel);

    void OutputPowerReading(const Param& p, Meas& m, int channel);
    // Power-control readings at the reading index (Reading of the walk).
    void ReferenceReading(Param& p, Meas& m, int channel);
    void StepReading(Param& p, Meas& m, int channel, bool down);
    void ReachedMinimum(Param& p, Meas& m, int channel);
    void EndOfChannel(Param& p, const Meas& m, int channel);
    // The last reply's reading part is a number or "NAN"; otherwise the
    // item has refused.
    bool ReadingUsable();
    // Stores the last reply's part 1 at index k; false for "NAN". A "NAN"
    // reference reading is counted as invalid here, a reading after a step
    // with its step.
    bool StoreReading(Meas& m, int k, bool reference);
    // Room for one more reading in the arrays; otherwise the walk has run
    // out waiting for the channel's minimum (down) or maximum, and the item
    // goes on at its closing step.
    bool RoomForReading(const Param& p, int channel, bool down);
    void JumpTo(int step);
    // The tester's maximum input level was read in this pass of the item
    // (cleared as the item begins): only then does the closing step put it
    // back.
    bool m_bMaxLevelRead = false;

    // Report pieces.
    void ShowOutputPowerSection(const Param& p, const Meas& m, int channel);
    void ShowPowerControlSection(const Param& p, const Meas& m, int channel);
};
