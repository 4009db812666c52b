/*
 * Runs the output power measurement channel by channel and judges two values for each. ExecuteTest
 * leaves the sequence to the shared transmitter steps and adds only its own measurement set-up,
 * EvaluateResult sends the reply of a channel's measuring phase to JudgeChannel, and DemoResult
 * fills the same entries without a reply. The channel index taken from the step number selects the
 * entry in every result array.
 */
#include "items/lowenergy/LowOutputLevel/LowOutputLevel.h"

#include "items/lowenergy/LowOutputLevel/LowOutputLevelDialog.h"
#include "items/lowenergy/LowOutputLevel/LowOutputLevelResources.h"
#include "items/lowenergy/LeCommon/ChannelSteps.h"
#include "kitbase/PluginExports.h"

using namespace lowoutputlevel;
using namespace lowenergy::steps;

namespace {

constexpr uint32_t kDefaultChannels[kLeChannels] = {0, 19, 39};
// Parts of the power reply: the average power, and peak minus average.
constexpr int kAverageField = 1;
// The tester delivers this difference ready made, so nothing is subtracted here.
constexpr int kDifferenceField = 15;

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// Every field is set, the reserved bytes too, because the block is stored raw and would otherwise
// carry leftover bytes into the files.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (int c = 0; c < kLeChannels; ++c) p.adwChannel[c] = kDefaultChannels[c];
    p.dwBursts = 1;
    // With these limits an average of 12 dBm lies above its window of -20 to 10, while a
    // difference of 2 dB stays under its own limit of 3.
    p.dLimitUpp = 10.0;
    p.dLimitLow = -20.0;
    p.dLimitDiffUpp = 3.0;
    p.dwPayloadLength = lowenergy::kDefaultPayloadLength;
    p.bTcName = 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.bSkipTest = 0;
    p.reserved[0] = p.reserved[1] = 0;
}

void myTestItem::ConfigureTest(void* pParam) { Configure<LowOutputLevelDialog>(ParamOf(pParam)); }

// ---- steps ----

// The DUT sends PRBS 9; the power versus time is measured.
constexpr lowenergy::TransmitterSteps kSteps = {"POW:TIME", lowenergy::PATTERN_PRBS9, "OTH"};

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    // The item's own commands are queued only for the step where the shared sequence returns true;
    // for the others it has nothing to add.
    if (QueueTransmitterStep(link.m_nStep, kSteps, p.bSkipTest != 0, IDS_STATE_REFUSED, p.adwChannel,
                             p.dwPayloadLength)) {
        // The closing *OPC? makes the tester answer once the set-up has completed.
        QueueTesterF("CONF:POW:TIME:CONT SCAL,%d,SING,NONE,NONE;*OPC?", static_cast<int>(p.dwBursts));
        EndDutTest();
    }
    return true;
}

// ---- evaluation ----

// The two values of a reply are judged and counted each on its own; a part
// that is "NAN" or missing makes only its own value invalid.
void myTestItem::JudgeChannel(const Param& p, Meas& m, int c) {
    SplitLastReply();
    Judge(ReplyPart(kAverageField), {p.dLimitLow, p.dLimitUpp}, m.adPowerAverage[c], m.abPowerAveragePassed[c],
          m.abPowerAverageExecuted[c]);
    // The difference has no lower limit, hence the empty first bound.
    Judge(ReplyPart(kDifferenceField), {std::nullopt, p.dLimitDiffUpp}, m.adPowerDifference[c],
          m.abPowerDifferencePassed[c], m.abPowerDifferenceExecuted[c]);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    // The payload length is clamped in the check step, ahead of the channel steps; after that only
    // the measuring phase has a reply to judge.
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
    // Filling in the measuring phase alone mirrors EvaluateResult, so demo values appear at the
    // same steps as measured ones.
    if (!IsChannelStep(step) || PhaseOf(step) != Phase::Measure) return true;
    Meas& m = MeasOf(pMeas);
    const int c = ChannelOf(step);
    DemoValue(p.dLimitLow, p.dLimitUpp, m.adPowerAverage[c], m.abPowerAveragePassed[c], m.abPowerAverageExecuted[c]);
    // The difference is a whole number of dB and always passes.
    m.adPowerDifference[c] = static_cast<double>(link.Randomize(int32_t{0}, int32_t{3}));
    // Set by hand, as the difference does not go through DemoValue and is not compared with its
    // limit.
    m.abPowerDifferencePassed[c] = 1;
    m.abPowerDifferenceExecuted[c] = 1;
    // The difference counts as a result of its own, apart from the average.
    ++link.m_nPassedCount;
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
