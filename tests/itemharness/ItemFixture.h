// The fixtures of an item's tests: a harness with the loaded plug-in and its
// blocks typed, and on top of it the configuration dialog worked by a
// scripted operator. An item's test header derives its fixtures from these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace itemharness {

template <class ParamBlock, class MeasBlock>
struct ItemFixture : ::testing::Test {
    explicit ItemFixture(const char* plugin) : item(LoadedItem::Get(plugin)) {}

    Harness harness;
    const LoadedItem& item;

    Block Defaults() const { return item.Defaults(); }
    static ParamBlock& P(Block& b) { return *reinterpret_cast<ParamBlock*>(b.data()); }
    static MeasBlock& M(Block& b) { return *reinterpret_cast<MeasBlock*>(b.data()); }
    ParamBlock& Param(int entry) { return harness.ParamAs<ParamBlock>(entry); }
    MeasBlock& Meas(int entry) { return harness.MeasAs<MeasBlock>(entry); }

    // An entry with this parameter block and a zeroed measurement block of
    // the size the item asks for.
    int AddSized(Block param) { return itemharness::AddSized(harness, item, param); }
    ExportedSection Section(int entry, int section) { return ExportSection(harness, item, entry, section); }
};

template <class ItemTest>
struct DialogFixture : ItemTest {
    using Script = std::function<void(platform::Dialog&)>;
    ScriptedConfiguration dialogs;
    platform::RecordingRunHost& host = dialogs.host;

    void Configure(Block& param, Script actions, std::vector<Script> then = {}) {
        dialogs.Configure(this->item, param, std::move(actions), std::move(then));
    }
    std::vector<std::string> Boxes() const { return dialogs.Boxes(); }
};

}  // namespace itemharness
