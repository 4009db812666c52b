// The step numbers of the blocking test item. Steps 0 to 5 check the call,
// reset the generator and set up the loopback BER test; each of the four
// ranges takes five steps of the first run (generator to the frequency,
// connection check, start, poll, fetch); the second and third runs take six
// steps each (packet count, then the five per frequency); step 38 switches
// the generator off (the evaluation that sends the item there has judged).
// Steps 100 and 101 re-activate the test mode after a lost link and wait for
// it. Step 38 is also the item's closing step; after a fault that left a
// measurement running, step 39 aborts it.
#pragma once

namespace jammerresilience::steps {

constexpr int kCheck = 0;
constexpr int kConnection = 1;
constexpr int kGeneratorReset = 2;
constexpr int kTestSetSetup = 3;
constexpr int kGeneratorOn = 4;
constexpr int kFirstRunSetup = 5;
constexpr int kFirstRange = 6;
constexpr int kStepsPerFrequency = 5;
constexpr int kSecondRunSetup = 26;
constexpr int kThirdRunSetup = 32;
constexpr int kEnd = 38;
constexpr int kAbortMeasurement = 39;
constexpr int kReactivate = 100;
constexpr int kReconnect = 101;

// The five steps of one interferer frequency, from the run's first.
enum class Phase { Generator, ConnectionCheck, Start, Poll, Fetch };

// The first step of range r (0 to 3) in the first run.
constexpr int RangeBase(int r) { return kFirstRange + r * kStepsPerFrequency; }
constexpr bool IsFirstRunStep(int step) { return step >= kFirstRange && step < kSecondRunSetup; }
constexpr int RangeOf(int step) { return (step - kFirstRange) / kStepsPerFrequency; }
constexpr Phase FirstRunPhase(int step) { return static_cast<Phase>((step - kFirstRange) % kStepsPerFrequency); }
// The later runs: the first step after their setup.
constexpr int RunBase(int setup) { return setup + 1; }
constexpr Phase RunPhase(int step, int setup) { return static_cast<Phase>(step - RunBase(setup)); }

static_assert(RangeBase(3) + kStepsPerFrequency == kSecondRunSetup);
static_assert(RunBase(kSecondRunSetup) + kStepsPerFrequency == kThirdRunSetup);
static_assert(RunBase(kThirdRunSetup) + kStepsPerFrequency == kEnd);

}  // namespace jammerresilience::steps
