// The audio THD item's commands on the simulated Mestor, step by step:
// which method measures which harmonic at which frequency, the tone
// definitions with their placeholders, the coupling's filters, the
// generator switched off after the THD and the audio state number as every
// command's prefix.
#include <gtest/gtest.h>

#include <map>

#include "tests/casenames/CaseName.h"
#include "tests/soundharmonics/SoundHarmonicsTesting.h"

namespace soundharmonicstest {
namespace {

using itemharness::Block;
using itemharness::RunEnd;
using itemharness::RunResult;
using Commands = std::vector<std::string>;

// The tone definitions: tone 1 at f with the level, tones 2 to 9 at the
// given frequencies (a placeholder is "100.0"), tones 10 to 20 placeholders.
Commands Tones(const std::string& f, const std::vector<std::string>& harmonics) {
    Commands c{"2;CONF:MULT:AF2C:TDEF:MODE SEP", "2;CONF:MULT:AF2C:TDEF:TONE1 " + f + ",1.0000,ON"};
    for (size_t i = 0; i < harmonics.size(); ++i)
        c.push_back("2;CONF:MULT:AF2C:TDEF:TONE" + std::to_string(i + 2) + " " + harmonics[i] + ",0.0,OFF");
    for (int tone = 10; tone <= 20; ++tone) c.push_back("2;CONF:MULT:AF2C:TDEF:TONE" + std::to_string(tone) + " 100.0,0.0,OFF");
    return c;
}

Commands MultitoneSetup(const char* coupling, const char* filter) {
    return {std::string("2;CONF:MULT:AF2C:COUP ") + coupling, std::string("2;CONF:MULT:AF2C:FILT:BPAS:") + filter,
            "2;CONF:MULT:AF2C:FILT:WEIG OFF", "2;CONF:MULT:AF2C:RLEV 1.0000", "2;CONF:MULT:AF2C:RMOD RLEV"};
}

Commands AnalyserSetup(const char* coupling, const char* filter) {
    return {"2;AFL:SEC:MODE AUT", std::string("2;CONF:AFAN:SEC:COUP ") + coupling,
            std::string("2;CONF:AFAN:SEC:FILT:BPAS:") + filter, "2;CONF:AFAN:SEC:FILT:WEIG OFF",
            "2;CONF:AFAN:SEC:FILT:VBP:BWID MIN"};
}

const Commands kMultitoneMeasurement{"2;CONF:MULT:AF2C:CONT:REP SING,NONE,NONE", "2;READ:ARR:MULT:AF2C?"};

Commands Generator(const std::string& f) {
    return {"2;SOUR:AFG:SEC:FREQ " + f, "2;SOUR:AFG:SEC:LEV 1.0000", "2;INIT:AFG;*OPC?"};
}

// After the THD, the generator the analyser needed is switched off.
const Commands kGeneratorOff{"2;ABOR:AFG;*OPC?"};

Commands Harmonic(const std::string& kf) {
    return {"2;CONF:AFAN:SEC:FILT:VBP:CFR " + kf, "2;CONF:AFAN:SEC:MTR EXPF," + kf, "2;READ:AFAN?"};
}

Commands Then(Commands a, const Commands& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// At 2000 Hz with every harmonic: tones 2 to 7 at 4000 to 14000 Hz, tones 8
// and 9 placeholders; d8 (16000 Hz) and d9 (18000 Hz) by the analyser.
std::map<int, Commands> At2000Hz(const char* coupling, const char* filter) {
    return {{1, MultitoneSetup(coupling, filter)},
            {2, AnalyserSetup(coupling, filter)},
            {3, Tones("2000.0000", {"4000.0000", "6000.0000", "8000.0000", "10000.0000", "12000.0000",
                                    "14000.0000", "100.0", "100.0"})},
            {4, kMultitoneMeasurement},
            {5, Generator("2000.0000")},
            {12, Harmonic("16000.0000")},
            {13, Harmonic("18000.0000")},
            {15, kGeneratorOff}};
}

struct StepsCase {
    const char* name;
    double f;
    uint32_t harmonics;
    uint32_t coupling;
    std::map<int, Commands> steps;   // steps not listed send nothing
};

const StepsCase kCases[] = {
    // Below T(9) = 1777.78 Hz every harmonic lies below 16000 Hz: the
    // multitone analysis alone.
    {"Default1000Hz", 1000.0, 0xFF, 0,
     {{1, MultitoneSetup("AC", "ACC BP16")},
      {3, Tones("1000.0000", {"2000.0000", "3000.0000", "4000.0000", "5000.0000", "6000.0000", "7000.0000",
                              "8000.0000", "9000.0000"})},
      {4, kMultitoneMeasurement}}},
    {"Analyser2000Hz", 2000.0, 0xFF, 0, At2000Hz("AC", "ACC BP16")},
    {"DcCoupling", 2000.0, 0xFF, 1, At2000Hz("DC", "DCC BP17")},
    // d7 to d9 deselected: the highest is d6 (18000 Hz), by the analyser.
    {"D6ByAnalyserAt3000Hz", 3000.0, 0x1F, 0,
     {{1, MultitoneSetup("AC", "ACC BP16")},
      {2, AnalyserSetup("AC", "ACC BP16")},
      {3, Tones("3000.0000",
                {"6000.0000", "9000.0000", "12000.0000", "15000.0000", "100.0", "100.0", "100.0", "100.0"})},
      {4, kMultitoneMeasurement},
      {5, Generator("3000.0000")},
      {10, Harmonic("18000.0000")},
      {15, kGeneratorOff}}},
    // From 8000 Hz no multitone: d2 by the analyser, after its single shot.
    {"AnalyserOnlyAt9000Hz", 9000.0, 0xFF, 0,
     {{2, AnalyserSetup("AC", "ACC BP16")},
      {5, Generator("9000.0000")},
      {6, Then({"2;CONF:AFAN:SEC:CONT:REP SING,NONE,NONE"}, Harmonic("18000.0000"))},
      {15, kGeneratorOff}}},
    // The single shot comes at d2's step even when d2 is not measured.
    {"SingleShotWithoutD2", 9000.0, 0xFE, 0,
     {{2, AnalyserSetup("AC", "ACC BP16")},
      {5, Generator("9000.0000")},
      {6, {"2;CONF:AFAN:SEC:CONT:REP SING,NONE,NONE"}},
      {15, kGeneratorOff}}},
    // No harmonic selected: the analyser is not needed; the multitone still
    // measures the fundamental.
    {"NoHarmonicSelected", 3000.0, 0x00, 0,
     {{1, MultitoneSetup("AC", "ACC BP16")},
      {3, Tones("3000.0000",
                {"6000.0000", "9000.0000", "12000.0000", "15000.0000", "100.0", "100.0", "100.0", "100.0"})},
      {4, kMultitoneMeasurement}}},
};

class SoundHarmonicsSteps : public SoundHarmonicsTest, public ::testing::WithParamInterface<StepsCase> {};

TEST_P(SoundHarmonicsSteps, EveryStepSendsWhatTheFrequencyAsksFor) {
    const StepsCase& c = GetParam();
    harness.UseTester(itemharness::SourcePath("sim/profiles/mestor.profile"));
    Block param = At(c.f, c.harmonics);
    P(param).dwCoupling = c.coupling;
    harness.Add(item, param);
    const RunResult run = harness.Run(WithAudio());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    EXPECT_EQ(run.timeouts, 0);
    // Steps 0 to 14, and 15 where the generator was switched on.
    const int last = c.steps.count(5) ? 15 : 14;
    ASSERT_EQ(run.steps.size(), static_cast<size_t>(last + 1));
    for (const itemharness::StepRecord& s : run.steps) {
        const auto expected = c.steps.find(s.step);
        EXPECT_EQ(s.commands, expected == c.steps.end() ? Commands{} : expected->second) << "step " << s.step;
        EXPECT_EQ(s.finished, s.step == last) << "step " << s.step;
    }
    EXPECT_EQ(*harness.Tester()->Value("AFG_SEC"), "OFF");
}

INSTANTIATE_TEST_SUITE_P(Frequencies, SoundHarmonicsSteps, ::testing::ValuesIn(kCases), casenames::ByName());

TEST_F(SoundHarmonicsTest, TheAudioStateNumberPrefixesEveryCommandAndMinusOneRefuses) {
    harness.UseTester(itemharness::SourcePath("sim/profiles/mestor.profile"));
    harness.Add(item);
    RunResult run = harness.Run(WithAudio(0));
    EXPECT_EQ(run.end, RunEnd::Completed);
    ASSERT_FALSE(run.commands.empty());
    for (const std::string& c : run.commands) EXPECT_EQ(c.rfind("0;", 0), 0u) << c;
    EXPECT_TRUE(harness.Host().Boxes().empty());

    itemharness::Harness refused;
    refused.UseTester(itemharness::SourcePath("sim/profiles/mestor.profile"));
    refused.Add(item);
    run = refused.Run(WithAudio(-1));
    EXPECT_TRUE(run.commands.empty());
    ASSERT_EQ(run.steps.size(), 1u);
    EXPECT_TRUE(run.steps[0].finished);
    ASSERT_EQ(refused.Host().Boxes().size(), 1u);
    EXPECT_EQ(refused.Host().Boxes()[0].text,
              "This testitem requires an option, which was not installed on the Mestor!");
}

}  // namespace
}  // namespace soundharmonicstest
