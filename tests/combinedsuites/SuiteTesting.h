// What the tests of the combined test sets share: the fixture of a loaded
// set with its parameter block typed and its measurement block read by
// byte offset (its arrays lie behind the fixed part), values at an offset,
// a run of one entry on a harness of its own, and the report's lines of a
// kind.
#pragma once

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/itemharness/ItemFixture.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"

namespace suitetesting {

template <class Params, class Results>
struct SuiteFixture : itemharness::ItemFixture<Params, Results> {
    using itemharness::ItemFixture<Params, Results>::ItemFixture;
    itemharness::Block& Meas(int entry) { return this->harness.Meas(entry); }
};

// The item's operations called one by one, on its own blocks, for the
// evaluation of single replies.
template <class Params>
struct SuiteDirectItem : itemharness::DirectItem {
    using itemharness::DirectItem::DirectItem;
    Params& P() { return *reinterpret_cast<Params*>(param.data()); }
};

// A value of a block at a byte offset.
template <class T>
T At(const itemharness::Block& b, size_t offset) {
    T value;
    std::memcpy(&value, b.data() + offset, sizeof value);
    return value;
}
template <class T>
void PutAt(itemharness::Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

// One entry with this block, run on a harness of its own against `tester`.
inline itemharness::RunResult RunAlone(const itemharness::LoadedItem& item, const itemharness::Block& param,
                                       sim::Profile tester, const itemharness::RunOptions& options) {
    itemharness::Harness h;
    h.UseTester(std::move(tester));
    h.Add(item, param);
    return h.Run(options);
}

// The lines that begin with prefix.
inline std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
}

// The report's header section: three lines, the first two as given (a
// null second is not checked), and more sections after it.
inline void ExpectHeader(const itemharness::ExportedSection& header, const char* first, const char* second) {
    EXPECT_FALSE(header.last);
    ASSERT_EQ(header.calls.size(), 3u);
    EXPECT_EQ(itemharness::WithoutLine(header.calls[0]), std::string("ShowTestSetHeader(") + first + ")");
    if (second) {
        EXPECT_EQ(itemharness::WithoutLine(header.calls[1]), std::string("ShowTestSetHeader(") + second + ")");
    }
}

}  // namespace suitetesting
