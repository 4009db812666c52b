// The step numbers of the adjacent channel power item. Steps 0 to 3 check
// the call and set the tester up; then every transmit channel takes seven
// steps: the DUT to the channel, the measurement of the offsets -3 to +3
// (configure, poll, fetch), and the channel walk across the band (configure,
// poll, fetch, repeated). Step 25 stops the measurement (also the closing
// step after a fault or a stop), 26 ends the item.
#pragma once

namespace neighbourleak::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kPacketSetup = 2;
constexpr int kTestMode = 3;
constexpr int kFirstChannel = 4;
constexpr int kStepsPerChannel = 7;
constexpr int kAbort = 25;
constexpr int kEnd = 26;

enum class Phase {
    DutChannel,      // the DUT transmits on the transmit channel
    CentreSetup,     // offsets -3 to +3 around it
    CentrePoll,
    CentreFetch,
    WalkSetup,       // six channels of the walk
    WalkPoll,
    WalkFetch,
};

constexpr bool IsChannelStep(int step) { return step >= kFirstChannel && step < kAbort; }
constexpr int ChannelOf(int step) { return (step - kFirstChannel) / kStepsPerChannel; }
constexpr Phase PhaseOf(int step) { return static_cast<Phase>((step - kFirstChannel) % kStepsPerChannel); }
constexpr int StepOf(int channel, Phase phase) {
    return kFirstChannel + channel * kStepsPerChannel + static_cast<int>(phase);
}
static_assert(StepOf(0, Phase::CentreFetch) == 7);
static_assert(StepOf(1, Phase::CentreFetch) == 14);
static_assert(StepOf(2, Phase::WalkFetch) == 24);
static_assert(StepOf(2, Phase::WalkFetch) + 1 == kAbort);

}  // namespace neighbourleak::steps
