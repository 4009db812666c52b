// The low-energy in-band emissions item: on three channels in turn the DUT
// sends test packets and the tester measures the power on the neighbouring
// frequencies, either the offsets of +-1 to +-3 MHz or, in full band, every
// 1 MHz frequency from 2401 to 2481 MHz. The positions at +-2 MHz are
// judged against one limit, those at 3 MHz and more against a lower one,
// with a budget of exceptions per channel that may use the first. Under
// automatic ranging the tester's maximum level follows the DUT's highest
// power for the item's duration.
#pragma once

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageBlocks.h"
#include "items/lowenergy/LeCommon/LowEnergyFrame.h"

class myTestItem : public kitbase::ItemFrame<LowChannelLeakageLayout, lowenergy::LowEnergyFrame> {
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
    // Steps.
    void QueueStep(Param& p, int step);
    void QueueTune(int channel);
    void QueueWalkSetup(int centre, const char* offsets);
    void QueueClosing(const Param& p);

    // Evaluation.
    void CheckFirmware(Param& p);
    void LevelReading(Param& p);
    void CentreBlock(const Param& p, LowChannelLeakageRecord& r, int c);
    // Parts of the split reply into entries, each judged by the wide rule
    // in the order given.
    struct Reading {
        int part;
        int entry;
    };
    void BandValues(const Param& p, LowChannelLeakageRecord& r, std::initializer_list<Reading> readings);
    void WalkValues(Param& p, LowChannelLeakageRecord& r, int step);
    // Stores a part at an entry: false for "NAN", a part that is not one
    // number or none (Executed 0xFF, the invalid count + 1, value kept).
    bool Store(LowChannelLeakageRecord& r, int entry, int part);
    void JudgeWide(const Param& p, LowChannelLeakageRecord& r, int entry);
    void JudgeClose(const Param& p, LowChannelLeakageRecord& r, int entry);

    // Demo values.
    void DemoPattern(const Param& p, LowChannelLeakageRecord& r, int first, int count, bool exceptFirst);
    void DemoBand(const Param& p, LowChannelLeakageRecord& r, int c);
    void DemoSet(LowChannelLeakageRecord& r, int entry, double value);

    // Report pieces.
    void ShowNarrowSection(const Param& p, const LowChannelLeakageRecord& r, int c);
    void ShowBandSection(const Param& p, const LowChannelLeakageRecord& r, int c, bool secondHalf);
    void ShowRow(const CString& label, const double* upper, const LowChannelLeakageRecord& r, int entry,
                 bool verdict);

    // What the closing puts back of this pass: the maximum level read (a
    // level the block keeps from an earlier pass is never "restored"), the
    // level pre-measurement's power measurement still running.
    bool m_bMaxLevelRead = false;
    bool m_bLevelMeasuring = false;
};

// The channel the item measures as its c-th (0..2): the device type's in
// full band, else the block's.
uint32_t MeasuredChannel(const LowChannelLeakageParam& p, int c);
