// A DUT whose bit or packet error rate follows an auxiliary signal
// generator: each start of a measurement on the tester takes the DUT's rate
// at the frequency and level the generator holds at that moment, so a test
// sees which interferer each measurement ran with.
#pragma once

#include <functional>
#include <string>

#include "tests/itemharness/ItemHarness.h"

namespace itemharness {

// The DUT's error rate in % (or "NAN") with the interferer at a
// frequency in MHz and a level in dBm.
using GeneratorDut = std::function<std::string(int mhz, double dbm)>;

// The frequency in MHz and level in dBm of the generator's first source as
// it keeps them.
int GeneratorMhz(sim::Instrument& generator);
double GeneratorDbm(sim::Instrument& generator);

// Each tester command that holds `start` (the start of a measurement) sets
// the tester's value `reading` from the DUT at the state of the generator
// on that channel; onCommand sees every tester command after that. Needs
// the tester and the generator in place.
void CoupleToGenerator(Harness& harness, Channel generator, const std::string& start, const std::string& reading,
                       GeneratorDut dut, std::function<void(const std::string&)> onCommand = nullptr);
// The bit error rate: "INIT:RXQ:BER" sets BER.
void CoupleBerToGenerator(Harness& harness, Channel generator, GeneratorDut dut,
                          std::function<void(const std::string&)> onCommand = nullptr);

}  // namespace itemharness
