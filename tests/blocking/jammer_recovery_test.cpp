// The blocking test item when a reading is invalid or the link goes: one
// wait of the supervision timeout and a look at the extended state, or the
// test mode re-activated and awaited for at most ten seconds; the frequency
// counts as failing and the run goes on, or ends failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/blocking/JammerTesting.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace jammertest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// The tester commands with the virtual time they were sent at.
struct Timeline {
    std::vector<std::pair<std::string, uint64_t>> sent;
    std::vector<uint64_t> TimesOf(const std::string& command) const {
        std::vector<uint64_t> times;
        for (const auto& [c, t] : sent)
            if (c == command) times.push_back(t);
        return times;
    }
};

// The commands from the first one equal to `from`, `count` of them.
std::vector<std::string> Slice(const std::vector<std::string>& traffic, const std::string& from, size_t count) {
    auto at = std::find(traffic.begin(), traffic.end(), from);
    if (at == traffic.end()) return {};
    return {at, at + static_cast<long>(std::min<size_t>(count, static_cast<size_t>(traffic.end() - at)))};
}

TEST_F(JammerTest, AnInvalidReadingWithTheLinkUpCostsOneSupervisionTimeout) {
    // 31 MHz reads "NAN" once, then passes.
    int readings31 = 0;
    Timeline timeline;
    UseInstruments(
        [&readings31](int mhz, double) {
            if (mhz == 31 && readings31++ == 0) return std::string("NAN");
            return std::string(mhz == 30 ? "0.02" : "0.03");
        },
        [&](const std::string& c) { timeline.sent.emplace_back(c, harness.Clock().Elapsed()); });
    const int entry = harness.Add(item, OnlyRange(1, 30, 32));
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(Slice(Traffic(run), "G FREQ 31 MHZ", 10),
              (std::vector<std::string>{"G FREQ 31 MHZ", "G POW -8.0;*OPC?", "T 1;SIGN:STAT?", "T 1;INIT:RXQ:BER",
                                        "T 1;FETC:RXQ:BER:STAT?", "T 1;FETC:RXQ:BER?", "T 1;SIGN:STAT?",
                                        "T 1;SIGN:STAT?", "T 1;SIGN:XST?", "G FREQ 32 MHZ"}));
    // The second look at the link comes one supervision timeout (3200 slots)
    // later: the checks are those of the call, of 30 MHz, of 31 MHz and the two after its reading.
    const std::vector<uint64_t> checks = timeline.TimesOf("1;SIGN:STAT?");
    ASSERT_GE(checks.size(), 5u);
    EXPECT_GE(checks[4] - checks[3], 2000u);
    EXPECT_LT(checks[4] - checks[3], 2100u);
    EXPECT_EQ(timeline.TimesOf("1;PROC:SIGN:ACT TEST").size(), 0u);

    // The entry is 31 MHz, invalid, with the reading of the frequency before.
    const JammerResilienceMeas& m = Meas(entry);
    EXPECT_EQ(m.adwSpurious1st[0], 31u);
    EXPECT_EQ(m.abExecuted1st[0], 0xFF);
    EXPECT_EQ(m.adBer1st[0], 0.02);
    // It counts as failing and passes in the second run.
    const JammerResilienceParam& p = Param(entry);
    EXPECT_EQ(p.anSpuriousCounter[0], 1);
    EXPECT_EQ(p.anSpuriousCounter[4], 1);
    EXPECT_EQ(m.abPassed2nd[0], 1);
    EXPECT_EQ(p.bInvalidReply, 0);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed + run.invalid, 0);
}

TEST_F(JammerTest, ALostLinkIsReactivatedAndTheRunGoesOn) {
    UseInstruments(FailingAt({}), [this](const std::string& c) {
        // The link goes during the measurement at 30 MHz; the tester's
        // re-activation of the test mode brings it back.
        if (c == "1;INIT:RXQ:BER" && GeneratorMhz(Generator()) == 30) Tester().SetValue("SIGN_STATE", "SBY");
    });
    const int entry = harness.Add(item, OnlyRange(1, 30, 32));
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(Slice(Traffic(run), "G FREQ 31 MHZ", 6),
              (std::vector<std::string>{"G FREQ 31 MHZ", "G POW -8.0;*OPC?", "T 1;SIGN:STAT?",
                                        "T 1;PROC:SIGN:ACT TEST", "T 1;SIGN:XST?", "G FREQ 32 MHZ"}));
    const JammerResilienceMeas& m = Meas(entry);
    EXPECT_EQ(m.adwSpurious1st[0], 31u);
    EXPECT_EQ(m.adBer1st[0], kLostBer);
    EXPECT_EQ(m.abExecuted1st[0], 0xFF);
    EXPECT_EQ(m.abPassed2nd[0], 1);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 0);
}

// The tester's words as the steps read them: the call check and the link
// check of each frequency take "CONN" whole, the look at the test mode
// after a lost link "CONN" or "TEST" whole (a tail is another state), the
// ready poll the first three characters "RDY", whatever follows.
TEST_F(JammerTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    // One frequency; the tester's signalling state after the call check
    // (null: as the profile keeps it).
    const auto runAfterTheCallCheck = [this](const char* state) -> RunWithRules {
        return [this, state](const std::string& rules) {
            Harness h;
            h.UseTester(ProfileAround(rules, "../../tests/blocking/profiles/in_call.profile", "", "blocking"));
            h.UseAuxTester(Channel::Aux1, SourcePath("sim/profiles/generator.profile"));
            int checks = 0;
            CoupleBerToGenerator(h, Channel::Aux1, FailingAt({}), [&h, &checks, state](const std::string& c) {
                if (state && c == "1;SIGN:STAT?" && ++checks == 1) h.Tester()->SetValue("SIGN_STATE", state);
            });
            h.Add(item, OnlyRange(1, 30, 30));
            return h.Run(InCall());
        };
    };
    const RunWithRules run = runAfterTheCallCheck(nullptr);
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"), AnswerGoesOn(run, "1;FETC:RXQ:BER:STAT?"));
    // The link check: a state other than "CONN" re-activates the test mode.
    ExpectReadings("the link check", WholeWordReplies("CONN"), [&](const std::string& reply) {
        const RunResult result = runAfterTheCallCheck(reply.c_str())("");
        return std::count(result.commands.begin(), result.commands.end(), "1;PROC:SIGN:ACT TEST") == 0;
    });
    // The link lost at the link check: the test mode is awaited.
    const RunWithRules lost = runAfterTheCallCheck("SBY");
    for (const char* word : {"CONN", "TEST"})
        ExpectReadings(std::string("the test mode back, ") + word, WholeWordReplies(word),
                       AnswerGoesOn(lost, "1;SIGN:XST?"));
}

// The test mode never comes back: after ten seconds the item says so,
// switches the generator off and fails, whatever the tick count did
// meanwhile (it may wrap around).
TEST_F(JammerTest, ALinkThatStaysLostEndsTheItemFailedAfterTenSeconds) {
    for (const DWORD before : {0u, 0xFFFFFFFFu - 1000000u - 3000u}) {
        SCOPED_TRACE(before);
        itemharness::Harness h;
        h.Clock().Advance(before);
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        Timeline timeline;
        h.OnTesterCommand([&](const std::string& c) {
            timeline.sent.emplace_back(c, h.Clock().Elapsed());
            if (c == "1;INIT:RXQ:BER" || c == "1;PROC:SIGN:ACT TEST") {
                h.Tester()->SetValue("SIGN_STATE", "SBY");
                h.Tester()->SetValue("XST", "SBY");
            }
        });
        const int entry = h.Add(item, OnlyRange(1, 30, 31));
        itemharness::RunOptions options = InCall();
        options.exchangeMs = 10;
        const RunResult run = h.Run(options);

        const std::vector<uint64_t> activated = timeline.TimesOf("1;PROC:SIGN:ACT TEST");
        const std::vector<uint64_t> polls = timeline.TimesOf("1;SIGN:XST?");
        ASSERT_EQ(activated.size(), 1u);
        ASSERT_GE(polls.size(), 2u);
        // Each poll is judged when its reply is in, 10 ms after it was sent.
        EXPECT_GT(polls.back() + 10 - activated[0], 10000u);
        EXPECT_LE(polls[polls.size() - 2] + 10 - activated[0], 10000u);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, "Bluetooth connection lost!");
        EXPECT_EQ(run.aux1Commands.back(), "OUTP:STAT OFF");
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed, 0);
        const JammerResilienceParam& p = h.ParamAs<JammerResilienceParam>(entry);
        const JammerResilienceMeas& m = h.MeasAs<JammerResilienceMeas>(entry);
        EXPECT_EQ(p.abFinishedRange[5], 1);
        EXPECT_EQ(p.bFinishedAll, 1);
        EXPECT_EQ(m.adwSpurious1st[0], 31u);
        EXPECT_EQ(m.adBer1st[0], kLostBer);
        EXPECT_EQ(m.abExecuted1st[0], 0xFF);
    }
}

// In the later runs a lost entry keeps its frequency and counts as failing
// too; the early exit may end the run at once.
TEST_F(JammerTest, AnEntryLostInTheSecondRunCountsAsAFailure) {
    UseInstruments(FailingAt({30, 31}), [this](const std::string& c) {
        if (c == "1;CONF:RXQ:BER:TSET1:CONT:STAT 7408") Tester().SetValue("SIGN_STATE", "SBY");
    });
    const int entry = harness.Add(item, OnlyRange(1, 30, 31));
    const RunResult run = harness.Run(InCall());

    const JammerResilienceParam& p = Param(entry);
    const JammerResilienceMeas& m = Meas(entry);
    EXPECT_EQ(m.adBer2nd[0], kLostBer);
    EXPECT_EQ(m.abExecuted2nd[0], 0xFF);
    EXPECT_EQ(m.adwSpurious2nd[0], 30u);
    EXPECT_EQ(m.adwSpurious2nd[1], 31u);
    EXPECT_EQ(p.anSpuriousCounter[5], 2);
    EXPECT_EQ(p.bDo3rdRun, 1);
    EXPECT_EQ(std::vector<uint32_t>(p.adwThirdRunList, p.adwThirdRunList + 2), (std::vector<uint32_t>{30, 31}));
    // Both fail again in the third run, within the five allowed.
    EXPECT_EQ(p.anSpuriousCounter[6], 2);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 0);
}

// The link goes for good in the first, the second or the third run: the
// report's one verdict line says Failed, and the entry that was being
// measured is listed with its state, as the count says.
TEST_F(JammerTest, AFailedReconnectionReportsFailedWithTheLostEntry) {
    const struct {
        const char* what;
        Dut dut;
        const char* trigger;   // the command after whose n-th sending the link goes
        int sending;
        const char* lostEntry;
    } cases[] = {
        {"first run", FailingAt({}), "1;INIT:RXQ:BER", 1, "Interferer Frequency: 0031 MHz (connection lost)"},
        {"second run", FailingAt({30, 31}), "1;CONF:RXQ:BER:TSET1:CONT:STAT 7408", 1,
         "Interf. Freq.: 0030 MHz, Gen. Level: -10.0 dBm (connection lost)"},
        {"third run", FailingAt({30, 31}), "1;CONF:RXQ:BER:TSET1:CONT:STAT 7408", 2,
         "Interf. Freq.: 0030 MHz, Pathloss: 0.0 dB (connection lost)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        h.UseAuxTester(itemharness::Channel::Aux1, itemharness::SourcePath("sim/profiles/generator.profile"));
        int sent = 0;
        bool gone = false;
        h.OnTesterCommand([&](const std::string& command) {
            sim::Instrument& tester = *h.Tester();
            if (command == "1;INIT:RXQ:BER")
                tester.SetValue("BER", c.dut(GeneratorMhz(*h.AuxInstrument(itemharness::Channel::Aux1)), 0.0));
            if (command == c.trigger && ++sent == c.sending) gone = true;
            if (gone && (command == c.trigger || command == "1;PROC:SIGN:ACT TEST")) {
                tester.SetValue("SIGN_STATE", "SBY");
                tester.SetValue("XST", "SBY");
            }
        });
        const int entry = h.Add(item, OnlyRange(1, 30, 31));
        const RunResult run = h.Run(InCall());
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed, 0);

        const std::vector<std::string> report = itemharness::WithoutLines(h.ExportReport(entry));
        std::vector<std::string> verdicts;
        for (const std::string& call : report)
            if (call.rfind("ShowResult(false,false,false,,", 0) == 0) verdicts.push_back(call);
        EXPECT_EQ(verdicts, std::vector<std::string>{"ShowResult(false,false,false,,0,1)"})
            << testing::PrintToString(report);
        const auto lost = std::find(report.begin(), report.end(),
                                    "ShowTestName(BER," + std::string(c.lostEntry) + ",(null))");
        ASSERT_NE(lost, report.end()) << testing::PrintToString(report);
        ASSERT_NE(lost + 1, report.end());
        EXPECT_EQ(lost[1].substr(lost[1].size() - 5), ",255)") << lost[1];
        EXPECT_EQ(std::count_if(report.begin(), report.end(),
                                [](const std::string& call) { return call.find("No spurious") != std::string::npos; }),
                  0);
    }
}

}  // namespace
}  // namespace jammertest
