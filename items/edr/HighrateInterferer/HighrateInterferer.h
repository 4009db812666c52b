// The EDR C/I item: the DUT receives EDR packets in loopback on a wanted
// channel while an auxiliary generator puts an interferer on each of the 79
// channels in turn, for up to three measured channels. Interferer channels
// where the bit error rate exceeds the limit are spurious frequencies; when
// a measured channel has one to five of them two or more channels away,
// each is measured once more with a relaxed C/I. Every report line that
// says failed counts as a failed result: a spurious frequency that is not
// measured again, the channel's verdict lines and a failing second shot.
#pragma once

#include <string>
#include <vector>

#include "items/edr/HighrateInterferer/HighrateInterfererBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<HighrateInterfererLayout> {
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
    // ---- steps ----
    // Step 0: the run state, then the checks. False after a refusal.
    bool CheckStart(Param& p);
    void QueueTestSetSetup(const Param& p);
    void QueueChannelPair(const Param& p, int n);
    void StartBer();
    void QueueSweepStep(const Param& p, int n, int phase);
    void QueueShotStep(const Param& p, int n, int phase);
    // The operator's message for measured channel n, and its close.
    void ShowRunning(int n);
    void CloseRunning();

    // ---- evaluation ----
    void EvaluateSweep(Param& p, Meas& m, int n, int phase);
    void EvaluateShot(Param& p, Meas& m, int n, int phase);
    void SweepReading(Param& p, Meas& m, int n);
    void ShotReading(const Param& p, Meas& m, int n);
    // Counts the failures of measured channel n's sweep once its second-shot
    // list is built.
    void CountSweepFailures(const Param& p, const Meas& m, int n);
    // The sweep of measured channel n goes on after the link came back.
    void Resume(const Param& p);
    // The re-activated test mode must come back within its time; one that
    // does not ends the item: its last step switches the generator off,
    // and the item then refuses.
    void AwaitTestMode(Param& p);
    // The test mode stayed away in this pass of the item (cleared as the
    // item begins).
    bool m_bLinkLost = false;
    // This pass started a BER measurement (its closing aborts it after a fault).
    bool m_bBerStarted = false;

    // ---- report ----
    void ShowHeaders(const Param& p, int section);
    void ShowDetailLine(const Param& p, const Meas& m, int n, int interferer);
    void ShowShotLine(const Param& p, const Meas& m, int n, int k);
    void ShowVerdictLine(UINT id, bool passed);
};
