// The power step item against the simulated Mestor: the commands of every
// action with the enhanced and the legacy power control, the polling toward
// a limit, the DUT's answer as report text, the refusals and the demo values.
#include <gtest/gtest.h>

#include <algorithm>

#include "items/br/LevelStepping/LevelSteppingBlocks.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"
#include "tests/powerstep/LevelSteppingItem.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

Block Param(int32_t action, int32_t epcMode) {
    Block b = Stepping().Defaults();
    auto& p = *reinterpret_cast<LevelSteppingParam*>(b.data());
    p.nStepSelection = action;
    p.nEpcMode = epcMode;
    return b;
}

RunOptions InCall() {
    RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    return o;
}

// The Mestor holding a call, with the simulated DUT's values and rules
// replaced where a case says so ("NAME TEXT" lines, "when" blocks).
sim::Profile Tester(const std::string& values, const std::string& rules = "") {
    const std::string text = rules + "include mestor.profile\nvalue SIGN_STATE CONN\n" + values;
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "powerstep", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

std::vector<std::string> Commands(std::initializer_list<const char*> commands) {
    std::vector<std::string> list;
    for (const char* c : commands) list.push_back(std::string("1;") + c);
    return list;
}

// The report's one line: separator, label, separator; the label carries the
// title and the DUT's answer.
std::string ReportLine(const std::string& title, const std::string& response) {
    return "ShowTestName(0," + title + "," + response + ",(null))";
}

struct ActionCase {
    const char* what;
    int32_t action;
    int32_t epcMode;
    const char* values;                  // the DUT's state replies
    std::vector<std::string> commands;   // after "SIGN:STAT?" and "SINF:FEAT:PCON?"
    int32_t status[3];
    uint8_t limitReached;
    std::string report;
};

const ActionCase kActions[] = {
    {"to the maximum, enhanced: asks again until every part is at its limit", STEP_TO_MAXIMUM, EPC_AUTO, "",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP MAX", "ENH:PCON:STAT?",
               "ENH:PCON:STAT?"}),
     {1, 3, 1}, 0, ReportLine("Power Step to maximum with EPC Mode auto (on)", "DUT response: max, not supp., max")},
    {"to the maximum, legacy: steps up until the maximum", STEP_TO_MAXIMUM, EPC_OFF, "",
     Commands({"PROC:SSIG:PCTR:ENH OFF", "PROC:PCON:STEP UP", "PCON:STAT?", "PROC:PCON:STEP UP", "PCON:STAT?",
               "PROC:PCON:STEP UP", "PCON:STAT?"}),
     {1, 0, 0}, 1, ReportLine("Power Step to maximum with EPC Mode off", "DUT response: max")},
    {"a DUT without enhanced power control runs legacy in auto mode", STEP_TO_MAXIMUM, EPC_AUTO,
     "value EPC_FEATURE OFF\nvalue UP1 RMAX\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH OFF", "PROC:PCON:STEP UP", "PCON:STAT?"}), {1, 0, 0}, 1,
     ReportLine("Power Step to maximum with EPC Mode auto (off)", "DUT response: max")},
    {"to the minimum, enhanced: steps down until every part is at its limit", STEP_TO_MINIMUM, EPC_AUTO,
     "value EPC1 RMIN,C1ST,RMIN\nvalue EPC2 NSUP,RMIN,RMIN\nvalue EPC3 NSUP,RMIN,RMIN\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP DOWN", "ENH:PCON:STAT?",
               "PROC:PCON:STEP DOWN", "ENH:PCON:STAT?"}),
     {3, 2, 2}, 0, ReportLine("Power Step to minimum with EPC Mode auto (on)", "DUT response: not supp., min, min")},
    {"to the minimum, legacy", STEP_TO_MINIMUM, EPC_OFF, "value DOWN1 NNM\nvalue DOWN2 RMIN\n",
     Commands({"PROC:SSIG:PCTR:ENH OFF", "PROC:PCON:STEP DOWN", "PCON:STAT?", "PROC:PCON:STEP DOWN", "PCON:STAT?"}),
     {2, 0, 0}, 1, ReportLine("Power Step to minimum with EPC Mode off", "DUT response: min")},
    {"one step up, legacy: no new message still counts as the answer", STEP_ONE_UP, EPC_OFF, "",
     Commands({"PROC:SSIG:PCTR:ENH OFF", "PROC:PCON:STEP UP", "PCON:STAT?"}), {4, 0, 0}, 1,
     ReportLine("Power Step up with EPC Mode off", "DUT response: no new message")},
    {"a mode typed into the dialog counts as off", STEP_ONE_DOWN, -1, "value DOWN1 RMIN\n",
     Commands({"PROC:SSIG:PCTR:ENH OFF", "PROC:PCON:STEP DOWN", "PCON:STAT?"}), {2, 0, 0}, 1,
     ReportLine("Power Step down with EPC Mode off", "DUT response: min")},
    // Every state word is an answer: one its kind of reply does not list
    // reads "undefined", an error too, and a walk goes on past it.
    {"one step up, legacy: an enhanced word is undefined", STEP_ONE_UP, EPC_OFF, "value UP1 C1ST\n",
     Commands({"PROC:SSIG:PCTR:ENH OFF", "PROC:PCON:STEP UP", "PCON:STAT?"}), {-1, 0, 0}, 1,
     ReportLine("Power Step up with EPC Mode off", "DUT response: undefined")},
    {"one step down, enhanced: a legacy word and an error are undefined", STEP_ONE_DOWN, EPC_AUTO,
     "value EPC1 NNM,ERR,RMIN\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP DOWN", "ENH:PCON:STAT?"}),
     {-1, -1, 2}, 0,
     ReportLine("Power Step down with EPC Mode auto (on)", "DUT response: undefined, undefined, min")},
    {"to the minimum, legacy: a word of no kind steps down again", STEP_TO_MINIMUM, EPC_OFF,
     "value DOWN1 NONE\nvalue DOWN2 RMIN\n",
     Commands({"PROC:SSIG:PCTR:ENH OFF", "PROC:PCON:STEP DOWN", "PCON:STAT?", "PROC:PCON:STEP DOWN", "PCON:STAT?"}),
     {2, 0, 0}, 1, ReportLine("Power Step to minimum with EPC Mode off", "DUT response: min")},
    {"to the maximum, enhanced: a part of no kind asks again", STEP_TO_MAXIMUM, EPC_AUTO,
     "value EPC1 RMAX,NONE,RMAX\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP MAX", "ENH:PCON:STAT?",
               "ENH:PCON:STAT?"}),
     {1, 3, 1}, 0, ReportLine("Power Step to maximum with EPC Mode auto (on)", "DUT response: max, not supp., max")},
    // A walk asks again on every reply that does not read its limit in each
    // of the three parts: one short of parts is "not yet" too.
    {"to the maximum, enhanced: one word, then two parts, asks again", STEP_TO_MAXIMUM, EPC_AUTO,
     "value EPC1 WOBBLE\nvalue EPC2 RMAX,RMAX\nvalue EPC3 RMAX,NSUP,RMAX\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP MAX", "ENH:PCON:STAT?",
               "ENH:PCON:STAT?", "ENH:PCON:STAT?"}),
     {1, 3, 1}, 0, ReportLine("Power Step to maximum with EPC Mode auto (on)", "DUT response: max, not supp., max")},
    {"to the maximum, enhanced: an error for the whole reply asks again", STEP_TO_MAXIMUM, EPC_AUTO,
     "value EPC1 ERR\nvalue EPC2 RMAX,RMAX,RMAX\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP MAX", "ENH:PCON:STAT?",
               "ENH:PCON:STAT?"}),
     {1, 1, 1}, 0, ReportLine("Power Step to maximum with EPC Mode auto (on)", "DUT response: max, max, max")},
    {"to the minimum, enhanced: two parts step down again", STEP_TO_MINIMUM, EPC_AUTO,
     "value EPC1 RMIN,RMIN\nvalue EPC2 RMIN,RMIN,NSUP\nvalue EPC3 RMIN,RMIN,NSUP\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP DOWN", "ENH:PCON:STAT?",
               "PROC:PCON:STEP DOWN", "ENH:PCON:STAT?"}),
     {2, 2, 3}, 0, ReportLine("Power Step to minimum with EPC Mode auto (on)", "DUT response: min, min, not supp.")},
    {"only OFF for the enhanced feature runs legacy: an error keeps it on", STEP_ONE_UP, EPC_AUTO,
     "value EPC_FEATURE ERR\n",
     Commands({"SINF:FEAT:PCON:ENH?", "PROC:SSIG:PCTR:ENH AUT", "PROC:PCON:STEP UP", "ENH:PCON:STAT?"}), {1, 1, 0},
     0, ReportLine("Power Step up with EPC Mode auto (on)", "DUT response: max, max, step")},
};

TEST(LevelSteppingTest, EveryActionSendsItsCommandsAndReportsTheAnswer) {
    for (const ActionCase& c : kActions) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(Tester(c.values));
        const int entry = h.Add(Stepping(), Param(c.action, c.epcMode));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.end, RunEnd::Completed);
        std::vector<std::string> expected = Commands({"SIGN:STAT?", "SINF:FEAT:PCON?"});
        expected.insert(expected.end(), c.commands.begin(), c.commands.end());
        EXPECT_EQ(run.commands, expected);
        const auto& p = h.ParamAs<LevelSteppingParam>(entry);
        const auto& m = h.MeasAs<LevelSteppingMeas>(entry);
        EXPECT_EQ(std::vector<int32_t>(m.anStepStatus, m.anStepStatus + 3),
                  std::vector<int32_t>(c.status, c.status + 3));
        EXPECT_EQ(p.bLimitReached, c.limitReached);
        EXPECT_EQ(p.bFinished, 1);
        EXPECT_EQ(h.ExportReport(entry), std::vector<std::string>{c.report});
        // The item judges nothing.
        EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
        EXPECT_TRUE(h.Host().Boxes().empty());
    }
}

// The single step stores the three parts of the enhanced state reply as
// its answer: a reply of fewer tells nothing of the parts it lacks, so the
// item refuses, one failed result, and stores no code.
TEST(LevelSteppingTest, ASingleStepsEnhancedStateReplyOfTooFewPartsRefuses) {
    const struct {
        const char* what;
        int32_t action, epcMode;
        const char* values;
    } cases[] = {
        {"one step down: one part", STEP_ONE_DOWN, EPC_AUTO, "value EPC1 RMIN\n"},
        {"one step up: two parts", STEP_ONE_UP, EPC_AUTO, "value EPC1 RMAX,RMAX\n"},
        {"one step down: an error for the whole reply", STEP_ONE_DOWN, EPC_AUTO, "value EPC1 ERR\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(Tester(c.values));
        const int entry = h.Add(Stepping(), Param(c.action, c.epcMode));
        const RunResult run = h.Run(InCall());
        const auto& m = h.MeasAs<LevelSteppingMeas>(entry);
        EXPECT_EQ(std::vector<int32_t>(m.anStepStatus, m.anStepStatus + 3), (std::vector<int32_t>{0, 0, 0}));
        EXPECT_EQ(h.ParamAs<LevelSteppingParam>(entry).bLimitReached, 0);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.steps.back().stepAction, STEP_GOTO_TEST_END);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, "The number of return values was unexpected low !");
    }
}

// The item waits by step delays instead of awaiting completion: after a
// step command, and between the polls toward a limit. Each case gives the
// gap before each command it names, measured from the command before it.
TEST(LevelSteppingTest, StepsAndPollsWaitTheirTimes) {
    struct Gap {
        const char* command;
        DWORD atLeastMs;
    };
    struct Case {
        const char* what;
        int32_t action;
        int32_t epcMode;
        std::vector<Gap> gaps;   // in sending order, for the commands named
    };
    const Case cases[] = {
        {"enhanced to the maximum", STEP_TO_MAXIMUM, EPC_AUTO,
         {{"1;ENH:PCON:STAT?", 300}, {"1;ENH:PCON:STAT?", 100}}},
        {"legacy to the maximum", STEP_TO_MAXIMUM, EPC_OFF,
         {{"1;PCON:STAT?", 300}, {"1;PROC:PCON:STEP UP", 100}, {"1;PCON:STAT?", 300}}},
        {"a single step", STEP_ONE_DOWN, EPC_OFF, {{"1;PCON:STAT?", 500}}},
    };
    constexpr DWORD kLongestOtherWait = 99;   // what a gap without a delay may take
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(Tester(""));
        h.Add(Stepping(), Param(c.action, c.epcMode));
        std::vector<std::pair<std::string, DWORD>> sent;
        h.OnTesterCommand([&](const std::string& command) { sent.emplace_back(command, h.Clock().Now()); });
        h.Run(InCall());
        size_t at = 1;
        for (const Gap& gap : c.gaps) {
            while (at < sent.size() && sent[at].first != gap.command) {
                EXPECT_LE(sent[at].second - sent[at - 1].second, kLongestOtherWait) << sent[at].first;
                ++at;
            }
            ASSERT_LT(at, sent.size()) << gap.command;
            const DWORD waited = sent[at].second - sent[at - 1].second;
            EXPECT_GE(waited, gap.atLeastMs) << gap.command;
            EXPECT_LT(waited, gap.atLeastMs + kLongestOtherWait) << gap.command;
            ++at;
        }
    }
}

TEST(LevelSteppingTest, RefusalsStopTheRunWithTheirMessage) {
    struct Case {
        const char* what;
        int instrumentState;
        const char* rules;
        const char* message;
        size_t commands;
    };
    const Case cases[] = {
        {"instrument state", 2, "", "This testitem does not support the current instrument state!", 0},
        {"connection lost", 1, "when (?:\\d+;)?SIGN:STAT\\?\n  reply SBY\n", "Bluetooth connection lost!", 1},
        {"no power control", 1, "when (?:\\d+;)?SINF:FEAT:PCON\\?\n  reply OFF\n",
         "Power Control not supported by the device!", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(Tester("", c.rules));
        const int entry = h.Add(Stepping(), Param(STEP_ONE_UP, EPC_AUTO));
        RunOptions options = InCall();
        options.instrumentState = c.instrumentState;
        options.jumpToWrapup = false;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        EXPECT_EQ(run.commands.size(), c.commands);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, options));
        // A refused run leaves the title alone in the report.
        EXPECT_EQ(h.ExportReport(entry), std::vector<std::string>{ReportLine("Power Step up with EPC Mode auto", "")});
    }
}

// The tester's words as the steps read them, each whole: "CONN" for the
// call, "ON" for the DUT's power control, "OFF" for an enhanced power
// control the DUT lacks, "RMAX" and "RMIN" for the legacy limits and each
// part of the enhanced state (its limit or "NSUP"). The word with a tail,
// a blank or in another case is another reply: a walk steps on, a state
// reads "undefined".
TEST(LevelSteppingTest, EachWordOfTheTesterIsReadWhole) {
    using namespace itemharness;
    struct Stepped {
        RunResult run;
        int32_t status = 0;   // the code of the first part of the answer
        long Count(const std::string& command) const {
            return static_cast<long>(std::count(run.commands.begin(), run.commands.end(), "1;" + command));
        }
    };
    const auto step = [](int32_t action, int32_t epcMode, const std::string& values, const std::string& rules = "") {
        Harness h;
        h.UseTester(Tester(values, rules));
        const int entry = h.Add(Stepping(), Param(action, epcMode));
        Stepped s;
        s.run = h.Run(InCall());
        s.status = h.MeasAs<LevelSteppingMeas>(entry).anStepStatus[0];
        return s;
    };
    const RunWithRules oneUp = [&](const std::string& rules) { return step(STEP_ONE_UP, EPC_AUTO, "", rules).run; };
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(oneUp, "1;SIGN:STAT?"));
    ExpectReadings("power control", WholeWordReplies("ON"), AnswerGoesOn(oneUp, "1;SINF:FEAT:PCON?"));
    ExpectReadings("no enhanced power control", WholeWordReplies("OFF"), [&](const std::string& reply) {
        const Stepped s = step(STEP_ONE_UP, EPC_AUTO, "", Answer("1;SINF:FEAT:PCON:ENH?", reply));
        return s.Count("PROC:SSIG:PCTR:ENH OFF") == 1;
    });
    // A walk to a limit ends at the first state that reads it: one step.
    ExpectReadings("the legacy maximum", WholeWordReplies("RMAX"), [&](const std::string& reply) {
        const Stepped s = step(STEP_TO_MAXIMUM, EPC_OFF, "value UP1 \"" + reply + "\"\nvalue UP2 RMAX\n");
        return s.Count("PROC:PCON:STEP UP") == 1;
    });
    ExpectReadings("the legacy minimum", WholeWordReplies("RMIN"), [&](const std::string& reply) {
        const Stepped s = step(STEP_TO_MINIMUM, EPC_OFF, "value DOWN1 \"" + reply + "\"\nvalue DOWN2 RMIN\n");
        return s.Count("PROC:PCON:STEP DOWN") == 1;
    });
    // The enhanced walk: one part of the state as the case says, the others
    // at the limit; one state query when all three read it.
    const auto enhanced = [&](int32_t action, const std::string& others, const std::string& limits) {
        return [&, action, others, limits](const std::string& part) {
            const std::string values = "value EPC1 \"" + others + part + "\"\nvalue EPC2 " + limits + "\nvalue EPC3 " +
                                       limits + "\n";
            return step(action, EPC_AUTO, values).Count("ENH:PCON:STAT?") == 1;
        };
    };
    ExpectReadings("an enhanced maximum", WholePartReplies("RMAX"),
                   enhanced(STEP_TO_MAXIMUM, "NSUP,RMAX,", "RMAX,RMAX,RMAX"));
    ExpectReadings("an enhanced minimum", WholePartReplies("RMIN"),
                   enhanced(STEP_TO_MINIMUM, "RMIN,NSUP,", "RMIN,RMIN,RMIN"));
    ExpectReadings("an enhanced part not supported", WholePartReplies("NSUP"),
                   enhanced(STEP_TO_MAXIMUM, "RMAX,RMAX,", "RMAX,RMAX,RMAX"));
    // A single step's answer as its code: "max" (1), or "undefined".
    ExpectReadings("the legacy answer", WholeWordReplies("RMAX"), [&](const std::string& reply) {
        return step(STEP_ONE_UP, EPC_OFF, "value UP1 \"" + reply + "\"\n").status == 1;
    });
    ExpectReadings("the enhanced answer", WholePartReplies("RMAX"), [&](const std::string& part) {
        return step(STEP_ONE_UP, EPC_AUTO, "value EPC1 \"" + part + ",RMAX,RMAX\"\n").status == 1;
    });
}

TEST(LevelSteppingTest, BeforeARunTheReportShowsTheTitleOnly) {
    struct Case {
        int32_t action;
        int32_t epcMode;
        const char* title;
    };
    const Case cases[] = {
        {STEP_TO_MAXIMUM, EPC_AUTO, "Power Step to maximum with EPC Mode auto"},
        {STEP_TO_MINIMUM, EPC_OFF, "Power Step to minimum with EPC Mode off"},
        {7, EPC_AUTO, "Power Step  with EPC Mode auto"},   // an action the dialog does not offer
    };
    for (const Case& c : cases) {
        Harness h;
        const int entry = h.Add(Stepping(), Param(c.action, c.epcMode));
        h.Meas(entry).assign(sizeof(LevelSteppingMeas), 0);
        EXPECT_EQ(h.ExportReport(entry), std::vector<std::string>{ReportLine(c.title, "")});
        // Separator, line, separator: the line is the only one the item takes.
        SubModuleLink& link = h.Link();
        link.m_Draw.m_nLine = 5;
        EXPECT_TRUE(Stepping().Item().DisplayResult(&link, h.Param(entry).data(), h.Meas(entry).data(), 0));
        EXPECT_EQ(link.m_Draw.m_nLine, 6);
        EXPECT_FALSE(Stepping().Item().DisplayResult(&link, h.Param(entry).data(), h.Meas(entry).data(), 1));
        EXPECT_EQ(link.m_Draw.m_nLine, 6);
    }
}

TEST(LevelSteppingTest, DemoValuesAreFixedAndUncounted) {
    struct Case {
        int32_t action;
        int32_t epcMode;
        int32_t status[3];
        const char* report;
    };
    const Case cases[] = {
        {STEP_TO_MAXIMUM, EPC_AUTO, {1, 1, 1},
         "Power Step to maximum with EPC Mode auto (on),DUT response: max, max, max"},
        {STEP_TO_MINIMUM, EPC_OFF, {2, 2, 2}, "Power Step to minimum with EPC Mode off,DUT response: min"},
        {STEP_ONE_UP, EPC_AUTO, {0, 1, 1}, "Power Step up with EPC Mode auto (on),DUT response: step, max, max"},
        {STEP_ONE_UP, EPC_OFF, {4, 1, 1}, "Power Step up with EPC Mode off,DUT response: no new message"},
        {STEP_ONE_DOWN, EPC_AUTO, {0, 0, 0}, "Power Step down with EPC Mode auto (on),DUT response: step, step, step"},
        {STEP_ONE_DOWN, EPC_OFF, {2, 0, 0}, "Power Step down with EPC Mode off,DUT response: min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        Harness h;
        const int entry = h.Add(Stepping(), Param(c.action, c.epcMode));
        RunOptions options = InCall();
        options.demo = true;
        const RunResult run = h.Run(options);
        EXPECT_TRUE(run.replies.empty());
        EXPECT_EQ(run.passed + run.failed + run.invalid, 0);
        const auto& m = h.MeasAs<LevelSteppingMeas>(entry);
        EXPECT_EQ(std::vector<int32_t>(m.anStepStatus, m.anStepStatus + 3),
                  std::vector<int32_t>(c.status, c.status + 3));
        EXPECT_EQ(h.ExportReport(entry), std::vector<std::string>{"ShowTestName(0," + std::string(c.report) + ",(null))"});
    }
}

}  // namespace
