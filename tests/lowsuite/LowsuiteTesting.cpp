/*
 * Supplies the run options, simulated tester profiles and direct item start that the test set's
 * tests build on. A test's rules are wrapped into a tester profile, and Replying writes its single
 * rule as text and passes it through Mestor.
 */
#include "tests/lowsuite/LowsuiteTesting.h"

namespace lowsuitetest {

itemharness::RunOptions LeSelected() {
    itemharness::RunOptions o;
    o.leState = kLeState;
    o.instrumentState = kLeState;
    o.leEnabled = true;
    o.instrumentId = "Telvano Simulation,Mestor,000001,V6.00";
    return o;
}

sim::Profile Mestor(const std::string& rules) {
    return itemharness::ProfileAround(rules, "mestor.profile", "", "lowsuite");
}

sim::Profile Replying(const std::string& queryPattern, const std::string& reply) {
    // The optional digits and semicolon let the rule match a query sent with or without a numeric
    // prefix.
    return Mestor("when (?:\\d+;)?" + queryPattern + "\n  reply \"" + reply + "\"\n");
}

std::vector<std::string> BoxTexts(const platform::RecordingRunHost& host) {
    std::vector<std::string> texts;
    for (const auto& box : host.Boxes()) texts.push_back(box.text);
    return texts;
}

void DirectItem::Start() {
    link.m_nInstrumentState = kLeState;
    link.m_nLeState = kLeState;
    link.m_nStep = 0;
    link.m_bFinished = 1;
    item.ExecuteTest(&link, param.data());
    Size();
}

}  // namespace lowsuitetest
