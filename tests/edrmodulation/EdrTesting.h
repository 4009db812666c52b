// What the tests of the enhanced-data-rate modulation items share: the call
// the items run in, the simulated Mestor with values of a test's choosing,
// and the report lines an item writes.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "tests/itemharness/ItemFixture.h"
#include "tests/itemharness/ItemHarness.h"

namespace edrtest {

// The call is up (the signalling state is the instrument state) and the
// tester has the option the items need.
itemharness::RunOptions InCall(int state = 1);

// The simulated Mestor holding a call; `values` are "NAME text" lines that
// set the profile's values, `rules` go before the Mestor's own.
sim::Profile Tester(const std::vector<std::string>& values = {}, const std::string& rules = "");

// The calls of an export that start with the prefix.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix);

// The commands of the run's steps that sent any, by step number.
std::vector<int> StepsWithCommands(const itemharness::RunResult& run);

// A value written into a block at a byte offset.
template <class T>
void Put(itemharness::Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

// An item with its typed blocks, for the items that measure selected
// packet types at three channels.
template <class Param, class Meas>
struct EdrItemFixture : itemharness::ItemFixture<Param, Meas> {
    using itemharness::ItemFixture<Param, Meas>::ItemFixture;
    using itemharness::ItemFixture<Param, Meas>::P;

    // Only 3-DH5 at the first channel: one measurement per pass.
    itemharness::Block OneMeasurement() const {
        itemharness::Block b = this->item.Defaults();
        P(b).nHoppingScheme = 0;
        P(b).abSelected[2] = 0;
        return b;
    }
};

// The same for the report, written section by section.
template <class Param, class Meas>
struct EdrReportFixture : itemharness::ItemFixture<Param, Meas> {
    using itemharness::ItemFixture<Param, Meas>::ItemFixture;

    // An entry with a zeroed measurement block, as a report before the run.
    int Entry(const itemharness::Block& param) {
        const int entry = this->harness.Add(this->item, param);
        this->harness.Meas(entry).assign(sizeof(Meas), 0);
        return entry;
    }
    // Writes one section; gives the report lines it took.
    int Section(int entry, int section, bool* last = nullptr) {
        SubModuleLink& link = this->harness.Link();
        const int line = link.m_Draw.m_nLine;
        const bool result = this->item.Item().DisplayResult(&link, this->harness.Param(entry).data(),
                                                            this->harness.Meas(entry).data(), section);
        if (last) *last = result;
        return link.m_Draw.m_nLine - line;
    }
};

// An item's configuration dialog worked by a scripted operator.
template <class Param>
struct EdrDialogFixture : ::testing::Test {
    explicit EdrDialogFixture(const char* plugin) : item(itemharness::LoadedItem::Get(plugin)) {}

    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    const itemharness::LoadedItem& item;

    static Param& P(itemharness::Block& b) { return *reinterpret_cast<Param*>(b.data()); }
    void Configure(itemharness::Block& param, std::function<void(platform::Dialog&)> actions) {
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
    }
    template <size_t N>
    static std::vector<bool> Enabled(platform::Dialog& d, const int (&ids)[N]) {
        std::vector<bool> enabled;
        for (int id : ids) enabled.push_back(d.Controls().IsEnabled(id));
        return enabled;
    }
};

// Three edits all enabled, or none.
inline const std::vector<bool> kAll3(3, true);
inline const std::vector<bool> kNone3(3, false);

}  // namespace edrtest
