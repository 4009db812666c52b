// What the 20 dB bandwidth item's tests share: the item, its blocks, a
// Mestor in a call with an instrument of a given firmware, and a Mestor whose
// bandwidth and trace replies come from the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "items/br/OccupiedWidth/OccupiedWidthBlocks.h"
#include "tests/itemharness/ItemHarness.h"

namespace spectrum {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunOptions;
using itemharness::RunResult;

constexpr const char* kNewFirmware = "Telvano Simulation,Mestor,000001,5.60";

// The call is up: the call setup made the signalling state the instrument state.
inline RunOptions InCall() {
    RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

// A bandwidth reply: emission peak in field 2, f(L), f(H), f(H) - f(L) in Hz
// in fields 9 to 11.
inline std::string Bandwidth(const std::string& peak, const std::string& low, const std::string& high,
                             const std::string& width) {
    return "0,0," + peak + ",0,0,0,0,0,0," + low + "," + high + "," + width;
}

// n trace values: value i is -i / 10.
inline std::string TraceReply(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        if (i) text += ',';
        text += std::to_string(-i / 10.0);
    }
    return text;
}

// The Mestor in a call whose replies to the bandwidth query and to both
// trace queries are the given texts; further rules come first.
inline sim::Profile ScriptedTester(const std::string& bandwidth, const std::string& trace = TraceReply(794),
                                   const std::string& rules = "") {
    const std::string text = rules + "when (?:\\d+;)?FETC:SPEC:BWID\\?\n  reply " + bandwidth +
                             "\nwhen (?:\\d+;)?FETC:ARR:SPEC:BWID:MAX(:EXT)?\\?\n  reply " + trace +
                             "\ninclude ../../tests/spectrum/profiles/in_call.profile\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "scripted", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

struct OccupiedWidthTest : ::testing::Test {
    Harness harness;
    const LoadedItem& item = LoadedItem::Get("OccupiedWidth");

    OccupiedWidthTest() { harness.Link().m_strInstrumentId = kNewFirmware; }
    Block Defaults() const { return item.Defaults(); }
    static OccupiedWidthParam& P(Block& b) { return *reinterpret_cast<OccupiedWidthParam*>(b.data()); }
    OccupiedWidthParam& Param(int entry) { return harness.ParamAs<OccupiedWidthParam>(entry); }
    OccupiedWidthMeas& Meas(int entry) { return harness.MeasAs<OccupiedWidthMeas>(entry); }
    // Trace c of a run's block, with n points a trace.
    const double* Trace(int entry, int c, int n) {
        return reinterpret_cast<const double*>(harness.Meas(entry).data() + sizeof(OccupiedWidthMeas)) + c * n;
    }
    Block WithGraphics(bool onlyFirst = false) {
        Block b = Defaults();
        P(b).bGraphicsSelected = 1;
        P(b).bOnlyFirstChannel = onlyFirst ? 1 : 0;
        return b;
    }
    void UseProfileTester() { harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile"); }
};

}  // namespace spectrum
