// What the in-band emissions tests share: a tester whose spectrum the test
// gives, and the item with its blocks in the low-energy run.
#pragma once

#include <string>

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageBlocks.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {

// The tester's answers: around a channel (-3,-2,-1,1,2,3) the powers of
// `near` in the list's order and `centre` at the channel itself; in any
// other "MFR:REL" list the powers of `far`. Each list has the seven powers
// of parts 12 to 18. `rules` come first.
inline sim::Profile Spectrum(const std::string& near, const std::string& far, const std::string& centre = "1.5",
                             const std::string& rules = "") {
    return Mestor(rules + "when (?:\\d+;)?CONF:SPEC:ACP:MFR:REL -3,-2,-1,1,2,3\n  set ACP \"" + near +
                  "\"\n  set ACP_CENTRE " + centre + "\nwhen (?:\\d+;)?CONF:SPEC:ACP:MFR:REL [-0-9OF,]+\n  set ACP \"" +
                  far + "\"\n");
}

// Far below both limits everywhere.
constexpr char kQuiet[] = "-52.0,-52.0,-52.0,-52.0,-52.0,-52.0,0";

struct LowChannelLeakageTest : LowEnergyTest {
    const itemharness::LoadedItem& leakage = itemharness::LoadedItem::Get("LowChannelLeakage");

    static LowChannelLeakageParam& P(itemharness::Block& b) {
        return *reinterpret_cast<LowChannelLeakageParam*>(b.data());
    }
    itemharness::Block Settings(bool band, bool type1 = false, int32_t exceptions = 3) const {
        itemharness::Block b = leakage.Defaults();
        P(b).bAllChannels = band ? 1 : 0;
        P(b).bDeviceType = type1 ? 1 : 0;
        P(b).nLimitExceptions = exceptions;
        return b;
    }
    LowChannelLeakageMeas& Meas(int entry) { return harness.MeasAs<LowChannelLeakageMeas>(entry); }
};

}  // namespace lowenergytest
