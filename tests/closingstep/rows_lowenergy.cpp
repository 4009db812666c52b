// The closing-step table's rows of the low-energy (items/lowenergy/) plug-ins.
// Every row runs in the LE state that the connection setup leaves (but the
// connection setup itself), with the DUT on the Mestor's port.
#include <cstring>
#include <memory>

#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageBlocks.h"
#include "tests/closingstep/ClosingRows.h"
#include "tests/itemharness/LeDevice.h"

namespace closingstep {

namespace {

using itemharness::Block;
using itemharness::Channel;
using itemharness::Harness;

constexpr int kLeState = 3;
using Values = std::vector<std::string>;

// The DUT on the Mestor's port, served as the program's LE dispatch does;
// the device lives as long as the harness keeps its server.
void UseDut(Harness& h) {
    auto dut = std::make_shared<itemharness::SimulatedLeDevice>(itemharness::LeControl::MestorPort);
    h.UseLeDevice([dut](SubModuleLink& link) { return dut->Serve(link); });
}

void Mestor(Harness& h) {
    h.UseTester(MestorWith(""));
    UseDut(h);
}

// The test packets of the DUT's transmitter tests and the tester's LE packet
// generator: the test's own set-up, which every item sets as it needs.
const Values kTransmitterSetup{"EUTS_FREQ", "EUTS_LENGTH"};
const Values kReceiverSetup{"RQG_LEVEL", "RQG_FREQ", "RQG_LENGTH", "RQG_PATTERN", "RQG_DTX", "PER_PACKETS",
                            "PER_LIMIT"};

Values Joined(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

ClosingRow Row(const char* name, const char* plugin, Values settings, Values ignored) {
    ClosingRow row;
    row.name = name;
    row.plugin = plugin;
    row.instruments = Mestor;
    row.options = itemharness::LowEnergyRun(kLeState, true);
    row.values = {{Channel::Tester, std::move(settings), std::move(ignored)}};
    return row;
}

// The connection setup sets the level mode, the attenuations, the DUT's port
// and the LE test state up for the items after it: that is its work, not a
// change it puts back. Its connection check starts the DUT's test and the
// power measurement.
ClosingRow LinkEstablish() {
    ClosingRow row = Row("LowLinkEstablish ConnectionCheck", "LowLinkEstablish", {"MEAS_POW_TIME"},
                         Joined({"LEV_MODE", "LEV_MAX", "SENS_LOSS", "SOUR_LOSS", "DUT_PORT", "SIGN_STATE", "XST"},
                                kTransmitterSetup));
    row.options = itemharness::LowEnergyRun(kLeState, false);
    return row;
}

// The in-band emissions item, in narrow or full band; under automatic
// ranging it changes the maximum input level for its duration.
ClosingRow ChannelLeakage(const char* name, bool band, bool type1, bool autoLevel) {
    ClosingRow row = Row(name, "LowChannelLeakage", {"MEAS_SPEC_ACP", "MEAS_POW_TIME", "LEV_MAX"},
                         Joined({"ACP"}, kTransmitterSetup));
    row.instruments = [autoLevel](Harness& h) {
        Mestor(h);
        h.Link().m_bLevelModeAuto = autoLevel ? 1 : 0;
    };
    row.block = [band, type1](Block& b) {
        auto& p = *reinterpret_cast<LowChannelLeakageParam*>(b.data());
        p.bAllChannels = band ? 1 : 0;
        p.bDeviceType = type1 ? 1 : 0;
    };
    return row;
}

// The PER search against a DUT that loses every packet below -67.15 dBm,
// 30 % at -67.1 dBm and none above: the search climbs, halves its steps and
// confirms the level inside the window.
ClosingRow LossHunt() {
    ClosingRow row = Row("LowLossHunt Search", "LowLossHunt", {"MEAS_RXQ_PER"}, Joined({"LE_PER"}, kReceiverSetup));
    row.instruments = [](Harness& h) {
        Mestor(h);
        static constexpr char kLevel[] = "3;CONF:RXQ:RQG:LEV ";
        h.OnTesterCommand([&h](const std::string& command) {
            if (command.rfind(kLevel, 0) != 0) return;
            const double level = std::stod(command.substr(std::strlen(kLevel)));
            h.Tester()->SetValue("LE_PER", level < -67.15 ? "100.0" : level < -67.05 ? "30.0" : "0.0");
        });
    };
    return row;
}

// The C/I performance item with the generator on auxiliary channel 1 and a
// DUT that loses no packets: every interferer frequency of every channel.
// Its last step switches the generator off and leaves the tester's PER
// measurement as its last fetch left it, for the next receiver item to
// start afresh: after a fault or a stop the measurement is aborted.
ClosingRow Interferer() {
    ClosingRow row = Row("LowInterferer Sweep", "LowInterferer", {}, kReceiverSetup);
    row.leftByPass[Channel::Tester] = {"MEAS_RXQ_PER"};
    row.instruments = [](Harness& h) {
        Mestor(h);
        h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    };
    row.faulted = {Channel::Tester, Channel::Aux1};
    // The generator's reset, frequency and level are the test's set-up.
    row.values.push_back({Channel::Aux1, {"OUTP"}, {"FREQ", "POW"}});
    return row;
}

}  // namespace

std::vector<ClosingRow> LowEnergyRows() {
    const Values modulation = Joined({"DEV_REPLY"}, kTransmitterSetup);
    return {
        LinkEstablish(),
        Row("LowOutputLevel Default", "LowOutputLevel", {"MEAS_POW_TIME"}, kTransmitterSetup),
        Row("LowCarrierWander Default", "LowCarrierWander", {"MEAS_MOD_DEV"}, modulation),
        Row("LowDeviation Default", "LowDeviation", {"MEAS_MOD_DEV"}, modulation),
        ChannelLeakage("LowChannelLeakage Narrow", false, false, false),
        ChannelLeakage("LowChannelLeakage NarrowAutoLevel", false, false, true),
        ChannelLeakage("LowChannelLeakage FullBandAutoLevel", true, false, true),
        ChannelLeakage("LowChannelLeakage FullBandType1", true, true, false),
        Row("LowThreshold Default", "LowThreshold", {"MEAS_RXQ_PER"}, kReceiverSetup),
        // Report integrity sets the PER reading of the simulated tester.
        Row("LowSoundness Default", "LowSoundness", {"PER_INTEGRITY", "MEAS_RXQ_PER"},
            Joined({"LE_PER", "LE_CORRECT_PACKETS"}, kReceiverSetup)),
        LossHunt(),
        Interferer(),
    };
}

}  // namespace closingstep
