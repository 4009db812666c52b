// The EDR test set: one item that runs a whole enhanced-data-rate
// transmitter test. Per channel one combined power-and-modulation
// measurement gives nine quantities (relative, GFSK and DPSK power, three
// carrier frequency stabilities, DEVM RMS and peak, guard time), each as
// average, minimum and maximum over the bursts; optionally over a range of
// channels (the channel scan), and with a power-versus-time and a
// modulation graphic fetched once after the last channel.
#pragma once

#include "items/combined/Highrate/HighrateBlocks.h"
#include "items/combined/Highrate/HighrateLayout.h"
#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/Highrate/HighrateStore.h"
#include "items/combined/ScanCurves/CombinedFrame.h"
#include "items/combined/ScanCurves/SuiteFrame.h"

// The frame's block layout.
using HighrateLayout =
    combined::SuiteLayout<HighrateParams, HighrateResults, HighrateParamFields::kFields, highrate::kFixedSize,
                          highrate::IDS_NAME, highrate::IDS_DEFAULT_DESCRIPTION, highrate::MeasDataSize,
                          highrate::ApplyLayout, highrate::LoadResults, highrate::SaveResults>;

class myTestItem : public combined::SuiteFrame<HighrateLayout, combined::CombinedFrame> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(highrate::IDS_TOO_FEW_VALUES); }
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
