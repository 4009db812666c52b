/*
 * Builds what a blocking test runs on: run options, a parameter block and a rule that turns a
 * generator frequency into a bit error rate. UseInstruments installs tester and generator first,
 * then hands that rule to the coupling between them.
 */
#include "tests/blocking/JammerTesting.h"

#include <algorithm>

namespace jammertest {

using itemharness::Block;
using itemharness::Channel;

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

Dut FailingAt(std::vector<int> frequencies) {
    // The list is captured by value, so the returned function outlives the caller's argument.
    return [frequencies](int mhz, double) {
        return std::find(frequencies.begin(), frequencies.end(), mhz) != frequencies.end() ? std::string("0.5")
                                                                                          : std::string("0.01");
    };
}

Block JammerTest::OnlyRange(int range, uint32_t start, uint32_t stop) const {
    Block b = Defaults();
    for (JammerRange& r : P(b).aRange) r.bEnabled = 0;
    // Ranges count from 1 but the array from 0: range 4 is aRange[3].
    JammerRange& r = P(b).aRange[range - 1];
    r.bEnabled = 1;
    r.dwStart = start;
    r.dwStop = stop;
    return b;
}

void JammerTest::UseInstruments(Dut dut, std::function<void(const std::string&)> onCommand) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    harness.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    itemharness::CoupleBerToGenerator(harness, Channel::Aux1, std::move(dut), std::move(onCommand));
}

}  // namespace jammertest
