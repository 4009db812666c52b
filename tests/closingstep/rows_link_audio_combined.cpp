// The closing-step table's rows of the link, audio and combined (items/link/, items/audio/, items/combined/) plug-ins.
//
// The call setup, the call release and the sub mode item name no closing
// step: the call, its sub mode and their settings are what they are for.
#include <memory>

#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"
#include "items/audio/SoundCheck/SoundCheckBlocks.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "items/combined/Highrate/HighrateBlocks.h"
#include "items/combined/Lowsuite/LowsuiteBlocks.h"
#include "platform/dialog.h"
#include "tests/closingstep/ClosingRows.h"
#include "tests/itemharness/LeDevice.h"

namespace closingstep {

// A namespace of its own: the table's rows files are built as one unit.
namespace linkaudiocombined {

using itemharness::Block;
using itemharness::Channel;
using itemharness::Harness;

// The Mestor holding a call, as the items after a call setup find it, its
// signalling in no sub mode.
void MestorInCall(Harness& h) { h.UseTester(MestorWith("value SIGN_STATE CONN\nvalue XST CONN\n")); }

itemharness::RunOptions InCall(const char* options = nullptr) {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = options;
    return o;
}

// The audio hardware there, in audio state 2.
itemharness::RunOptions WithAudio() {
    itemharness::RunOptions o;
    o.instrumentState = 5;
    o.audioState = 2;
    return o;
}

template <class Params>
Params& ParamOf(Block& b) {
    return *reinterpret_cast<Params*>(b.data());
}

// ---- audio ----

// The echo test in the audio sub mode. The operator passes the echo; a run
// that ends before the question leaves the answer to the end item's box,
// which takes no answer from it.
ClosingRow LoopbackVoice() {
    ClosingRow row;
    row.name = "LoopbackVoice Audio";
    row.plugin = "LoopbackVoice";
    row.instruments = [](Harness& h) {
        MestorInCall(h);
        h.Host().QueueDialog([](platform::Dialog& d) {
            if (d.TemplateId() == loopbackvoice::IDD_INTERACT) d.Click(IDOK);
        });
    };
    row.options = InCall();
    // The sub mode (XST) is what it puts back; the echo bit stream and its
    // delay are the test's set-up.
    row.values = {{Channel::Tester, {"XST"}, {"ECHO_BITS", "ECHO_DELAY"}}};
    return row;
}

ClosingRow SoundCheck(const char* name, int32_t channel) {
    ClosingRow row;
    row.name = name;
    row.plugin = "SoundCheck";
    row.instruments = [](Harness& h) { h.UseTester(MestorWith("")); };
    row.block = [channel](Block& b) { ParamOf<SoundCheckParam>(b).nAudioChannel = channel; };
    row.options = WithAudio();
    const std::string word = channel == 0 ? "PRIM" : "SEC";
    row.values = {{Channel::Tester, {"AFG_" + word, "MEAS_AFAN_" + word}, {}}};
    return row;
}

// The analyser and its generator serve the harmonics from 16000 Hz up.
// From 8000 Hz the fundamental is not measured and the THD reads 100 %,
// which the row's limit passes.
ClosingRow SoundHarmonics(const char* name, double frequency) {
    ClosingRow row;
    row.name = name;
    row.plugin = "SoundHarmonics";
    row.instruments = [](Harness& h) { h.UseTester(MestorWith("")); };
    row.block = [frequency](Block& b) {
        SoundHarmonicsParam& p = ParamOf<SoundHarmonicsParam>(b);
        p.dFrequency = frequency;
        p.dThdLimit = 100.0;
    };
    row.options = WithAudio();
    row.values = {{Channel::Tester, {"AFG_SEC"}, {}}};
    return row;
}

// ---- combined test sets ----

struct SuiteSetup {
    bool graphics = false;
    bool scan = false;   // channels 0 to 2
};

template <class Params>
void SetUpSuite(Block& b, SuiteSetup setup) {
    Params& p = ParamOf<Params>(b);
    p.bIncludingGraphics = setup.graphics ? 1 : 0;
    if (!setup.scan) return;
    p.bChannelScan = 1;
    p.dwStartChannel = 0;
    p.dwStopChannel = 2;
}

// The measurements a set starts, by their values in its profile; the
// traces only with graphics.
std::vector<std::string> Measurements(std::vector<std::string> combined, const std::vector<std::string>& traces,
                                      bool graphics) {
    if (graphics) combined.insert(combined.end(), traces.begin(), traces.end());
    return combined;
}

ClosingRow Basicsuite(const char* name, SuiteSetup setup) {
    ClosingRow row;
    row.name = name;
    row.plugin = "Basicsuite";
    row.instruments = MestorInCall;
    row.block = [setup](Block& b) { SetUpSuite<BasicsuiteParams>(b, setup); };
    row.options = InCall();
    row.values = {{Channel::Tester, Measurements({"MEAS_POW_MPR"}, {"MEAS_POW_TIME", "MEAS_MOD_DEV"}, setup.graphics),
                   {}}};
    return row;
}

ClosingRow Highrate(const char* name, SuiteSetup setup) {
    ClosingRow row;
    row.name = name;
    row.plugin = "Highrate";
    row.instruments = MestorInCall;
    row.block = [setup](Block& b) { SetUpSuite<HighrateParams>(b, setup); };
    row.options = InCall("J83");
    row.values = {{Channel::Tester, Measurements({"MEAS_POW_MPE"}, {"MEAS_POW_REL", "MEAS_MOD_DPSK"}, setup.graphics),
                   {}}};
    return row;
}

// The LE state selected, the DUT on the Mestor's port: opening it puts the
// tester's signalling into its test mode (XST), the DUT's state. The
// modulation reply the set's statistics set-up chooses (DEV_REPLY) and the
// channel the tester is tuned to are the test's set-up.
ClosingRow Lowsuite(const char* name, SuiteSetup setup) {
    ClosingRow row;
    row.name = name;
    row.plugin = "Lowsuite";
    row.instruments = [](Harness& h) {
        auto device = std::make_shared<itemharness::SimulatedLeDevice>(itemharness::LeControl::MestorPort);
        h.UseLeDevice([device](SubModuleLink& link) { return device->Serve(link); });
        h.UseTester(MestorWith(""));
    };
    row.block = [setup](Block& b) {
        LowsuiteParams& p = ParamOf<LowsuiteParams>(b);
        p.bGraphics = setup.graphics ? 1 : 0;
        if (!setup.scan) return;
        p.bChannelScan = 1;
        p.dwChannelStart = 0;
        p.dwChannelStop = 2;
    };
    row.options.instrumentState = 3;
    row.options.leState = 3;
    row.options.leEnabled = true;
    row.options.instrumentId = "Telvano Simulation,Mestor,000001,V6.00";
    // The power measurement shows running only by its trace's fetch.
    row.values = {{Channel::Tester, Measurements({"MEAS_MOD_DEV"}, {"MEAS_POW_TIME"}, setup.graphics), {"XST", "DEV_REPLY", "EUTS_FREQ"}}};
    return row;
}

}  // namespace linkaudiocombined

std::vector<ClosingRow> LinkAudioCombinedRows() {
    using namespace linkaudiocombined;
    return {
        LoopbackVoice(),
        SoundCheck("SoundCheck Primary", 0),
        SoundCheck("SoundCheck Secondary", 1),
        SoundHarmonics("SoundHarmonics Analyser2000Hz", 2000.0),
        SoundHarmonics("SoundHarmonics AnalyserOnly9000Hz", 9000.0),
        Basicsuite("Basicsuite Default", {}),
        Basicsuite("Basicsuite Graphics", {.graphics = true}),
        Basicsuite("Basicsuite Scan", {.scan = true}),
        Highrate("Highrate Default", {}),
        Highrate("Highrate Graphics", {.graphics = true}),
        Highrate("Highrate Scan", {.scan = true}),
        Lowsuite("Lowsuite Default", {}),
        Lowsuite("Lowsuite Graphics", {.graphics = true}),
        Lowsuite("Lowsuite Scan", {.scan = true}),
    };
}

}  // namespace closingstep
