// What the loopback bit error rate item's tests share: the call the item
// runs in, the simulated Mestor with the answers a test chooses, the item
// with its blocks, and its operations called one by one.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "platform/runhost.h"
#include "tests/itemharness/ItemHarness.h"

namespace biterrorchecktest {

// The call is up and the tester has the EDR option.
itemharness::RunOptions InCall();

// The simulated Mestor holding a call; `rules` go before its own, `values`
// after them (the last value wins).
sim::Profile Tester(const std::string& rules = "", const std::string& values = "");

// The commands of every run of a step, in order, and the steps as run.
std::vector<std::string> CommandsOf(const itemharness::RunResult& run, int step);
std::vector<int> Steps(const itemharness::RunResult& run);

// One report section of an entry in an export pass: the exporter's calls and
// whether the item called it its last.
struct ExportedSection {
    std::vector<std::string> calls;
    bool last = false;
};

struct BitErrorCheckTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("BitErrorCheck");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static BitErrorCheckParam& P(itemharness::Block& b) { return *reinterpret_cast<BitErrorCheckParam*>(b.data()); }
    static BitErrorCheckMeas& M(itemharness::Block& b) { return *reinterpret_cast<BitErrorCheckMeas*>(b.data()); }
    BitErrorCheckParam& Param(int entry) { return harness.ParamAs<BitErrorCheckParam>(entry); }
    BitErrorCheckMeas& Meas(int entry) { return harness.MeasAs<BitErrorCheckMeas>(entry); }

    // An entry with this parameter block and a zeroed measurement block of
    // the size the item asks for.
    int AddSized(itemharness::Block param);
    ExportedSection Section(int entry, int section);
};

// The item's operations called one by one on a link of their own, as the
// host calls them.
struct DirectItem {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    SubModuleLink link;
    TestItems& item;
    itemharness::Block param;
    itemharness::Block meas;

    explicit DirectItem(const itemharness::LoadedItem& loaded);
    // Sizes a zeroed measurement block for the parameter block as it is.
    void Size();
    // EvaluateResult of the step with this reply as the last one.
    void Evaluate(int step, const std::string& reply);
    BitErrorCheckParam& P() { return *reinterpret_cast<BitErrorCheckParam*>(param.data()); }
    BitErrorCheckMeas& M() { return *reinterpret_cast<BitErrorCheckMeas*>(meas.data()); }
    std::vector<std::string> Boxes() const;
};

}  // namespace biterrorchecktest
