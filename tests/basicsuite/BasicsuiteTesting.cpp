/*
 * Builds the run options, the instrument profile and the measurement reply on which the basic-rate
 * tests rest.
 */
#include "tests/basicsuite/BasicsuiteTesting.h"

#include <stdexcept>

namespace basicsuitetest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

sim::Profile Tester(const std::string& rules, const std::string& values) {
    return itemharness::ProfileAround(rules, "../../tests/basicsuite/profiles/in_call.profile", values, "basicsuite");
}

std::string MprReply(const std::map<int, std::string>& replaced) {
    // The simulated Mestor's answer.
    static const char* const kParts[43] = {
        "0.50",  "0.52",  "0.31",  "0.74",  "-62.1", "-62.0", "-64.3", "-60.2", "1.8",   "1.9",   "1.5",
        "2.3",   "0.4",   "0.5",   "-1.2",  "2.1",   "12.5",  "12.4",  "10.1",  "14.8",  "3.2",   "3.1",
        "-2.5",  "7.4",   "8.1",   "8.0",   "5.2",   "11.3",  "158.2", "158.0", "155.1", "161.4", "142.5",
        "142.3", "139.8", "146.0", "171.2", "171.0", "168.3", "174.5", "0",     "0",     "0",
    };
    return itemharness::JoinParts(kParts, replaced);
}

}  // namespace basicsuitetest
