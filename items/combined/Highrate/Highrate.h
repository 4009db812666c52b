// The EDR test set: one item that runs a whole enhanced-data-rate
// transmitter test. Per channel one combined power-and-modulation
// measurement gives nine quantities (relative, GFSK and DPSK power, three
// carrier frequency stabilities, DEVM RMS and peak, guard time), each as
// average, minimum and maximum over the bursts; optionally over a range of
// channels (the channel scan), and with a power-versus-time and a
// modulation graphic fetched once after the last channel.
#pragma once

#include <span>

#include "items/combined/Highrate/HighrateBlocks.h"
#include "items/combined/Highrate/HighrateLayout.h"
#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/Highrate/HighrateStore.h"
#include "items/combined/ScanCurves/CombinedFrame.h"
#include "items/combined/ScanCurves/SuiteFrame.h"

// The frame's block layout. The measurement keys depend on the parameter
// block (HighrateStore.h), so they are not a field table of their own.
struct HighrateLayout {
    using Param = HighrateParams;
    using Meas = HighrateResults;
    static constexpr std::span<const kitbase::BlockField> kParamFields{HighrateParamFields::kFields};
    static constexpr std::span<const kitbase::BlockField> kMeasFields{};
    static constexpr uint32_t kFixedSize = highrate::kFixedSize;
    static constexpr UINT kNameId = highrate::IDS_NAME;
    static constexpr UINT kDescriptionId = highrate::IDS_DEFAULT_DESCRIPTION;
    static uint32_t MeasDataSize(const Param& p) { return highrate::MeasDataSize(p); }
    static void ApplyLayout(const Param& p, void* meas) { highrate::ApplyLayout(p, meas); }
    static void LoadResults(SubModuleLink& link, const Param& p, void* meas) { highrate::LoadResults(link, p, meas); }
    static void SaveResults(SubModuleLink& link, const Param& p, void* meas) { highrate::SaveResults(link, p, meas); }
};

class myTestItem : public combined::SuiteFrame<HighrateLayout, combined::CombinedFrame> {
public:
    void LoadDefaults(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // Commands.
    bool CheckStart(Param& p);
    void QueuePacketSetup(const Param& p);
    void QueueChannel(const Param& p);

    // Evaluation.
    void Measurement(Param& p, void* meas);
    void PowerGraphic(Param& p, void* meas);
    void ModulationGraphic(Param& p, void* meas);
    // Report lines.
    void ShowHeader(const Param& p);
    bool ShowSummary(const Param& p, void* meas, int section);
    bool ShowSingleChannel(const Param& p, void* meas, int section);
    void ShowSingleResult(const Param& p, highrate::Quantity q, double value, BYTE passed, BYTE state);
    void ShowDetails(const Param& p, void* meas, int section);

    // Charts.
    void ShowScanChart(Param& p, void* meas, highrate::Quantity q, bool lastChart);
    void ShowTimeChart(Param& p, void* meas, bool power);

    // The channel scan's move to the next channel, back to the channel step;
    // after the last one, the scan curves and their extremes.
    void NextScanChannel(Param& p, void* meas);
};
