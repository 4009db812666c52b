#include "tests/biterrorcheck/BitErrorCheckTesting.h"

#include <stdexcept>


namespace biterrorchecktest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = "B10,B21,J83,K43";
    return o;
}

sim::Profile Tester(const std::string& rules, const std::string& values) {
    const std::string text = rules + "include ../../tests/biterrorcheck/profiles/in_call.profile\n" + values;
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "biterrorcheck", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

int BitErrorCheckTest::AddSized(itemharness::Block param) {
    const int entry = harness.Add(item, param);
    harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    return entry;
}

}  // namespace biterrorchecktest
