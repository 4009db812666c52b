// The blocking test item ended early, once its generator is set up: a reply
// of the Mestor refused or lost, or its line closed. Its closing step
// switches the generator off before anything more goes to the Mestor, then
// aborts a measurement left running, and judges nothing of the run it cut
// short; the run goes on to the end item.
#include <gtest/gtest.h>

#include "items/br/JammerResilience/JammerResilienceSteps.h"
#include "tests/blocking/JammerTesting.h"

namespace jammertest {
namespace {

using itemharness::FaultKind;
using itemharness::RunResult;
using itemharness::StepRecord;
using namespace jammerresilience::steps;

// The traffic of the item's steps after the one whose reply the fault met.
std::vector<std::string> TrafficAfterFault(const RunResult& run, int entry) {
    RunResult after;
    bool met = false;
    for (const StepRecord& s : run.steps) {
        if (s.item != entry) continue;
        if (met) after.steps.push_back(s);
        met = met || s.step == run.faultMet->step;
    }
    return Traffic(after);
}

TEST_F(JammerTest, AFaultOfTheMestorSwitchesTheGeneratorOffAndAbortsTheMeasurementLeftRunning) {
    const int poll = RangeBase(0) + static_cast<int>(Phase::Poll);
    const int fetch = RangeBase(0) + static_cast<int>(Phase::Fetch);
    const int linkCheck = RangeBase(0) + static_cast<int>(Phase::ConnectionCheck);
    const std::vector<std::string> both{"G OUTP:STAT OFF", "T 1;ABOR:RXQ:BER"};
    const std::vector<std::string> generatorOnly{"G OUTP:STAT OFF"};
    const struct {
        const char* what;
        FaultKind kind;
        int fromStep;
        std::vector<std::string> closing;
        size_t boxes;
    } cases[] = {
        {"refused at the supervision timeout", FaultKind::Refused, kFirstRunSetup, generatorOnly, 1},
        {"refused at the first reading", FaultKind::Refused, fetch, both, 1},
        {"silent at the first ready poll", FaultKind::Lost, poll, both, 0},
        // The Mestor is sent nothing more (its closing step loses its reply
        // at once); the generator on its own bus is still reached.
        {"its line closed at the first link check", FaultKind::ClosedLine, linkCheck, generatorOnly, 0},
        {"its line closed at the first ready poll", FaultKind::ClosedLine, poll, generatorOnly, 0},
    };
    const itemharness::LoadedItem& wrapup = itemharness::LoadedItem::Get("Wrapup");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        const int entry = h.Add(item, OnlyRange(1, 30, 31));
        const int end = h.Add(wrapup);
        h.InjectFault({c.kind, itemharness::Channel::Tester, entry, 1, c.fromStep});
        const RunResult run = h.Run(InCall());

        ASSERT_TRUE(run.faultMet);
        EXPECT_EQ(TrafficAfterFault(run, entry), c.closing);
        EXPECT_EQ(h.AuxInstrument(itemharness::Channel::Aux1)->Value("OUTP"), "OFF");
        if (c.kind != FaultKind::ClosedLine) {
            EXPECT_EQ(h.Tester()->Value("MEAS_RXQ_BER"), "OFF");
        } else {
            EXPECT_EQ(h.Tester()->Received().size(), run.faultMet->received);
        }
        EXPECT_EQ(h.Host().Boxes().size(), c.boxes);
        EXPECT_EQ(run.itemsEntered.back(), end);
        // The fault is the item's one result: the frequencies it did not
        // measure count nothing, and the report shows the run unfinished.
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(h.ParamAs<JammerResilienceParam>(entry).bFinishedAll, 0);
    }
}

}  // namespace
}  // namespace jammertest
