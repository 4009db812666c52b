// The blocking test item in the program's own run, in demo mode: its
// generator commands go to an auxiliary port that must be named and enabled
// even there, which the start-up folder of these items and the sample
// folder provide.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/run/StartupFolder.h"

namespace {

struct BlockingStartup : runtest::StartupFolderRun {
    void UseFolder(const std::string& name, const std::string& settings) {
        StartupFolderRun::UseFolder(name, settings, {"BasicInit", "LinkEstablish", "JammerResilience", "Wrapup"},
                                    {"Basic Initializing", "Bluetooth Call Setup",
                                     "Bluetooth Blocking Performance (automated)", "Test End"});
    }
};

TEST_F(BlockingStartup, TheItemsOwnFolderNamesAndEnablesTheGenerator) {
    UseFolder("blocking_startup", BLOCKING_STARTUP "/Telvano.ini");
    ASSERT_EQ(app.m_pSettings->m_bDemo, 1);
    RunToEnd();

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_FALSE(BoxSays("The auxiliary device 'Dorvel' is unknown !"));
    const std::vector<std::string> demo = DemoCommands();
    for (const char* command : {"*RST", "*IDN?", "OUTP:STAT ON;*OPC?", "OUTP:STAT OFF"})
        EXPECT_NE(std::find(demo.begin(), demo.end(), command), demo.end()) << command;
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
}

// The sample folder names its first auxiliary GPIB port after the
// generator, at the simulated generator's address, so the item's demo runs
// there too.
TEST_F(BlockingStartup, TheSampleFolderNamesAndEnablesTheGenerator) {
    UseFolder("blocking_sample", SAMPLE_STARTUP "/Telvano.ini");
    const GpibDeviceConfig& port = app.m_pSettings->m_GpibDevice[1];
    EXPECT_STREQ(port.m_szName, "Dorvel");
    EXPECT_EQ(port.m_bEnable, 1);
    EXPECT_EQ(port.m_nPrimaryAddress, 28);
    RunToEnd();

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_TRUE(host.Boxes().empty());
    const std::vector<std::string> demo = DemoCommands();
    EXPECT_NE(std::find(demo.begin(), demo.end(), "OUTP:STAT OFF"), demo.end());
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
}

}  // namespace
