// The simulated Mestor as the carrier drift and initial carrier tolerance
// tests use it: a call with the DUT in test mode, and modulation deviation
// replies that a test scripts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sim/instrument/Instrument.h"
#include "tests/itemharness/ItemHarness.h"

namespace carriertest {

// A call setup made the signalling state the instrument state.
itemharness::RunOptions InCall();

// One channel's 26 reply parts: "0.00" but where given.
std::string Channel(const std::map<int, std::string>& parts);

// The Mestor in a call whose reply i to "FETC:MOD:DEV?" is replies[i] (the
// last one repeats). Extra rules come before the simulated Mestor's own.
sim::Profile ScriptedTester(const std::vector<std::string>& replies, const std::string& rules = "");

// The tester commands of each step of a run, by step number.
std::vector<std::vector<std::string>> CommandsByStep(const itemharness::RunResult& run);

// The tester's last commands of a run that ended at a refused reading: the
// query, then the closing step's abort of the measurement, and nothing else.
inline const std::vector<std::string> kRefusedThenAborted{"1;FETC:MOD:DEV?", "1;ABOR:MOD:DEV"};
std::vector<std::string> LastCommands(const itemharness::RunResult& run, size_t count);

}  // namespace carriertest
