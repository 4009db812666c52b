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
// which takes no answer from it. The sub mode (XST) is what it puts back;
// the echo bit stream and its delay are the test's set-up.
ClosingRow LoopbackVoice() {
    return {.name = "LoopbackVoice Audio",
            .plugin = "LoopbackVoice",
            .instruments =
                [](Harness& h) {
                    MestorInCall(h);
                    h.Host().QueueDialog([](platform::Dialog& d) {
                        if (d.TemplateId() == loopbackvoice::IDD_INTERACT) d.Click(IDOK);
                    });
                },
            .block = {},
            .options = InCall(),
            // A sub mode other than the one awaited is asked again.
            .answers = {{"SIGN:XST\\?"}},
            .values = {{Channel::Tester, {"XST"}, {"ECHO_BITS", "ECHO_DELAY"}}}};
}

// The tester's own audio generator and analyser on channel 1 or 2.
ClosingRow SoundCheck(const char* name, int32_t channel) {
    const std::string word = channel == 0 ? "PRIM" : "SEC";
    return {.name = name,
            .plugin = "SoundCheck",
            .instruments = [](Harness& h) { h.UseTester(MestorWith("")); },
            .block = [channel](Block& b) { ParamOf<SoundCheckParam>(b).nAudioChannel = channel; },
            .options = WithAudio(),
            .values = {{Channel::Tester, {"AFG_" + word, "MEAS_AFAN_" + word}, {}}}};
}

// The analyser and its generator serve the harmonics from 16000 Hz up.
// From 8000 Hz the fundamental is not measured and the THD reads 100 %,
// which the row's limit passes.
ClosingRow SoundHarmonics(const char* name, double frequency) {
    return {.name = name,
            .plugin = "SoundHarmonics",
            .instruments = [](Harness& h) { h.UseTester(MestorWith("")); },
            .block =
                [frequency](Block& b) {
                    SoundHarmonicsParam& p = ParamOf<SoundHarmonicsParam>(b);
                    p.dFrequency = frequency;
                    p.dThdLimit = 100.0;
                },
            .options = WithAudio(),
            .values = {{Channel::Tester, {"AFG_SEC"}, {}}}};
}

// ---- combined test sets ----

struct SuiteSetup {
    bool graphics = false;
    bool scan = false;   // channels 0 to 2
};

// The setup in a set's fields: graphics, and a scan of channels 0 to 2.
void SetUpSuite(SuiteSetup setup, uint8_t& graphics, uint8_t& scan, uint32_t& start, uint32_t& stop) {
    graphics = setup.graphics ? 1 : 0;
    if (!setup.scan) return;
    scan = 1;
    start = 0;
    stop = 2;
}

// The values a set's profile builds its traces' replies in (no setting):
// each stretch repeated five, 25 and 125 times, or 50, 250 and 1250.
std::vector<std::string> TraceScratch(const std::string& power, const std::string& modulation) {
    return {power + "_50", power + "_250", power + "_1250", modulation + "_25", modulation + "_125",
            modulation + "_625"};
}

// The basic-rate and the EDR test set, in a call: the measurements each
// starts, by their values in its profile, the traces only with graphics
// (and the values their replies are built in, created as they are read).
template <class Params>
ClosingRow CallSuite(const char* name, const char* plugin, const char* options, std::vector<std::string> combined,
                     const std::vector<std::string>& traces, const std::vector<std::string>& scratch,
                     SuiteSetup setup) {
    if (setup.graphics) combined.insert(combined.end(), traces.begin(), traces.end());
    return {.name = name,
            .plugin = plugin,
            .instruments = MestorInCall,
            .block =
                [setup](Block& b) {
                    Params& p = ParamOf<Params>(b);
                    SetUpSuite(setup, p.bIncludingGraphics, p.bChannelScan, p.dwStartChannel, p.dwStopChannel);
                },
            .options = InCall(options),
            .values = {{Channel::Tester, std::move(combined), scratch}},
            // Without graphics the set's own course ends its measurements.
            .passClosingSendsNothing = !setup.graphics};
}

ClosingRow Basicsuite(const char* name, SuiteSetup setup) {
    return CallSuite<BasicsuiteParams>(name, "Basicsuite", nullptr, {"MEAS_POW_MPR"}, {"MEAS_POW_TIME", "MEAS_MOD_DEV"},
                                       TraceScratch("BR_POW", "BR_DEV"), setup);
}

ClosingRow Highrate(const char* name, SuiteSetup setup) {
    return CallSuite<HighrateParams>(name, "Highrate", "J83", {"MEAS_POW_MPE"}, {"MEAS_POW_REL", "MEAS_MOD_DPSK"},
                                     TraceScratch("POW", "MOD"), setup);
}

// The LE state selected, the DUT on the Mestor's port: opening it puts the
// tester's signalling into its test mode (XST), the DUT's state. The
// modulation reply the set's statistics set-up chooses (DEV_REPLY) and the
// channel the tester is tuned to are the test's set-up; the values its
// traces' replies are built in are no setting.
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
        SetUpSuite(setup, p.bGraphics, p.bChannelScan, p.dwChannelStart, p.dwChannelStop);
    };
    row.options.instrumentState = 3;
    row.options.leState = 3;
    row.options.leEnabled = true;
    row.options.instrumentId = "Telvano Simulation,Mestor,000001,V6.00";
    // The power measurement shows running only by its trace's fetch.
    std::vector<std::string> measurements{"MEAS_MOD_DEV"};
    if (setup.graphics) measurements.push_back("MEAS_POW_TIME");
    std::vector<std::string> ignored{"XST", "DEV_REPLY", "EUTS_FREQ"};
    for (const std::string& name : TraceScratch("LE_POW", "LE_DEV")) ignored.push_back(name);
    row.values = {{Channel::Tester, measurements, ignored}};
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
