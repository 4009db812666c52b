// The low-energy C/I performance item: on three channels in turn the DUT
// receives the tester's test packets at its reference sensitivity while an
// auxiliary generator sends a GFSK interferer at every frequency from 2400
// to 2483 MHz, at the level the channel's interferer table gives; a
// frequency whose packet error rate exceeds the limit is spurious. A
// channel passes without spurious frequencies, or with at most five where
// relaxation is allowed that all pass once more at a C/I of -17 dB (the
// 2. Shot). With Early Exit a channel is given up as soon as it can only
// fail. One verdict a channel.
#pragma once

#include <optional>

#include "items/lowenergy/LeCommon/ReceiverFrame.h"
#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"

class myTestItem : public kitbase::ItemFrame<LowInterfererLayout, lowenergy::ReceiverFrame> {
public:
    void GetName(char* buffer, int length) override;
    char* GetDescription(void* pParam) override;
    void ConfigureTest(void* pParam) override;
    void LoadDefaults(void* pParam) override;
    void LoadParameter(void* pLink, void* pParam) override;
    void SaveParameter(void* pLink, void* pParam) override;
    void LoadMeasdata(void* pLink, void* pParam, void* pMeas) override;
    void SaveMeasdata(void* pLink, void* pParam, void* pMeas) override;
    bool ExecuteTest(void* pLink, void* pParam) override;
    bool EvaluateResult(void* pLink, void* pParam, void* pMeas) override;
    bool DemoResult(void* pLink, void* pParam, void* pMeas) override;
    bool DisplayResult(void* pLink, void* pParam, void* pMeas, int section) override;

private:
    // ---- steps ----
    void ResetRunState(Param& p);
    void QueueSetupStep(const Param& p, int step);
    void QueueInterferer(const Param& p, int32_t index, double level);
    void QueueBlockStep(Param& p, int step);
    // A PER measurement this pass started: a fault or a stop may have left
    // it running, and the closing aborts it.
    bool m_bPerStarted = false;

    // ---- evaluation ----
    void JudgeSweep(const Param& p, Meas& m, int c, int i, double per);
    void SweepReading(Param& p, Meas& m, int c);
    void SweepFallback(Param& p, Meas& m, int c);
    void EarlyExit(Param& p, Meas& m, int c);
    void NextFrequency(Param& p, Meas& m, int c);
    void CloseChannel(Param& p, Meas& m, int c);
    void JudgeShot(const Param& p, Meas& m, int c, int j, double per);
    void ShotReading(Param& p, Meas& m, int c);
    void ShotFallback(Param& p, Meas& m, int c);
    void NextShot(Param& p, Meas& m, int c);
    void DemoChannel(Param& p, Meas& m, int c);
    void DemoShot(Param& p, Meas& m, int c);

    // ---- report ----
    void ShowHeader(const Param& p);
    void ShowInterfererRow(const Param& p, const Meas& m, int c, int i);
    void ShowChannelHeader(const Param& p, int c, const CString& info);
    void ShowFirstHalf(const Param& p, const Meas& m, int c);
    void ShowSecondHalf(const Param& p, const Meas& m, int c);
    void ShowChannelSummary(const Param& p, const Meas& m, int c);
    void ShowSecondShot(const Param& p, const Meas& m, int c);
    void ShowVerdictLine(uint8_t verdict);
};
