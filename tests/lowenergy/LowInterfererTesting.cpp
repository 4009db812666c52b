/*
 * Ties a simulated DUT to the simulated generator, so that each packet error rate follows the
 * interferer's frequency and level. FailingAt makes such a DUT, and UseInstruments wraps it to
 * note each query in the fixture before passing it on.
 */
#include "tests/lowenergy/LowInterfererTesting.h"

#include <algorithm>

namespace lowinterferertest {

// Only the pointer `per` is captured, so its text must outlive the returned function, as a literal
// does.
GeneratorDut FailingAt(std::vector<int> mhz, double fromDbm, const char* per) {
    return [mhz, fromDbm, per](int f, double dbm) {
        // The level comparison is strict: at exactly `fromDbm` the rate is still "0.0".
        const bool failing = std::find(mhz.begin(), mhz.end(), f) != mhz.end() && dbm > fromDbm;
        return std::string(failing ? per : "0.0");
    };
}

void LowInterfererTest::UseInstruments(GeneratorDut dut) {
    harness.UseTester(lowenergytest::Mestor());
    harness.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    itemharness::CoupleToGenerator(harness, itemharness::Channel::Aux1, "INIT:RXQ:PER", "LE_PER",
                                   [this, dut](int mhz, double dbm) {
                                       seen.push_back({mhz, dbm});
                                       return dut(mhz, dbm);
                                   });
}

Block LowInterfererTest::Defaults(bool earlyExit) const {
    Block b = item.Defaults();
    P(b).bEarlyExit = earlyExit ? 1 : 0;
    return b;
}

}  // namespace lowinterferertest
