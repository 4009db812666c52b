// A tester on a pseudo-terminal that is gone for good: it stops answering,
// holds the line with XOFF, or closes it. With "Jump To Wrapup" the first
// time-out jumps to the end item (the program's own Test End); when the
// tester does not answer there either, the run ends by itself as completed
// and failed, with its end-of-run output and a message; without the switch
// the run pauses as it always has.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/engine/output/EndOfRunOutput.h"
#include "platform/dialog.h"
#include "sim/PtyInstrument.h"
#include "tests/bench/BenchRun.h"
#include "tests/run/RunFixture.h"

using namespace runtest;

namespace {

std::string ProfileFile(const char* name) { return std::string(RUN_PROFILES) + "/" + name; }

constexpr char kGoneMessage[] =
    "Timeout on the serial interface of the device Mestor\nThe device did not answer, not even at the end of the "
    "test.\nThe run was ended and the DUT recorded as failed.";

// What the main window does for the end-of-run output, on real files.
class FileOutput : public EndOfRunOutput {
public:
    explicit FileOutput(CTelvanoApp& app) : m_app(app) {}
    void PrintReport() override {}
    bool ExportReport(ExportTarget) override { return false; }
    SaveResult SaveReport(const CString& path) override {
        saved.push_back(path.str());
        return m_app.m_Document.OnSaveDocument(path.c_str()) ? SaveResult::Saved : SaveResult::Failed;
    }
    void AddToRecentFiles(const CString&) override {}
    void ReportHistoryChanged() override {}
    std::vector<std::string> saved;

private:
    CTelvanoApp& m_app;
};

// The initialisation asks who the tester is; the item after it measures
// (or asks what the test gives); the end item is the program's own.
class GoneTesterTest : public RunTest {
protected:
    GoneTesterTest() : m_output(app) {
        char dirTemplate[] = "/tmp/telvano-gone-XXXXXX";
        m_folder = mkdtemp(dirTemplate);
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        EXPECT_NE(bin, nullptr);
        EXPECT_TRUE(app.LoadTestItem((std::string(bin ? bin : "") + "/Wrapup.so").c_str(), nullptr));

        AppSettings& s = *app.m_pSettings;
        std::snprintf(s.m_szAppDirectory, sizeof s.m_szAppDirectory, "%s", m_folder.c_str());
        app.LoadSettings();  // the defaults: autosave folder and prefixes
        s.m_bJumpToWrapup = 1;
        s.m_dwReportSetting = REPORT_AUTOSAVE;

        Query(Item("Basic Initializing"), "*IDN?");
        Query(Item("Output Power"), "POW?");
        Sequence({"Basic Initializing", "Output Power", "Test End"});
        // Test End's parameter block is the plug-in's own, with its defaults.
        TestItems* end = app.FindTestItem("Test End");
        void* block = std::realloc(app.m_SequenceParams[2], static_cast<size_t>(end->GetInitParamSize()));
        end->LoadDefaults(block);
        app.m_SequenceParams[2] = block;

        host.onSend = [this](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
            if (msg == WM_TV_AUTO_SAVE_REPORT) RunEndOfRunOutput(app, m_output);
            if (msg == WM_TV_COUNT_YIELD) m_yield.push_back(static_cast<int>(wParam));
            return 0;
        };
        // The end item's closing information, confirmed.
        host.QueueDialog([](platform::Dialog& d) { d.OnCommand(IDOK); });
    }
    ~GoneTesterTest() override {
        ClosePlugins();
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }

    void Query(ScriptedItem& item, std::string command) {
        item.execute = [command](SubModuleLink& link, int32_t*) { link.m_saTesterCommands.Add(command.c_str()); };
    }

    // The tester on COM3, with XON/XOFF and a time-out of a second.
    void StartTester(sim::PtyInstrument& mestor) {
        std::string error;
        ASSERT_TRUE(mestor.Start(&error)) << error;
        benchrun::UseTesterOnCom3(app, m_folder, mestor.DevicePath());
        app.m_pSettings->m_Remote.m_nProtocol = 1;
        app.m_pSettings->m_Remote.m_nTimeout = 1;
    }

    // The run ended by itself as completed and failed: the report saved
    // under the failed prefix, in the history, the yield counted as failed,
    // and the operator told why.
    void ExpectEndedAsFailed() {
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(DutFailed(app));
        EXPECT_EQ(m_yield, std::vector<int>{0});
        ASSERT_EQ(m_output.saved.size(), 1u);
        EXPECT_EQ(m_output.saved[0], m_folder + "/AUTOSAVE/F_00000001.MRP");
        EXPECT_TRUE(std::filesystem::exists(m_output.saved[0]));
        EXPECT_EQ(std::string(app.m_pSettings->m_ReportHistory[0].m_szReportPath), m_output.saved[0]);
        EXPECT_EQ(app.m_pSettings->m_ReportHistory[0].m_bPassed, 0);
        ASSERT_EQ(host.Boxes().size(), 1u);
        EXPECT_EQ(host.Boxes()[0].text, kGoneMessage);
        // The items before the end item ran once each; the end item is the
        // plug-in's own (not logged here).
        EXPECT_EQ(log.ExecutedSince(0), "Basic Initializing0 Output Power0");
    }

    std::unique_ptr<sim::PtyInstrument> Tester(const std::string& text = "include run-mestor-serial.profile\n") {
        std::string error;
        auto profile = sim::Profile::Parse(text, "test", RUN_PROFILES, &error);
        EXPECT_TRUE(profile) << error;
        return std::make_unique<sim::PtyInstrument>(*profile);
    }

    std::string m_folder;
    FileOutput m_output;
    std::vector<int> m_yield;
};

}  // namespace

// The tester answers the initialisation, then nothing more, ever.
TEST_F(GoneTesterTest, ATesterThatStopsAnsweringEndsTheRunAsFailed) {
    auto mestor = Tester();
    StartTester(*mestor);
    Query(*static_cast<ScriptedItem*>(app.FindTestItem("Output Power")), "NEVER?");
    RunToEnd();
    ExpectEndedAsFailed();
    // The end item's query went out once; nothing followed it.
    EXPECT_EQ(mestor->Received(), (std::vector<std::string>{"*IDN?", "NEVER?", "0;SIGN:STAT?"}));
}

// XOFF without XON, ahead of its answer to the initialisation: nothing the
// program writes reaches the tester again.
TEST_F(GoneTesterTest, ATesterThatSendsXoffEndsTheRunAsFailed) {
    auto mestor = Tester("terminator \\r\\n\nwhen \\*IDN\\?\n  reply \x13MESTOR,SIM,1\nwhen POW\\?\n  reply -3.5\n");
    StartTester(*mestor);
    RunToEnd();
    ExpectEndedAsFailed();
    EXPECT_EQ(mestor->Received(), std::vector<std::string>{"*IDN?"});
}

// The tester hangs up its line after the initialisation.
TEST_F(GoneTesterTest, ATesterThatClosesItsLineEndsTheRunAsFailed) {
    auto mestor = Tester();
    StartTester(*mestor);
    static_cast<ScriptedItem*>(app.FindTestItem("Basic Initializing"))->evaluate = [&](SubModuleLink&, int32_t*) {
        mestor->InjectFault(sim::PtyInstrument::Fault::DropLine);
    };
    RunToEnd();
    ExpectEndedAsFailed();
}

// Without "Jump To Wrapup" the first time-out pauses the run, as it always
// has, and nothing is written.
TEST_F(GoneTesterTest, WithoutJumpToWrapupTheRunPauses) {
    auto mestor = Tester();
    StartTester(*mestor);
    app.m_pSettings->m_bJumpToWrapup = 0;
    Query(*static_cast<ScriptedItem*>(app.FindTestItem("Output Power")), "NEVER?");
    app.m_nRunStatus = RUN_RUNNING;
    app.StartRun();
    ASSERT_TRUE(WaitForStatus(RUN_PAUSED));
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text, "Timeout on the serial interface of the device Mestor");
    app.m_nRunStatus = RUN_STOP_REQUEST;
    app.WaitForRunEnd();
    EXPECT_TRUE(m_output.saved.empty());
    EXPECT_TRUE(m_yield.empty());
}
