/*
 * Builds the simulated call the sensitivity tests run in. Tester puts a test's rules ahead of the
 * shared in-call profile, and ScriptBer uses that to answer BER fetches from a variable it changes
 * as each measurement starts. Configured separately prepares the item's parameter block.
 */
#include "tests/edrthreshold/ThresholdTesting.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/strtable.h"

namespace thresholdtest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = "B10,B21,J83,K43";
    return o;
}

sim::Profile Tester(const std::string& rules) {
    // Non-empty rules must end in a newline, because the include line is appended directly.
    const std::string text = rules + "include ../../tests/edrthreshold/profiles/in_call.profile\n";
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "edrthreshold", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

void ScriptBer(itemharness::Harness& harness, std::vector<std::string> bers, const std::string& per) {
    // Shared so that the count outlives this function and the const callback can still advance it.
    auto next = std::make_shared<size_t>(0);
    harness.UseTester(Tester("when (?:\\d+;)?FETC:RXQ:BER\\?\n  reply ${BER}," + per + ",0\n"));
    harness.OnTesterCommand([&harness, bers = std::move(bers), next](const std::string& command) {
        if (command != "1;INIT:RXQ:BER") return;
        // Set at INIT, so the following fetch reads it. With {"0.1", "0.5"} the first pass gets
        // 0.1 and later ones 0.5; the list must not be empty.
        harness.Tester()->SetValue("BER", bers[std::min(*next, bers.size() - 1)]);
        ++*next;
    });
}

std::string ThresholdTest::Text(UINT id) const {
    return platform::LoadString(item.Module(), id, platform::Language::English).str();
}

itemharness::Block Configured(itemharness::Block param, int32_t packet, int32_t mode) {
    // Rows are modes 0 to 2, columns the early-exit and total bit targets; mode is not
    // range-checked.
    static constexpr double kTargets[3][2] = {{1600000.0, 16000000.0}, {8000000.0, 160000000.0}, {1600000.0, 1600000.0}};
    HighrateThresholdParam& p = *reinterpret_cast<HighrateThresholdParam*>(param.data());
    const uint32_t bits = highratethreshold::BitsPerPacket(packet);
    p.nPacketType = packet;
    p.nMeasurementMode = mode;
    p.dEarlyExitTarget = kTargets[mode][0];
    p.dTotalTarget = kTargets[mode][1];
    // Rounds to strictly more than the target: at 8000 bits per packet, 1600000 gives 201 packets,
    // not 200.
    p.dwEarlyExitPackets = static_cast<uint32_t>(std::floor(kTargets[mode][0] / bits + 1.0));
    p.dwPackets = static_cast<uint32_t>(std::floor(kTargets[mode][1] / bits + 1.0));
    p.dwEarlyExitBits = p.dwEarlyExitPackets * bits;
    p.dwNumberOfBits = p.dwPackets * bits;
    return param;
}

}  // namespace thresholdtest
