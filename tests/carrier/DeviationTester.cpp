/*
 * Turns a test's scripted replies into a profile for the simulated tester, and reshapes the
 * commands a run recorded so that tests can compare them. Channel strings are joined into replies,
 * the replies become profile variables, and after the run its commands are read by step or from
 * the end. The reply queue lives in the profile text, so profiles share no state.
 */
#include "tests/carrier/DeviationTester.h"

#include <optional>
#include <stdexcept>

namespace carriertest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

std::string Channel(const std::map<int, std::string>& given) {
    std::string text;
    for (int i = 0; i < 26; ++i) {
        const auto part = given.find(i);
        text += (i ? "," : "") + (part == given.end() ? std::string("0.00") : part->second);
    }
    return text;
}

sim::Profile ScriptedTester(const std::vector<std::string>& replies, const std::string& rules) {
    std::string text = rules;
    text += "when (?:\\d+;)?FETC:MOD:DEV\\?\n  reply ${R1}\n";
    // Each query moves the queue up one place: replies a, b, c in R1 to R3 become b, c, c. The
    // sets run upwards so that R2 is read before it is overwritten.
    for (size_t i = 1; i < replies.size(); ++i)
        text += "  set R" + std::to_string(i) + " ${R" + std::to_string(i + 1) + "}\n";
    text += "include ../../tests/carrier/profiles/in_call.profile\n";
    // Quoted, so that an empty reply is one too.
    for (size_t i = 0; i < replies.size(); ++i)
        text += "value R" + std::to_string(i + 1) + " \"" + replies[i] + "\"\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

std::vector<std::vector<std::string>> CommandsByStep(const itemharness::RunResult& run) {
    std::vector<std::vector<std::string>> steps;
    for (const itemharness::StepRecord& s : run.steps) {
        // A step number without a record keeps an empty list.
        if (static_cast<size_t>(s.step) >= steps.size()) steps.resize(static_cast<size_t>(s.step) + 1);
        steps[static_cast<size_t>(s.step)] = s.commands;
    }
    return steps;
}

std::vector<std::string> LastCommands(const itemharness::RunResult& run, size_t count) {
    // The comparison keeps the unsigned subtraction from wrapping when the run has fewer commands
    // than asked for.
    const size_t first = run.commands.size() > count ? run.commands.size() - count : 0;
    return {run.commands.begin() + static_cast<std::ptrdiff_t>(first), run.commands.end()};
}

}  // namespace carriertest
