// Every plug-in that changes the tester or a generator puts it back when
// something ends it early. For each row of the table (ClosingRows.h), each
// device it talks to and each way the device can fail (it refuses a query
// with "ERR", stays silent, or closes its serial line for good), it fails
// at each reply the item awaits after its first change, one run each, with
// "Jump To Wrapup" on. Afterwards the simulated instruments' values are
// what they were before the run (those of a device whose line closed
// aside: it was sent nothing more), the item has failed once, with the
// first cause's failed line, and the run has gone on to the end item.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/casenames/CaseName.h"
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

sim::Profile MestorWith(const std::string& lines) {
    std::string error;
    std::optional<sim::Profile> profile = sim::Profile::Parse("include mestor.profile\n" + lines, "closing step",
                                                              itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

namespace {

using itemharness::Channel;
using itemharness::FaultKind;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunResult;

// No item awaits this many replies after its first change: the search for
// the last one ends here at the latest, as a failure.
constexpr int kMostReplies = 2000;

struct Case {
    ClosingRow row;
    Channel channel;
    FaultKind kind;
    std::string name;
};

const char* ChannelName(Channel channel) {
    switch (channel) {
        case Channel::Tester: return "Tester";
        case Channel::Aux1: return "Aux1";
        case Channel::Aux2: return "Aux2";
        case Channel::AuxSerial: return "AuxSerial";
        default: return "Other";
    }
}

const char* KindName(FaultKind kind) {
    switch (kind) {
        case FaultKind::Refused: return "Refused";
        case FaultKind::Lost: return "Lost";
        case FaultKind::ClosedLine: return "ClosedLine";
    }
    return "Fault";
}

// A serial line closes for good (the Mestor's, the auxiliary serial
// port's); a generator on the GPIB bus has no line that closes.
bool LineCanClose(Channel channel) { return channel == Channel::Tester || channel == Channel::AuxSerial; }

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (auto family : {BrRows, BrReceiverRows, EdrRows, LowEnergyRows, LinkAudioCombinedRows, UtilityRows})
        for (const ClosingRow& row : family())
            for (Channel channel : row.faulted)
                for (FaultKind kind : {FaultKind::Refused, FaultKind::Lost, FaultKind::ClosedLine})
                    if (kind != FaultKind::ClosedLine || LineCanClose(channel))
                        cases.push_back({row, channel, kind,
                                         row.name + " " + ChannelName(channel) + " " + KindName(kind)});
    return cases;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One run of the row's item and the end item on fresh instruments.
struct RowRun {
    Harness harness;
    int entry = 0;
    int endEntry = 0;
    Harness::InstrumentValues before;
    RunResult result;

    RowRun(const ClosingRow& row, const std::optional<itemharness::Fault>& fault) {
        row.instruments(harness);
        const LoadedItem& item = LoadedItem::Get(row.plugin);
        itemharness::Block block = item.Defaults();
        if (row.block) row.block(block);
        entry = harness.Add(item, block);
        endEntry = harness.Add(LoadedItem::Get("Wrapup"));
        if (fault) {
            itemharness::Fault f = *fault;
            f.entry = entry;
            harness.InjectFault(f);
        }
        before = harness.Values();
        itemharness::RunOptions options = row.options;
        options.jumpToWrapup = true;
        result = harness.Run(options);
    }
};

// The values of every instrument but the one left aside that are not
// ignored stand as before. A value that differs is named with its role.
void ExpectPutBack(const ClosingRow& row, RowRun& run, std::optional<Channel> aside) {
    const Harness::InstrumentValues after = run.harness.Values();
    for (const ValueRoles& roles : row.values) {
        if (aside && roles.channel == *aside) continue;
        SCOPED_TRACE(ChannelName(roles.channel));
        const auto was = run.before.find(roles.channel);
        const auto is = after.find(roles.channel);
        ASSERT_TRUE(was != run.before.end() && is != after.end()) << "the row names an instrument it does not set up";
        for (const auto& [name, value] : was->second) {
            if (Contains(roles.ignored, name)) continue;
            const auto now = is->second.find(name);
            const std::string shown = now == is->second.end() ? "(none)" : now->second;
            EXPECT_EQ(shown, value) << name << (Contains(roles.settings, name) ? ", a setting the item puts back,"
                                                                                 : ", neither a setting of the row nor "
                                                                                   "ignored by it,")
                                    << " is not what it was before the run";
        }
    }
}

// A case is shown by its label, not by its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ClosingStepTable : public ::testing::TestWithParam<Case> {};

TEST_P(ClosingStepTable, WhateverEndsTheItemItsClosingStepPutsBackWhatItChanged) {
    const Case& c = GetParam();
    const ClosingRow& row = c.row;

    // The row itself: its instruments have the settings it names, and a run
    // without a fault passes and puts everything back.
    {
        SCOPED_TRACE("without a fault");
        RowRun clean(row, std::nullopt);
        for (const ValueRoles& roles : row.values)
            for (const std::string& setting : roles.settings)
                EXPECT_TRUE(clean.before.count(roles.channel) && clean.before[roles.channel].count(setting))
                    << setting << ", a setting of the row, is no value of its " << ChannelName(roles.channel);
        EXPECT_EQ(clean.result.end, RunEnd::Completed);
        EXPECT_EQ(clean.result.failed, 0);
        ExpectPutBack(row, clean, std::nullopt);
        if (HasFailure()) return;
    }

    int met = 0;
    for (int nth = 1; nth <= kMostReplies; ++nth) {
        itemharness::Fault fault;
        fault.kind = c.kind;
        fault.channel = c.channel;
        fault.nth = nth;
        RowRun run(row, fault);
        if (!run.result.faultMet) break;
        ++met;
        const itemharness::FaultMet& where = *run.result.faultMet;
        std::ostringstream at;
        at << "fault at reply " << nth << ": step " << where.step << ", " << where.command;
        SCOPED_TRACE(at.str());

        const RunResult& r = run.result;
        EXPECT_EQ(r.end, RunEnd::Completed);
        EXPECT_TRUE(std::count(r.itemsEntered.begin(), r.itemsEntered.end(), run.endEntry) == 1)
            << "the run did not go on to the end item";
        // The first cause is the one counted and noted. A word the item has
        // a rule for may take "ERR" as an answer (a state other than the
        // one awaited): the item then goes on, and judges what follows.
        const bool answered = c.kind == FaultKind::Refused && r.failureNotes.empty();
        if (!answered) {
            EXPECT_EQ(r.failed, 1);
            ASSERT_EQ(r.failureNotes.size(), 1u) << "the item's failed line is not its first cause's alone";
            EXPECT_EQ(r.failureNotes[0].entry, run.entry);
            if (c.kind != FaultKind::Refused) {
                EXPECT_EQ(r.failureNotes[0].text, "no reply to " + where.command);
            }
        }
        const bool closed = c.kind == FaultKind::ClosedLine;
        ExpectPutBack(row, run, closed ? std::optional<Channel>(c.channel) : std::nullopt);
        if (closed) {
            const sim::Instrument* gone = run.harness.InstrumentOf(c.channel);
            ASSERT_NE(gone, nullptr);
            EXPECT_EQ(gone->Received().size(), where.received) << "the device was sent more after its line closed";
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(met, 0) << "the item awaits no reply on the channel after its first change, or names no closing step";
    EXPECT_LT(met, kMostReplies) << "no end to the replies the item awaits";
}

INSTANTIATE_TEST_SUITE_P(Rows, ClosingStepTable, ::testing::ValuesIn(Cases()), casenames::ByName{});

}  // namespace

}  // namespace closingstep
