// The intermodulation test item in the program's own demo run: generator 1
// and the CW go to the auxiliary port named "Dorvel", which the start-up
// folder of these tests and the sample folder name and enable.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/run/StartupFolder.h"

namespace {

struct IntermodStartup : runtest::StartupFolderRun {
    void UseFolder(const std::string& name, const std::string& settings) {
        StartupFolderRun::UseFolder(name, settings, {"BasicInit", "LinkEstablish", "MixproductResilience", "Wrapup"},
                                    {"Basic Initializing", "Bluetooth Call Setup",
                                     "Bluetooth Intermodulation Performance", "Test End"});
    }

    // A demo run of the sequence there: no message, both generators' outputs
    // on and off again, six passed results.
    void ExpectADemoRunPasses() {
        ASSERT_EQ(app.m_pSettings->m_bDemo, 1);
        RunToEnd();
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_FALSE(BoxSays("The auxiliary device 'Dorvel' is unknown !"));
        EXPECT_TRUE(host.Boxes().empty());
        const std::vector<std::string> demo = DemoCommands();
        for (const char* command :
             {"*CLS;*RST", "OUTP:STAT ON;*STB?", "OUTP2:STAT ON;*OPC?", "OUTP:STAT OFF", "OUTP2:STAT OFF"})
            EXPECT_NE(std::find(demo.begin(), demo.end(), command), demo.end()) << command;
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
        EXPECT_EQ(app.m_pLink->m_nInvalidCount, 0);
        EXPECT_GE(app.m_pLink->m_nPassedCount, 6);
    }
};

TEST_F(IntermodStartup, TheItemsOwnFolderNamesAndEnablesTheGenerator) {
    UseFolder("intermod_startup", INTERMOD_STARTUP "/Telvano.ini");
    ExpectADemoRunPasses();
}

TEST_F(IntermodStartup, TheSampleFolderNamesAndEnablesTheGenerator) {
    UseFolder("intermod_sample", SAMPLE_STARTUP "/Telvano.ini");
    ExpectADemoRunPasses();
}

}  // namespace
