/*
 * Runs the item on the shared transmitter steps: QueueTransmitterStep queues them by number, and
 * this code adds the measurement's own settings. EvaluateResult acts at the check, where the
 * payload length may be lowered in the parameter block, and at a channel's measuring step, whose
 * one reply JudgeChannel spreads over the five results. DemoResult fills the same result fields
 * from the limits. Limits, reply parts and results share one index, so their tables must keep the
 * same order.
 */
#include "items/lowenergy/LowCarrierWander/LowCarrierWander.h"

#include "items/lowenergy/LeCommon/ChannelSteps.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderDialog.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderResources.h"
#include "kitbase/PluginExports.h"

using namespace lowcarrierwander;
using namespace lowenergy::steps;

namespace {

// Channel numbers, although they fill adwTxFrequency: the packet setup switches the tester's
// frequency unit to CH, and the DUT's test request takes the same number.
constexpr uint32_t kDefaultChannels[lowenergy::kChannels] = {0, 19, 39};
// Lower and upper limit by result index, as in kResultParts: entry 2, -50 to 50 kHz, applies to
// the result read from parts 6 and 7.
constexpr LowCarrierWanderLimits kDefaultLimits[RESULT_COUNT] = {
    {-150.0, 150.0}, {-150.0, 150.0}, {-50.0, 50.0}, {-20.0, 20.0}, {-20.0, 20.0}};
constexpr uint32_t kDefaultBursts = 10;

// The two parts of the modulation deviation reply that each result is read
// from, the larger in magnitude counting; in block order.
struct PartPair {
    int first;
    int second;
};
// With 12.0 in part 2 and -30.0 in part 3, entry 0 is judged at -30.0.
constexpr PartPair kResultParts[RESULT_COUNT] = {{2, 3}, {30, 31}, {6, 7}, {10, 11}, {14, 15}};
// The order in which the results of a reply are judged and counted.
constexpr LowCarrierWanderResult kJudgingOrder[RESULT_COUNT] = {RESULT_ACCURACY, RESULT_DRIFT, RESULT_DRIFT_RATE,
                                                                RESULT_INITIAL_DRIFT, RESULT_OFFSET};

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (int c = 0; c < lowenergy::kChannels; ++c) p.adwTxFrequency[c] = kDefaultChannels[c];
    p.dwBursts = kDefaultBursts;
    for (int r = 0; r < RESULT_COUNT; ++r) p.aLimit[r] = kDefaultLimits[r];
    p.bTcName = 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    p.bSkipTest = 0;
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowCarrierWanderDialog>(ParamOf(pParam)); }

// ---- steps ----

// The DUT sends 10101010; the modulation deviation is measured.
constexpr lowenergy::TransmitterSteps kSteps = {"MOD:DEV", lowenergy::PATTERN_10101010, "P11"};

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    // True comes back only at the measurement setup step; at any other step the call has done all
    // the work.
    if (QueueTransmitterStep(link.m_nStep, kSteps, p.bSkipTest != 0, IDS_STATE_REFUSED, p.adwTxFrequency,
                             p.dwPayloadLength)) {
        QueueTester("CONF:MOD:DEV:CONT:REP SING,NONE,NONE");
        QueueTesterF("CONF:MOD:DEV:CONT SCAL,%d,SING,NONE,NONE", static_cast<int>(p.dwBursts));
        QueueTester("CONF:MOD:DEV:CONT:RMOD SCAL;*OPC?");
        // Sent without asking whether a test is noted as running, so that test mode is ended
        // before the first channel starts its own test. The request is served ahead of the
        // commands queued above.
        EndDutTest();
    }
    return true;
}

// ---- evaluation ----

// Every result is judged and counted on its own: a part that is "NAN" or
// missing (a short reply) makes only its own result invalid.
void myTestItem::JudgeChannel(const Param& p, Meas& m, int c) {
    SplitLastReply();
    for (LowCarrierWanderResult r : kJudgingOrder) {
        lowenergy::ChannelResults& result = m.aResult[r];
        JudgeLargerOf(ReplyPart(kResultParts[r].first), ReplyPart(kResultParts[r].second),
                      {p.aLimit[r].dLow, p.aLimit[r].dUpp}, result.adValue[c], result.abPassed[c],
                      result.abExecuted[c]);
    }
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    // The block itself is changed, so the later packet setup and transmitter tests use the lowered
    // length: with firmware below 6.00, 50 becomes 37.
    if (step == kCheck)
        ClampPayloadLength(p.dwPayloadLength, IDS_FIRMWARE);
    else if (IsChannelStep(step) && PhaseOf(step) == Phase::Measure)
        JudgeChannel(p, MeasOf(pMeas), ChannelOf(step));
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    // A channel takes several steps; only its measuring step yields values, as in EvaluateResult.
    if (!IsChannelStep(step) || PhaseOf(step) != Phase::Measure) return true;
    Meas& m = MeasOf(pMeas);
    const int c = ChannelOf(step);
    for (int r = 0; r < RESULT_COUNT; ++r) {
        lowenergy::ChannelResults& result = m.aResult[r];
        DemoValue(p.aLimit[r].dLow, p.aLimit[r].dUpp, result.adValue[c], result.abPassed[c], result.abExecuted[c]);
    }
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
