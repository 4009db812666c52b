/*
 * Supplies the two things the item's tests start from: run options for a call already up, and a
 * simulated tester built around the in-call profile.
 */
#include "tests/biterrorcheck/BitErrorCheckTesting.h"

namespace biterrorchecktest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = "B10,B21,J83,K43";
    return o;
}

sim::Profile Tester(const std::string& rules, const std::string& values) {
    return itemharness::ProfileAround(rules, "../../tests/biterrorcheck/profiles/in_call.profile", values,
                                      "biterrorcheck");
}

}  // namespace biterrorchecktest
