/*
 * Computes the bit error rate the item reads from the commands it has sent. UseInstruments picks
 * the wanted channel out of the tester commands and hands it, with the generator's frequency and
 * level, to a Dut function that returns the rate as text. The bench also records operator messages
 * for the tests to compare.
 */
#include "tests/edrinterferer/InterfererTesting.h"

#include <algorithm>
#include <memory>

#include "platform/messages.h"
#include "platform/numbers.h"
#include "platform/strtable.h"

namespace interferertest {

using itemharness::Channel;

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = "B10,B21,J83,K43";
    return o;
}

Dut FailingAt(int wanted, std::vector<int> interferers) {
    return [wanted, interferers](int rx, int interferer, double) {
        // The level plays no part: FailingAt(10, {12}) gives 0.5 for interferer 12 at any dBm, but
        // 0.01 for interferer 13.
        const bool fails =
            rx == wanted && std::find(interferers.begin(), interferers.end(), interferer) != interferers.end();
        return std::string(fails ? "0.5" : "0.01");
    };
}

InterfererBench::InterfererBench() {
    // The handler captures this bench's address, so the bench must not move while the host can
    // still call it.
    harness.Host().onSend = [this](UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (msg == WM_TV_SHOW_OPERATOR_MESSAGE) {
            const char* text = reinterpret_cast<const char*>(wParam);
            messages.push_back("show " + std::string(text ? text : "(null)") + " " + std::to_string(lParam));
        } else if (msg == WM_TV_CLOSE_OPERATOR_MESSAGE) {
            messages.push_back("close");
        }
        return 0;
    };
}

std::string InterfererBench::Text(UINT id) const {
    return platform::LoadString(item.Module(), id, platform::Language::English).str();
}

void InterfererBench::UseInstruments(Dut dut, std::function<void(const std::string&)> onCommand) {
    harness.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
    harness.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    // The wanted channel is the second of the loopback's channel pair.
    auto wanted = std::make_shared<int>(-1);
    // Both callbacks outlive this call, so they share the wanted channel through a shared_ptr; it
    // stays -1 until a frequency command with a comma arrives. 2402 MHz maps to channel 0, 2441 to
    // 39.
    itemharness::CoupleBerToGenerator(
        harness, Channel::Aux1,
        [dut, wanted](int mhz, double dbm) { return dut(*wanted, mhz - 2402, dbm); },
        [wanted, onCommand](const std::string& command) {
            const size_t at = command.find("PROC:SSIG:LBT:FREQ ");
            if (at != std::string::npos) {
                const size_t comma = command.find(',', at);
                if (comma != std::string::npos) *wanted = platform::ParseInt(command.c_str() + comma + 1);
            }
            // Runs after the update, so the observer's command is already reflected in the wanted
            // channel.
            if (onCommand) onCommand(command);
        });
}

std::vector<std::string> InterfererBench::Boxes() {
    std::vector<std::string> texts;
    for (const auto& box : harness.Host().Boxes()) texts.push_back(box.text);
    return texts;
}

std::vector<std::string> GeneratorCommands(const itemharness::RunResult& run) {
    std::vector<std::string> commands;
    // The tag counts only at position 0, and substr(2) drops it.
    for (const std::string& c : ChannelTraffic(run))
        if (c.rfind("G ", 0) == 0) commands.push_back(c.substr(2));
    return commands;
}

}  // namespace interferertest
