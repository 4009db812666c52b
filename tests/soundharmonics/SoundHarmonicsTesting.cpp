/*
 * Writes a small tester profile as text and parses it: the scripted rules come first, then the
 * include of mestor.profile, and a text that does not parse ends in an exception carrying the
 * parser's message.
 */
#include "tests/soundharmonics/SoundHarmonicsTesting.h"

#include <stdexcept>

namespace soundharmonicstest {

itemharness::RunOptions WithAudio(int audioState) {
    itemharness::RunOptions o;
    o.audioState = audioState;
    return o;
}

std::string Multitone(const std::vector<std::string>& levels, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i) text += ",";
        // Levels beyond `count` are dropped; one level with a count of 3 gives
        // "-3.0,-100.0,-100.0".
        text += i < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(i)] : "-100.0";
    }
    return text;
}

sim::Profile ScriptedTester(const std::string& multitone, const std::vector<std::string>& analyser) {
    std::string text;
    if (!multitone.empty()) text += "when (?:\\d+;)?READ:ARR:MULT:AF2C\\?\n  reply " + multitone + "\n";
    if (!analyser.empty()) {
        text += "when (?:\\d+;)?READ:AFAN\\?\n  reply ${A1}\n";
        // Each reading moves the answers down one place: with three, A1 takes A2 and A2 takes A3,
        // while A3 keeps its value and so repeats.
        for (size_t i = 1; i < analyser.size(); ++i)
            text += "  set A" + std::to_string(i) + " ${A" + std::to_string(i + 1) + "}\n";
        for (size_t i = 0; i < analyser.size(); ++i)
            text += "value A" + std::to_string(i + 1) + " \"" + analyser[i] + "\"\n";
    }
    text += "include mestor.profile\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

}  // namespace soundharmonicstest
