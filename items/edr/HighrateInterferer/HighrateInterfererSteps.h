// The step numbers of the EDR C/I item. Steps 0 to 6 check the state, the
// option and the call, reset the generator, set up the BER test set and
// the DUT's loopback, and switch the generator's source on. Each measured
// channel's sweep takes six steps per interferer channel (generator,
// wanted level, start, poll, fetch, next channel), the second and third
// behind a step that tunes the Mestor to their channel pair. The second
// shots take six steps per measured channel; step 45 switches the
// generator off. Steps 100 to 102 look at the link after a "NAN" reading
// and re-activate the test mode.
#pragma once

namespace highrateinterferer::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kGeneratorReset = 2;
constexpr int kTestSetSetup = 3;
constexpr int kPacketSetup = 4;
constexpr int kFirstChannelPair = 5;
constexpr int kGeneratorOn = 6;
// The step before each measured channel's six sweep steps: 6, 13, 20.
constexpr int kSweepBase[3] = {6, 13, 20};
constexpr int kStepsPerInterferer = 6;
constexpr int kFirstShot = 27;
constexpr int kStepsPerShot = 6;
constexpr int kEnd = 45;
// After something ended the item early: the BER measurement it may have left
// running is aborted, once the generator is off.
constexpr int kAbortMeasurement = 46;
// The evaluation sets it after a "NAN" reading, so that the link check follows.
constexpr int kBeforeLinkCheck = 99;
constexpr int kLinkCheck = 100;
constexpr int kReactivate = 101;
constexpr int kAwaitTestMode = 102;

// The six steps of one interferer channel, from the step after the base.
enum class Phase { Generator, WantedLevel, Start, Poll, Fetch, Next };

// The measured channel (0..2) of a sweep step, or -1.
constexpr int SweepChannel(int step) {
    for (int n = 0; n < 3; ++n)
        if (step > kSweepBase[n] && step <= kSweepBase[n] + kStepsPerInterferer) return n;
    return -1;
}
constexpr Phase SweepPhase(int step, int n) { return static_cast<Phase>(step - kSweepBase[n] - 1); }
// The fetch step of measured channel n: a resumed sweep goes on after it.
constexpr int FetchStep(int n) { return kSweepBase[n] + 1 + static_cast<int>(Phase::Fetch); }

// The measured channel (0..2) of a second-shot step, or -1.
constexpr int ShotChannel(int step) {
    return step >= kFirstShot && step < kFirstShot + 3 * kStepsPerShot ? (step - kFirstShot) / kStepsPerShot : -1;
}
constexpr Phase ShotPhase(int step) { return static_cast<Phase>((step - kFirstShot) % kStepsPerShot); }
constexpr int ShotBase(int n) { return kFirstShot + n * kStepsPerShot; }

static_assert(kSweepBase[2] + kStepsPerInterferer + 1 == kFirstShot);
static_assert(ShotBase(3) == kEnd);
static_assert(FetchStep(0) == 11 && FetchStep(1) == 18 && FetchStep(2) == 25);

}  // namespace highrateinterferer::steps
