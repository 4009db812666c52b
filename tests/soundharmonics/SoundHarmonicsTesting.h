// What the audio THD tests share: the item with its blocks, and a tester
// whose multitone and analyser answers come from the test.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "tests/itemharness/ItemHarness.h"

namespace soundharmonicstest {

// The audio hardware is there: the audio state number the initialisation
// leaves.
itemharness::RunOptions WithAudio(int audioState = 2);

// The simulated Mestor answering the multitone measurement with `multitone`
// and every analyser reading with the answers of `analyser` in turn (the
// last one repeats); an empty text keeps the Mestor's own answer.
sim::Profile ScriptedTester(const std::string& multitone, const std::vector<std::string>& analyser = {});

// A multitone answer: the levels in dB of the tones 1 to `count`, tones
// without a level given at -100 dB.
std::string Multitone(const std::vector<std::string>& levels, int count = 20);

struct SoundHarmonicsTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("SoundHarmonics");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static SoundHarmonicsParam& P(itemharness::Block& b) { return *reinterpret_cast<SoundHarmonicsParam*>(b.data()); }
    SoundHarmonicsParam& Param(int entry) { return harness.ParamAs<SoundHarmonicsParam>(entry); }
    SoundHarmonicsMeas& Meas(int entry) { return harness.MeasAs<SoundHarmonicsMeas>(entry); }
    // The defaults at frequency f with the harmonics of the bit field.
    itemharness::Block At(double f, uint32_t harmonics = 0xFF) const {
        itemharness::Block b = Defaults();
        P(b).dFrequency = f;
        P(b).dwSelectedHarmonics = harmonics;
        return b;
    }
};

}  // namespace soundharmonicstest
