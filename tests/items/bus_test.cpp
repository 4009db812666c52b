// The items against the simulated Mestor on the simulated GPIB bus, reached
// through Busadapt1 as the program reaches it: the traffic is the bus's own
// log. Address 20 is the demo Mestor, 21 a Mestor that never answers its
// state query.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "items/link/LinkTeardown/LinkTeardownBlocks.h"
#include "items/utility/Wrapup/WrapupBlocks.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Harness;
using itemharness::LoadedItem;

// One log per process: ctest runs the tests side by side.
std::string TrafficLogPath() { return ::testing::TempDir() + "items_bus_traffic." + std::to_string(getpid()) + ".log"; }

std::string TrafficLog() {
    std::stringstream text;
    text << std::ifstream(TrafficLogPath()).rdbuf();
    return text.str();
}

class ItemsOnTheBus : public ::testing::Test {
protected:
    // The bus reads its environment once, on the first call into the driver.
    static void SetUpTestSuite() {
        const std::string bin = std::getenv("TELVANO_BIN_DIR");
        const std::string instruments = "20=" + itemharness::SourcePath("sim/profiles/mestor.profile") +
                                        ":21=" + std::string(ITEM_PROFILE_DIR) + "/silent.profile";
        std::remove(TrafficLogPath().c_str());
        setenv("TELVANO_GPIB_LIBRARY", (bin + "/libsimgpib.so").c_str(), 1);
        setenv("TELVANO_SIM_GPIB", instruments.c_str(), 1);
        setenv("TELVANO_SIM_LOG", TrafficLogPath().c_str(), 1);
    }
    // The log is the suite's own: nothing of it stays in the temporary folder.
    static void TearDownTestSuite() { std::remove(TrafficLogPath().c_str()); }
    Harness harness;
};

TEST_F(ItemsOnTheBus, CallReleaseAndTestEndThroughBusadapt1) {
    harness.UseGpibTester("Busadapt1", 20, 3);
    const int release = harness.Add(LoadedItem::Get("LinkTeardown"));
    const int end = harness.Add(LoadedItem::Get("Wrapup"));
    itemharness::RunOptions options;
    options.instrumentState = 1;
    options.signallingState = 1;
    const itemharness::RunResult run = harness.Run(options);

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_EQ(run.commands, (std::vector<std::string>{"1;PROC:SIGN:ACT DET", "1;SIGN:STAT?", "1;SIGN:STAT?"}));
    EXPECT_EQ(run.replies, (std::vector<std::string>{"SBY", "SBY"}));
    EXPECT_EQ(harness.MeasAs<LinkTeardownMeas>(release).bReleasePassed, 1);
    EXPECT_EQ(harness.MeasAs<WrapupMeas>(end).nPassed, 1);
    const std::string log = TrafficLog();
    EXPECT_NE(log.find("gpib,20 > 1;PROC:SIGN:ACT DET\n"), std::string::npos) << log;
    EXPECT_NE(log.find("gpib,20 > 1;SIGN:STAT?\n"), std::string::npos) << log;
    EXPECT_NE(log.find("gpib,20 < SBY\\n"), std::string::npos) << log;
}

TEST_F(ItemsOnTheBus, ATesterThatNeverAnswersEndsInTheReplyTimeout) {
    harness.UseGpibTester("Busadapt1", 21, 1);
    harness.Add(LoadedItem::Get("LinkTeardown"));
    itemharness::RunOptions options;
    options.instrumentState = 1;
    options.signallingState = 1;
    options.jumpToWrapup = false;
    const itemharness::RunResult run = harness.Run(options);
    EXPECT_EQ(run.end, itemharness::RunEnd::Paused);
    EXPECT_EQ(run.timeouts, 1);
}

}  // namespace
