// The closing-step table's rows of the basic-rate plug-ins (items/br/).
// The power step item (LevelStepping) has no row: it leaves the enhanced
// power control as it set it in every run, and the DUT's power is its
// purpose.
#include "items/br/BandEdges/BandEdgesBlocks.h"
#include "items/br/CarrierWander/CarrierWanderBlocks.h"
#include "items/br/InitialCarrierTol/InitialCarrierTolBlocks.h"
#include "items/br/NeighbourLeak/NeighbourLeakBlocks.h"
#include "items/br/OccupiedWidth/OccupiedWidthBlocks.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

namespace {

using itemharness::Block;
using itemharness::Channel;
using itemharness::Harness;

// The Mestor holding a call, as the items after a call setup find it.
void MestorInCall(Harness& h) { h.UseTester(MestorWith("value SIGN_STATE CONN\n")); }

// A call setup has made the signalling state the instrument state; the
// tester's level mode is manual, so the items set the maximum input level
// themselves.
itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

// The DUT's power and its answers to the power-control steps
// (OutputLevel.profile), and the call's state, which the end item leaves.
std::vector<std::string> OutputLevelDutState() {
    std::vector<std::string> values{"SIGN_STATE", "P", "PSTATE"};
    for (int i = 0; i <= 10; ++i) {
        values.push_back("PW" + std::to_string(i));
        values.push_back("ST" + std::to_string(i));
    }
    return values;
}

ClosingRow OutputLevel(const char* name, int32_t measurement) {
    ClosingRow row;
    row.name = name;
    row.plugin = "OutputLevel";
    row.instruments = MestorInCall;
    row.block = [measurement](Block& b) { reinterpret_cast<OutputLevelParam*>(b.data())->nMeasurement = measurement; };
    row.options = InCall();
    row.values = {{Channel::Tester, {"LEV_MAX", "ENH", "MEAS_POW_TIME"}, OutputLevelDutState()}};
    // Any state but the limit awaited is a step more of the power walk.
    row.answers = {{"PCON:STAT\\?", ErrTaken::CourseWord, "NONE"}};
    return row;
}

// An item of the transmitter measurements: in a call, on the tester alone,
// with the one measurement it starts as its setting, and the values its
// set-up commands choose (which reply the tester gives) ignored.
template <class Param>
ClosingRow Transmitter(const char* name, const char* plugin, const char* measurement,
                       std::vector<std::string> setUp, std::function<void(Param&)> edit = nullptr) {
    ClosingRow row;
    row.name = name;
    row.plugin = plugin;
    row.instruments = MestorInCall;
    if (edit) row.block = [edit](Block& b) { edit(*reinterpret_cast<Param*>(b.data())); };
    row.options = InCall();
    setUp.push_back("SIGN_STATE");
    row.values = {{Channel::Tester, {measurement}, setUp}};
    return row;
}

// The modulation deviation items measure all three channels at once while
// the DUT hops (the default), or one at a time on a single frequency.
template <class Param>
ClosingRow Deviation(const char* name, const char* plugin, int32_t hopping, int32_t scenario) {
    return Transmitter<Param>(name, plugin, "MEAS_MOD_DEV", {"DEV_REPLY"}, [hopping, scenario](Param& p) {
        p.nHoppingScheme = hopping;
        p.nScenario = scenario;
    });
}

// The frequency range item's status answers follow its measurement, which
// its own course ends: its closing aborts it only after a fault.
ClosingRow BandEdges(const char* name, bool graphics) {
    ClosingRow row =
        Transmitter<BandEdgesParam>(name, "BandEdges", "MEAS_SPEC_FRAN", {"FRAN_SPECTRUM"},
                                    [graphics](BandEdgesParam& p) { p.bGraphicsSelected = graphics ? 1 : 0; });
    row.passClosingSendsNothing = true;
    return row;
}

ClosingRow OccupiedWidth(const char* name, bool graphics, bool onlyFirstChannel) {
    return Transmitter<OccupiedWidthParam>(name, "OccupiedWidth", "MEAS_SPEC_BWID", {},
                                           [graphics, onlyFirstChannel](OccupiedWidthParam& p) {
                                               p.bGraphicsSelected = graphics ? 1 : 0;
                                               p.bOnlyFirstChannel = onlyFirstChannel ? 1 : 0;
                                           });
}

ClosingRow NeighbourLeak(const char* name, bool allChannels) {
    return Transmitter<NeighbourLeakParam>(name, "NeighbourLeak", "MEAS_SPEC_ACP", {"ACP"},
                                           [allChannels](NeighbourLeakParam& p) { p.bAllChannels = allChannels ? 1 : 0; });
}

}  // namespace

std::vector<ClosingRow> BrRows() {
    return {
        OutputLevel("OutputLevel OutputPower", MEASURE_OUTPUT_POWER),
        OutputLevel("OutputLevel PowerControl", MEASURE_POWER_CONTROL),
        Deviation<CarrierWanderParam>("CarrierWander Hopping", "CarrierWander", 0, 1),
        Deviation<CarrierWanderParam>("CarrierWander SingleFrequency TxTest", "CarrierWander", 1, 0),
        Deviation<CarrierWanderParam>("CarrierWander SingleFrequency Loopback", "CarrierWander", 1, 1),
        Deviation<InitialCarrierTolParam>("InitialCarrierTol Hopping", "InitialCarrierTol", 0, 1),
        Deviation<InitialCarrierTolParam>("InitialCarrierTol SingleFrequency TxTest", "InitialCarrierTol", 1, 0),
        BandEdges("BandEdges", false),
        BandEdges("BandEdges Graphics", true),
        OccupiedWidth("OccupiedWidth", false, false),
        OccupiedWidth("OccupiedWidth Graphics", true, false),
        OccupiedWidth("OccupiedWidth OnlyFirstChannel", false, true),
        NeighbourLeak("NeighbourLeak", false),
        NeighbourLeak("NeighbourLeak AllChannels", true),
    };
}

}  // namespace closingstep
