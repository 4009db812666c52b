// The intermodulation test item against the simulated Mestor and
// generators: the commands of every step, the interferer frequencies and
// levels, the routing of the CW to generator 1's second source or to a
// second device, the generator dialects, generator 1's status byte, the
// refusals and the BER judgement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/itemharness/ItemTesting.h"
#include "tests/intermod/MixproductTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace intermodtest {
namespace {

using itemharness::Block;
using itemharness::Channel;
using itemharness::RunEnd;
using itemharness::RunResult;
using itemharness::StepRecord;

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kTestSetSetup = {
    "T 1;CONF:RXQ:BER:TSET1:HSCH RXTX",
    "T 1;PROC:SIGN:HSCH RXTX",
    "T 1;PROC:SSIG:TMOD:TMTY LBT",
    "T 1;CONF:RXQ:BER:TSET1:DEL OFF",
    "T 1;CONF:RXQ:BER:TSET1:PATT SPRS",
    "T 1;PROC:SSIG:TMOD:LBT:PATT SPRS",
    "T 1;CONF:RXQ:BER:TSET1:WHIT OFF",
    "T 1;PROC:SSIG:TMOD:LBT:WHIT OFF",
    "T 1;CONF:RXQ:BER:TSET1:PTYP DH1",
    "T 1;CONF:RXQ:BER:TSET1:LOTS:DH1P 27",
    "T 1;PROC:SSIG:TMOD:LBT:PTYP DH1",
    "T 1;PROC:SSIG:TMOD:LBT:LOTS:DH1P 27",
    "T 1;CONF:RXQ:BER:TSET1:CONT:REP SING,NONE,NONE",
    "T 1;CONF:RXQ:BER:TSET1:CONT:STAT 7408",
    "T 1;CONF:RXQ:BER:TSET T1",
    "T 1;PROC:SIGN:FREQ:UNIT CH",
    "T 1;CONF:MSIG:SVT?",
};

std::vector<std::string> PairChannels(int tx, int rx) {
    const std::string t = std::to_string(tx), r = std::to_string(rx);
    return {"T 1;PROC:SSIG:LBT:FREQ " + t + "," + r, "T 1;CONF:RXQ:BER:TSET1:FREQ " + t + "CH," + r + "CH;*OPC?"};
}

// Generator 1 and the CW (generator 1's second source) at their frequencies.
std::vector<std::string> Interferers(int modulated, int cw) {
    return {"G1 FREQ " + std::to_string(modulated) + " MHZ", "G1 POW -39.0;*OPC?",
            "G1 SOUR2:FREQ " + std::to_string(cw) + " MHZ", "G1 SOUR2:POW -39.0;*OPC?"};
}

const std::vector<std::string> kMeasure = {"T 1;INIT:RXQ:BER", "T 1;FETC:RXQ:BER:STAT?", "T 1;FETC:RXQ:BER?"};

const StepRecord* StepOf(const RunResult& run, int step) {
    for (const StepRecord& s : run.steps)
        if (s.step == step) return &s;
    return nullptr;
}

// Every result of the run: executed and passed flags in record order.
std::vector<int> Executed(const MixproductResilienceMeas& m) {
    std::vector<int> states;
    for (const MixproductPair& pair : m.aPair)
        for (const MixproductBer* ber : {&pair.low, &pair.up}) states.push_back(ber->bExecuted);
    return states;
}

TEST_F(MixproductTest, ADefaultRunWalksEveryStepWithTheCwOnGenerator1sSecondSource) {
    UseInstruments();
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_TRUE(harness.Host().Boxes().empty());
    // n = 3; pairs at 2402, 2441 and 2480 MHz.
    const std::vector<std::string> expected =
        std::vector<std::string>{"T 1;SIGN:STAT?", "G1 *CLS;*RST", "G1 *IDN?"} + kTestSetSetup + PairChannels(0, 0) +
        std::vector<std::string>{"G1 FREQ:MODE FIX", "G1 POW:MODE FIX", "G1 BB:DM:SOUR PRBS", "G1 BB:DM:PRBS 15",
                                 "G1 BB:DM:STAN BLU", "G1 BB:DM:STAT ON", "G1 OUTP:STAT ON;*STB?",
                                 "G1 SOUR2:FREQ:MODE FIX", "G1 SOUR2:POW:MODE FIX", "G1 OUTP2:STAT ON;*OPC?"} +
        Interferers(2396, 2399) + std::vector<std::string>{"T 1;CONF:RXQ:BER:TSET1:LEV -64.0"} + kMeasure +
        Interferers(2408, 2405) + kMeasure + PairChannels(39, 39) + Interferers(2435, 2438) + kMeasure +
        Interferers(2447, 2444) + kMeasure + PairChannels(78, 78) + Interferers(2474, 2477) + kMeasure +
        Interferers(2486, 2483) + kMeasure + std::vector<std::string>{"G1 OUTP:STAT OFF", "G1 OUTP2:STAT OFF"};
    EXPECT_EQ(Traffic(run), expected);

    // Step 3 belongs to a second device only; every generator step names generator 1.
    ASSERT_NE(StepOf(run, 3), nullptr);
    EXPECT_EQ(StepOf(run, 3)->channel, Channel::None);
    for (const StepRecord& s : run.steps) {
        if (s.channel == Channel::Aux1) {
            EXPECT_EQ(s.auxDevice, "Dorvel") << "step " << s.step;
        }
    }
    EXPECT_TRUE(run.aux2Commands.empty());

    EXPECT_EQ(run.passed, 6);
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_EQ(Executed(Meas(entry)), std::vector<int>(6, 1));
    EXPECT_EQ(Generator1().Value("OUTP"), "OFF");
    EXPECT_EQ(Generator1().Value("OUTP2"), "OFF");
    EXPECT_TRUE(StepOf(run, 43)->finished);
}

// Each measurement runs with generator 1 where the steps put it: the DUT
// sees the frequency and the level (with its path loss) of each.
TEST_F(MixproductTest, InterferersStandTwoNAndNFromTheRxChannelWithThePathLosses) {
    std::vector<std::pair<int, double>> seen;
    UseInstruments([&seen](int mhz, double dbm) {
        seen.emplace_back(mhz, dbm);
        return std::string("0.01");
    });
    Block b = Defaults();
    P(b).nDistance = 2;
    P(b).dGeneratorLevel1 = -40.0;
    P(b).dPathloss1 = 1.5;
    P(b).dGeneratorLevel2 = -45.0;
    P(b).dPathloss2 = 0.3;
    harness.Add(item, b);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(itemharness::CommandsOf(run, 9), (std::vector<std::string>{"FREQ 2392 MHZ", "POW -38.5;*OPC?"}));
    EXPECT_EQ(itemharness::CommandsOf(run, 10),
              (std::vector<std::string>{"SOUR2:FREQ 2397 MHZ", "SOUR2:POW -44.7;*OPC?"}));
    EXPECT_EQ(itemharness::CommandsOf(run, 15), (std::vector<std::string>{"FREQ 2412 MHZ", "POW -38.5;*OPC?"}));
    EXPECT_EQ(itemharness::CommandsOf(run, 16),
              (std::vector<std::string>{"SOUR2:FREQ 2407 MHZ", "SOUR2:POW -44.7;*OPC?"}));
    const std::vector<std::pair<int, double>> expected = {{2392, -38.5}, {2412, -38.5}, {2431, -38.5},
                                                          {2451, -38.5}, {2470, -38.5}, {2490, -38.5}};
    EXPECT_EQ(seen, expected);
}

TEST_F(MixproductTest, ASecondDeviceTakesTheCwWithoutPrefixAndIsResetAtStep3) {
    UseInstruments();
    Block b = Defaults();
    P(b).bEnableDevice2 = 1;
    P(b).bExternalSync = 1;
    std::strcpy(P(b).szDeviceName1, "Tavx1");
    std::strcpy(P(b).szDeviceName2, "Kelda");
    harness.Add(item, b);
    const RunResult run = harness.Run(InCall());

    EXPECT_EQ(run.end, RunEnd::Completed);
    EXPECT_EQ(itemharness::CommandsOf(run, 2), (std::vector<std::string>{"*CLS;*RST", "SOUR:ROSC:SOUR EXT", "*IDN?"}));
    EXPECT_EQ(itemharness::CommandsOf(run, 3), (std::vector<std::string>{"*CLS;*RST", "SOUR:ROSC:SOUR EXT", "*IDN?"}));
    EXPECT_EQ(itemharness::CommandsOf(run, 8),
              (std::vector<std::string>{"FREQ:MODE FIX", "POW:MODE FIX", "OUTP:STAT ON;*OPC?"}));
    EXPECT_EQ(itemharness::CommandsOf(run, 10), (std::vector<std::string>{"FREQ 2399 MHZ", "POW -39.0;*OPC?"}));
    EXPECT_EQ(itemharness::CommandsOf(run, 43), (std::vector<std::string>{"OUTP:STAT OFF"}));
    // The CW's steps go to the second device by its name, generator 1's to generator 1.
    for (int step : {3, 8, 10, 16, 22, 27, 33, 38, 43}) {
        ASSERT_NE(StepOf(run, step), nullptr) << step;
        EXPECT_EQ(StepOf(run, step)->channel, Channel::Aux2) << step;
        EXPECT_EQ(StepOf(run, step)->auxDevice, "Kelda") << step;
    }
    for (int step : {2, 7, 9, 15, 21, 26, 32, 37, 42}) {
        EXPECT_EQ(StepOf(run, step)->channel, Channel::Aux1) << step;
        EXPECT_EQ(StepOf(run, step)->auxDevice, "Tavx1") << step;
    }
    for (const std::string& c : run.aux1Commands) EXPECT_EQ(c.find("2:"), std::string::npos) << c;
    EXPECT_EQ(Generator2().Value("FREQ"), "2483 MHZ");
    EXPECT_EQ(Generator2().Value("OUTP"), "OFF");
    EXPECT_EQ(Generator1().Value("OUTP"), "OFF");
    EXPECT_EQ(run.passed, 6);
}

TEST_F(MixproductTest, OnlyTheExactNameTavrinTakesTheDmCommandSet) {
    const std::vector<std::string> dm = {"FREQ:MODE FIX", "POW:MODE FIX", "DM:SOUR PRBS", "DM:PRBS 15",
                                         "DM:STAN BLU",   "DM:STAT ON",   "OUTP:STAT ON;*STB?"};
    const std::vector<std::string> baseband = {"FREQ:MODE FIX",  "POW:MODE FIX",   "BB:DM:SOUR PRBS",
                                               "BB:DM:PRBS 15",  "BB:DM:STAN BLU", "BB:DM:STAT ON",
                                               "OUTP:STAT ON;*STB?"};
    const struct {
        const char* name;
        const std::vector<std::string>& commands;
    } cases[] = {{"Tavrin", dm}, {"tavrin", baseband}, {"TavrinQ7", baseband}, {"Tavri", baseband}};
    for (const auto& c : cases) {
        itemharness::Harness h;
        intermodtest::UseInstruments(h);
        Block b = Defaults();
        std::strcpy(P(b).szDeviceName1, c.name);
        h.Add(item, b);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(itemharness::CommandsOf(run, 7), c.commands) << c.name;
        EXPECT_EQ(StepOf(run, 7)->auxDevice, c.name);
        EXPECT_EQ(run.passed, 6) << c.name;
    }
}

// A status byte other than 0 after the output went on ends the item: its
// closing switches both interferers off (no measurement ran, so none is
// aborted), one failed result, and the run goes on to Test End.
TEST_F(MixproductTest, AGeneratorStatusOtherThanZeroRefusesAndTheClosingSwitchesTheInterferersOff) {
    const itemharness::LoadedItem& wrapup = itemharness::LoadedItem::Get("Wrapup");
    for (const char* status : {"16", "1", "", "busy"}) {
        SCOPED_TRACE(status);
        itemharness::Harness h;
        intermodtest::UseInstruments(h);
        h.AuxInstrument(Channel::Aux1)->SetValue("STB", status);
        Block b = Defaults();
        P(b).bEnableDevice2 = 1;
        const int entry = h.Add(item, b);
        const int end = h.Add(wrapup);
        const RunResult run = h.Run(InCall());

        std::vector<std::string> boxes;
        for (const auto& box : h.Host().Boxes()) boxes.push_back(box.text);
        EXPECT_EQ(boxes, std::vector<std::string>{"Error in generator!"});
        EXPECT_EQ(run.steps.back().item, end);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed + run.invalid, 0);
        RunResult afterRefusal;
        for (const StepRecord& s : run.steps)
            if (s.item == entry && s.step > 7) afterRefusal.steps.push_back(s);
        EXPECT_EQ(Traffic(afterRefusal), (std::vector<std::string>{"G1 OUTP:STAT OFF", "G2 OUTP:STAT OFF"}));
        EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Value("OUTP"), "OFF");
        EXPECT_EQ(h.AuxInstrument(Channel::Aux2)->Value("OUTP"), "OFF");
        EXPECT_EQ(Executed(h.MeasAs<MixproductResilienceMeas>(entry)), std::vector<int>(6, 0));
    }
}

// Without "Jump To Wrapup" the refusal ends the run there, as the station
// chose, with generator 1's output left on; the next run resets generator 1
// before anything else reaches it.
TEST_F(MixproductTest, TheRunAfterAGeneratorRefusalResetsTheGeneratorFirst) {
    UseInstruments();
    Generator1().SetValue("STB", "16");
    harness.Add(item);
    itemharness::RunOptions withoutWrapup = InCall();
    withoutWrapup.jumpToWrapup = false;
    harness.Run(withoutWrapup);
    ASSERT_EQ(Generator1().Value("OUTP"), "ON");

    Generator1().SetValue("STB", "0");
    std::optional<std::string> outputAtSetup;
    itemharness::CoupleBerToGenerator(harness, Channel::Aux1, Passing, [&](const std::string& command) {
        if (!outputAtSetup && command.find("HSCH RXTX") != std::string::npos) outputAtSetup = Generator1().Value("OUTP");
    });
    const RunResult again = harness.Run(InCall());
    EXPECT_EQ(again.aux1Commands.front(), "*CLS;*RST");
    EXPECT_EQ(outputAtSetup, "OFF");
    EXPECT_EQ(again.passed, 6);
}

TEST_F(MixproductTest, RefusalsBeforeTheGeneratorsAreTouched) {
    UseInstruments();
    harness.Add(item);
    itemharness::RunOptions otherState = InCall();
    otherState.signallingState = 2;
    const RunResult refusedAtStart = harness.Run(otherState);
    EXPECT_TRUE(refusedAtStart.commands.empty());
    EXPECT_TRUE(refusedAtStart.aux1Commands.empty());
    EXPECT_EQ(refusedAtStart.failed, 1);

    Tester().SetValue("SIGN_STATE", "SBY");
    const RunResult noCall = harness.Run(InCall());
    EXPECT_EQ(noCall.commands, std::vector<std::string>{"1;SIGN:STAT?"});
    EXPECT_TRUE(noCall.aux1Commands.empty());
    EXPECT_EQ(noCall.failed, 1);

    std::vector<std::string> boxes;
    for (const auto& box : harness.Host().Boxes()) boxes.push_back(box.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{"This testitem does not support the current instrument state !",
                                               "Bluetooth connection lost!"}));
}

// A "NAN" reading counts as invalid and the run goes on with the next pair;
// the limit itself passes.
TEST_F(MixproductTest, AnInvalidReadingAtStep19LeavesPair1UpInvalidAndTheRunGoesOn) {
    for (const char* reading : {"NAN"}) {
        itemharness::Harness h;
        intermodtest::UseInstruments(h, [reading](int mhz, double) {
            // Pair 1 up: generator 1 at 2402 + 6; pair 2 low at the limit.
            return mhz == 2408 ? std::string(reading) : mhz == 2435 ? std::string("0.1") : std::string("0.01");
        });
        const int entry = h.Add(item);
        const RunResult run = h.Run(InCall());
        const MixproductResilienceMeas& m = h.MeasAs<MixproductResilienceMeas>(entry);
        EXPECT_EQ(m.aPair[0].up.bExecuted, 0xFF) << reading;
        EXPECT_EQ(m.aPair[0].up.bPassed, 0) << reading;
        EXPECT_EQ(m.aPair[0].up.dBer, 0.0) << reading;
        EXPECT_EQ(m.aPair[1].low.bExecuted, 1) << reading;
        EXPECT_EQ(m.aPair[1].low.bPassed, 1) << reading;
        EXPECT_DOUBLE_EQ(m.aPair[1].low.dBer, 0.1) << reading;
        EXPECT_EQ(run.invalid, 1) << reading;
        EXPECT_EQ(run.passed, 5) << reading;
        EXPECT_EQ(run.failed, 0) << reading;
        EXPECT_EQ(h.AuxInstrument(Channel::Aux1)->Value("OUTP2"), "OFF") << reading;
    }
}

// A reading that is neither a number nor "NAN" refuses there: pair 1 up
// stays unmeasured and no later pair is measured; the closing switches both
// interferers off and aborts the measurement whose reading it could not use.
TEST_F(MixproductTest, AReadingItCannotUseRefusesAtStep19) {
    for (const char* reading : {"", "abc", "1e", "ERR"}) {
        SCOPED_TRACE(reading);
        itemharness::Harness h;
        intermodtest::UseInstruments(h, [reading](int mhz, double) {
            return mhz == 2408 ? std::string(reading) : std::string("0.01");
        });
        const int entry = h.Add(item);
        const RunResult run = h.Run(InCall());
        const MixproductResilienceMeas& m = h.MeasAs<MixproductResilienceMeas>(entry);
        EXPECT_EQ(m.aPair[0].up.bExecuted, 0);
        EXPECT_EQ(m.aPair[1].low.bExecuted, 0);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.invalid, 0);
        RunResult afterRefusal;
        for (const StepRecord& s : run.steps)
            if (s.step > 19) afterRefusal.steps.push_back(s);
        EXPECT_EQ(Traffic(afterRefusal),
                  (std::vector<std::string>{"G1 OUTP:STAT OFF", "G1 OUTP2:STAT OFF", "T 1;ABOR:RXQ:BER"}));
        EXPECT_EQ(h.Tester()->Value("MEAS_RXQ_BER"), "OFF");
        EXPECT_EQ(h.Host().Boxes().size(), 1u);
    }
}

TEST_F(MixproductTest, ABerAboveTheLimitFails) {
    UseInstruments([](int mhz, double) { return mhz == 2474 ? std::string("0.1001") : std::string("0.01"); });
    const int entry = harness.Add(item);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(Meas(entry).aPair[2].low.bPassed, 0);
    EXPECT_EQ(Meas(entry).aPair[2].low.bExecuted, 1);
    EXPECT_DOUBLE_EQ(Meas(entry).aPair[2].low.dBer, 0.1001);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.passed, 5);
}

// The status poll asks again after 100 ms until the tester is ready.
TEST_F(MixproductTest, TheReadyPollRepeatsUntilTheTesterIsReady) {
    int polls = 0;
    int pollsOfMeasurement = 0;
    UseInstruments();
    // The tester is busy after each start and ready from the third poll on.
    itemharness::CoupleBerToGenerator(harness, Channel::Aux1, Passing, [&](const std::string& command) {
        if (command.find("INIT:RXQ:BER") != std::string::npos) {
            Tester().SetValue("BER_STATUS", "BUSY");
            pollsOfMeasurement = 0;
        }
        if (command.find("FETC:RXQ:BER:STAT?") != std::string::npos) {
            ++polls;
            if (++pollsOfMeasurement == 2) Tester().SetValue("BER_STATUS", "RDY");
        }
    });
    harness.Add(item);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(polls, 18);
    std::vector<int> steps13;
    for (const StepRecord& s : run.steps)
        if (s.step == 13) steps13.push_back(s.stepAction);
    EXPECT_EQ(steps13.size(), 3u);
    EXPECT_EQ(run.passed, 6);
}

// The tester's words as the steps read them: the call check takes "CONN"
// whole (a tail is another state, and refuses), the ready poll the first
// three characters "RDY", whatever follows.
TEST_F(MixproductTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    const RunWithRules run = [this](const std::string& rules) {
        Harness h;
        intermodtest::UseInstruments(h);
        h.UseTester(ProfileAround(rules, "../../tests/intermod/profiles/in_call.profile", "", "intermod"));
        h.Add(item);
        return h.Run(InCall());
    };
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the ready poll", BeginsWithWordReplies("RDY"), AnswerGoesOn(run, "1;FETC:RXQ:BER:STAT?"));
}

// Settings outside the dialog's lists from a stored block: no packet
// commands, and the distance index plus 3 as n.
TEST_F(MixproductTest, StoredIndexesOutsideTheListsSendNoPacketCommandsAndTheirOwnDistance) {
    UseInstruments();
    Block b = Defaults();
    P(b).nPacketType = 3;
    P(b).nDistance = 7;
    harness.Add(item, b);
    const RunResult run = harness.Run(InCall());
    for (const std::string& c : run.commands) EXPECT_EQ(c.find("PTYP"), std::string::npos) << c;
    for (const std::string& c : run.commands) EXPECT_EQ(c.find("LOTS"), std::string::npos) << c;
    EXPECT_EQ(itemharness::CommandsOf(run, 9).front(), "FREQ 2382 MHZ");
    EXPECT_EQ(itemharness::CommandsOf(run, 10).front(), "SOUR2:FREQ 2392 MHZ");
    EXPECT_EQ(run.passed, 6);
}

}  // namespace
}  // namespace intermodtest
