#include "tests/biterrorhunt/BitErrorHuntTesting.h"

#include <stdexcept>

#include "platform/strtable.h"

namespace biterrorhunttest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = "B10,B21,J83,K43";
    return o;
}

sim::Profile Tester(const std::string& rules, const std::string& values) {
    const std::string text = rules + "include ../../tests/biterrorhunt/profiles/in_call.profile\n" + values;
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "biterrorhunt", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

std::string BitErrorHuntTest::Text(UINT id) const {
    return platform::LoadString(item.Module(), id, platform::Language::English).str();
}

int BitErrorHuntTest::AddSized(itemharness::Block param) {
    const int entry = harness.Add(item, param);
    harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    return entry;
}

itemharness::Block ScanBlock(itemharness::Block param, uint32_t first, uint32_t last) {
    BitErrorHuntParam& p = *reinterpret_cast<BitErrorHuntParam*>(param.data());
    p.nHoppingScheme = 2;
    p.bScanEnable = 1;
    p.dwStartChannel = first;
    p.dwStopChannel = last;
    p.dwTxFrequency = 40;
    return param;
}

}  // namespace biterrorhunttest
