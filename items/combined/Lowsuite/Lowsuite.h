// The low-energy test set: one item that runs a whole low-energy
// transmitter test. On one channel, or on each channel of a scan, the DUT
// sends test packets and the tester measures four power quantities
// (nominal, leakage, peak power, peak minus average) and eight modulation
// quantities (frequency accuracy, offset, drift, initial drift, maximum
// drift rate, average, minimum and maximum deviation), each as average,
// minimum and maximum over the bursts; on a single channel optionally the
// power and modulation traces.
#pragma once

#include <span>

#include "items/combined/Lowsuite/LowsuiteBlocks.h"
#include "items/combined/Lowsuite/LowsuiteLayout.h"
#include "items/combined/Lowsuite/LowsuiteResources.h"
#include "items/combined/Lowsuite/LowsuiteStore.h"
#include "items/combined/ScanCurves/SuiteFrame.h"
#include "items/lowenergy/LeCommon/LowEnergyFrame.h"

// The frame's block layout. The measurement keys depend on the parameter
// block (LowsuiteStore.h), so they are not a field table of their own.
struct LowsuiteLayout {
    using Param = LowsuiteParams;
    using Meas = LowsuiteResults;
    static constexpr std::span<const kitbase::BlockField> kParamFields{LowsuiteParamFields::kFields};
    static constexpr std::span<const kitbase::BlockField> kMeasFields{};
    static constexpr uint32_t kFixedSize = lowsuite::kFixedSize;
    static constexpr UINT kNameId = lowsuite::IDS_NAME;
    static constexpr UINT kDescriptionId = lowsuite::IDS_DEFAULT_DESCRIPTION;
    static uint32_t MeasDataSize(const Param& p) { return lowsuite::MeasDataSize(p); }
    static void ApplyLayout(const Param& p, void* meas) { lowsuite::ApplyLayout(p, meas); }
    static void LoadResults(SubModuleLink& link, const Param& p, void* meas) { lowsuite::LoadResults(link, p, meas); }
    static void SaveResults(SubModuleLink& link, const Param& p, void* meas) { lowsuite::SaveResults(link, p, meas); }
};

class myTestItem : public combined::SuiteFrame<LowsuiteLayout, lowenergy::LowEnergyFrame> {
public:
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
