// What the tests of the enhanced-data-rate modulation items share: the call
// the items run in, the simulated Mestor with values of a test's choosing,
// and the report lines an item writes.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/itemharness/ItemHarness.h"

namespace edrtest {

// The call is up (the signalling state is the instrument state) and the
// tester has the option the items need.
itemharness::RunOptions InCall(int state = 1);

// The simulated Mestor holding a call; `values` are "NAME text" lines that
// set the profile's values, `rules` go before the Mestor's own.
sim::Profile Tester(const std::vector<std::string>& values = {}, const std::string& rules = "");

// The calls of an export that start with the prefix.
std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix);

// The commands of the run's steps that sent any, by step number.
std::vector<int> StepsWithCommands(const itemharness::RunResult& run);

}  // namespace edrtest
