/*
 * Prepares what the search's tests start from: the options of a call that is up, a tester profile
 * with a test's own rules and values around the shared one, and a parameter block turned into a
 * scan.
 */
#include "tests/biterrorhunt/BitErrorHuntTesting.h"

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
    return itemharness::ProfileAround(rules, "../../tests/biterrorhunt/profiles/in_call.profile", values,
                                      "biterrorhunt");
}

std::string BitErrorHuntTest::Text(UINT id) const {
    return platform::LoadString(item.Module(), id, platform::Language::English).str();
}

// Works on its own copy of the block and hands that back; first and last are stored unchecked, so
// a reversed range stays reversed.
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
