// The EDR C/I item in the program's own run, in demo mode: its generator
// commands go to an auxiliary port that must be named and enabled even
// there, which the start-up folder of these tests provides.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/run/StartupFolder.h"

namespace {

struct InterfererStartup : runtest::StartupFolderRun {};

TEST_F(InterfererStartup, TheDemoRunsEveryStepAndCountsNothing) {
    UseFolder("interferer_startup", INTERFERER_STARTUP "/Telvano.ini",
              {"BasicInit", "LinkEstablish", "HighrateInterferer", "Wrapup"},
              {"Basic Initializing", "Bluetooth Call Setup", "Bluetooth EDR CI Performance", "Test End"});
    ASSERT_EQ(app.m_pSettings->m_bDemo, 1);
    const int passedBefore = app.m_pLink->m_nPassedCount;
    RunToEnd();

    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_FALSE(BoxSays("The auxiliary device 'Dorvel' is unknown !"));
    const std::vector<std::string> demo = DemoCommands();
    for (const char* command : {"*CLS;*RST", "OUTP:STAT ON;*STB?", "FREQ 2402 MHZ", "FREQ 2480 MHZ", "OUTP:STAT OFF"})
        EXPECT_NE(std::find(demo.begin(), demo.end(), command), demo.end()) << command;
    EXPECT_EQ(std::count(demo.begin(), demo.end(), "FREQ 2441 MHZ"), 3);
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    EXPECT_EQ(app.m_pLink->m_nInvalidCount, 0);
    // The call setup counts its call; the C/I item adds nothing.
    EXPECT_LE(app.m_pLink->m_nPassedCount - passedBefore, 1);
}

}  // namespace
