// The audio test item's results and refusals: the connector wiring, the
// missing audio option, a short measurement reply and what the closing
// steps then stop, "NAN" parts, the reply
// parts of the variable band-pass, the inclusive limits of the connection's
// unit, the frequency count only on analog outputs, and demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/itemharness/ItemTesting.h"
#include "tests/soundcheck/SoundCheckTesting.h"

namespace soundchecktest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

constexpr char kConnectorMismatch[] =
    "The selected Connector Configuration is not valid.\nPlease correct the setting or reconfigure it in\nthe "
    "previous 'Bluetooth Submode' test item.";
constexpr char kOptionMissing[] = "This testitem requires an option, which was not installed on the Mestor!";
constexpr char kTooFew[] = "The number of return values was unexpected low !";

void SelectAll(SoundCheckParam& p) {
    for (uint8_t& s : p.abSelected) s = 1;
}

TEST_F(SoundCheckTest, TheConnectorAnswerMustFitTheConfiguration) {
    struct Case {
        int32_t config;
        const char* answer;
        bool fits;
    };
    const Case cases[] = {
        {0, "MONO", true}, {0, "AST", true},  {0, "DST", true},   {0, "STES", false}, {1, "STES", true},
        {1, "DST", false}, {2, "MTES", true}, {2, "ALT", false},  {3, "ALT", true},   {3, "MTES", false},
        // A configuration outside the four never fits, nor does any other
        // answer.
        {4, "MONO", false}, {-1, "ALT", false}, {-1, "NONE", false}, {0, "ERR", false},
        // The answer is read as the tester sent it, blanks and case too.
        {0, "MONO ", false}, {1, " STES", false}, {3, "alt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.config) + " " + c.answer);
        itemharness::Harness h;
        h.UseTester(Tester({{"AUDIO_CONNECTOR", c.answer}}));
        Block param = Defaults();
        P(param).nConnectorConfig = c.config;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(WithAudio());
        std::vector<std::string> boxes;
        for (const auto& box : h.Host().Boxes()) boxes.push_back(box.text);
        if (c.fits) {
            EXPECT_EQ(boxes, std::vector<std::string>{});
            EXPECT_EQ(itemharness::Steps(run).back(), 9);
        } else {
            EXPECT_EQ(boxes, std::vector<std::string>{kConnectorMismatch});
            EXPECT_EQ(itemharness::Steps(run), (std::vector<int>{0, 1}));
            EXPECT_EQ(run.commands, std::vector<std::string>{"5;CONF:AFRF:CCON?"});
            for (const SoundCheckValue& v : h.MeasAs<SoundCheckMeas>(entry).aResult) EXPECT_EQ(v.bExecuted, 0);
        }
    }
}

TEST_F(SoundCheckTest, WithoutTheAudioOptionTheItemRefusesAtOnce) {
    harness.UseTester(Tester());
    harness.Add(item);
    const RunResult run = harness.Run(WithAudio(-1));
    EXPECT_TRUE(run.commands.empty());
    EXPECT_EQ(itemharness::Steps(run), std::vector<int>{0});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kOptionMissing});
}

struct Judged {
    RunResult run;
    SoundCheckParam param;
    SoundCheckMeas meas;
    std::vector<std::string> boxes;
};

Judged RunWith(const itemharness::LoadedItem& item, const std::function<void(SoundCheckParam&)>& set,
               const Values& tester) {
    itemharness::Harness h;
    h.UseTester(Tester(tester));
    Block param = item.Defaults();
    set(*reinterpret_cast<SoundCheckParam*>(param.data()));
    const int entry = h.Add(item, param);
    Judged j{h.Run(WithAudio()), h.ParamAs<SoundCheckParam>(entry), h.MeasAs<SoundCheckMeas>(entry), {}};
    for (const auto& box : h.Host().Boxes()) j.boxes.push_back(box.text);
    return j;
}

// A refused measurement ends the item at its closing steps: the analyser's
// measurement aborted and a generator this pass switched on switched off,
// also one that was to be left on (no item after it uses it); a generator
// it found running, or one it switched off, stays as it is.
TEST_F(SoundCheckTest, AShortReplyIsRefusedAndTheClosingStopsWhatThePassStarted) {
    struct Case {
        const char* name;
        bool active;
        bool leave;
        const char* before;              // the generator's state before the run
        std::vector<std::string> after;  // the commands after the measurement
        const char* state;               // the generator's state after the run
    };
    const Case cases[] = {
        {"switched on", true, false, "OFF", {"2;ABOR:AFAN:PRIM", "2;ABOR:AFG:PRIM;*OPC?"}, "OFF"},
        {"switched on to be left on", true, true, "OFF", {"2;ABOR:AFAN:PRIM", "2;ABOR:AFG:PRIM;*OPC?"}, "OFF"},
        {"found running", true, false, "RUN", {"2;ABOR:AFAN:PRIM"}, "RUN"},
        {"switched off", false, false, "RUN", {"2;ABOR:AFAN:PRIM"}, "OFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        h.UseTester(Tester({{"AFAN_PRIM", "1.4,1.0,0.0,0.5,1.4,1.0,1000.0"}, {"AFG_PRIM", c.before}}));
        Block param = item.Defaults();
        SelectAll(P(param));
        P(param).bGeneratorActive = c.active ? 1 : 0;
        P(param).bLeaveGenerator = c.leave ? 1 : 0;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(WithAudio());
        std::vector<std::string> boxes;
        for (const auto& box : h.Host().Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, std::vector<std::string>{kTooFew});
        const auto read = std::find(run.commands.begin(), run.commands.end(), "2;READ:AFAN:PRIM?");
        ASSERT_NE(read, run.commands.end());
        EXPECT_EQ(std::vector<std::string>(read + 1, run.commands.end()), c.after);
        EXPECT_EQ(*h.Tester()->Value("AFG_PRIM"), c.state);
        EXPECT_EQ(*h.Tester()->Value("MEAS_AFAN_PRIM"), "OFF");
        for (const SoundCheckValue& v : h.MeasAs<SoundCheckMeas>(entry).aResult) EXPECT_EQ(v.bExecuted, 0);
        // Nothing judged; the refusal counts one failed result.
        EXPECT_EQ(run.passed + run.invalid, 0);
        EXPECT_EQ(run.failed, 1);
    }
}

TEST_F(SoundCheckTest, ANanPartIsInvalidAndTheOthersAreJudged) {
    const Judged j = RunWith(item, SelectAll, {{"AFAN_PRIM", "1.4142,1.0,0.0,NAN,9.9,9.9,1000.0,46.0"}});
    EXPECT_EQ(j.boxes, std::vector<std::string>{});
    EXPECT_EQ(j.meas.aResult[kThdN].bExecuted, 0xFF);
    EXPECT_EQ(j.run.invalid, 1);
    EXPECT_EQ(j.run.passed, 5);
    EXPECT_EQ(j.run.failed, 0);
    const double values[] = {1.4142, 1.0, 0.0, 0.0, 46.0, 1000.0};
    for (int r : {kAcPeak, kAcRms, kDc, kSinad, kFrequencyCount}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(j.meas.aResult[r].bExecuted, 1);
        EXPECT_EQ(j.meas.aResult[r].bPassed, 1);
        EXPECT_DOUBLE_EQ(j.meas.aResult[r].dValue, values[r]);
    }
}

TEST_F(SoundCheckTest, TheVariableBandPassTakesPeakAndRmsFromItsOwnParts) {
    const Values tester{{"AFAN_PRIM", "9.0,9.0,0.0,1.0,1.5,1.1,1000.0,40.0"}};
    Judged j = RunWith(
        item,
        [](SoundCheckParam& p) {
            SelectAll(p);
            p.bVariableFilter = 1;
        },
        tester);
    EXPECT_DOUBLE_EQ(j.meas.aResult[kAcPeak].dValue, 1.5);
    EXPECT_DOUBLE_EQ(j.meas.aResult[kAcRms].dValue, 1.1);
    EXPECT_EQ(j.run.failed, 0);

    j = RunWith(item, SelectAll, tester);
    EXPECT_DOUBLE_EQ(j.meas.aResult[kAcPeak].dValue, 9.0);
    EXPECT_DOUBLE_EQ(j.meas.aResult[kAcRms].dValue, 9.0);
    EXPECT_EQ(j.run.failed, 2);
}

// Every limit holds its own value; a step beyond it fails. The microphone
// and audio link tests judge the voltages against the full-scale limits,
// copied into the active ones at the start of the run.
TEST_F(SoundCheckTest, LimitsAreInclusiveInTheUnitOfTheConnection) {
    struct Case {
        const char* name;
        int32_t config;
        const char* connector;
        const char* reply;
        std::vector<uint8_t> passed;   // AC peak, AC RMS, DC, THD + N, SINAD, frequency count
    };
    const Case cases[] = {
        {"V at the limits", 0, "MONO", "1.1,1.2,-0.1,5.0,9,9,950.0,26.0", {1, 1, 1, 1, 1, 1}},
        {"V at the other limits", 0, "MONO", "1.7,0.8,0.1,0.0,9,9,1050.0,80.0", {1, 1, 1, 1, 1, 1}},
        {"V beyond", 1, "STES", "1.7001,0.7999,0.1001,5.0001,9,9,1050.1,25.999", {0, 0, 0, 0, 0, 0}},
        // In full scale 1.0 V-like values fail; the frequency count is not judged.
        {"FS", 2, "MTES", "0.9999,1.0,0.0001,1.0,9,9,5.0,30.0", {1, 0, 1, 1, 1, 0}},
        {"FS beyond", 3, "ALT", "0.00009,0.9999,1.0,1.0,9,9,1000.0,30.0", {0, 1, 0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Judged j = RunWith(
            item,
            [&c](SoundCheckParam& p) {
                SelectAll(p);
                p.nConnectorConfig = c.config;
            },
            {{"AUDIO_CONNECTOR", c.connector}, {"AFAN_PRIM", c.reply}});
        EXPECT_EQ(j.boxes, std::vector<std::string>{});
        for (int r = 0; r < kSoundCheckResults; ++r) EXPECT_EQ(j.meas.aResult[r].bPassed, c.passed[r]) << r;
        const bool counts = c.config < 2;
        EXPECT_EQ(j.meas.aResult[kFrequencyCount].bExecuted, counts ? 1 : 0);
        const double* active = c.config < 2 ? j.param.adLimitsV : j.param.adLimitsFs;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(j.param.adActiveLimits[i], active[i]) << i;
        EXPECT_EQ(j.run.passed + j.run.failed, counts ? 6 : 5);
    }
}

// Demo values come with the analyser's release, for the selected results
// only, within the active limits (SINAD up to 80 dB).
TEST_F(SoundCheckTest, DemoValuesLieWithinTheActiveLimits) {
    for (const int32_t config : {0, 2}) {
        SCOPED_TRACE(config);
        for (int round = 0; round < 20; ++round) {
            itemharness::Harness h;
            Block param = Defaults();
            SelectAll(P(param));
            P(param).abSelected[kDc] = 0;
            P(param).nConnectorConfig = config;
            const int entry = h.Add(item, param);
            itemharness::RunOptions o = WithAudio();
            o.demo = true;
            const RunResult run = h.Run(o);
            const SoundCheckParam& p = h.ParamAs<SoundCheckParam>(entry);
            const SoundCheckMeas& m = h.MeasAs<SoundCheckMeas>(entry);
            const bool counts = config == 0;
            EXPECT_EQ(run.passed, counts ? 5 : 4);
            EXPECT_EQ(run.failed, 0);
            EXPECT_EQ(m.aResult[kDc].bExecuted, 0);
            EXPECT_EQ(m.aResult[kFrequencyCount].bExecuted, counts ? 1 : 0);
            struct Bound {
                int result;
                double low, high;
            };
            std::vector<Bound> bounds = {{kAcPeak, p.adActiveLimits[0], p.adActiveLimits[1]},
                                         {kAcRms, p.adActiveLimits[2], p.adActiveLimits[3]},
                                         {kThdN, 0.0, p.dDistortionHigh},
                                         {kSinad, p.dSinadLow, 80.0}};
            if (counts) bounds.push_back({kFrequencyCount, p.dFrequencyCountLow, p.dFrequencyCountHigh});
            for (const Bound& b : bounds) {
                const SoundCheckValue& v = m.aResult[b.result];
                EXPECT_EQ(v.bExecuted, 1) << b.result;
                EXPECT_EQ(v.bPassed, 1) << b.result;
                EXPECT_GE(v.dValue, b.low) << b.result;
                EXPECT_LE(v.dValue, b.high) << b.result;
            }
        }
    }
}

}  // namespace
}  // namespace soundchecktest
