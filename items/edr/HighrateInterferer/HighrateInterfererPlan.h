// What the EDR C/I item sends for one pair of wanted channel and interferer
// channel: how far above the reference sensitivity the Mestor's wanted
// signal lies, which C/I the interferer keeps, the generator's level and
// frequency, and the generator's commands in the two command sets the
// generators speak. Pure functions of the parameter block, shared by the
// steps and the report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "items/edr/HighrateInterferer/HighrateInterfererBlocks.h"
#include "kitbase/GeneratorCommands.h"

namespace highrateinterferer {

// Where an interferer channel lies from the wanted channel; the first
// matching case wins (co-channel and adjacent before the image cases).
enum class Placement {
    CoChannel,
    Adjacent,
    SecondAdjacentImage,
    SecondAdjacentImageNeighbour,
    SecondAdjacent,
    FarImage,
    FarImageNeighbour,
    Far,
};
Placement Classify(int64_t wanted, int64_t interferer, int64_t imageOffset);

struct InterfererPlan {
    Placement placement = Placement::Far;
    double wantedOffset = 0.0;   // dB above the reference sensitivity
    double ci = 0.0;             // dB
    const char* ciText = "";     // as the report prints it
    double wantedLevel = 0.0;    // dBm, the Mestor's BER test set
    double generatorLevel = 0.0; // dBm, path loss included
};

// The plan of an interferer channel of the sweep, and the relaxed plan of a
// second shot; none for a packet type outside 0..5.
std::optional<InterfererPlan> SweepPlan(const HighrateInterfererParam& p, uint32_t wanted, uint32_t interferer);
std::optional<InterfererPlan> SecondShotPlan(const HighrateInterfererParam& p, uint32_t wanted, uint32_t interferer);

// The generators named exactly "Tavrin" speak the DM command set; every
// other name gets the BB:DM set.
bool SpeaksDm(const HighrateInterfererParam& p);

// Generator commands. Reset and identification (the interferer items'
// shared reset); the source set-up that ends by switching the output on and
// asking for the status byte.
using kitbase::GeneratorResetCommands;
std::vector<std::string> SourceSetupCommands(bool dm);
// One interferer channel: frequency, modulation, level awaiting completion.
// The co-channel interferer carries the EDR modulation of the packet type,
// every other one (and every second shot) the Bluetooth standard's.
std::vector<std::string> InterfererCommands(bool dm, uint32_t interferer, bool edrModulation, bool eightDpsk,
                                            double generatorLevel);
constexpr const char* kGeneratorOff = "OUTP:STAT OFF";

// The second-shot list of a measured channel, from its spurious channels in
// the order found: those two or more channels from the wanted one, the
// first five kept and all counted; a nearer one sets `wrong`. A list of one
// to five entries gets a second shot.
struct ShotList {
    int32_t count = 0;
    uint32_t entries[kShotEntries] = {};
    bool wrong = false;
    bool Due() const { return count >= 1 && count <= kShotEntries; }
};
ShotList BuildShotList(const uint32_t* spurious, int count, uint32_t wanted);

// A count of the run state as a number of entries of an array of
// `capacity`: a block read from a file may hold any number there.
constexpr int EntryCount(int64_t counter, int capacity) {
    return counter < 0 ? 0 : counter > capacity ? capacity : static_cast<int>(counter);
}

}  // namespace highrateinterferer
