// The audio test item's commands on the simulated Mestor, step by step: the
// connector query with the instrument state number and every other command
// with the audio state number, the channel word, the generator level in
// volts or full scale, the switch step passed over when the generator
// already is as wanted, the delay compensation and the release at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "tests/casenames/CaseName.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"
#include "tests/soundcheck/SoundCheckTesting.h"

namespace soundchecktest {
namespace {

using itemharness::Block;
using itemharness::RunEnd;
using itemharness::RunResult;
using Commands = std::vector<std::string>;

Commands AnalyserSetup(const std::string& ch, const std::string& distortion, const std::string& coupling,
                       const std::string& filter, const std::string& weighting) {
    const std::string c = "2;CONF:AFAN:" + ch + ":";
    return {c + "CONT:REP SING, NONE, NONE",
            c + "CONT:DIST " + distortion,
            c + "COUP " + coupling,
            c + "FILT:BPAS:" + filter,
            c + "FILT:WEIG " + weighting,
            c + "FILT:VBP:CFR 1000.0",
            c + "FILT:VBP:BWID 200.0"};
}

// Every step of a run with the generator switched on, on the first channel
// with the default analyser; a case changes what it is about.
std::map<int, Commands> Defaults() {
    return {{1, {"5;CONF:AFRF:CCON?"}},
            {2, AnalyserSetup("PRIM", "1000.0", "AC", "ACC BP16", "OFF")},
            {3, {"2;SOUR:AFG:PRIM:LEV 1.00", "2;SOUR:AFG:PRIM:FREQ 1000.0"}},
            {4, {"2;FETC:AFG:PRIM:STAT?"}},
            {5, {"2;INIT:AFG:PRIM"}},
            {6, {"2;*OPC?"}},
            {7, {"2;READ:AFAN:PRIM?"}},
            {8, {"2;ABOR:AFAN:PRIM"}},
            {9, {"2;ABOR:AFG:PRIM;*OPC?"}}};
}

struct StepsCase {
    const char* name;
    std::function<void(SoundCheckParam&)> set;
    Values tester;
    std::function<void(std::map<int, Commands>&)> expect;   // changes to Defaults(); an erased step is not run
};

const StepsCase kCases[] = {
    {"Defaults", [](SoundCheckParam&) {}, {}, [](std::map<int, Commands>&) {}},
    // The microphone test sends its level in volts and is wired "MTES".
    {"MicrophoneLevelInVolts", [](SoundCheckParam& p) { p.nConnectorConfig = 2; }, {{"AUDIO_CONNECTOR", "MTES"}},
     [](std::map<int, Commands>&) {}},
    {"AudioLinkLevelInFullScale",
     [](SoundCheckParam& p) {
         p.nConnectorConfig = 3;
         p.dGeneratorLevelFs = 0.25;
         p.dGeneratorFrequency = 2500.0;
     },
     {{"AUDIO_CONNECTOR", "ALT"}},
     [](std::map<int, Commands>& s) { s[3] = {"2;SOUR:AFG:PRIM:FSC:LEV 0.25000", "2;SOUR:AFG:PRIM:FREQ 2500.0"}; }},
    // The second channel, DC coupled, the first band-pass, A weighting.
    {"SecondChannelDcCoupled",
     [](SoundCheckParam& p) {
         p.nAudioChannel = 1;
         p.nConnectorConfig = 1;
         p.dwPathCoupling = 7;
         p.nFixedFilter = 0;
         p.nWeighting = 3;
         p.dAnalyzerFrequency = 3000.0;
     },
     {{"AUDIO_CONNECTOR", "STES"}},
     [](std::map<int, Commands>& s) {
         s[2] = AnalyserSetup("SEC", "3000.0", "DC", "DCC BP01", "A");
         s[3] = {"2;SOUR:AFG:SEC:FSC:LEV 0.99990", "2;SOUR:AFG:SEC:FREQ 1000.0"};
         s[4] = {"2;FETC:AFG:SEC:STAT?"};
         s[5] = {"2;INIT:AFG:SEC"};
         s[7] = {"2;READ:AFAN:SEC?"};
         s[8] = {"2;ABOR:AFAN:SEC"};
         s[9] = {"2;ABOR:AFG:SEC;*OPC?"};
     }},
    {"CcittWeighting", [](SoundCheckParam& p) { p.nWeighting = 1; }, {},
     [](std::map<int, Commands>& s) { s[2][4] = "2;CONF:AFAN:PRIM:FILT:WEIG CCI"; }},
    {"CMessageWeighting", [](SoundCheckParam& p) { p.nWeighting = 2; }, {},
     [](std::map<int, Commands>& s) { s[2][4] = "2;CONF:AFAN:PRIM:FILT:WEIG CME"; }},
    // A generator that already runs is not started again.
    {"GeneratorAlreadyRunning", [](SoundCheckParam&) {}, {{"AFG_PRIM", "RUN"}},
     [](std::map<int, Commands>& s) { s.erase(5); }},
    // Off: stopped unless it reports "OFF", no completion query, and left
    // alone at the end.
    {"GeneratorOffWhileRunning", [](SoundCheckParam& p) { p.bGeneratorActive = 0; }, {{"AFG_PRIM", "RUN"}},
     [](std::map<int, Commands>& s) {
         s[5] = {"2;ABOR:AFG:PRIM"};
         s[6] = {};
         s[9] = {};
     }},
    {"GeneratorOffAlreadyOff", [](SoundCheckParam& p) { p.bGeneratorActive = 0; }, {},
     [](std::map<int, Commands>& s) {
         s.erase(5);
         s[6] = {};
         s[9] = {};
     }},
    {"LeaveGenerator", [](SoundCheckParam& p) { p.bLeaveGenerator = 1; }, {},
     [](std::map<int, Commands>& s) { s[9] = {}; }},
    // Any other state than the one wanted, a word of no rule or an error
    // too, is an answer: the generator is switched and the item measures.
    {"GeneratorStoppedIsStarted", [](SoundCheckParam&) {}, {{"AFG_PRIM", "STOP"}}, [](std::map<int, Commands>&) {}},
    {"GeneratorReadyIsStarted", [](SoundCheckParam&) {}, {{"AFG_PRIM", "RDY"}}, [](std::map<int, Commands>&) {}},
    {"GeneratorErrorIsStarted", [](SoundCheckParam&) {}, {{"AFG_PRIM", "ERR"}}, [](std::map<int, Commands>&) {}},
    // The state word is read as the tester sent it: "RUN " with a blank is
    // another word, not "RUN".
    {"GeneratorRunWithABlankIsStarted", [](SoundCheckParam&) {}, {{"AFG_PRIM", "RUN "}},
     [](std::map<int, Commands>&) {}},
    {"GeneratorOffWhileReady", [](SoundCheckParam& p) { p.bGeneratorActive = 0; }, {{"AFG_PRIM", "RDY"}},
     [](std::map<int, Commands>& s) {
         s[5] = {"2;ABOR:AFG:PRIM"};
         s[6] = {};
         s[9] = {};
     }},
};

void PrintTo(const StepsCase& c, std::ostream* os) { *os << c.name; }

class SoundCheckSteps : public SoundCheckTest, public ::testing::WithParamInterface<StepsCase> {};

TEST_P(SoundCheckSteps, EveryStepSendsWhatTheSettingsAskFor) {
    const StepsCase& c = GetParam();
    harness.UseTester(Tester(c.tester));
    Block param = Defaults();
    c.set(P(param));
    harness.Add(item, param);
    const RunResult run = harness.Run(WithAudio());

    std::map<int, Commands> expected = soundchecktest::Defaults();
    expected[0] = {};
    c.expect(expected);
    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{});
    EXPECT_EQ(run.timeouts, 0);
    std::vector<int> steps;
    for (const auto& [step, commands] : expected) steps.push_back(step);
    EXPECT_EQ(itemharness::Steps(run), steps);
    for (const itemharness::StepRecord& s : run.steps) {
        EXPECT_EQ(s.commands, expected[s.step]) << "step " << s.step;
        EXPECT_EQ(s.finished, s.step == 9) << "step " << s.step;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundCheckSteps, ::testing::ValuesIn(kCases), casenames::ByName());

// The wait after the switch runs on the virtual clock, with the generator
// on or off.
// The tester's words as the steps read them, each whole: the connector's
// wiring ("STES" for the earphone test, "DST" one of the others) and the
// generator's state ("RUN", "OFF"), after which a generator already as
// wanted is not switched. The word with a tail, a blank or in another case
// is another answer: a wiring that fits no configuration (a refusal), a
// generator switched.
TEST_F(SoundCheckTest, EachWordOfTheTesterIsReadWhole) {
    using namespace itemharness;
    struct Checked {
        RunResult run;
        bool refused = false;
        bool Switched() const {
            return std::any_of(run.steps.begin(), run.steps.end(), [](const StepRecord& s) { return s.step == 5; });
        }
    };
    const auto check = [this](int32_t connector, bool generatorOn, const Values& values) {
        Harness h;
        h.UseTester(Tester(values));
        Block b = item.Defaults();
        P(b).nConnectorConfig = connector;
        P(b).bGeneratorActive = generatorOn ? 1 : 0;
        h.Add(item, b);
        Checked c;
        c.run = h.Run(WithAudio());
        c.refused = !h.Host().Boxes().empty();
        return c;
    };
    ExpectReadings("the earphone test's wiring", WholeWordReplies("STES"), [&](const std::string& wiring) {
        return !check(1, true, {{"AUDIO_CONNECTOR", wiring}}).refused;
    });
    ExpectReadings("another wiring", WholeWordReplies("DST"), [&](const std::string& wiring) {
        return !check(0, true, {{"AUDIO_CONNECTOR", wiring}}).refused;
    });
    ExpectReadings("a generator that runs", WholeWordReplies("RUN"), [&](const std::string& state) {
        return !check(0, true, {{"AFG_PRIM", state}}).Switched();
    });
    ExpectReadings("a generator that is off", WholeWordReplies("OFF"), [&](const std::string& state) {
        return !check(0, false, {{"AFG_PRIM", state}}).Switched();
    });
}

TEST_F(SoundCheckTest, TheDelayCompensationIsWaitedAfterTheSwitch) {
    for (const uint8_t active : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(active));
        DWORD elapsed[2] = {};
        const int32_t delays[2] = {50, 10000};
        for (int i = 0; i < 2; ++i) {
            itemharness::Harness h;
            h.UseTester(Tester());
            Block param = Defaults();
            P(param).bGeneratorActive = active;
            P(param).nDelayCompensation = delays[i];
            h.Add(item, param);
            const RunResult run = h.Run(WithAudio());
            EXPECT_EQ(run.end, RunEnd::Completed);
            elapsed[i] = run.elapsedMs;
        }
        EXPECT_EQ(elapsed[1] - elapsed[0], 10000u - 50u);
    }
}

}  // namespace
}  // namespace soundchecktest
