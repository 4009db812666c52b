// What the low-energy test set's tests share: a run in which the LE state
// is selected, the simulated Mestor with a test's own rules first, the item
// with its blocks, and the measurement block's places.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/combined/Lowsuite/LowsuiteBlocks.h"
#include "tests/combinedsuites/SuiteTesting.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/LeDevice.h"

namespace lowsuitetest {

constexpr int kLeState = 3;

// The LE state selected, LE enabled, firmware 6.00.
itemharness::RunOptions LeSelected();

// The simulated Mestor with the rules given before its own.
sim::Profile Mestor(const std::string& rules = "");
// The same, answering the query of the pattern with the reply.
sim::Profile Replying(const std::string& queryPattern, const std::string& reply);

using itemharness::Parts;
// The message boxes shown so far, their texts.
std::vector<std::string> BoxTexts(const platform::RecordingRunHost& host);

// Result group g (in block order), channel slot c, statistic k.
inline size_t ValueAt(int g, int c, int k) { return 1280u * g + 24u * c + 8u * k; }
inline size_t PassedAt(int g, int c, int k) { return 1280u * g + 960u + 3u * c + k; }
inline size_t ExecutedAt(int g, int c, int k) { return 1280u * g + 1080u + 3u * c + k; }
constexpr size_t kPowerSlot = 15356;
constexpr size_t kModulationSlot = 15360;
constexpr size_t kFirstCurveSlot = 15364;
constexpr size_t kPowerTrace = 15488;
constexpr size_t kModulationTrace = 35488;

using suitetesting::At;
using suitetesting::PutAt;

struct LowsuiteTest : ::testing::Test {
    itemharness::Harness harness;
    itemharness::SimulatedLeDevice device{itemharness::LeControl::MestorPort};
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("Lowsuite");

    LowsuiteTest() { harness.UseLeDevice(device.Server()); }

    itemharness::Block Defaults() const { return item.Defaults(); }
    static LowsuiteParams& P(itemharness::Block& b) { return *reinterpret_cast<LowsuiteParams*>(b.data()); }
    LowsuiteParams& Param(int entry) { return harness.ParamAs<LowsuiteParams>(entry); }
    itemharness::Block& Meas(int entry) { return harness.Meas(entry); }
    std::vector<std::string> Boxes() { return BoxTexts(harness.Host()); }
};

// A harness of its own with the simulated Mestor and LE device, for a test
// that runs several sequences.
struct Station {
    itemharness::SimulatedLeDevice device{itemharness::LeControl::MestorPort};
    itemharness::Harness harness;
    Station() {
        harness.UseLeDevice(device.Server());
        harness.UseTester(Mestor());
    }
};

// The item's operations called one by one on its own blocks.
struct DirectItem : itemharness::DirectItem {
    using itemharness::DirectItem::DirectItem;
    LowsuiteParams& P() { return *reinterpret_cast<LowsuiteParams*>(param.data()); }
    // Step 0 as the run does it (state 3 against LE state 3), so the run
    // state is set; then a sized measurement block.
    void Start();
};

}  // namespace lowsuitetest
