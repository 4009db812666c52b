/*
 * Supplies the surroundings of a highrate test: the run options of a call, the profile of the
 * simulated Mestor, and a measurement reply of 36 parts. The fixture's RunAlone pairs the default
 * Tester with InCall.
 */
#include "tests/highrate/HighrateTesting.h"

#include <sstream>
#include <stdexcept>
#include <vector>


namespace highratetest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = "B10,B21,J83,K43";
    return o;
}

sim::Profile Tester(const std::string& rules, const std::string& values) {
    return itemharness::ProfileAround(rules, "../../tests/highrate/profiles/in_call.profile", values, "highrate");
}

std::string MpeReply(const std::map<int, std::string>& replaced) {
    // The simulated Mestor's answer.
    static const char* const kParts[36] = {
        "2.11",  "2.10",  "2.05",  "2.16",  "1.53",  "1.52",  "1.45",  "1.60",  "-0.58", "-0.58", "-0.62", "-0.54",
        "5.01",  "5.02",  "4.98",  "5.06",  "3.1",   "3.2",   "-1.5",  "6.8",   "4.0",   "4.1",   "-2.0",  "9.3",
        "0.8",   "0.9",   "-1.2",  "2.4",   "0.061", "0.062", "0.055", "0.071", "0.140", "0.141", "0.120", "0.165",
    };
    // The table is constant, so parts replaced for one reply do not carry over to the next.
    return itemharness::JoinParts(kParts, replaced);
}

}  // namespace highratetest
