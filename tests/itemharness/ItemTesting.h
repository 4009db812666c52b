// Helpers the plug-ins' tests share on top of the harness: the commands and
// steps of a run by step, one report section as the exporter receives it,
// an item's operations called one by one on a link of their own, and the
// configuration dialog worked by a scripted operator.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/runhost.h"
#include "tests/itemharness/ItemHarness.h"

namespace itemharness {

// The commands of every run of a step, in order, and the steps as run.
std::vector<std::string> CommandsOf(const RunResult& run, int step);
std::vector<int> Steps(const RunResult& run);
// The commands of a run's steps in order, tagged with their channel:
// "T 1;SIGN:STAT?" for the tester, "G FREQ 30 MHZ" for the generator on
// auxiliary channel 1.
std::vector<std::string> ChannelTraffic(const RunResult& run);

// The box of a refusal with its message, in a run with these options:
// without "Jump To Wrapup" the refusal ends the run, and the box then says
// that the DUT was not recorded.
std::string RefusalBox(const std::string& message, const RunOptions& options);

// An exporter call's text without its line index: "ShowResult(false,...)".
std::string WithoutLine(const std::string& call);
std::vector<std::string> WithoutLines(const std::vector<std::string>& calls);

// A profile of the simulated instruments: rules, then an include of the
// profile `included` (a path from the source's sim/profiles), then values;
// one that does not parse is a std::runtime_error naming the fault.
sim::Profile ProfileAround(const std::string& rules, const std::string& included, const std::string& values,
                           const std::string& name);
// A reply of the parts, comma-separated, those in `replaced` (by index)
// replaced.
std::string JoinParts(std::span<const char* const> parts, const std::map<int, std::string>& replaced);
// A reply of n comma-separated parts, each `part`.
std::string Parts(int n, const std::string& part);
// An item's refusal for a part of its reply that is there but unusable (a
// word where it reads a number): as the run names it, the word in part
// `part` (from 0) of `parts` of the tester's reply to `query` as sent; as
// DirectItem names it, without a step's commands, the word alone.
std::string WordAnsweredMessage(const std::string& word, int part, int parts, const std::string& query);
std::string WordHeldMessage(const std::string& word);
// An entry with this parameter block and a zeroed measurement block of the
// size the item asks for.
int AddSized(Harness& harness, const LoadedItem& item, Block param);

// One report section of an entry in an export pass: the exporter's calls
// and whether the item called it its last.
struct ExportedSection {
    std::vector<std::string> calls;
    bool last = false;
};
ExportedSection ExportSection(Harness& harness, const LoadedItem& item, int entry, int section);

// The item's operations called one by one on a link of their own, as the
// host calls them, on a block of its defaults.
struct DirectItem {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    SubModuleLink link;
    TestItems& item;
    Block param;
    Block meas;

    explicit DirectItem(const LoadedItem& loaded);
    // Sizes a zeroed measurement block for the parameter block as it is.
    void Size();
    // EvaluateResult of the step with this reply as the last one.
    void Evaluate(int step, const std::string& reply);
    std::vector<std::string> Boxes() const;
};

// The configuration dialog of an item with a scripted operator: the first
// script works the dialog, the others the dialogs it opens, in turn.
struct ScriptedConfiguration {
    using Script = std::function<void(platform::Dialog&)>;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};

    void Configure(const LoadedItem& item, Block& param, Script actions, std::vector<Script> then = {});
    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const;
};

}  // namespace itemharness
