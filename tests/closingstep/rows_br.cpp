// The closing-step table's rows of the basic-rate plug-ins (items/br/).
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
    return row;
}

}  // namespace

std::vector<ClosingRow> BrRows() {
    return {
        OutputLevel("OutputLevel OutputPower", MEASURE_OUTPUT_POWER),
        OutputLevel("OutputLevel PowerControl", MEASURE_POWER_CONTROL),
    };
}

}  // namespace closingstep
