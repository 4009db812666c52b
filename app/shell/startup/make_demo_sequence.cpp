// Writes the demo sequences of the sample start-up folder, with the
// program's own sequence writer, so the files always match the items as
// built:
// - Demo.SEQ: "Basic Initializing", the call setup, the output power (its
//   power-control walk with the chart), the EDR test set, the basic-rate
//   test set, the call release and "Test End";
// - DemoLE.SEQ: "Basic Initializing", the low-energy connection setup, the
//   low-energy items and "Test End";
// - Audio.SEQ: "Basic Initializing", the call setup, the sub mode item in
//   the audio sub mode, the audio items (the THD item with both THD forms
//   and its bar graphic), the call release and "Test End";
// - AllItems.SEQ: every plug-in but the low-energy ones (those are all in
//   DemoLE.SEQ): the basic-rate and EDR items in a call, the audio items
//   after the sub mode item, and a remark shown as a report header (a demo
//   run that ends by itself asks the operator nothing);
// otherwise with their default parameters.
//
//     make_demo_sequence <start-up folder> <sequence file> <LE sequence file> <audio sequence file>
//                        <all-items sequence file>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/engine/app/TelvanoApp.h"
#include "app/engine/settings/StartupFolder.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "items/utility/Remarks/RemarksBlocks.h"
#include "kitbase/TestItems.h"

namespace {

const std::vector<const char*> kSequence = {"Basic Initializing", "Bluetooth Call Setup",   "Bluetooth Power",
                                            "Bluetooth EDR Testset", "Bluetooth Test Set", "Bluetooth Call Release",
                                            "Test End"};
const std::vector<const char*> kLeSequence = {"Basic Initializing",
                                              "Bluetooth Low Energy Connection Setup",
                                              "Bluetooth Low Energy Power",
                                              "Bluetooth Low Energy Testset",
                                              "Bluetooth Low Energy Receiver Sensitivity",
                                              "Bluetooth Low Energy Report Integrity",
                                              "Bluetooth Low Energy In-Band Emissions",
                                              "Bluetooth Low Energy Frequency Offset & Drift",
                                              "Bluetooth Low Energy PER Search",
                                              "Bluetooth Low Energy Modulation Characteristics",
                                              "Bluetooth Low Energy C/I Performance",
                                              "Test End"};
const std::vector<const char*> kAudioSequence = {"Basic Initializing",
                                                 "Bluetooth Call Setup",
                                                 "Bluetooth SubMode",
                                                 "Bluetooth Audio Test",
                                                 "Audio THD Test (Secondary Channel)",
                                                 "Bluetooth Call Release",
                                                 "Test End"};
const std::vector<const char*> kAllItemsSequence = {"Basic Initializing",
                                                    "Bluetooth Call Setup",
                                                    "Bluetooth Power",
                                                    "Bluetooth Power Step",
                                                    "Bluetooth ICFT",
                                                    "Bluetooth Carrier Frequency Drift",
                                                    "Bluetooth Spectrum 20 dB",
                                                    "Bluetooth Spectrum Frequency Range",
                                                    "Bluetooth Spectrum ACP",
                                                    "Bluetooth BER Test",
                                                    "Bluetooth BER Search",
                                                    "Bluetooth Blocking Performance (automated)",
                                                    "Bluetooth Intermodulation Performance",
                                                    "Bluetooth EDR Testset",
                                                    "Bluetooth Test Set",
                                                    "Bluetooth EDR CFS&MA",
                                                    "Bluetooth EDR Phase Encoding",
                                                    "Bluetooth EDR Sensitivity",
                                                    "Bluetooth EDR Relative Transmit Power",
                                                    "Bluetooth EDR Gated ACP",
                                                    "Bluetooth EDR CI Performance",
                                                    "Bluetooth SubMode",
                                                    "Bluetooth Audio Test",
                                                    "Audio THD Test (Secondary Channel)",
                                                    "Bluetooth Echo Test",
                                                    "Remark",
                                                    "Bluetooth Call Release",
                                                    "Test End"};

bool Append(CTelvanoApp& app, TestItems* item, const char* name) {
    const LONG size = item->GetInitParamSize();
    void* block = std::calloc(1, size > 0 ? static_cast<size_t>(size) : 1);
    if (!block) return false;
    item->LoadDefaults(block);
    // The output power item shows its power-control walk and chart.
    if (CString(name) == "Bluetooth Power" && static_cast<size_t>(size) >= sizeof(OutputLevelParam)) {
        auto* power = static_cast<OutputLevelParam*>(block);
        power->nMeasurement = MEASURE_POWER_CONTROL;
        power->bGraphicsSelected = 1;
    }
    // The THD item shows both forms of its THD and its bar graphic.
    if (CString(name) == "Audio THD Test (Secondary Channel)" && static_cast<size_t>(size) >= sizeof(SoundHarmonicsParam))
        static_cast<SoundHarmonicsParam*>(block)->dwSelectedTests = kShowThdDb | kShowThdPercent | kShowBarGraphic;
    // The audio items run in the audio sub mode.
    if (CString(name) == "Bluetooth SubMode" && static_cast<size_t>(size) >= sizeof(ProfileModesParam))
        static_cast<ProfileModesParam*>(block)->nSubMode = profilemodes::SUBMODE_AUDIO;
    // The PER search looks for the level of a PER of 0 to 4 %: the simulated
    // Mestor's DUT loses no packets, and a search for 30.8 % would find
    // its start level too high.
    if (CString(name) == "Bluetooth Low Energy PER Search" && static_cast<size_t>(size) >= sizeof(LowLossHuntParam)) {
        static_cast<LowLossHuntParam*>(block)->dLimitPer = 2.0;
        static_cast<LowLossHuntParam*>(block)->dThreshold = 2.0;
    }
    // The C/I item's generator is the folder's auxiliary GPIB device.
    if (CString(name) == "Bluetooth Low Energy C/I Performance" && static_cast<size_t>(size) >= sizeof(LowInterfererParam)) {
        auto* ci = static_cast<LowInterfererParam*>(block);
        std::snprintf(ci->szDeviceName, sizeof ci->szDeviceName, "%s", "Dorvel");
    }
    // The remark is shown, not asked for.
    if (CString(name) == "Remark" && static_cast<size_t>(size) >= sizeof(RemarksParam))
        static_cast<RemarksParam*>(block)->nMode = REMARK_AS_HEADER;
    app.m_SequenceNames.Add(CString(name));
    app.m_SequenceParams.Add(block);
    return true;
}

// Writes one sequence file of the items named; false when an item is missing.
bool WriteSequence(CTelvanoApp& app, const std::vector<const char*>& names, const char* folder, const char* path) {
    for (int i = 0; i < app.m_SequenceParams.GetSize(); ++i) std::free(app.m_SequenceParams[i]);
    app.m_SequenceParams.RemoveAll();
    app.m_SequenceNames.RemoveAll();
    for (const char* name : names) {
        TestItems* item = app.FindTestItem(name);
        if (!item) {
            std::fprintf(stderr, "make_demo_sequence: no \"%s\" item in %s\n", name, folder);
            return false;
        }
        if (!Append(app, item, name)) {
            std::fprintf(stderr, "make_demo_sequence: out of memory\n");
            return false;
        }
    }
    app.SaveSequence(path, nullptr);
    std::printf("%s:", path);
    for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) std::printf(" [%s]", app.m_SequenceNames[i].c_str());
    std::printf("\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr,
                     "usage: %s <start-up folder> <sequence file> <LE sequence file> <audio sequence file> "
                     "<all-items sequence file>\n",
                     argv[0]);
        return 2;
    }
    CTelvanoApp app;
    // The plug-ins are found in the folder named, never in one a cut path names.
    if (!TakeStartupFolder(*app.m_pSettings, argv[1])) {
        std::fprintf(stderr, "%s: the start-up folder %s is longer than the settings keep\n", argv[0], argv[1]);
        return 1;
    }
    app.ScanTestItems();
    if (!WriteSequence(app, kSequence, argv[1], argv[2])) return 1;
    if (!WriteSequence(app, kLeSequence, argv[1], argv[3])) return 1;
    if (!WriteSequence(app, kAudioSequence, argv[1], argv[4])) return 1;
    if (!WriteSequence(app, kAllItemsSequence, argv[1], argv[5])) return 1;
    return 0;
}
