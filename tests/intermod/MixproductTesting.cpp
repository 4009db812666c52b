/*
 * Puts the item in a call with a simulated tester and two generators, and turns a finished run
 * into readable text. The DUT function is coupled to generator 1 alone, so generator 2 has no
 * effect on the simulated error rate.
 */
#include "tests/intermod/MixproductTesting.h"

namespace intermodtest {

using itemharness::Channel;

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

std::string Passing(int, double) { return "0.01"; }

void UseInstruments(itemharness::Harness& harness, itemharness::GeneratorDut dut) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    const std::string generator = itemharness::SourcePath("sim/profiles/generator.profile");
    harness.UseAuxTester(Channel::Aux1, generator);
    harness.UseAuxTester(Channel::Aux2, generator);
    itemharness::CoupleBerToGenerator(harness, Channel::Aux1, std::move(dut));
}

std::vector<std::string> Traffic(const itemharness::RunResult& run) {
    std::vector<std::string> traffic;
    for (const itemharness::StepRecord& s : run.steps) {
        const char* tag = s.channel == Channel::Tester ? "T "
                          : s.channel == Channel::Aux1 ? "G1 "
                          : s.channel == Channel::Aux2 ? "G2 "
                                                       : "? ";
        // Step order is kept, so a test can check how tester and generator commands interleave.
        for (const std::string& c : s.commands) traffic.push_back(tag + c);
    }
    return traffic;
}

}  // namespace intermodtest
