// The harness's faults of a device (InjectFault) and the course they start
// in an item that has named its closing step: the tester or the generator
// refuses ("ERR"), stays silent or closes its line at the nth reply after
// the item's first change; the item fails once, with that cause's failed
// line, its closing switches the generator off and stops the tester's
// measurement, and nothing more goes out on a line that closed.
#include <gtest/gtest.h>

#include <optional>

#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Channel;
using itemharness::Fault;
using itemharness::FaultKind;

constexpr char kRefusedReading[] = "The Mestor answered \"ERR\" to \"0;READ?\"";

// The fault at the nth reply on the channel from the step in which the item
// names its closing step, or from its step fromStep.
Fault At(FaultKind kind, Channel channel, int nth, int fromStep = Fault::kFromClosingStepNamed) {
    Fault fault;
    fault.kind = kind;
    fault.channel = channel;
    fault.nth = nth;
    fault.fromStep = fromStep;
    return fault;
}

struct Case {
    const char* what;
    Fault fault;
    std::vector<std::string> tester, generator;   // the commands each received
    std::string note;                             // the item's failed line (a prefix of it)
    std::string outputAfter, measurementAfter;
    // The device the closing did not reach, said to hold what the item
    // changed (None: it reached them all).
    Channel left = Channel::None;
};

// The devices said to hold what the item changed, in the run's order.
std::vector<Channel> LeftOn(const itemharness::RunResult& run) {
    std::vector<Channel> left;
    for (const itemharness::SettingsLeftRecord& record : run.settingsLeft) left.push_back(record.channel);
    return left;
}

std::vector<Channel> Only(Channel channel) {
    return channel == Channel::None ? std::vector<Channel>{} : std::vector<Channel>{channel};
}

TEST(HarnessFaults, AFaultAfterTheFirstChangeRunsTheClosingStepOnce) {
    // The abort asks nothing back: the run's end asks the tester whether it
    // has done it.
    const std::vector<std::string> testerAll{"0;LEVEL?", "0;READ?", "0;ABOR", "0;*OPC?"};
    const Case cases[] = {
        {"no fault", At(FaultKind::Lost, Channel::Tester, 3), testerAll,
         {"OUTP ON;*OPC?", "FREQ?", "OUTP OFF;*OPC?"}, "", "OFF", "OFF"},
        {"the tester refuses its reading", At(FaultKind::Refused, Channel::Tester, 1), testerAll,
         {"OUTP ON;*OPC?", "OUTP OFF;*OPC?"}, kRefusedReading, "OFF", "OFF"},
        {"the tester is silent at its reading", At(FaultKind::Lost, Channel::Tester, 1), testerAll,
         {"OUTP ON;*OPC?", "OUTP OFF;*OPC?"}, "no reply to 0;READ?", "OFF", "OFF"},
        // The generator is switched off before the Mestor is spoken to:
        // only the Mestor's measurement is left as it was.
        {"the tester's line closes at its reading", At(FaultKind::ClosedLine, Channel::Tester, 1),
         {"0;LEVEL?", "0;READ?"}, {"OUTP ON;*OPC?", "OUTP OFF;*OPC?"}, "no reply to 0;READ?", "OFF", "RUN",
         Channel::Tester},
        {"the generator refuses", At(FaultKind::Refused, Channel::Aux1, 2), testerAll,
         {"OUTP ON;*OPC?", "FREQ?", "OUTP OFF;*OPC?"}, "The generator refused.", "OFF", "OFF"},
        {"the generator is silent as it is switched on", At(FaultKind::Lost, Channel::Aux1, 1),
         {"0;LEVEL?", "0;ABOR"}, {"OUTP ON;*OPC?", "OUTP OFF;*OPC?"}, "no reply to OUTP ON;*OPC?", "OFF", "OFF"},
        // A closing step on a closed line loses its reply at once, which
        // ends the closing: nothing more goes out.
        {"the generator's line closes as it is switched on", At(FaultKind::ClosedLine, Channel::Aux1, 1),
         {"0;LEVEL?"}, {"OUTP ON;*OPC?"}, "no reply to OUTP ON;*OPC?", "ON", "OFF", Channel::Aux1},
        // Counted from the item's first step, the fault meets the setting
        // read before any change: the item ends without a closing step.
        {"the tester refuses before the first change", At(FaultKind::Refused, Channel::Tester, 1, 0), {"0;LEVEL?"},
         {}, "The Mestor answered \"ERR\" to \"0;LEVEL?\"", "OFF", "OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(itemharness::SourcePath("tests/items/profiles/closing_probe.profile"));
        h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        h.Add(itemharness::LoadedItem::Get("ClosingProbe", ITEM_FIXTURE_DIR));
        h.InjectFault(c.fault);
        const itemharness::RunResult run = h.Run();
        EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
        EXPECT_EQ(h.Tester()->Received(), c.tester);
        EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Received(), c.generator);
        EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Value("OUTP"), c.outputAfter);
        EXPECT_EQ(h.Tester()->Value("MEAS"), c.measurementAfter);
        EXPECT_EQ(h.Values()[Channel::Aux1]["OUTP"], c.outputAfter);
        EXPECT_EQ(LeftOn(run), Only(c.left));
        if (c.note.empty()) {
            EXPECT_FALSE(run.faultMet);
            EXPECT_EQ(run.failed, 0);
            EXPECT_TRUE(run.failureNotes.empty());
            continue;
        }
        ASSERT_TRUE(run.faultMet);
        EXPECT_EQ(run.faultMet->received, c.fault.channel == Channel::Tester
                                              ? static_cast<size_t>(c.fault.fromStep == 0 ? 1 : 2)
                                              : static_cast<size_t>(c.fault.nth));
        EXPECT_EQ(run.failed, 1);
        ASSERT_EQ(run.failureNotes.size(), 1u);
        EXPECT_EQ(run.failureNotes[0].entry, 0);
        EXPECT_EQ(run.failureNotes[0].text.rfind(c.note, 0), 0u) << run.failureNotes[0].text;
    }
}

// A write of the closing that the device does not take ends the closing
// there (FailClosingWrite): on the tester the step's reply is lost, on the
// generator the item is refused, as the program does; nothing of the step
// reaches the device, and nothing after it goes out. In the item's own
// closing that write is the one failed result, with its failed line; after
// a fault the fault stays the one. Either way that device is said to hold
// what the item changed, and so is the tester where the closing never came
// to its abort.
TEST(HarnessFaults, AWriteOfTheClosingThatFailsEndsTheClosingAndIsSaid) {
    struct WriteCase {
        const char* what;
        std::optional<Fault> fault;
        Channel fails;
        std::vector<std::string> tester, generator;
        std::string note;
        std::string outputAfter, measurementAfter;
        int failedAt;   // the closing's step whose write failed
        std::vector<Channel> left;
    };
    const WriteCase cases[] = {
        {"the generator's, in the item's own closing", std::nullopt, Channel::Aux1, {"0;LEVEL?", "0;READ?"},
         {"OUTP ON;*OPC?", "FREQ?"}, "write failed: OUTP OFF;*OPC?", "ON", "RUN", 4, {Channel::Aux1, Channel::Tester}},
        {"the tester's, in the item's own closing", std::nullopt, Channel::Tester, {"0;LEVEL?", "0;READ?"},
         {"OUTP ON;*OPC?", "FREQ?", "OUTP OFF;*OPC?"}, "write failed: 0;ABOR", "OFF", "RUN", 5, {Channel::Tester}},
        {"the generator's, after the tester was silent at its reading", At(FaultKind::Lost, Channel::Tester, 1),
         Channel::Aux1, {"0;LEVEL?", "0;READ?"}, {"OUTP ON;*OPC?"}, "no reply to 0;READ?", "ON", "RUN", 4,
         {Channel::Aux1, Channel::Tester}},
        {"the tester's, after the generator refused", At(FaultKind::Refused, Channel::Aux1, 2), Channel::Tester,
         {"0;LEVEL?", "0;READ?"}, {"OUTP ON;*OPC?", "FREQ?", "OUTP OFF;*OPC?"}, "The generator refused.", "OFF",
         "RUN", 5, {Channel::Tester}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(itemharness::SourcePath("tests/items/profiles/closing_probe.profile"));
        h.UseAuxTester(Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        h.Add(itemharness::LoadedItem::Get("ClosingProbe", ITEM_FIXTURE_DIR));
        if (c.fault) h.InjectFault(*c.fault);
        h.FailClosingWrite(0, c.fails);
        const itemharness::RunResult run = h.Run();
        EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
        ASSERT_TRUE(run.closingWriteFailed);
        EXPECT_EQ(run.closingWriteFailed->step, c.failedAt);
        EXPECT_TRUE(run.closingWriteFailed->inClosing);
        EXPECT_EQ(h.Tester()->Received(), c.tester);
        EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Received(), c.generator);
        EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Value("OUTP"), c.outputAfter);
        EXPECT_EQ(h.Tester()->Value("MEAS"), c.measurementAfter);
        EXPECT_EQ(run.failed, 1);
        ASSERT_EQ(run.failureNotes.size(), 1u);
        EXPECT_EQ(run.failureNotes[0].text, c.note);
        EXPECT_EQ(LeftOn(run), c.left);
    }
}

}  // namespace
