// What the audio test item's tests share: the item with its blocks, and the
// simulated Mestor with some of its audio values set by the test.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "items/audio/SoundCheck/SoundCheckBlocks.h"
#include "tests/itemharness/ItemHarness.h"

namespace soundchecktest {

// Values of the Mestor's profile to set: the connector wiring
// ("AUDIO_CONNECTOR"), a generator's state ("AFG_PRIM", "AFG_SEC") and an
// analyser's measurement ("AFAN_PRIM", "AFAN_SEC").
using Values = std::vector<std::pair<std::string, std::string>>;
sim::Profile Tester(const Values& values = {});

// The audio hardware is there (audio state number 2); the instrument state
// number differs from it, so a test sees which one a command carries.
itemharness::RunOptions WithAudio(int audioState = 2);

struct SoundCheckTest : ::testing::Test {
    itemharness::Harness harness;
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("SoundCheck");

    itemharness::Block Defaults() const { return item.Defaults(); }
    static SoundCheckParam& P(itemharness::Block& b) { return *reinterpret_cast<SoundCheckParam*>(b.data()); }
    SoundCheckParam& Param(int entry) { return harness.ParamAs<SoundCheckParam>(entry); }
    SoundCheckMeas& Meas(int entry) { return harness.MeasAs<SoundCheckMeas>(entry); }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> texts;
        for (const auto& box : harness.Host().Boxes()) texts.push_back(box.text);
        return texts;
    }
};

}  // namespace soundchecktest
