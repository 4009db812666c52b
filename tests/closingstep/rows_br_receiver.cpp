// The closing-step table's rows of the basic rate receiver plug-ins
// (items/br/: the bit error rate items and the interferer items).
#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
#include "items/br/JammerResilience/JammerResilienceBlocks.h"
#include "items/br/MixproductResilience/MixproductResilienceBlocks.h"
#include "kitbase/ItemFrame.h"
#include "tests/closingstep/ClosingRows.h"
#include "tests/itemharness/GeneratorDut.h"

namespace closingstep {

// A namespace of its own: the table's files are compiled as one unit.
namespace brreceiver {

using itemharness::Block;
using itemharness::Channel;
using itemharness::Harness;

// The Mestor holding a call with the DUT in loopback test mode.
void MestorInCall(Harness& h) { h.UseTester(MestorWith("value SIGN_STATE CONN\nvalue XST TEST\n")); }

void GeneratorOn(Harness& h, Channel channel) {
    h.UseAuxTester(channel, itemharness::SourcePath("sim/profiles/generator.profile"));
}

// A call setup has made the signalling state the instrument state.
itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

// On the Mestor: the call's state, which the end item leaves, and the
// DUT's readings, which follow the generator.
const std::vector<std::string> kCallAndDut{"SIGN_STATE", "BER"};
// On a generator: the interferer's frequency and level, which every
// interferer item sets anew after its reset.
const std::vector<std::string> kInterferer{"FREQ", "POW", "FREQ2", "POW2"};

template <class P>
P& ParamOf(Block& b) {
    return *reinterpret_cast<P*>(b.data());
}

// A bit error rate item: it measures on the Mestor alone. The scan walks
// three RX channels on a single frequency pair.
template <class P>
ClosingRow LoopbackRow(const char* name, const char* plugin, bool scan, std::vector<std::string> settings,
                       std::vector<std::string> ignored) {
    ClosingRow row;
    row.name = name;
    row.plugin = plugin;
    row.instruments = MestorInCall;
    if (scan)
        row.block = [](Block& b) {
            P& p = ParamOf<P>(b);
            p.nHoppingScheme = 2;
            p.bScanEnable = 1;
            p.dwStartChannel = 0;
            p.dwStopChannel = 2;
            p.dwChannelCount = 0;
        };
    row.options = InCall();
    row.values = {{Channel::Tester, std::move(settings), std::move(ignored)}};
    return row;
}

ClosingRow BitErrorCheck(const char* name, bool scan) {
    return LoopbackRow<BitErrorCheckParam>(name, "BitErrorCheck", scan, {"MEAS_RXQ_BER"}, kCallAndDut);
}

ClosingRow BitErrorHunt(const char* name, bool scan) {
    // The searched level range is the search's own set-up.
    return LoopbackRow<BitErrorHuntParam>(name, "BitErrorHunt", scan, {"MEAS_RXQ_SBER"},
                                          {"SIGN_STATE", "SBER_LEVELS"});
}

// The blocking item over two frequencies of range 1; the DUT fails at the
// second, in every run, so that the second and third runs measure it again
// (within the third run's exceptions: the item passes).
ClosingRow JammerResilience() {
    ClosingRow row;
    row.name = "JammerResilience ThreeRuns";
    row.plugin = "JammerResilience";
    row.instruments = [](Harness& h) {
        MestorInCall(h);
        GeneratorOn(h, Channel::Aux1);
        itemharness::CoupleBerToGenerator(h, Channel::Aux1, [](int mhz, double) {
            return std::string(mhz == 31 ? "0.5" : "0.01");
        });
    };
    row.block = [](Block& b) {
        JammerResilienceParam& p = ParamOf<JammerResilienceParam>(b);
        for (JammerRange& r : p.aRange) r.bEnabled = 0;
        p.aRange[0].bEnabled = 1;
        p.aRange[0].dwStart = 30;
        p.aRange[0].dwStop = 31;
    };
    row.options = InCall();
    row.faulted = {Channel::Tester, Channel::Aux1};
    row.values = {{Channel::Tester, {"MEAS_RXQ_BER"}, kCallAndDut}, {Channel::Aux1, {"OUTP"}, kInterferer}};
    // A connection check answered other than "CONN" takes the call up again
    // and marks the frequency lost.
    row.answers = {{"SIGN:STAT\\?", ErrTaken::CourseWord, "IDLE"}};
    return row;
}

// The intermodulation item with the CW on generator 1's second source, or
// on a second device.
ClosingRow MixproductResilience(const char* name, bool secondDevice) {
    ClosingRow row;
    row.name = name;
    row.plugin = "MixproductResilience";
    row.instruments = [secondDevice](Harness& h) {
        MestorInCall(h);
        GeneratorOn(h, Channel::Aux1);
        if (secondDevice) GeneratorOn(h, Channel::Aux2);
    };
    // The second device has a name of its own, as a second instrument has:
    // a name is what finds an instrument's port.
    if (secondDevice)
        row.block = [](Block& b) {
            MixproductResilienceParam& p = ParamOf<MixproductResilienceParam>(b);
            p.bEnableDevice2 = 1;
            kitbase::CopyToField(p.szDeviceName2, sizeof p.szDeviceName2, "Dorvel2");
        };
    row.options = InCall();
    row.faulted = {Channel::Tester, Channel::Aux1};
    row.values = {{Channel::Tester, {"MEAS_RXQ_BER"}, kCallAndDut}, {Channel::Aux1, {"OUTP", "OUTP2"}, kInterferer}};
    if (secondDevice) {
        row.faulted.push_back(Channel::Aux2);
        row.values.push_back({Channel::Aux2, {"OUTP"}, kInterferer});
    }
    return row;
}

}  // namespace brreceiver

std::vector<ClosingRow> BrReceiverRows() {
    using namespace brreceiver;
    return {
        BitErrorCheck("BitErrorCheck Default", false),
        BitErrorCheck("BitErrorCheck Scan", true),
        BitErrorHunt("BitErrorHunt Default", false),
        BitErrorHunt("BitErrorHunt Scan", true),
        JammerResilience(),
        MixproductResilience("MixproductResilience CwOnSecondSource", false),
        MixproductResilience("MixproductResilience CwOnSecondDevice", true),
    };
}

}  // namespace closingstep
