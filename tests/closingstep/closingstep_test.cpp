// Every plug-in that changes the tester or a generator puts it back when
// something ends it early. For each row of the table (ClosingRows.h), each
// device it talks to and each way the device can fail (it refuses a query
// with "ERR", stays silent, or closes its serial line for good), it fails
// at each reply the item awaits from its first change on, one run each,
// with "Jump To Wrapup" on. The first change is found from the simulated
// instruments' own record of the values commands changed, not from where
// the item names its closing step, and the item must have named it by
// then. Afterwards the simulated instruments' values are what they were
// before the run (those of a device whose line closed aside: it was sent
// nothing more), the run has gone on to the end item, and the item has
// failed once, with the first cause's failed line, its closing judging and
// counting nothing; or, where the item takes the "ERR" as a word its rule
// maps, it has not refused, and its run is the run with that word. Beside
// each fault a write of the closing fails as well, and the closing of a run
// without a fault loses a write of its own: the item fails once and no
// reading goes, and the program says that the device may still hold what
// the item changed, there and wherever else a closing did not reach its
// device, and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <tuple>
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
using itemharness::StepRecord;

// Under the sanitizers a run costs ten times as much, and the items that
// sweep a band await hundreds of replies alike: there the fault meets one
// reply of each point of the item's course (its step and the command
// awaited, its numbers aside), the first; elsewhere every reply.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEveryReply = false;
#else
constexpr bool kEveryReply = true;
#endif

// The queries whose "ERR" every item takes as an answer: an acknowledgement
// ("*OPC?" after a setting, the generator's identity), which no item reads,
// and a measurement's state, which a status poll asks again and a closing
// does not evaluate.
const ErrAnswer kTableAnswers[] = {
    {".*;\\*OPC\\?"},
    {"\\*OPC\\?"},
    {"\\*IDN\\?"},
    {"FETC:[A-Z:]+:STAT\\?"},
};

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
        case FaultKind::Answers: return "Answers";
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

// A command as the item queued it, without the instrument state prefix.
std::string WithoutState(const std::string& command) {
    static const std::regex prefix("^-?\\d+;");
    return std::regex_replace(command, prefix, "", std::regex_constants::format_first_only);
}

// How the item takes "ERR" in place of the reply to command: nothing for a
// refusal.
std::optional<ErrAnswer> ErrTakenFor(const ClosingRow& row, const std::string& command) {
    const std::string query = WithoutState(command);
    for (const ErrAnswer& answer : row.answers)
        if (std::regex_match(query, std::regex(answer.query))) return answer;
    for (const ErrAnswer& answer : kTableAnswers)
        if (std::regex_match(query, std::regex(answer.query))) return answer;
    return std::nullopt;
}

// The fault of a case: from the item's first change of a value the row
// does not ignore, at the nth reply on the channel (0: none, to see which
// replies there are).
itemharness::Fault FaultOf(const Case& c, int nth) {
    itemharness::Fault fault;
    fault.kind = c.kind;
    fault.channel = c.channel;
    fault.nth = nth;
    fault.fromStep = itemharness::Fault::kFromFirstChange;
    for (const ValueRoles& roles : c.row.values) fault.setUp[roles.channel] = roles.ignored;
    return fault;
}

// One run of the row's item and the end item on fresh instruments; with a
// write of the item's closing to the channel given that fails, or one of
// its course's step given, or the device of a channel falling silent as the
// closing goes out to it.
struct RowRun {
    Harness harness;
    int entry = 0;
    int endEntry = 0;
    Harness::InstrumentValues before;
    RunResult result;

    RowRun(const ClosingRow& row, itemharness::Fault fault, std::optional<Channel> closingWriteFails = std::nullopt,
           std::optional<std::pair<Channel, int>> stepWriteFails = std::nullopt,
           std::optional<Channel> silentAtClosing = std::nullopt) {
        row.instruments(harness);
        const LoadedItem& item = LoadedItem::Get(row.plugin);
        itemharness::Block block = item.Defaults();
        if (row.block) row.block(block);
        entry = harness.Add(item, block);
        endEntry = harness.Add(LoadedItem::Get("Wrapup"));
        fault.entry = entry;
        harness.InjectFault(fault);
        if (closingWriteFails) harness.FailClosingWrite(entry, *closingWriteFails);
        if (stepWriteFails) harness.FailStepWrite(entry, stepWriteFails->first, stepWriteFails->second);
        if (silentAtClosing) harness.FallSilentAtClosing(entry, *silentAtClosing);
        before = harness.Values();
        itemharness::RunOptions options = row.options;
        options.jumpToWrapup = true;
        result = harness.Run(options);
    }
};

// The devices the item's closing sent commands to in the run (those a write
// can fail on: the tester and the generators on the GPIB bus).
std::vector<Channel> ClosingDevices(const RowRun& run) {
    std::vector<Channel> devices;
    for (const StepRecord& step : run.result.steps)
        if (step.item == run.entry && step.inClosing && !step.commands.empty() &&
            (step.channel == Channel::Tester || step.channel == Channel::Aux1 || step.channel == Channel::Aux2) &&
            std::find(devices.begin(), devices.end(), step.channel) == devices.end())
            devices.push_back(step.channel);
    return devices;
}

// The devices the item changed: those that took a command of a step it sent
// from the one in which it named its closing step on, short of its closing
// (a write that failed took nothing).
std::set<Channel> ChangedDevices(const RowRun& run) {
    std::set<Channel> devices;
    for (const StepRecord& step : run.result.steps)
        if (step.item == run.entry && !step.inClosing && step.closingStep > 0 && !step.commands.empty() &&
            !step.writeFailed && (step.channel == Channel::Tester || step.channel == Channel::Aux1 ||
                                  step.channel == Channel::Aux2))
            devices.insert(step.channel);
    return devices;
}

// The end of the run says that a device may still hold what the item
// changed wherever its put-back cannot have been confirmed: a write of the
// closing to it failed, or its line closed; and nowhere the closing reached
// every device whole and the devices answered after it (a fault before the
// closing). Where a fault cut the closing short, a device it changed that
// the closing did not reach is said to hold what it changed too, and may
// be (no step of the closing to it went out). Never of a device the item
// did not change.
void ExpectSettingsLeftWhereUnconfirmed(const RowRun& run, std::optional<Channel> closed, bool closingCut) {
    const std::set<Channel> changed = ChangedDevices(run);
    std::set<Channel> required, said;
    for (const StepRecord& step : run.result.steps)
        if (step.item == run.entry && step.inClosing && step.writeFailed && changed.count(step.channel))
            required.insert(step.channel);
    if (closed && changed.count(*closed)) required.insert(*closed);
    const std::set<Channel>& allowed = closingCut ? changed : required;
    for (const itemharness::SettingsLeftRecord& left : run.result.settingsLeft) {
        EXPECT_EQ(left.entry, run.entry) << "an item that changed nothing was said to leave settings";
        said.insert(left.channel);
    }
    EXPECT_TRUE(std::includes(said.begin(), said.end(), required.begin(), required.end()))
        << "a device whose put-back was not confirmed was not said to hold what the item changed";
    EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), said.begin(), said.end()))
        << "a device was said to hold what the item changed where its put-back was confirmed";
    EXPECT_EQ(run.result.settingsLeft.size(), said.size()) << "a device was said more than once";
}

// The values of every instrument but the one left aside that are not
// ignored stand as before, and those a pass leaves as it ends unless
// afterFault is false; a value a command created during the run counts as
// one that was not there before. A value that differs is named with its
// role.
void ExpectPutBack(const ClosingRow& row, RowRun& run, std::optional<Channel> aside, bool afterFault) {
    const Harness::InstrumentValues after = run.harness.Values();
    for (const ValueRoles& roles : row.values) {
        if (aside && roles.channel == *aside) continue;
        const auto leftByPass = row.leftByPass.find(roles.channel);
        SCOPED_TRACE(ChannelName(roles.channel));
        const auto was = run.before.find(roles.channel);
        const auto is = after.find(roles.channel);
        ASSERT_TRUE(was != run.before.end() && is != after.end()) << "the row names an instrument it does not set up";
        std::set<std::string> names;
        for (const auto& [name, value] : was->second) names.insert(name);
        for (const auto& [name, value] : is->second) names.insert(name);
        for (const std::string& name : names) {
            if (Contains(roles.ignored, name)) continue;
            const bool left = leftByPass != row.leftByPass.end() && Contains(leftByPass->second, name);
            if (left && !afterFault) continue;
            const auto then = was->second.find(name);
            const auto now = is->second.find(name);
            const std::string value = then == was->second.end() ? "(none)" : then->second;
            const std::string shown = now == is->second.end() ? "(none)" : now->second;
            EXPECT_EQ(shown, value) << name
                                    << (Contains(roles.settings, name) ? ", a setting the item puts back,"
                                        : left ? ", which a pass leaves but a fault must not,"
                                               : ", neither a setting of the row nor ignored by it,")
                                    << " is not what it was before the run";
        }
    }
}

// The step of the item's first change of a value the row does not ignore
// (null when it changes none), with what it changed.
const StepRecord* FirstChange(const ClosingRow& row, const RowRun& run, std::string* changed) {
    for (const StepRecord& step : run.result.steps) {
        if (step.item != run.entry) continue;
        for (const auto& [channel, names] : step.changed) {
            const auto roles = std::find_if(row.values.begin(), row.values.end(),
                                            [&](const ValueRoles& r) { return r.channel == channel; });
            for (const std::string& name : names)
                if (roles == row.values.end() || !Contains(roles->ignored, name))
                    *changed += (changed->empty() ? "" : ", ") + name;
        }
        if (!changed->empty()) return &step;
    }
    return nullptr;
}

// The replies the fault meets in turn: those of the run without it, by
// their number; every one, or the first of each point of the course.
std::vector<int> RepliesToFault(const RunResult& clean) {
    std::vector<int> replies;
    std::set<std::pair<int, std::string>> points;
    static const std::regex numbers("[-+]?[0-9]+(\\.[0-9]+)?");
    for (const StepRecord& step : clean.steps) {
        if (step.faultReply == 0) continue;
        const std::string command = step.commands.empty() ? std::string() : step.commands.back();
        if (kEveryReply || points.insert({step.step, std::regex_replace(command, numbers, "#")}).second)
            replies.push_back(step.faultReply);
    }
    return replies;
}

// A case is shown by its label, not by its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ClosingStepTable : public ::testing::TestWithParam<Case> {};

TEST_P(ClosingStepTable, WhateverEndsTheItemItsClosingStepPutsBackWhatItChanged) {
    const Case& c = GetParam();
    const ClosingRow& row = c.row;

    // The row itself: its instruments have the settings it names, a run
    // without a fault passes and puts everything back, and the item names
    // its closing step no later than its first change.
    RowRun clean(row, FaultOf(c, 0));
    {
        SCOPED_TRACE("without a fault");
        for (const ValueRoles& roles : row.values)
            for (const std::string& setting : roles.settings)
                EXPECT_TRUE(clean.before.count(roles.channel) && clean.before[roles.channel].count(setting))
                    << setting << ", a setting of the row, is no value of its " << ChannelName(roles.channel);
        EXPECT_EQ(clean.result.end, RunEnd::Completed);
        EXPECT_EQ(clean.result.failed, 0);
        EXPECT_TRUE(clean.result.failureNotes.empty());
        EXPECT_TRUE(clean.result.settingsLeft.empty()) << "a closing that reached its devices was said not to";
        ExpectPutBack(row, clean, std::nullopt, false);
        std::string changed;
        const StepRecord* first = FirstChange(row, clean, &changed);
        ASSERT_NE(first, nullptr) << "the item changes nothing the row compares: it has no place in the table";
        EXPECT_GT(first->closingStep, 0) << "the item changed " << changed << " at its step " << first->step
                                         << " before it named its closing step";
        if (HasFailure()) return;
    }

    const std::vector<int> replies = RepliesToFault(clean.result);
    ASSERT_FALSE(replies.empty()) << "the item awaits no reply on the channel after its first change";
    for (const int nth : replies) {
        RowRun run(row, FaultOf(c, nth));
        ASSERT_TRUE(run.result.faultMet) << "the fault did not meet reply " << nth
                                         << ", which the run without it awaited";
        const itemharness::FaultMet& where = *run.result.faultMet;
        std::ostringstream at;
        at << "fault at reply " << nth << ": step " << where.step << ", " << where.command;
        SCOPED_TRACE(at.str());

        const RunResult& r = run.result;
        EXPECT_EQ(r.end, RunEnd::Completed);
        EXPECT_TRUE(std::count(r.itemsEntered.begin(), r.itemsEntered.end(), run.endEntry) == 1)
            << "the run did not go on to the end item";
        const bool closed = c.kind == FaultKind::ClosedLine;
        ExpectSettingsLeftWhereUnconfirmed(run, closed ? std::optional<Channel>(c.channel) : std::nullopt,
                                           where.inClosing);
        const std::optional<ErrAnswer> taken =
            c.kind == FaultKind::Refused ? ErrTakenFor(row, where.command) : std::nullopt;
        if (!taken) {
            // The first cause is the one counted and noted; the closing after
            // it judges and counts nothing.
            EXPECT_EQ(r.failed, where.failed + 1) << "the item did not fail once at its fault";
            EXPECT_EQ(r.passed, where.passed) << "the closing after the fault counted passed results";
            EXPECT_EQ(r.invalid, where.invalid) << "the closing after the fault counted invalid results";
            ASSERT_EQ(r.failureNotes.size(), 1u) << "the item's failed line is not its first cause's alone"
                                                 << (c.kind == FaultKind::Refused ? " (the item did not refuse)" : "");
            EXPECT_EQ(r.failureNotes[0].entry, run.entry);
            if (c.kind != FaultKind::Refused) {
                EXPECT_EQ(r.failureNotes[0].text, "no reply to " + where.command);
            }
        } else {
            // A word the item's rule maps is an answer: no refusal.
            EXPECT_TRUE(r.failureNotes.empty()) << "the item refused \"ERR\", which its rule takes as an answer";
            if (taken->taken == ErrTaken::AsWithoutFault) {
                EXPECT_EQ(r.passed, clean.result.passed) << "the answer changed what the item judged";
                EXPECT_EQ(r.failed, clean.result.failed) << "the answer changed what the item judged";
                EXPECT_EQ(r.invalid, clean.result.invalid) << "the answer changed what the item judged";
            } else {
                // The item's course with "ERR" is its course with the reply
                // its rule reads it as: what it judges and counts, what it
                // sends, and what it leaves on the instruments, also the
                // values its commands created.
                ASSERT_FALSE(taken->readAs.empty()) << "the row names no reply its rule reads \"ERR\" as";
                itemharness::Fault answered = FaultOf(c, nth);
                answered.kind = FaultKind::Answers;
                answered.answer = taken->readAs;
                RowRun as(row, answered);
                ASSERT_TRUE(as.result.faultMet);
                EXPECT_EQ(r.passed, as.result.passed) << "\"ERR\" is not judged as \"" << taken->readAs << "\" is";
                EXPECT_EQ(r.failed, as.result.failed) << "\"ERR\" is not judged as \"" << taken->readAs << "\" is";
                EXPECT_EQ(r.invalid, as.result.invalid) << "\"ERR\" is not judged as \"" << taken->readAs << "\" is";
                EXPECT_TRUE(as.result.failureNotes.empty());
                EXPECT_EQ(r.commands, as.result.commands);
                EXPECT_EQ(r.aux1Commands, as.result.aux1Commands);
                EXPECT_EQ(r.aux2Commands, as.result.aux2Commands);
                EXPECT_EQ(run.harness.Values(), as.harness.Values());
            }
        }
        ExpectPutBack(row, run, closed ? std::optional<Channel>(c.channel) : std::nullopt, !taken);
        if (closed) {
            const sim::Instrument* gone = run.harness.InstrumentOf(c.channel);
            ASSERT_NE(gone, nullptr);
            EXPECT_EQ(gone->Received().size(), where.received) << "the device was sent more after its line closed";
        }
        if (HasFailure()) return;
    }

    // After the fault at the first reply, a write of the closing fails too,
    // on each device the closing sends to: that ends the closing, the fault
    // stays the one cause counted and noted, and the device is said to hold
    // what the item changed.
    RowRun first(row, FaultOf(c, replies.front()));
    ASSERT_TRUE(first.result.faultMet);
    if (c.kind == FaultKind::Refused && ErrTakenFor(row, first.result.faultMet->command)) return;
    for (const Channel device : ClosingDevices(first)) {
        SCOPED_TRACE(std::string("a write of the closing after the fault fails on the ") + ChannelName(device));
        RowRun run(row, FaultOf(c, replies.front()), device);
        const RunResult& r = run.result;
        ASSERT_TRUE(r.faultMet && r.closingWriteFailed) << "the fault or the write did not fail as in the run before";
        EXPECT_EQ(r.end, RunEnd::Completed);
        EXPECT_TRUE(std::count(r.itemsEntered.begin(), r.itemsEntered.end(), run.endEntry) == 1)
            << "the run did not go on to the end item";
        EXPECT_EQ(r.failed, r.faultMet->failed + 1) << "the item did not fail once at its fault";
        EXPECT_EQ(r.passed, r.faultMet->passed);
        EXPECT_EQ(r.invalid, r.faultMet->invalid);
        EXPECT_EQ(run.harness.ExportReport(run.entry), first.harness.ExportReport(first.entry))
            << "the report is not the fault's alone";
        ASSERT_EQ(r.failureNotes.size(), 1u) << "the item's failed line is not its first cause's alone";
        ExpectSettingsLeftWhereUnconfirmed(
            run, c.kind == FaultKind::ClosedLine ? std::optional<Channel>(c.channel) : std::nullopt, true);
        if (HasFailure()) return;
    }
}

// The closing of a run without a fault loses a write: on each device it
// sends to, its first step's. The item fails once more than without it,
// with the write's failed line, and nothing it measured goes (its closing
// judges nothing); the run goes on to the end item, and the device is said
// to hold what the item changed.
struct RowCase {
    ClosingRow row;
    std::string name;
};

std::vector<RowCase> RowCases() {
    std::vector<RowCase> cases;
    for (auto family : {BrRows, BrReceiverRows, EdrRows, LowEnergyRows, LinkAudioCombinedRows, UtilityRows})
        for (const ClosingRow& row : family()) cases.push_back({row, row.name});
    return cases;
}

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ClosingWriteTable : public ::testing::TestWithParam<RowCase> {};

TEST_P(ClosingWriteTable, AWriteOfTheClosingThatFailsIsSaidAndTakesNoReading) {
    const ClosingRow& row = GetParam().row;
    Case none{row, Channel::Tester, FaultKind::Lost, row.name};
    RowRun clean(row, FaultOf(none, 0));
    ASSERT_EQ(clean.result.failed, 0);
    const std::vector<Channel> devices = ClosingDevices(clean);
    ASSERT_EQ(devices.empty(), row.passClosingSendsNothing)
        << (devices.empty() ? "the item's closing sends nothing in a run without a fault"
                            : "the item's closing sends commands in a run without a fault, though the row says not");
    for (const Channel device : devices) {
        SCOPED_TRACE(std::string("the closing's write fails on the ") + ChannelName(device));
        RowRun run(row, FaultOf(none, 0), device);
        const RunResult& r = run.result;
        ASSERT_TRUE(r.closingWriteFailed) << "no write of the closing failed";
        EXPECT_EQ(r.end, RunEnd::Completed);
        EXPECT_TRUE(std::count(r.itemsEntered.begin(), r.itemsEntered.end(), run.endEntry) == 1)
            << "the run did not go on to the end item";
        EXPECT_EQ(r.passed, clean.result.passed) << "a reading went with the write";
        EXPECT_EQ(r.invalid, clean.result.invalid) << "a reading went with the write";
        EXPECT_EQ(run.harness.ExportReport(run.entry), clean.harness.ExportReport(clean.entry))
            << "the report lost a row with the write";
        EXPECT_EQ(r.failed, clean.result.failed + 1) << "the write that failed is not one failed result";
        ASSERT_EQ(r.failureNotes.size(), 1u);
        EXPECT_EQ(r.failureNotes[0].entry, run.entry);
        EXPECT_NE(r.failureNotes[0].text.find("write failed: "), std::string::npos) << r.failureNotes[0].text;
        ExpectSettingsLeftWhereUnconfirmed(run, std::nullopt, true);
        if (HasFailure()) return;
    }
}

// A write of the item's own course from its first change on, on each device
// it talks to, is one the device does not take (held back by XOFF, refused
// on the bus): at its first change the item has changed nothing there. The
// item fails once, with that write's line, its closing puts back whatever
// the item did change (a measurement whose abort was that write included),
// and nothing is said to be left on any device: the devices answered after
// the closing. Under the sanitizers the write of the first step of each
// point of the course fails, as RepliesToFault chooses.
TEST_P(ClosingWriteTable, AWriteOfTheItemsCourseTheDeviceDidNotTakeIsPutBackByItsClosing) {
    const ClosingRow& row = GetParam().row;
    Case none{row, Channel::Tester, FaultKind::Lost, row.name};
    RowRun clean(row, FaultOf(none, 0));
    std::vector<std::pair<Channel, int>> writes;
    std::set<std::tuple<Channel, int, std::string>> points;
    static const std::regex numbers("[-+]?[0-9]+(\\.[0-9]+)?");
    for (const StepRecord& step : clean.result.steps) {
        if (step.item != clean.entry || step.inClosing || step.closingStep == 0 || step.commands.empty()) continue;
        if (step.channel != Channel::Tester && step.channel != Channel::Aux1 && step.channel != Channel::Aux2) continue;
        const std::string command = std::regex_replace(step.commands.back(), numbers, "#");
        const std::pair<Channel, int> write{step.channel, step.step};
        if (std::find(writes.begin(), writes.end(), write) != writes.end()) continue;
        if (kEveryReply || points.insert({step.channel, step.step, command}).second) writes.push_back(write);
    }
    ASSERT_FALSE(writes.empty()) << "the item sends nothing from its first change on";
    for (const auto& [device, step] : writes) {
        SCOPED_TRACE(std::string("the write of step ") + std::to_string(step) + " fails on the " + ChannelName(device));
        RowRun run(row, FaultOf(none, 0), std::nullopt, std::make_pair(device, step));
        const RunResult& r = run.result;
        ASSERT_TRUE(r.courseWriteFailed) << "no write of the item's course failed";
        EXPECT_EQ(r.end, RunEnd::Completed);
        EXPECT_TRUE(std::count(r.itemsEntered.begin(), r.itemsEntered.end(), run.endEntry) == 1)
            << "the run did not go on to the end item";
        EXPECT_EQ(r.failed, 1) << "the write that failed is not the item's one failed result";
        ASSERT_EQ(r.failureNotes.size(), 1u);
        EXPECT_EQ(r.failureNotes[0].text.rfind("write failed: ", 0), 0u) << r.failureNotes[0].text;
        EXPECT_TRUE(r.settingsLeft.empty()) << "a device was said to hold what the item changed, first the "
                                            << r.settingsLeft[0].device;
        ExpectPutBack(row, run, std::nullopt, true);
        if (HasFailure()) return;
    }
}

// The device falls silent as the item's closing goes out to it, in a run
// without another fault: it takes the closing's commands and answers
// nothing after them. The silence is met where a reply is awaited next (a
// query of the closing, the end item's first one: named there, one failed
// result), and the run's end says that the device may still hold what the
// item changed: nothing confirmed the put-back.
TEST_P(ClosingWriteTable, ADeviceSilentAsTheClosingIsSentIsSaidToHoldWhatTheItemChanged) {
    const ClosingRow& row = GetParam().row;
    Case none{row, Channel::Tester, FaultKind::Lost, row.name};
    RowRun clean(row, FaultOf(none, 0));
    for (const Channel device : ClosingDevices(clean)) {
        SCOPED_TRACE(std::string("the ") + ChannelName(device) + " falls silent as the closing is sent");
        RowRun run(row, FaultOf(none, 0), std::nullopt, std::nullopt, device);
        const RunResult& r = run.result;
        EXPECT_EQ(r.end, RunEnd::Completed);
        EXPECT_TRUE(std::count(r.itemsEntered.begin(), r.itemsEntered.end(), run.endEntry) == 1)
            << "the run did not go on to the end item";
        if (device == Channel::Tester) {
            EXPECT_EQ(r.failed, clean.result.failed + 1) << "the silence is not one failed result";
            ASSERT_EQ(r.failureNotes.size(), 1u);
            EXPECT_EQ(r.failureNotes[0].text.rfind("no reply to ", 0), 0u) << r.failureNotes[0].text;
        }
        ExpectSettingsLeftWhereUnconfirmed(run, device, true);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ClosingWriteTable, ::testing::ValuesIn(RowCases()), casenames::ByName{});

INSTANTIATE_TEST_SUITE_P(Rows, ClosingStepTable, ::testing::ValuesIn(Cases()), casenames::ByName{});

}  // namespace

}  // namespace closingstep
