// The sample start-up folder's LE sequence (DemoLE.SEQ) through the real
// sequencer: in demo mode, and against the simulated Mestor on the simulated
// GPIB bus with the LE device on the Mestor's port, or driven by an external
// program that reports the DUT's packet count. The report then shows the
// connection setup, the LE power and the receiver items.
#include <algorithm>
#include <cstdlib>
#include <regex>

#include "items/link/LinkTeardown/LinkTeardownBlocks.h"
#include "items/lowenergy/LowLinkEstablish/LowLinkEstablishBlocks.h"
#include "platform/clock.h"
#include "tests/connections/Station.h"
#include "tests/report/recording_exporter.h"
#include "tests/run/RunFixture.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

constexpr int kMestorAddress = 20;
// A Mestor without a PER reading; the bus takes its instruments once per
// test program, so every test names both.
constexpr int kNanMestorAddress = 21;
// A Mestor that does not take the write that switches report integrity off.
constexpr int kNoRestoreMestorAddress = 22;
// The C/I item's generator, at its address in the sample Telvano.ini.
constexpr int kGeneratorAddress = 28;
const std::string kInstruments =
    std::to_string(kMestorAddress) + "=" + MESTOR_PROFILE + ":" + std::to_string(kNanMestorAddress) + "=" +
    RUN_PROFILES + "/run-mestor-per-nan.profile:" + std::to_string(kNoRestoreMestorAddress) + "=" + RUN_PROFILES +
    "/run-mestor-takes-no-restore.profile:" + std::to_string(kGeneratorAddress) + "=" + GENERATOR_PROFILE;

// A host on whose screen the run's clock moves: every step the sequencer
// begins refreshes the window (on-the-fly update) and takes kStepMs of the
// virtual clock, so the times the items measure follow the steps, not the
// machine's speed.
class SteppingClockHost : public platform::RecordingRunHost {
public:
    static constexpr DWORD kStepMs = 10;
    void Refresh() override {
        platform::RecordingRunHost::Refresh();
        m_clock.Advance(kStepMs);
    }
    platform::VirtualClock& Clock() { return m_clock; }

private:
    platform::VirtualClock m_clock{1000000};
};

class LowEnergyRunTest : public RunTest {
protected:
    LowEnergyRunTest() {
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        m_bin = bin ? bin : "";
        AppSettings& s = *app.m_pSettings;
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", m_bin.c_str());
        app.ScanTestItems();
        app.LoadSequence((m_bin + "/DemoLE.SEQ").c_str(), 0);
        // As the sample Telvano.ini has it: LE enabled, its first
        // configuration driving the DUT over the Mestor's serial port.
        s.m_bLEEnable = 1;
        s.m_nLECurrentConfig = 0;
        s.m_LEConfig.m_nControlMode[0] = 1;
        // Its first auxiliary port, the generator.
        GpibDeviceConfig& generator = s.m_GpibDevice[1];
        std::snprintf(generator.m_szName, sizeof generator.m_szName, "%s", "Dorvel");
        generator.m_bEnable = 1;
        generator.m_nPrimaryAddress = kGeneratorAddress;
        generator.m_nEotMode = 1;
        generator.m_nTimeout = 3;
    }
    ~LowEnergyRunTest() override { ClosePlugins(); }

    std::vector<std::string> SequenceNames() {
        std::vector<std::string> names;
        for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) names.push_back(app.m_SequenceNames[i].str());
        return names;
    }

    // The report of the run as an export pass hands it to the exporter.
    std::vector<std::string> Report() {
        RecordingExporter exporter;
        SubModuleLink& link = *app.m_pLink;
        link.m_Draw.m_bExportPass = 1;
        link.m_Draw.m_nLine = 0;
        link.m_pExporter = &exporter;
        link.m_bExportText = 1;
        for (int step = 0; step < app.m_Document.GetStepCount(); ++step) {
            int lines = 0;
            for (int section = 0; section < 100 && !app.DisplayItemResult(step, section, lines); ++section) {
            }
        }
        link.m_pExporter = nullptr;
        link.m_bExportText = 0;
        link.m_Draw.m_bExportPass = 0;
        return exporter.calls;
    }

    static bool HasLine(const std::vector<std::string>& report, const std::string& part) {
        return std::any_of(report.begin(), report.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // Runs the sequence to its end on a host whose clock moves with the
    // steps, keeping the tester traffic the run sent and received.
    void RunOnSteppingClock(SteppingClockHost& host) {
        platform::ScopedRunHost scope(&host);
        platform::SetVirtualClock(&host.Clock());
        const size_t mark = station::GpibTraffic().size();
        RunToEnd();
        platform::SetVirtualClock(nullptr);
        m_traffic = station::GpibTraffic().substr(mark);
    }

    // The run against the simulated Mestor at the GPIB address given, its
    // refreshes on the fly (which move a stepping host's clock).
    void OnSimulatedMestor(int address) {
        AppSettings& s = *app.m_pSettings;
        s.m_bDemo = 0;
        ASSERT_TRUE(station::BindSimulatedGpib(app, kInstruments));
        s.m_bIeee488Active = 1;
        s.m_bIeee488UsePolling = 1;
        s.m_GpibDevice[0].m_nPrimaryAddress = static_cast<WORD>(address);
        s.m_GpibDevice[0].m_nEotMode = 1;
        s.m_GpibDevice[0].m_nTimeout = 3;
        s.m_bOnTheFlyUpdate = 1;
        s.m_bHighUpdateRate = 0;
    }

    // Keeps only the sequence's entries named, in their order.
    void KeepOnly(const std::vector<std::string>& kept) {
        for (int at = app.m_SequenceNames.GetSize() - 1; at >= 0; --at) {
            if (std::find(kept.begin(), kept.end(), app.m_SequenceNames[at].str()) != kept.end()) continue;
            std::free(app.m_SequenceParams[at]);
            app.m_SequenceParams.RemoveAt(at);
            app.m_SequenceNames.RemoveAt(at);
        }
    }

    std::string m_bin;
    std::string m_traffic;
};

const std::vector<std::string> kDemoLe = {"Basic Initializing",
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

TEST_F(LowEnergyRunTest, TheLeDemoSequenceInDemoMode) {
    ASSERT_EQ(SequenceNames(), kDemoLe);
    RunToEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    // The setup's one, the power's six, the test set's 36 on its one
    // channel, the sensitivity's three, the integrity's one, the in-band
    // emissions' five per channel, the frequency offset and drift's fifteen,
    // the PER search's one channel, the modulation's nine and the C/I
    // performance's one per channel.
    EXPECT_EQ(app.m_pLink->m_nPassedCount, 51 + 36 + 3);
    const std::vector<std::string> report = Report();
    EXPECT_TRUE(HasLine(report, "Connection to LE-Device:"));
    EXPECT_TRUE(HasLine(report, "Bursts: 1, Payload: PRBS 9, Length: 37 Bytes"));
    EXPECT_TRUE(HasLine(report, "Average Power"));
    EXPECT_TRUE(HasLine(report, "TX Level: -70.0 dBm, Packets: 1500, Payload: PRBS 9, Length: 37 Bytes, Dirty "
                                "Transmitter: standard table"));
    EXPECT_TRUE(HasLine(report, "Packets: 1500 (fixed)"));
    EXPECT_TRUE(HasLine(report, "Sweeps: 10, Payload: PRBS9, Length: 37 Bytes, allowed Exceptions: 3"));
    EXPECT_FALSE(HasLine(report, "hint: Max. Level"));
    EXPECT_TRUE(HasLine(report, "Bursts: 10, Payload: 10101010, Length: 37 Bytes"));
    EXPECT_TRUE(HasLine(report, "TX Start Level: -90.0 dBm, Packets: 1000, Payload: PRBS 9, Length: 37 Bytes, Dirty "
                                "Transmitter: off"));
    EXPECT_TRUE(HasLine(report, "Threshold: 185.0 kHz"));
}

TEST_F(LowEnergyRunTest, TheLeDemoSequenceAgainstTheSimulatedMestor) {
    ASSERT_EQ(SequenceNames(), kDemoLe);
    ASSERT_NO_FATAL_FAILURE(OnSimulatedMestor(kMestorAddress));
    SteppingClockHost steppingHost;
    RunOnSteppingClock(steppingHost);

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    for (const auto& box : steppingHost.Boxes()) ADD_FAILURE() << box.text;
    std::vector<std::string> commands;
    const std::string& traffic = m_traffic;
    const std::regex line("gpib," + std::to_string(kMestorAddress) + " > ([^\\n]*)");
    for (auto it = std::sregex_iterator(traffic.begin(), traffic.end(), line); it != std::sregex_iterator(); ++it)
        commands.push_back((*it)[1].str());
    // The connection setup's levels, its empty command (a write of no bytes,
    // which the instrument takes as no command), then the DUT-port set-up
    // that the LE dispatch appends, up to the activation.
    const auto port = std::find(commands.begin(), commands.end(), "3;CONF:COMM:SER:DUTP HCI");
    ASSERT_NE(port, commands.end());
    ASSERT_GE(port - commands.begin(), 1);
    EXPECT_EQ(*(port - 1), "3;SOUR:CORR:LOSS 0.0");
    EXPECT_NE(std::find(port, commands.end(), "3;PROC:SIGN:ACT TEST;*OPC?"), commands.end());
    // The power's three, the test set's one and the in-band emissions'
    // level pre-measurement.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "3;FETC:POW:TIME?"), 3 + 1 + 3);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "3;FETC:SPEC:ACP?"), 3);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "3;LEV:MAX 0.6"), commands.end());
    // The sensitivity's three, the integrity's one, and the PER search's
    // measurement at its start level with its confirmation, and the C/I
    // performance's 84 interferer frequencies on each of its channels.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "3;FETC:RXQ:PER?"), 6 + 3 * 84);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "3;CONF:RXQ:PER:RINT ON;*OPC?"), commands.end());
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "3;FETC:MOD:DEV?"), 1 + 3 + 6);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "3;FETC:MOD:DEV:BATH?"), 3);
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    EXPECT_EQ(app.m_pLink->m_nInvalidCount, 0);
    EXPECT_EQ(app.m_pLink->m_nPassedCount, 51 + 36 + 3);
    const std::vector<std::string> report = Report();
    // The check ran from step 4 to step 6: two steps of the run's clock.
    EXPECT_TRUE(HasLine(report, "Connection to LE-Device:,duration of connection check: 20 ms"))
        << testing::PrintToString(report);
    EXPECT_TRUE(HasLine(report, "Bursts: 1, Payload: PRBS 9, Length: 37 Bytes"));
    EXPECT_TRUE(HasLine(report, "-3.5d,dBm,1,1"));
    EXPECT_TRUE(HasLine(report, "57.3d,%,1,1"));
    EXPECT_TRUE(HasLine(report, "  (hint: Max. Level temporarily set to 0.6 dBm for this testitem)"));
    // The frequency offset picks the larger of its two parts.
    EXPECT_TRUE(HasLine(report, "-150d,150d,14.7d,kHz,1,1"));
    // The PER search found the window at its start level.
    EXPECT_TRUE(HasLine(report, ",false,false,-90d,dBm,1,1)"));
    EXPECT_TRUE(HasLine(report, ",false,2d,0d,%,1,1)"));
    // The ratio of the modulation's two averages, 231.5 / 252.4.
    EXPECT_TRUE(HasLine(report, "0.8d,false,0.917"));
}

// The DUT driven by an external program (here the test tool) that reports
// 1500 received packets at every test end: the count reaches the link as
// hexadecimal text, and the sensitivity takes it where the tester's PER
// fetch answers "NAN", so it passes on its three channels. The sequence is
// cut to the items that need the program (every request starts it once):
// the connection setup without its check, the sensitivity and Test End.
TEST_F(LowEnergyRunTest, TheDutsPacketCountStandsInForTheTestersNan) {
    const std::vector<std::string> kept = {"Basic Initializing", "Bluetooth Low Energy Connection Setup",
                                           "Bluetooth Low Energy Receiver Sensitivity", "Test End"};
    KeepOnly(kept);
    ASSERT_EQ(SequenceNames(), kept);
    ASSERT_EQ(SequenceNames()[1], "Bluetooth Low Energy Connection Setup");
    static_cast<LowLinkEstablishParam*>(app.m_SequenceParams[1])->bConnectionCheck = 0;
    ASSERT_NO_FATAL_FAILURE(OnSimulatedMestor(kNanMestorAddress));
    AppSettings& s = *app.m_pSettings;
    LEDeviceConfigs& le = s.m_LEConfig;
    le.m_nControlMode[0] = 3;
    const std::string tool = FAKE_TOOL;
    std::snprintf(le.m_szRxTestCommand[0], 256, "%s print rx <ch>", tool.c_str());
    std::snprintf(le.m_szTxTestCommand[0], 256, "%s print tx <ch>", tool.c_str());
    std::snprintf(le.m_szTestEndCommand[0], 256, "%s print le_test_end success num_packets: 1500", tool.c_str());
    SteppingClockHost steppingHost;
    RunOnSteppingClock(steppingHost);

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    for (const auto& box : steppingHost.Boxes()) ADD_FAILURE() << box.text;
    const SubModuleLink& link = *app.m_pLink;
    ASSERT_GT(link.m_nLeReplyCount, 0);
    EXPECT_EQ(link.m_saLeReplies[link.m_nLeReplyCount - 1], "5dc");
    EXPECT_EQ(link.m_nInvalidCount, 0);
    EXPECT_EQ(link.m_nFailedCount, 0);
    EXPECT_EQ(link.m_nPassedCount, 1 + 3);
    const std::vector<std::string> report = Report();
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& line) {
                                return line.find(",false,false,1500d,,1,1)") != std::string::npos;
                            }),
              3)
        << testing::PrintToString(report);
    EXPECT_EQ(std::count_if(report.begin(), report.end(),
                            [](const std::string& line) { return line.find(",false,30.8d,0d,%,1,1)") != std::string::npos; }),
              3);
}

// The report integrity's restore (report integrity off) is a write the
// Mestor does not take, in a run without another fault: the PER reading it
// judged stays in the report, passed, and the write is the item's one failed
// result, with its failed line; the box at the run's end names the write
// and says that the Mestor may still hold what the item changed (the next
// DUT's sensitivity would be measured with report integrity on). Every
// counted result has its row.
TEST_F(LowEnergyRunTest, AReportIntegrityWhoseRestoreTheTesterDoesNotTakeSaysSo) {
    const std::vector<std::string> kept = {"Basic Initializing", "Bluetooth Low Energy Connection Setup",
                                           "Bluetooth Low Energy Report Integrity", "Test End"};
    KeepOnly(kept);
    ASSERT_EQ(SequenceNames(), kept);
    app.m_pSettings->m_bJumpToWrapup = 1;
    ASSERT_NO_FATAL_FAILURE(OnSimulatedMestor(kNoRestoreMestorAddress));
    SteppingClockHost steppingHost;
    RunOnSteppingClock(steppingHost);

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    const std::string written = "riting \"3;CONF:RXQ:PER:RINT OFF\" to the Mestor failed: Mestor at GPIB address " +
                                std::to_string(kNoRestoreMestorAddress) +
                                ": EABO, the transfer was aborted: the device did not take it";
    const std::string left = "The Mestor may still hold the settings that \"Bluetooth Low Energy Report Integrity\" "
                             "changed and must be reset before the next DUT.";
    EXPECT_EQ(app.m_Document.FailureNote(2).str(), "w" + written);
    std::vector<std::string> boxes;
    for (const auto& box : steppingHost.Boxes()) boxes.push_back(box.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error while writing to the device Mestor\nW" + written + "\n" + left +
                                               "\nThe run was ended and the DUT recorded as failed."}));
    // The connection setup's and the reading's, and the write's.
    EXPECT_EQ(app.m_pLink->m_nPassedCount, 2);
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 1);
    EXPECT_TRUE(HasLine(Report(), "57.3d,%,1,1"));
    ExpectEveryCountedResultShown(app);
}

// Basic-rate and low-energy items in one sequence against the simulated
// Mestor: the call with a basic-rate measurement, its release, then the
// low-energy setup and a low-energy measurement. A release that frees the
// tester's signalling state lets the low-energy items measure; one that
// keeps it leaves the setup refused, with one failed result and a message
// that names the step the sequence lacks.
TEST_F(LowEnergyRunTest, LowEnergyItemsFollowACallReleasedWithTheTestersResourcesFreed) {
    const std::vector<std::string> names = {"Basic Initializing",
                                            "Bluetooth Call Setup",
                                            "Bluetooth Power",
                                            "Bluetooth Call Release",
                                            "Bluetooth Low Energy Connection Setup",
                                            "Bluetooth Low Energy Power",
                                            "Test End"};
    AppSettings& s = *app.m_pSettings;
    s.m_bJumpToWrapup = 1;
    ASSERT_NO_FATAL_FAILURE(OnSimulatedMestor(kMestorAddress));
    const struct {
        bool freeResources;
        std::vector<std::string> boxes;
        int failed;
        long lePowerFetches;
    } cases[] = {
        {true, {}, 0, 3},
        {false,
         {"This testItem does not support the current instrument state!\nRelease the call first: put \"Bluetooth "
          "Call Release\" with \"Free all Mestor resources\" before this item."},
         1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.freeResources ? "resources freed" : "resources kept");
        app.FreeSequence();
        for (const std::string& name : names) {
            TestItems* item = app.FindTestItem(name.c_str());
            ASSERT_NE(item, nullptr) << name;
            void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
            item->LoadDefaults(block);
            if (name == "Bluetooth Call Release") static_cast<LinkTeardownParam*>(block)->bFreeResources = c.freeResources;
            app.m_SequenceNames.Add(CString(name.c_str()));
            app.m_SequenceParams.Add(block);
        }
        SteppingClockHost steppingHost;
        RunOnSteppingClock(steppingHost);
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        std::vector<std::string> boxes;
        for (const auto& box : steppingHost.Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.boxes);
        std::vector<std::string> commands;
        const std::regex line("gpib," + std::to_string(kMestorAddress) + " > ([^\\n]*)");
        for (auto it = std::sregex_iterator(m_traffic.begin(), m_traffic.end(), line); it != std::sregex_iterator(); ++it)
            commands.push_back((*it)[1].str());
        // The call was made and released on the signalling state.
        EXPECT_NE(std::find(commands.begin(), commands.end(), "1;PROC:SIGN:ACT DET"), commands.end());
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "3;FETC:POW:TIME?"), c.lePowerFetches);
        const SubModuleLink& link = *app.m_pLink;
        EXPECT_EQ(link.m_nFailedCount, c.failed);
        EXPECT_EQ(link.m_nInvalidCount, 0);
        EXPECT_GT(link.m_nPassedCount, 0);
        // The low-energy state numbers the commands after a freeing release.
        EXPECT_EQ(link.m_nInstrumentState, c.freeResources ? 3 : 1);
    }
}

}  // namespace
