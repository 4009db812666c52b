// The basic-rate test set: one item that runs a whole basic-rate
// transmitter test. Per channel one combined measurement of the tester
// gives ten quantities (nominal, leakage and peak power, packet timing,
// frequency accuracy, drift and drift rate, three frequency deviations),
// each as average, minimum and maximum over the bursts; optionally over a
// range of channels (the channel scan), and with a power-versus-time and a
// frequency-deviation trace fetched once after the last channel.
#pragma once

#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "items/combined/Basicsuite/BasicsuiteStore.h"
#include "items/combined/ScanCurves/CombinedFrame.h"
#include "items/combined/ScanCurves/SuiteFrame.h"

// The frame's block layout.
using BasicsuiteLayout =
    combined::SuiteLayout<BasicsuiteParams, BasicsuiteResults, BasicsuiteParamFields::kFields, basicsuite::kFixedSize,
                          basicsuite::IDS_NAME, basicsuite::IDS_DEFAULT_DESCRIPTION, basicsuite::MeasDataSize,
                          basicsuite::ApplyLayout, basicsuite::LoadResults, basicsuite::SaveResults>;

class myTestItem : public combined::SuiteFrame<BasicsuiteLayout, combined::CombinedFrame> {
public:
    // A reply it cannot use refuses with its own message.
    myTestItem() { UseUnusableReplyMessage(basicsuite::IDS_TOO_FEW_VALUES); }
    void LoadDefaults(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;
    bool DisplayGraphic(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // Commands.
    void CheckStart(Param& p);
    void QueuePacketSetup(const Param& p);
    void QueueChannel(const Param& p);

    // Evaluation.
    void Measurement(Param& p, void* meas);
    void JudgeQuantity(const Param& p, void* meas, int quantity, uint32_t channel);
    void PowerTrace(Param& p, void* meas);
    void ModulationTrace(Param& p, void* meas);

    // Report lines.
    void ShowHeader(const Param& p);
    bool ShowSummary(const Param& p, void* meas, int section);
    bool ShowSingleChannel(const Param& p, void* meas, int section);
    void ShowDetails(const Param& p, void* meas, int section);

    // Charts.
    void ShowScanChart(Param& p, void* meas, int scanIndex);
    void ShowTraceChart(Param& p, void* meas, bool power);
};
