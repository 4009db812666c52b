// The low-energy items' closing steps where the closing-step table does not
// look: the DUT's test mode, which no simulated instrument's values hold,
// ended by the closing where the pass left it running (and only there), and
// the in-band emissions item's maximum input level, put back as this pass
// read it, however the item ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "items/lowenergy/LeCommon/ChannelSteps.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageSteps.h"
#include "items/lowenergy/LowDeviation/LowDeviationSteps.h"
#include "items/lowenergy/LowInterferer/LowInterfererSteps.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Channel;
using itemharness::FaultKind;
using itemharness::RunEnd;
using itemharness::RunResult;
using itemharness::SimulatedLeDevice;

struct Kind {
    FaultKind kind;
    const char* name;
};
constexpr Kind kKinds[] = {{FaultKind::Refused, "refused"}, {FaultKind::Lost, "silent"},
                           {FaultKind::ClosedLine, "line closed"}};

// The commands the tester was sent after the one whose reply the fault met:
// it had received that many then, `before` of them in earlier runs.
std::vector<std::string> SentAfterFault(const RunResult& run, size_t before) {
    const size_t sent = run.faultMet->received - before;
    if (run.faultMet->received < before || sent > run.commands.size()) return {"(not this run's command)"};
    return {run.commands.begin() + static_cast<std::ptrdiff_t>(sent), run.commands.end()};
}

// A fault of the tester while the DUT runs the test the item started: the
// closing ends the test before the run goes on to the end item, also when
// the tester's line has closed, as the test end does not go over it.
TEST(LowEnergyClosing, AFaultWhileTheDutTestsEndsItsTestInTheClosing) {
    using namespace lowenergy::steps;
    struct Case {
        const char* item;
        int fromStep;   // the fault meets the first reply from this step on
        const char* step;
        bool connectionSetup = false;
    };
    const Case cases[] = {
        {"LowOutputLevel", kFirstChannel + 2, "the first reading"},
        {"LowCarrierWander", kFirstChannel + 2, "the first reading"},
        {"LowDeviation", lowdeviation::steps::kFirstChannel + 6, "the reading of the second pattern"},
        {"LowChannelLeakage", lowchannelleakage::steps::kCentre1, "the first fetch"},
        {"LowThreshold", kFirstChannel + 2, "the first PER fetch"},
        {"LowSoundness", 5, "the PER fetch"},
        {"LowLossHunt", 5, "the first PER fetch"},
        {"LowInterferer", lowinterferer::steps::SweepStep(0, lowinterferer::steps::Phase::Measure),
         "the first PER fetch"},
        {"LowLinkEstablish", 5, "the connection check's poll", true},
    };
    for (const Case& c : cases) {
        for (const auto& [kind, kindName] : kKinds) {
            // A poll takes "ERR" as a state that is not ready yet.
            if (c.connectionSetup && kind == FaultKind::Refused) continue;
            SCOPED_TRACE(std::string(c.item) + " " + kindName + " at " + c.step);
            itemharness::Harness h;
            SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
            h.UseLeDevice(dut.Server());
            h.UseTester(Mestor());
            h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
            const int entry = h.Add(itemharness::LoadedItem::Get(c.item));
            const int end = h.Add(itemharness::LoadedItem::Get("Wrapup"));
            h.InjectFault({kind, Channel::Tester, entry, 1, c.fromStep});
            const RunResult run = h.Run(c.connectionSetup ? LeRun() : LeSelected());

            ASSERT_TRUE(run.faultMet);
            ASSERT_EQ(run.faultMet->step, c.fromStep);
            EXPECT_EQ(run.end, RunEnd::Completed);
            EXPECT_EQ(run.failed, 1);
            EXPECT_EQ(std::count(run.itemsEntered.begin(), run.itemsEntered.end(), end), 1);
            EXPECT_EQ(dut.state(), SimulatedLeDevice::State::Idle);
            ASSERT_FALSE(run.leRequestLog.empty());
            const itemharness::LeRequestRecord& last = run.leRequestLog.back();
            EXPECT_EQ(last.request, LE_REQ_TEST_END);
            EXPECT_GT(last.step, c.fromStep) << "the test was not ended by the closing";
        }
    }
}

// A closing after a fault before the DUT's test started, or after it ended,
// asks the DUT for nothing more: it ends only a test this pass left running.
TEST(LowEnergyClosing, TheClosingEndsNoTestThePassDidNotLeaveRunning) {
    struct Case {
        const char* item;
        int fromStep;
        const char* step;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        // Report integrity switched on at step 2, the DUT's test not yet
        // started: the closing switches it off and aborts, no test end.
        {"LowSoundness", 2, "the report integrity", {"2:0"}},
        // Every channel's test ended: the closing's own status query.
        {"LowOutputLevel",
         lowenergy::steps::kEnd,
         "the measurement's state",
         {"2:0", "3:2,0", "6:0", "7:2,19", "10:0", "11:2,39", "14:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " silent at " + c.step);
        itemharness::Harness h;
        SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        const int entry = h.Add(itemharness::LoadedItem::Get(c.item));
        h.Add(itemharness::LoadedItem::Get("Wrapup"));
        h.InjectFault({FaultKind::Lost, Channel::Tester, entry, 1, c.fromStep});
        const RunResult run = h.Run(LeSelected());
        ASSERT_TRUE(run.faultMet);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(Requests(run), c.requests);
        EXPECT_EQ(dut.state(), SimulatedLeDevice::State::Idle);
    }
}

// The in-band emissions item under automatic ranging sets the tester's
// maximum input level 2 dB above the DUT's highest power (0.6 dBm for the
// simulated DUT at -1.4 dBm) for its duration. Whatever ends it, it puts
// back the 5.0 dBm it read, before anything in its closing awaits a reply,
// so the next DUT's item does not read 0.6 and "restore" that. Only what
// this pass read goes back: a level not read yet is left as it is, and a
// level the block keeps from an earlier pass is never sent.
TEST(LowEnergyClosing, TheInBandEmissionsItemPutsBackTheMaximumLevelThePassRead) {
    using namespace lowchannelleakage::steps;
    struct Case {
        const char* what;
        FaultKind kind;
        int fromStep;
        bool levelChanged;   // the item had set its own level
        std::vector<std::string> closing;
    };
    const Case cases[] = {
        {"silent at the first status poll", FaultKind::Lost, kPoll1, true,
         {"3;ABOR:SPEC:ACP", "3;LEV:MAX 5.0", "3;FETC:SPEC:ACP:STAT?"}},
        {"refused at the first fetch", FaultKind::Refused, kCentre1, true,
         {"3;ABOR:SPEC:ACP", "3;LEV:MAX 5.0", "3;FETC:SPEC:ACP:STAT?"}},
        // The level pre-measurement's power measurement still runs.
        {"silent at the level pre-measurement", FaultKind::Lost, kLevelMeasure, false,
         {"3;ABOR:SPEC:ACP", "3;ABOR:POW:TIME", "3;LEV:MAX 5.0", "3;FETC:SPEC:ACP:STAT?"}},
        // The closing's own status query: the level went back before it.
        {"silent at the closing's status query", FaultKind::Lost, kAbort, true, {}},
        // Nothing read: the measurement aborted, no level "restored".
        {"refused at the maximum level", FaultKind::Refused, kLevelQuery, false,
         {"3;ABOR:SPEC:ACP", "3;FETC:SPEC:ACP:STAT?"}},
    };
    const itemharness::LoadedItem& leakage = itemharness::LoadedItem::Get("LowChannelLeakage");
    for (const bool earlierPass : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (earlierPass ? ", after a pass of its own" : ""));
            itemharness::Harness h;
            SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
            h.UseLeDevice(dut.Server());
            h.UseTester(Mestor());
            h.Link().m_bLevelModeAuto = 1;
            const int entry = h.Add(leakage);
            std::string level = "5.0";
            if (earlierPass) {
                // A pass that read 5.0, and the tester set otherwise since:
                // the block's 5.0 is not this pass's.
                ASSERT_EQ(h.Run(LeSelected()).failed, 0);
                ASSERT_EQ(h.Tester()->Value("LEV_MAX"), "5.0");
                level = "7.5";
                h.Tester()->SetValue("LEV_MAX", level);
            }
            h.InjectFault({c.kind, Channel::Tester, entry, 1, c.fromStep});
            const size_t before = h.Tester()->Received().size();
            const RunResult run = h.Run(LeSelected());
            ASSERT_TRUE(run.faultMet);
            EXPECT_EQ(run.end, RunEnd::Completed);
            EXPECT_EQ(run.failed, 1);
            EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "3;LEV:MAX 0.6"), c.levelChanged ? 1 : 0);
            std::vector<std::string> closing = c.closing;
            for (std::string& command : closing)
                if (command == "3;LEV:MAX 5.0") command = "3;LEV:MAX " + level;
            EXPECT_EQ(SentAfterFault(run, before), closing);
            EXPECT_EQ(h.Tester()->Value("LEV_MAX"), level);
            EXPECT_EQ(h.Tester()->Value("MEAS_POW_TIME"), "OFF");
            EXPECT_EQ(dut.state(), SimulatedLeDevice::State::Idle);
        }
    }
}

// The C/I item's last step switches the generator off and leaves the PER
// measurement as its last fetch left it, for the next receiver item to
// start afresh. Whatever else ends it (a fault, a stop) may leave a
// measurement running: its closing switches the generator off first and
// then aborts the measurement, where this pass started one.
TEST(LowEnergyClosing, TheInterfererItemAbortsThePerMeasurementAFaultOrAStopLeftRunning) {
    using namespace lowinterferer::steps;
    const std::vector<std::string> kAbort{"3;ABOR:RXQ:PER", "3;FETC:RXQ:PER:STAT?"};
    struct Case {
        const char* what;
        std::optional<FaultKind> fault;   // at the first reply on `channel` from `step` on
        Channel channel;
        int step;                         // or a stop before this step
        bool started;                     // the pass had started a measurement
    };
    const Case cases[] = {
        {"silent at the first PER fetch", FaultKind::Lost, Channel::Tester, SweepStep(0, Phase::Measure), true},
        {"refusing the first PER fetch", FaultKind::Refused, Channel::Tester, SweepStep(0, Phase::Measure), true},
        {"silent at the second frequency's level", FaultKind::Lost, Channel::Aux1, SweepStep(0, Phase::Generator),
         true},
        {"stopped after the first PER fetch", std::nullopt, Channel::Tester, SweepStep(0, Phase::TestEnd), true},
        {"stopped before the first PER measurement", std::nullopt, Channel::Tester, SweepStep(0, Phase::DutTest),
         false},
        {"refusing the generator's status", FaultKind::Refused, Channel::Aux1, kGeneratorOn, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
        h.UseLeDevice(dut.Server());
        h.UseTester(Mestor());
        h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        const int entry = h.Add(itemharness::LoadedItem::Get("LowInterferer"));
        h.Add(itemharness::LoadedItem::Get("Wrapup"));
        itemharness::RunOptions options = LeSelected();
        if (c.fault) {
            // The generator's level of the second frequency: its first level
            // is the first reply from the block's generator step on.
            const int nth = c.channel == Channel::Aux1 && c.step != kGeneratorOn ? 2 : 1;
            h.InjectFault({*c.fault, c.channel, entry, nth, c.step});
        } else {
            options.stopBefore = itemharness::RunOptions::StopBefore{entry, c.step};
        }
        const RunResult run = h.Run(options);
        if (c.fault) {
            ASSERT_TRUE(run.faultMet);
            EXPECT_EQ(run.failed, 1);
        } else {
            EXPECT_EQ(run.end, RunEnd::Stopped);
        }
        // The item's last steps: the generator off, then the abort.
        std::vector<const itemharness::StepRecord*> closing;
        for (const itemharness::StepRecord& step : run.steps)
            if (step.item == entry && step.step >= kEnd) closing.push_back(&step);
        ASSERT_EQ(closing.size(), c.started ? 2u : 1u);
        EXPECT_EQ(closing[0]->channel, Channel::Aux1);
        EXPECT_EQ(closing[0]->commands, std::vector<std::string>{"OUTP:STAT OFF"});
        if (c.started) {
            EXPECT_EQ(closing[1]->channel, Channel::Tester);
            EXPECT_EQ(closing[1]->commands, kAbort);
        }
        EXPECT_EQ(h.Tester()->Value("MEAS_RXQ_PER"), "OFF");
        EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Value("OUTP"), "OFF");
        EXPECT_EQ(dut.state(), SimulatedLeDevice::State::Idle);
    }

    SCOPED_TRACE("a pass of its own");
    itemharness::Harness h;
    SimulatedLeDevice dut(itemharness::LeControl::MestorPort);
    h.UseLeDevice(dut.Server());
    h.UseTester(Mestor());
    h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
    h.Add(itemharness::LoadedItem::Get("LowInterferer"));
    const RunResult run = h.Run(LeSelected());
    EXPECT_EQ(run.failed, 0);
    ASSERT_FALSE(run.steps.empty());
    EXPECT_EQ(run.steps.back().step, kEnd);
    EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "3;ABOR:RXQ:PER"), 0);
    EXPECT_EQ(h.Tester()->Value("MEAS_RXQ_PER"), "RUN");
    EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Value("OUTP"), "OFF");
}

}  // namespace
}  // namespace lowenergytest
