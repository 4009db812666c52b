// The closing-step table's rows of the enhanced data rate (items/edr/) plug-ins.
// The carrier frequency stability and modulation accuracy item changes
// nothing that outlasts it, and has no row.
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "items/edr/HighrateInterferer/HighrateInterfererBlocks.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "items/edr/HighrateThreshold/HighrateThresholdBlocks.h"
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

// The rows files are compiled together: the helpers keep to a namespace of
// their own.
namespace edrrows {

using itemharness::Block;
using itemharness::Channel;
using itemharness::Harness;

// The Mestor's BER measurement, which the receiver items of several
// families start and only some of them abort, is kept by the rows of the
// item that aborts it: a start sets it going, the abort stops it.
constexpr const char* kBerMeasurement =
    "value MEAS_RXQ_BER OFF\n"
    "when (?:\\d+;)?INIT:RXQ:BER\n"
    "  set MEAS_RXQ_BER RUN\n"
    "when (?:\\d+;)?ABOR:RXQ:BER\n"
    "  set MEAS_RXQ_BER OFF\n";

// The Mestor holding a call, as the items after a call setup find it, with
// the lines given after it.
std::function<void(Harness&)> MestorInCall(const std::string& lines = "") {
    return [lines](Harness& h) { h.UseTester(MestorWith("value SIGN_STATE CONN\n" + lines)); };
}

template <class Param>
std::function<void(Block&)> WithBlock(std::function<void(Param&)> change) {
    return [change](Block& b) { change(*reinterpret_cast<Param*>(b.data())); };
}

ClosingRow Row(const char* name, const char* plugin, std::vector<ValueRoles> values) {
    ClosingRow row;
    row.name = name;
    row.plugin = plugin;
    row.instruments = MestorInCall();
    // A call setup has made the signalling state the instrument state, and
    // the tester has the EDR option.
    row.options.instrumentState = row.options.signallingState = 1;
    row.options.instrumentOptions = "J61,J74,J83";
    row.values = std::move(values);
    return row;
}

// The call's state, which the end item leaves.
const std::vector<std::string> kCallState{"SIGN_STATE"};

// The DUT's power and its answers to the power steps (the rings of
// LevelStepping.profile), and the call's state.
std::vector<std::string> PowerStepDutState() {
    std::vector<std::string> values{"SIGN_STATE", "PSTATE"};
    for (int i = 0; i <= 3; ++i) {
        values.push_back("DOWN" + std::to_string(i));
        values.push_back("UP" + std::to_string(i));
    }
    return values;
}

std::vector<ClosingRow> LevelRatioRows() {
    ClosingRow plain = Row("HighrateLevelRatio Default", "HighrateLevelRatio", {{Channel::Tester, {"ENH"}, kCallState}});
    // At the DUT's minimum power too, with the item's control of the maximum
    // level, on a tester whose level mode is manual.
    ClosingRow minimum = Row("HighrateLevelRatio MinimumPower", "HighrateLevelRatio",
                             {{Channel::Tester, {"ENH", "LEV_MAX", "LEV_MODE"}, PowerStepDutState()}});
    minimum.instruments = MestorInCall("value LEV_MODE MAN\n");
    minimum.block = WithBlock<HighrateLevelRatioParam>([](HighrateLevelRatioParam& p) {
        p.bMinimumPower = 1;
        p.bMaxLevelControl = 1;
    });
    // Any state but the limit awaited is a step more of the power walk.
    minimum.answers = {{"PCON:STAT\\?", ErrTaken::CourseWord, "NONE"}};
    return {plain, minimum};
}

std::vector<ClosingRow> GatedNeighbourRows() {
    // The powers the tester answers follow the offsets the item configures.
    const std::vector<ValueRoles> values{{Channel::Tester, {"MEAS_SPEC_ACP"}, {"SIGN_STATE", "ACP"}}};
    ClosingRow around = Row("HighrateGatedNeighbour Default", "HighrateGatedNeighbour", values);
    ClosingRow sweep = Row("HighrateGatedNeighbour AllChannels", "HighrateGatedNeighbour", values);
    sweep.block = WithBlock<HighrateGatedNeighbourParam>([](HighrateGatedNeighbourParam& p) { p.bAllChannels = 1; });
    return {around, sweep};
}

ClosingRow InterfererRow() {
    ClosingRow row = Row("HighrateInterferer Default", "HighrateInterferer", {});
    row.instruments = [](Harness& h) {
        MestorInCall()(h);
        h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    };
    row.faulted = {Channel::Tester, Channel::Aux1};
    // The interferer's frequency and level are the test's own set-up.
    row.values = {{Channel::Tester, {}, kCallState}, {Channel::Aux1, {"OUTP"}, {"FREQ", "POW"}}};
    return row;
}

std::vector<ClosingRow> ThresholdRows() {
    ClosingRow single = Row("HighrateThreshold Default", "HighrateThreshold",
                            {{Channel::Tester, {"MEAS_RXQ_BER"}, kCallState}});
    single.instruments = MestorInCall(kBerMeasurement);
    // With a hopping scheme the item measures one pair and ends without the
    // abort, as it always has; a fault still goes on at its closing step.
    ClosingRow hopping = Row("HighrateThreshold Hopping", "HighrateThreshold", {{Channel::Tester, {}, kCallState}});
    hopping.block = WithBlock<HighrateThresholdParam>([](HighrateThresholdParam& p) { p.nHoppingScheme = 0; });
    hopping.passClosingSendsNothing = true;
    return {single, hopping};
}

}  // namespace edrrows

std::vector<ClosingRow> EdrRows() {
    using namespace edrrows;
    std::vector<ClosingRow> rows = LevelRatioRows();
    for (ClosingRow& row : GatedNeighbourRows()) rows.push_back(std::move(row));
    rows.push_back(InterfererRow());
    rows.push_back(Row("HighratePhaseCoding Default", "HighratePhaseCoding",
                       {{Channel::Tester, {"MEAS_MOD_ENC"}, kCallState}}));
    for (ClosingRow& row : ThresholdRows()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace closingstep
