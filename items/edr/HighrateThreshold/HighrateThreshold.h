// The EDR receiver sensitivity item: the tester sends EDR packets of one
// type in loopback, the DUT sends them back, and the tester counts the bit
// and packet errors. Each channel pair (one with a hopping scheme, three on
// a single frequency) gets an early-exit pass that ends it when its BER
// already meets the stricter early-exit limit; otherwise full passes make up
// the whole packet count and the pair's BER is judged against the
// measurement mode's limit. The PER is reported without a limit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/edr/HighrateThreshold/HighrateThresholdBlocks.h"
#include "kitbase/ItemFrame.h"

class myTestItem : public kitbase::ItemFrame<HighrateThresholdLayout> {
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
    // Step 0: the run state, the checks, and the bit counts of a block that
    // never went through the dialog. False after a refusal.
    bool CheckStart(Param& p);
    void QueueAll(const std::vector<std::string>& commands);
    void QueueTestSet(const Param& p);
    void QueuePairSteps(const Param& p, int pair, int position);

    // The evaluation of a pair's early-exit and full passes.
    struct Fetch {
        kitbase::ReplyValue ber;
        kitbase::ReplyValue per;
    };
    std::optional<Fetch> ReadFetch();
    void EarlyExit(Param& p, Meas& m, int pair);
    void FullPass(Param& p, Meas& m, int pair);
    // After a pair's early-exit pass that did not end it: the packets and
    // passes still to come, which make up the whole packet count.
    static void PrepareFullPasses(Param& p);
    // After a full pass: true when another one follows (the host runs the
    // pair's full pass again), false after the pair's last one.
    bool RepeatFullPass(Param& p, int pair);
    // Sets the limit in use (a fraction, in the block as the report shows
    // the state of the run) and gives the copy the evaluation compares with.
    static double UseLimit(Param& p, std::optional<double> limit2);

    // The report lines of one channel pair.
    void ShowPair(Param& p, const Meas& m, int pair);
};

namespace highratethreshold {

// The "Limit 2" values (units of 10^-6) of the measurement mode, none for a
// mode outside the list.
std::optional<double> EarlyExitLimit2(const HighrateThresholdParam& p);
std::optional<double> FullLimit2(const HighrateThresholdParam& p);

}  // namespace highratethreshold
