// Every plug-in of the program as the run tests put it in a sequence: the
// item it needs before it (a call, an LE connection), whether it drives the
// generator, and the settings under which it runs otherwise than with its
// default block (the power control walk, a scan, a BER shown beside its
// share). The end item is not among them: it judges no DUT.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "items/br/LevelStepping/LevelSteppingBlocks.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/edr/HighratePhaseCoding/HighratePhaseCodingBlocks.h"
#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "kitbase/ItemFrame.h"
#include "tests/casenames/CaseName.h"

namespace runtest {

// The items a plug-in's sequence has around it.
namespace around {
constexpr char kInit[] = "Basic Initializing";
constexpr char kCallSetup[] = "Bluetooth Call Setup";
constexpr char kLeSetup[] = "Bluetooth Low Energy Connection Setup";
constexpr char kTestEnd[] = "Test End";
}  // namespace around

// What an item needs before it: a call, an LE connection.
enum class Before { Init, Call, LowEnergy };

struct Plugin {
    const char* name;
    Before before;
    bool generator = false;
    // Settles the default block for the simulated tester.
    void (*edit)(char* block) = nullptr;
    // Tester rules of its own, ahead of the Mestor's.
    const char* rules = "";
    // Queries whose answer any text is (a name, a version) or which it
    // asks without reading the answer.
    std::vector<std::string> anyAnswer = {};
};

inline std::ostream& operator<<(std::ostream& out, const Plugin& p) { return out << p.name; }

inline std::vector<Plugin> EveryPlugin() {
    return {
        {"Bluetooth Call Setup", Before::Init, false, nullptr, "", {"SINF:NAME?", "SINF:VERS?"}},
        {"Bluetooth Call Release", Before::Call},
        {"Bluetooth SubMode", Before::Call},
        {"Bluetooth Echo Test", Before::Call},
        {"Bluetooth Audio Test", Before::Call},
        {"Audio THD Test (Secondary Channel)", Before::Call},
        {"Bluetooth Power", Before::Call},
        {"Bluetooth Power", Before::Call, false,
         [](char* b) { reinterpret_cast<OutputLevelParam*>(b)->nMeasurement = MEASURE_POWER_CONTROL; }},
        {"Bluetooth Power Step", Before::Call},
        // The legacy power control, on a DUT at its maximum after one step.
        {"Bluetooth Power Step", Before::Call, false,
         [](char* b) { reinterpret_cast<LevelSteppingParam*>(b)->nEpcMode = EPC_OFF; },
         "when (?:\\d+;)?PCON:STAT\\?\n  reply RMAX\n"},
        {"Bluetooth Carrier Frequency Drift", Before::Call},
        {"Bluetooth ICFT", Before::Call},
        {"Bluetooth Spectrum ACP", Before::Call},
        {"Bluetooth Spectrum 20 dB", Before::Call},
        {"Bluetooth Spectrum Frequency Range", Before::Call},
        {"Bluetooth BER Test", Before::Call},
        {"Bluetooth BER Search", Before::Call},
        {"Bluetooth Blocking Performance (automated)", Before::Call, true,
         [](char* b) {   // two frequencies a range
             for (JammerRange& range : reinterpret_cast<JammerResilienceParam*>(b)->aRange) range.dwStop = range.dwStart + 1;
         }},
        {"Bluetooth Intermodulation Performance", Before::Call, true, nullptr, "", {"CONF:MSIG:SVT?"}},
        {"Bluetooth EDR CFS&MA", Before::Call},
        {"Bluetooth EDR Relative Transmit Power", Before::Call},
        {"Bluetooth EDR CI Performance", Before::Call, true},
        {"Bluetooth EDR Gated ACP", Before::Call},
        {"Bluetooth EDR Sensitivity", Before::Call},
        {"Bluetooth EDR Phase Encoding", Before::Call},
        // The BER beside the share, shown without a verdict of its own.
        {"Bluetooth EDR Phase Encoding", Before::Call, false,
         [](char* b) { reinterpret_cast<HighratePhaseCodingParam*>(b)->bBerShown = 1; }},
        {"Bluetooth Test Set", Before::Call},
        {"Bluetooth EDR Testset", Before::Call},
        {"Bluetooth Low Energy Connection Setup", Before::Init},
        {"Bluetooth Low Energy Power", Before::LowEnergy},
        {"Bluetooth Low Energy Frequency Offset & Drift", Before::LowEnergy},
        {"Bluetooth Low Energy Modulation Characteristics", Before::LowEnergy},
        {"Bluetooth Low Energy In-Band Emissions", Before::LowEnergy},
        {"Bluetooth Low Energy Receiver Sensitivity", Before::LowEnergy},
        {"Bluetooth Low Energy Report Integrity", Before::LowEnergy},
        // A DUT whose PER lies in the search's window at the start level.
        {"Bluetooth Low Energy PER Search", Before::LowEnergy, false, nullptr,
         "when (?:\\d+;)?FETC:RXQ:PER\\?\n  reply 30.8,1038\n"},
        // A scan of two channels, each channel's row shown.
        {"Bluetooth Low Energy PER Search", Before::LowEnergy, false,
         [](char* b) {
             auto& p = *reinterpret_cast<LowLossHuntParam*>(b);
             p.bChannelScan = 1;
             p.dwChannelStart = 0;
             p.dwChannelStop = 1;
             p.bDetailedValues = 1;
         },
         "when (?:\\d+;)?FETC:RXQ:PER\\?\n  reply 30.8,1038\n"},
        {"Bluetooth Low Energy C/I Performance", Before::LowEnergy, true,
         [](char* b) { kitbase::CopyToField(reinterpret_cast<LowInterfererParam*>(b)->szDeviceName, 10, "Dorvel"); }},
        {"Bluetooth Low Energy Testset", Before::LowEnergy},
    };
}

// A test's stable name: the plug-in's name in letters and digits, and its
// place in the list.
template <class Param>
std::string PluginTestName(const Param& info) {
    return casenames::FromLabel(info.param.name) + "_" + std::to_string(info.index);
}

}  // namespace runtest
