// The blocking test item: the DUT receives in loopback on one channel pair
// while an auxiliary generator radiates a continuous-wave interferer stepped
// in 1 MHz steps over up to four ranges. Frequencies where the bit error
// rate exceeds the limit are measured again in a second run at a second
// level, and, when they are few enough, in a third run at a third level.
#pragma once

#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<JammerResilienceLayout> {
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

private:
    // ---- steps ----
    // Refuses a block that the configuration dialog would not have let
    // through: false when the item refused.
    bool CheckStoredSettings(const Param& p);
    void QueueTestSetSetup(const Param& p);
    void QueueFrequencySteps(const Param& p, int phase, uint32_t frequency, double level);

    // ---- evaluation ----
    void ClampToSixGigahertz(Param& p);
    // The reading of one frequency (an unusable one has refused).
    kitbase::ReplyValue Reading();
    void FirstRunReading(Param& p, Meas& m, int range);
    void LaterRunReading(Param& p, Meas& m, bool third);
    void ConnectionCheck(Param& p, Meas& m, int run, int range);
    void Reconnect(Param& p);
    void EarlyExit(Param& p, bool third);
    void Verdict(const Param& p);
    // The step's evaluation (its demo values in demo mode), then the
    // verdict once it ends the runs.
    void EvaluateStep(SubModuleLink& link, Param& p, Meas& m);
    void DemoStep(SubModuleLink& link, Param& p, Meas& m);
    void VerdictAtTheRunsEnd(Param& p);
    // The status poll of a BER measurement. One that never gets ready cuts
    // the run short: the item goes on at its end, which switches the
    // generator off.
    void PollMeasurement();
    // A BER measurement this pass started whose result it has not read (a
    // reply it could use): the closing aborts it.
    bool m_bMeasurementRunning = false;

    // ---- report ----
    void ShowHeader(const Param& p, const Meas& m);
    bool ShowRange(const Param& p, const Meas& m, int range, int page, int pages);
    void ShowSectionF(const Param& p);
    void ShowFailureSummary(int32_t failures, int32_t allowed);
    void ShowTooManyLine(int32_t allowed, int32_t failures);
    void ShowSecondRun(const Param& p, const Meas& m, int page, int pages);
    void ShowThirdRun(const Param& p, const Meas& m, int page, int pages);
    void ShowVerdictLine(bool passed);
    void ShowCountLine(int count);
};
