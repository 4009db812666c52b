// The low-energy test set: one item that runs a whole low-energy
// transmitter test. On one channel, or on each channel of a scan, the DUT
// sends test packets and the tester measures four power quantities
// (nominal, leakage, peak power, peak minus average) and eight modulation
// quantities (frequency accuracy, offset, drift, initial drift, maximum
// drift rate, average, minimum and maximum deviation), each as average,
// minimum and maximum over the bursts; on a single channel optionally the
// power and modulation traces.
#pragma once

#include "items/combined/Lowsuite/LowsuiteBlocks.h"
#include "items/combined/Lowsuite/LowsuiteLayout.h"
#include "items/combined/Lowsuite/LowsuiteResources.h"
#include "items/combined/Lowsuite/LowsuiteStore.h"
#include "items/combined/ScanCurves/SuiteFrame.h"
#include "items/lowenergy/LeCommon/LowEnergyFrame.h"

// The frame's block layout.
using LowsuiteLayout =
    combined::SuiteLayout<LowsuiteParams, LowsuiteResults, LowsuiteParamFields::kFields, lowsuite::kFixedSize,
                          lowsuite::IDS_NAME, lowsuite::IDS_DEFAULT_DESCRIPTION, lowsuite::MeasDataSize,
                          lowsuite::ApplyLayout, lowsuite::LoadResults, lowsuite::SaveResults>;

class myTestItem : public combined::SuiteFrame<LowsuiteLayout, lowenergy::LowEnergyFrame> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(lowsuite::IDS_TOO_FEW_VALUES); }
    void LoadDefaults(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // Steps (LowsuiteSteps.cpp).
    bool StartRun(Param& p);
    bool SettingsUsable(const Param& p);
    void QueuePacketSetup(const Param& p);
    void QueuePowerTrace(const Param& p);
    void QueueModulationTrace(Param& p);

    // Evaluation and demo values (LowsuiteEvaluate.cpp).
    void JudgeReply(const Param& p, void* meas, std::span<const lowsuite::Quantity> quantities);
    void StorePowerTrace(Param& p, void* meas);
    void StoreModulationTrace(Param& p, void* meas);
    void DemoGroups(const Param& p, void* meas, std::span<const lowsuite::Quantity> quantities);
    void NextScanChannel(Param& p);

    // ---- report lines, charts and dialogs ----
    // Report lines (LowsuiteReport.cpp).
    CString TextOf(UINT id) const;   // empty for id 0
    bool ShowHeader(const Param& p);
    void ShowSingleChannel(const Param& p, void* meas, const lowsuite::Quantity* results, int count);
    void ShowOverview(const Param& p, void* meas, int section);
    void ShowExtremes(const Param& p, const lowsuite::GroupView& g, lowsuite::Quantity q, int k, double bound);
    void ShowChannels(const Param& p, void* meas, int section);

    // Charts (LowsuiteChart.cpp).
    CString DescriptionSuffix(Param& p) const;
    void ShowTraceChart(Param& p, void* meas, bool power);
    void ShowScanChart(Param& p, void* meas, int chart);
};
