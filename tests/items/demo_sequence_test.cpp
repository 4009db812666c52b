// The demo sequence as the main job runs it until the program's window is
// there: the initialisation, the call setup, the output power with its
// power-control chart, the EDR test set, the basic-rate test set, the call
// release and "Test End", once in demo mode and once against the simulated
// Mestor, with the report sections printed.
#include <algorithm>
#include <gtest/gtest.h>

#include <iostream>

#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "platform/messages.h"
#include "platform/recording_dc.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

struct DemoSequence : ::testing::Test {
    Harness harness;
    std::vector<int> entries;

    // Basic Initializing, call setup, output power (power control, with its
    // chart), EDR test set, basic-rate test set, call release, Test End.
    void SetUp() override {
        Block power = LoadedItem::Get("OutputLevel").Defaults();
        auto& p = *reinterpret_cast<OutputLevelParam*>(power.data());
        p.nMeasurement = MEASURE_POWER_CONTROL;
        p.bGraphicsSelected = 1;
        entries = {harness.Add(LoadedItem::Get("BasicInit")), harness.Add(LoadedItem::Get("LinkEstablish")),
                   harness.Add(LoadedItem::Get("OutputLevel"), power), harness.Add(LoadedItem::Get("Highrate")),
                   harness.Add(LoadedItem::Get("Basicsuite")), harness.Add(LoadedItem::Get("LinkTeardown")),
                   harness.Add(LoadedItem::Get("Wrapup"))};
    }

    // The report as the exporter receives it, every entry in turn, printed.
    std::vector<std::string> Report() {
        std::vector<std::string> report;
        for (int entry : entries) {
            std::cout << "--- " << harness.NameOf(entry) << "\n";
            for (const std::string& line : harness.ExportReport(entry)) {
                std::cout << "    " << line << "\n";
                report.push_back(line);
            }
        }
        return report;
    }

    // The entry's charts drawn as the report view draws them: the bars.
    size_t ChartBars(int entry) {
        platform::RecordingDC dc;
        harness.GraphicReport(entry, dc);
        size_t bars = 0;
        for (const platform::DrawCall& call : dc.CallsOf("FillSolidRect")) bars += call.colour == RGB(0, 0, 128);
        std::cout << "--- " << harness.NameOf(entry) << " chart: " << bars << " bars\n";
        return bars;
    }
};

TEST_F(DemoSequence, CallSetupPowerReleaseAndTestEndInDemoMode) {
    itemharness::RunOptions options;
    options.demo = true;
    const itemharness::RunResult run = harness.Run(options);

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_EQ(run.itemsEntered, entries);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.failed, 0);

    const std::vector<std::string> report = Report();
    // The demo's company number names no company.
    EXPECT_TRUE(Contains(report, "ShowTestSetHeader(6,Name: Demo, LMP Version: 4.0, Company ID: unassigned (65535), "
                                 "Version: 123, BD Address: 1234567890)"));
    EXPECT_TRUE(Contains(report, "ShowTestName(8,Connection to Device:,(null),(null))"));
    EXPECT_TRUE(Contains(report, "ShowTestName(6,Power at Maximum,,(null))"));
    EXPECT_TRUE(Contains(report, "ShowTestSetHeader(0,Hop Scheme: Hopping Europe/USA, Packet Type: 2-DH1)"));
    EXPECT_TRUE(Contains(report, "ShowTestName(28,DEVM Peak:,Minimum,(null))"));
    EXPECT_TRUE(Contains(report, "ShowTestName(2,Detach device:,(null),(null))"));
    EXPECT_TRUE(Contains(report, "ShowTestName(1,MS Serial Number: 1234567890,(null),(null))"));
    // Seven readings a channel: the reference, three steps down, three up.
    EXPECT_EQ(ChartBars(entries[2]), 3u * 7u);
}

TEST_F(DemoSequence, TheSameSequenceAgainstTheSimulatedMestor) {
    harness.UseTester(itemharness::SourcePath("sim/profiles/mestor.profile"));
    const itemharness::RunResult run = harness.Run();

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_EQ(run.itemsEntered, entries);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.timeouts, 0);
    EXPECT_EQ(run.failed + run.invalid, 0);

    const std::vector<std::string> report = Report();
    EXPECT_TRUE(Contains(report, "ShowTestSetHeader(6,Name: Telvano Sim Headset, LMP Version: 4.0, Company ID: "
                                 "Cambridge Silicon Radio, Version: 0x1F42, BD Address: 0012349ABCDE)"));
    EXPECT_TRUE(Contains(report, "ShowResult(8,false,false,false,,1,1)"));
    EXPECT_TRUE(Contains(report, "ShowTestName(11,Power at Minimum,,(null))"));
    EXPECT_TRUE(Contains(report, "ShowResult(6,-4d,1d,-0.58d,dB,1,1)"));
    EXPECT_TRUE(Contains(report, "ShowTestName(2,Detach device:,(null),(null))"));
    EXPECT_TRUE(Contains(report, "ShowTestName(1,MS Serial Number: 0012349ABCDE,(null),(null))"));
    EXPECT_EQ(ChartBars(entries[2]), 27u);
}

// The audio sample sequence (Audio.SEQ) as the sample folder's tool writes
// it: the initialisation, the call setup, the sub mode item in the audio
// sub mode, the audio items, the call release and "Test End".
struct AudioSequence : DemoSequence {
    void SetUp() override {
        Block thd = LoadedItem::Get("SoundHarmonics").Defaults();
        reinterpret_cast<SoundHarmonicsParam*>(thd.data())->dwSelectedTests =
            kShowThdDb | kShowThdPercent | kShowBarGraphic;
        Block subMode = LoadedItem::Get("ProfileModes").Defaults();
        reinterpret_cast<ProfileModesParam*>(subMode.data())->nSubMode = profilemodes::SUBMODE_AUDIO;
        entries = {harness.Add(LoadedItem::Get("BasicInit")),          harness.Add(LoadedItem::Get("LinkEstablish")),
                   harness.Add(LoadedItem::Get("ProfileModes"), subMode), harness.Add(LoadedItem::Get("SoundCheck")),
                   harness.Add(LoadedItem::Get("SoundHarmonics"), thd), harness.Add(LoadedItem::Get("LinkTeardown")),
                   harness.Add(LoadedItem::Get("Wrapup"))};
    }

    // Runs the sequence to its end without a failure; the audio test's and
    // the THD item's report lines, and the THD item's 36 bars.
    void RunsToItsEnd(bool demo) {
        if (!demo) harness.UseTester(itemharness::SourcePath("sim/profiles/mestor.profile"));
        itemharness::RunOptions options;
        options.demo = demo;
        const itemharness::RunResult run = harness.Run(options);
        EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
        EXPECT_EQ(run.itemsEntered, entries);
        EXPECT_TRUE(harness.Host().Boxes().empty());
        EXPECT_EQ(run.timeouts, 0);
        EXPECT_EQ(run.failed + run.invalid, 0);
        const std::vector<std::string> report = Report();
        EXPECT_TRUE(Contains(report, "ShowTestName(5,Submode:,Audio profile,(null))"));
        EXPECT_TRUE(Contains(report, "ShowTestName(4,THD (%):,(null),(null))"));
        EXPECT_TRUE(Contains(report, "ShowTestName(5,THD (dB):,(null),(null))"));
        EXPECT_TRUE(Contains(report, "ShowTestName(5,AC Voltage (RMS):,(null),(null))"));
        EXPECT_EQ(ChartBars(entries[4]), 36u);
    }
};

TEST_F(AudioSequence, RunsToItsEndInDemoMode) { RunsToItsEnd(true); }

TEST_F(AudioSequence, RunsToItsEndAgainstTheSimulatedMestor) { RunsToItsEnd(false); }

}  // namespace
