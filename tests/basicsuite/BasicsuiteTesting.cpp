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
    const std::string text = rules + "include ../../tests/basicsuite/profiles/in_call.profile\n" + values;
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "basicsuite", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

std::string MprReply(const std::map<int, std::string>& replaced) {
    // The simulated Mestor's answer.
    static const char* const kParts[43] = {
        "0.50",  "0.52",  "0.31",  "0.74",  "-62.1", "-62.0", "-64.3", "-60.2", "1.8",   "1.9",   "1.5",
        "2.3",   "0.4",   "0.5",   "-1.2",  "2.1",   "12.5",  "12.4",  "10.1",  "14.8",  "3.2",   "3.1",
        "-2.5",  "7.4",   "8.1",   "8.0",   "5.2",   "11.3",  "158.2", "158.0", "155.1", "161.4", "142.5",
        "142.3", "139.8", "146.0", "171.2", "171.0", "168.3", "174.5", "0",     "0",     "0",
    };
    std::string reply;
    for (int i = 0; i < 43; ++i) {
        if (i > 0) reply += ",";
        const auto found = replaced.find(i);
        reply += found == replaced.end() ? kParts[i] : found->second;
    }
    return reply;
}

std::string Parts(int n, const std::string& part) {
    std::string reply;
    for (int i = 0; i < n; ++i) reply += (i ? "," : "") + part;
    return reply;
}

int BasicsuiteTest::AddSized(itemharness::Block param) {
    const int entry = harness.Add(item, param);
    harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    return entry;
}

}  // namespace basicsuitetest
