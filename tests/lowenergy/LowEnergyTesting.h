// What the low-energy item tests share: a run in which the initialisation
// item has left the LE state and LE is enabled, the simulated Mestor with a
// test's own rules first, and the items with their blocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishBlocks.h"
#include "items/lowenergy/LowOutputLevel/LowOutputLevelBlocks.h"
#include "items/lowenergy/LowSoundness/LowSoundnessBlocks.h"
#include "items/lowenergy/LowThreshold/LowThresholdBlocks.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/LeDevice.h"

namespace lowenergytest {

constexpr int kLeState = 3;

// The initialisation item's leavings: LE state 3, LE enabled, firmware
// 6.00; the instrument state is still the run start's 0.
itemharness::RunOptions LeRun();
// The same after the connection setup: the instrument state is the LE state.
itemharness::RunOptions LeSelected();

// The simulated Mestor with the rules given before its own.
sim::Profile Mestor(const std::string& rules = "");

// A tester whose PER fetch answers with the reply given.
sim::Profile PerReplying(const std::string& reply);

// The LE requests served, as "step:request" with the channel of a test.
std::vector<std::string> Requests(const itemharness::RunResult& run);

// The message boxes shown so far, their texts.
std::vector<std::string> BoxTexts(const platform::RecordingRunHost& host);

// One run of an item with its default block, the DUT on the Mestor's port,
// on a harness of its own.
struct ItemRun {
    itemharness::Harness harness;
    itemharness::SimulatedLeDevice device{itemharness::LeControl::MestorPort};
    itemharness::RunResult run;
    int entry = 0;
    template <class Meas>
    const Meas& M() {
        return harness.MeasAs<Meas>(entry);
    }
};
std::unique_ptr<ItemRun> RunAlone(const itemharness::LoadedItem& item, sim::Profile tester);

// A run that ended in a refusal for a reply the item could not use: one
// failed result and no invalid one, with the message given (by default the
// one of a reply too short), and the item ended through its closing step.
extern const char* const kTooFewValues;
void ExpectRefusedForItsReply(ItemRun& r, const std::string& message = kTooFewValues);
// The message for a word in part `part` (from 0) of `parts` of the tester's
// reply to the query, with the LE state as its prefix.
std::string WordAnswered(const std::string& word, int part, int parts, const std::string& query);

struct LowEnergyTest : ::testing::Test {
    itemharness::Harness harness;
    itemharness::SimulatedLeDevice device{itemharness::LeControl::MestorPort};
    const itemharness::LoadedItem& setup = itemharness::LoadedItem::Get("LowLinkEstablish");
    const itemharness::LoadedItem& power = itemharness::LoadedItem::Get("LowOutputLevel");
    const itemharness::LoadedItem& threshold = itemharness::LoadedItem::Get("LowThreshold");
    const itemharness::LoadedItem& soundness = itemharness::LoadedItem::Get("LowSoundness");

    LowEnergyTest() { harness.UseLeDevice(device.Server()); }

    static LowLinkEstablishParam& SetupParam(itemharness::Block& b) {
        return *reinterpret_cast<LowLinkEstablishParam*>(b.data());
    }
    static LowOutputLevelParam& PowerParam(itemharness::Block& b) {
        return *reinterpret_cast<LowOutputLevelParam*>(b.data());
    }
    static LowThresholdParam& ThresholdParam(itemharness::Block& b) {
        return *reinterpret_cast<LowThresholdParam*>(b.data());
    }
    static LowSoundnessParam& SoundnessParam(itemharness::Block& b) {
        return *reinterpret_cast<LowSoundnessParam*>(b.data());
    }
    std::vector<std::string> Boxes() { return BoxTexts(harness.Host()); }
};

}  // namespace lowenergytest
