// The step numbers of the low-energy C/I performance item. Steps 1 to 4 set
// up the generator and the tester; each channel then has a block of six
// steps that runs once per interferer frequency (set-up, generator, DUT's
// receiver test, PER measurement, test end, next frequency), and a block of
// six for its 2. Shot, run once per frequency of its list; step 41 switches
// the generator off. After a fault or a stop, step 42 aborts the PER
// measurement the pass left running.
#pragma once

#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"

namespace lowinterferer::steps {

constexpr int kCheck = 0;
constexpr int kGeneratorReset = 1;
constexpr int kPacketSetup = 2;
constexpr int kPerSetup = 3;
constexpr int kGeneratorOn = 4;
constexpr int kFirstSweep = 5;
constexpr int kStepsPerBlock = 6;
constexpr int kFirstShot = kFirstSweep + kChannels * kStepsPerBlock;
constexpr int kEnd = kFirstShot + kChannels * kStepsPerBlock;
constexpr int kAbortMeasurement = kEnd + 1;
static_assert(kFirstShot == 23 && kEnd == 41);

// The phases of a block. In a sweep block the first step tunes the tester
// and starts the frequency count; in a 2. Shot block it tunes the tester.
enum class Phase { Setup, Generator, DutTest, Measure, TestEnd, Next };

constexpr bool IsSweepStep(int step) { return step >= kFirstSweep && step < kFirstShot; }
constexpr bool IsShotStep(int step) { return step >= kFirstShot && step < kEnd; }
constexpr int BlockBase(int step) { return step < kFirstShot ? kFirstSweep : kFirstShot; }
constexpr int ChannelOf(int step) { return (step - BlockBase(step)) / kStepsPerBlock; }
constexpr Phase PhaseOf(int step) { return static_cast<Phase>((step - BlockBase(step)) % kStepsPerBlock); }
// The first step of a channel's block.
constexpr int SweepStep(int c, Phase phase) { return kFirstSweep + c * kStepsPerBlock + static_cast<int>(phase); }
constexpr int ShotStep(int c, Phase phase) { return kFirstShot + c * kStepsPerBlock + static_cast<int>(phase); }
static_assert(ChannelOf(14) == 1 && PhaseOf(14) == Phase::Measure);
static_assert(ChannelOf(22) == 2 && PhaseOf(22) == Phase::Next);
static_assert(ChannelOf(26) == 0 && PhaseOf(26) == Phase::Measure);
static_assert(SweepStep(2, Phase::Setup) == 17 && ShotStep(2, Phase::Setup) == 35);

}  // namespace lowinterferer::steps
