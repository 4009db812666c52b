// What the EDR C/I item's tests share: the call the item runs in, the
// simulated Mestor and generator, a DUT whose bit error rate follows the
// generator's frequency and the Mestor's wanted channel, the operator's
// messages the item shows, and the item with its blocks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/edr/HighrateInterferer/HighrateInterfererBlocks.h"
#include "tests/itemharness/GeneratorDut.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace interferertest {

// The call is up and the tester has the EDR option.
itemharness::RunOptions InCall();

// The DUT's BER in % (or "NAN") on a wanted channel with the interferer on
// a channel (0..78) at a level in dBm.
using Dut = std::function<std::string(int wanted, int interferer, double dbm)>;
// Fails (0.5 %) with the interferer on the listed channels while the Mestor
// is on the wanted channel, passes (0.01 %) everywhere else.
Dut FailingAt(int wanted, std::vector<int> interferers);

using itemharness::CommandsOf;
using itemharness::Steps;
using itemharness::ChannelTraffic;
using itemharness::WithoutLines;

// What the main window was sent: "show <text> <kind>" or "close".
using Messages = std::vector<std::string>;

// One run's instruments, item and messages.
struct InterfererBench {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("HighrateInterferer");
    Messages messages;

    InterfererBench();

    itemharness::Block Defaults() const { return item.Defaults(); }
    static HighrateInterfererParam& P(itemharness::Block& b) {
        return *reinterpret_cast<HighrateInterfererParam*>(b.data());
    }
    static HighrateInterfererMeas& M(itemharness::Block& b) {
        return *reinterpret_cast<HighrateInterfererMeas*>(b.data());
    }
    HighrateInterfererParam& Param(int entry) { return harness.ParamAs<HighrateInterfererParam>(entry); }
    HighrateInterfererMeas& Meas(int entry) { return harness.MeasAs<HighrateInterfererMeas>(entry); }
    int Add(itemharness::Block param) { return harness.Add(item, std::move(param)); }
    std::string Text(UINT id) const;

    // The Mestor in a call and the generator on auxiliary channel 1; each
    // start of a BER measurement takes the DUT's rate at the Mestor's wanted
    // channel and the generator's frequency and level. `onCommand` sees
    // every tester command after that.
    void UseInstruments(Dut dut, std::function<void(const std::string&)> onCommand = nullptr);
    sim::Instrument& Tester() { return *harness.Tester(); }
    sim::Instrument& Generator() { return *harness.AuxInstrument(itemharness::Channel::Aux1); }
    // The boxes the run showed.
    std::vector<std::string> Boxes();
};

struct InterfererTest : ::testing::Test, InterfererBench {};

// The generator commands of a run (without the "G " tag).
std::vector<std::string> GeneratorCommands(const itemharness::RunResult& run);

}  // namespace interferertest
