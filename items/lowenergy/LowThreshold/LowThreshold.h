// The low-energy receiver sensitivity item: on three channels in turn the
// DUT runs its receiver test while the tester's generator sends it test
// packets at the configured level, optionally impaired by the dirty
// transmitter; the packet error rate the tester measures is judged against
// an upper limit, together with the correct packets (one verdict a
// channel). A level that the generator cannot reach through the configured
// attenuation is offered raised before the first command.
#pragma once

#include "items/lowenergy/LeCommon/ReceiverFrame.h"
#include "items/lowenergy/LowThreshold/LowThresholdBlocks.h"

class myTestItem : public kitbase::ItemFrame<LowThresholdLayout, lowenergy::ReceiverFrame> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    void QueueChannelStep(const Param& p, int step);
    // The channel's one verdict, on the PER, shared by its correct packets.
    void JudgeChannel(const Param& p, Meas& m, int c, const PerReading& reading);
    void ShowChannelSection(const Param& p, const Meas& m, int c);
};
