/*
 * Builds the run options and the simulated tester the modulation tests start from, and filters
 * what a run leaves behind: export lines by their prefix, step records by whether they sent
 * commands.
 */
#include "tests/edrmodulation/EdrTesting.h"

#include <stdexcept>

namespace edrtest {

itemharness::RunOptions InCall(int state) {
    itemharness::RunOptions o;
    o.instrumentState = state;
    o.signallingState = state;
    o.instrumentOptions = "J61,J74,J83";
    return o;
}

sim::Profile Tester(const std::vector<std::string>& values, const std::string& rules) {
    // Value lines follow the include: "SIGN_STATE SBY" becomes "value SIGN_STATE SBY" after the
    // profile it alters.
    std::string text = rules + "include ../../tests/edrmodulation/profiles/in_call.profile\n";
    for (const std::string& v : values) text += "value " + v + "\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "edr", itemharness::SourcePath("sim/profiles"), &error);
    // Throwing here carries the parser's message into the test result and keeps the empty optional
    // from being dereferenced below.
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) found.push_back(l);
    return found;
}

std::vector<int> StepsWithCommands(const itemharness::RunResult& run) {
    std::vector<int> steps;
    for (const itemharness::StepRecord& s : run.steps)
        if (!s.commands.empty()) steps.push_back(s.step);
    return steps;
}

}  // namespace edrtest
