/*
 * Builds the simulated Mestor's profile from a base profile plus one value line per pair, and the
 * run options that go with it.
 */
#include "tests/soundcheck/SoundCheckTesting.h"

#include <stdexcept>

namespace soundchecktest {

sim::Profile Tester(const Values& values) {
    std::string text = "include mestor.profile\n";
    for (const auto& [name, value] : values) text += "value " + name + " \"" + value + "\"\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    // The parser's own message becomes the text of the exception.
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

itemharness::RunOptions WithAudio(int audioState) {
    itemharness::RunOptions o;
    o.audioState = audioState;
    o.instrumentState = 5;
    return o;
}

}  // namespace soundchecktest
