/*
 * Builds the fixtures of the adjacent channel power tests: the states of a connected call, the
 * profile path, and a tester profile assembled as text and parsed, where a parse error throws.
 */
#include "tests/neighbourleak/NeighbourLeakTesting.h"

#include <stdexcept>

namespace neighbourleaktest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

std::string InCallProfile() { return std::string(ITEM_PROFILE_DIR) + "/in_call.profile"; }

sim::Profile ScriptedTester(const std::vector<std::string>& measurements, const std::string& rules) {
    std::string text = rules;
    text += "when (?:\\d+;)?FETC:[A-Z]+:ACP\\?\n  reply 0,0,0,0,0,0,0,0,0,0,0,0,${R1}\n";
    // Each answer moves the queue up by one. With three entries R1 takes R2 and R2 takes R3, while
    // R3 stays, so the last entry repeats.
    for (size_t i = 1; i < measurements.size(); ++i)
        text += "  set R" + std::to_string(i) + " ${R" + std::to_string(i + 1) + "}\n";
    text += "include ../../tests/neighbourleak/profiles/in_call.profile\n";
    for (size_t i = 0; i < measurements.size(); ++i)
        text += "value R" + std::to_string(i + 1) + " \"" + measurements[i] + "\"\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

}  // namespace neighbourleaktest
