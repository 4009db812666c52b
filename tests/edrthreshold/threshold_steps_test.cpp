// The EDR receiver sensitivity item's steps against the simulated Mestor:
// the set-up commands, the early exit that ends a pair, the full passes that
// make up a pair's packets and the one verdict after them, hopping, the
// impaired transmitter's modes, the refusals and the status polls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"
#include "platform/numbers.h"
#include "tests/edrthreshold/ThresholdTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace thresholdtest {
namespace {

using namespace highratethreshold;
using itemharness::Block;
using itemharness::RunEnd;
using itemharness::RunResult;

// Runs the item against a simulated tester and checks the order of its steps, the commands it
// sends, and the results and verdict counts it leaves. A pair starts with a short early-exit pass,
// which the first pair polls at step 9 and judges at step 10. If that does not settle the pair,
// full passes follow at steps 11 to 13; the next pairs begin at 14 and 21, and a run over three
// pairs ends at 28. Tests script the tester's BER answers in percent, while limits and stored BERs
// are plain ratios or multiples of 10^-6.
std::vector<std::string> Matching(const RunResult& run, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& c : run.commands)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// Both ends are included, so Range(14, 17) stands for four steps; a first above the last gives an
// empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int s = first; s <= last; ++s) out.push_back(s);
    return out;
}

// Appends the parts in the order given and keeps repeats, which the polling test needs to write a
// step that runs three times.
std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const std::vector<int>& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST_F(ThresholdTest, ThreeFinalEarlyExitsRunTheShortestCourse) {
    const struct {
        uint8_t per;
        int passed;
    } cases[] = {{0, 3}, {1, 6}};
    // The PER adds one verdict per pair but no step, so both cases share the same course and
    // differ just in 3 or 6 passes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.per);
        itemharness::Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        P(param).bPerSelected = c.per;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_TRUE(h.Host().Boxes().empty());
        // The gaps are the full passes left out: 11 to 13 for the first pair, 18 to 20 for the
        // second and 25 to 27 for the third.
        EXPECT_EQ(Steps(run), Joined({Range(0, 10), Range(14, 17), Range(21, 24), {28}}));
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, 0);
        const HighrateThresholdParam& p = h.ParamAs<HighrateThresholdParam>(entry);
        const HighrateThresholdMeas& m = h.MeasAs<HighrateThresholdMeas>(entry);
        for (int pair = 0; pair < kPairs; ++pair) {
            EXPECT_EQ(p.abEarlyExit[pair], 1);
            EXPECT_EQ(m.abBerExecuted[pair], 1);
            EXPECT_EQ(m.abBerPassed[pair], 1);
            // The PER's executed mark follows its selection, so it stays 0 when the PER is not
            // judged.
            EXPECT_EQ(m.abPerExecuted[pair], c.per);
        }
    }
}

TEST_F(ThresholdTest, TheDefaultRunSetsTheTesterAndTheDutUp) {
    harness.UseTester(Tester());
    harness.Add(item);
    const RunResult run = harness.Run(InCall());
    // 25 commands reach from the call check to the first fetch of a result, that is through the
    // set-up and the first pair's early-exit pass.
    const std::vector<std::string> setup(run.commands.begin(), run.commands.begin() + 25);
    // The order is part of the check, and several settings go out twice, once under PROC for the
    // link and once under CONF for the measurement. LOTS is the packet length in bytes, 5432 / 8 =
    // 679. STAT 3704 is the count from the unconfirmed default block, not the 295 that the dialog
    // would store.
    EXPECT_EQ(setup, (std::vector<std::string>{
                         "1;SIGN:STAT?",
                         "1;PROC:SIGN:HSCH RXTX",
                         "1;CONF:RXQ:BER:TSET1:HSCH RXTX;*OPC?",
                         "1;CONF:RXQ:BER:TSET1:DEL OFF",
                         "1;PROC:SSIG:TMOD:TMTY LBT",
                         "1;CONF:RXQ:BER:TSET1:PATT SPRS",
                         "1;PROC:SSIG:TMOD:LBT:PATT SPRS",
                         "1;PROC:SSIG:TMOD:LBT:WHIT ON",
                         "1;CONF:RXQ:BER:TSET1:WHIT ON;*OPC?",
                         "1;CONF:RXQ:BER:TSET1:LEV -70.0",
                         "1;CONF:RXQ:BER:TSET1:PTYP E25P",
                         "1;CONF:RXQ:BER:TSET1:LOTS:E25P 679",
                         "1;PROC:SSIG:TMOD:LBT:PTYP E25P",
                         "1;PROC:SSIG:TMOD:LBT:LOTS:E25P 679",
                         "1;CONF:MSIG:DTX:SCOP RXQ",
                         "1;CONF:MSIG:DTX STAB",
                         "1;CONF:RXQ:BER:TSET1:CONT:REP SING,NONE,NONE",
                         "1;CONF:RXQ:BER:TSET1:CONT:STAT 3704",
                         "1;CONF:RXQ:BER:TSET T1",
                         "1;PROC:SIGN:FREQ:UNIT CH",
                         "1;PROC:SSIG:LBT:FREQ 78,0",
                         "1;CONF:RXQ:BER:TSET1:FREQ 78CH,0CH;*OPC?",
                         "1;INIT:RXQ:BER",
                         "1;FETC:RXQ:BER:STAT?",
                         "1;FETC:RXQ:BER?",
                     }));
    // The next pair repeats just the packet count and the channels. TX comes before RX in both
    // commands: the second pair has RX 39 and TX 0, hence "0,39". The count must be sent again
    // because a full pass would have changed it.
    EXPECT_EQ(CommandsOf(run, 14), (std::vector<std::string>{"1;CONF:RXQ:BER:TSET1:CONT:STAT 3704",
                                                             "1;PROC:SSIG:LBT:FREQ 0,39",
                                                             "1;CONF:RXQ:BER:TSET1:FREQ 0CH,39CH;*OPC?"}));
    EXPECT_EQ(CommandsOf(run, 21), (std::vector<std::string>{"1;CONF:RXQ:BER:TSET1:CONT:STAT 3704",
                                                             "1;PROC:SSIG:LBT:FREQ 0,78",
                                                             "1;CONF:RXQ:BER:TSET1:FREQ 0CH,78CH;*OPC?"}));
    // A run over three pairs ends by aborting the measurement; the hopping test checks that this
    // command is absent there.
    EXPECT_EQ(run.commands.back(), "1;ABOR:RXQ:BER");
}

// Each case changes a few fields of the default block and compares the commands of the one step
// that reads them, so the rest of the course needs no listing.
TEST_F(ThresholdTest, TheSettingsChooseTheirCommands) {
    const struct {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(HighrateThresholdParam&);
        int step;
        std::vector<std::string> commands;
    } cases[] = {
        {"France", [](HighrateThresholdParam& p) { p.nHoppingScheme = 1; }, 2,
         {"1;PROC:SIGN:HSCH FRA", "1;CONF:RXQ:BER:TSET1:HSCH FRA;*OPC?"}},
        {"an unknown hopping scheme", [](HighrateThresholdParam& p) { p.nHoppingScheme = 5; }, 2, {}},
        {"delay, dynamic pattern, no whitening",
         [](HighrateThresholdParam& p) {
             p.bLoopbackDelay = 1;
             p.nPatternType = 1;
             p.bWhitening = 0;
         },
         3,
         {"1;CONF:RXQ:BER:TSET1:DEL ON", "1;PROC:SSIG:TMOD:TMTY LBT", "1;CONF:RXQ:BER:TSET1:PATT DPRS",
          "1;PROC:SSIG:TMOD:LBT:PATT DPRS", "1;PROC:SSIG:TMOD:LBT:WHIT OFF", "1;CONF:RXQ:BER:TSET1:WHIT OFF;*OPC?"}},
        {"3-DH1 at -82.25 dBm",
         [](HighrateThresholdParam& p) {
             // This type carries 664 bits, so its length is sent as 664 / 8 = 83.
             p.nPacketType = 3;
             // -82.25 is exact in binary and lies halfway between two values of one decimal; the
             // expected text takes the even digit, -82.2.
             p.dTxLevel = -82.25;
         },
         4,
         {"1;CONF:RXQ:BER:TSET1:LEV -82.2", "1;CONF:RXQ:BER:TSET1:PTYP E31P", "1;CONF:RXQ:BER:TSET1:LOTS:E31P 83",
          "1;PROC:SSIG:TMOD:LBT:PTYP E31P", "1;PROC:SSIG:TMOD:LBT:LOTS:E31P 83"}},
        {"impaired transmitter off", [](HighrateThresholdParam& p) { p.nDirtyTransmitter = 0; }, 5,
         {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX OFF"}},
        {"user table",
         [](HighrateThresholdParam& p) {
             p.nDirtyTransmitter = 2;
             // Element 2 is SET2, as the table counts from 1. Offsets are sent with two decimals,
             // so 12.345 goes out as 12.35, and symbol errors of the table with one.
             p.edr.adTableFrequencyOffset[2] = 12.345;
         },
         5,
         {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX UTAB", "1;CONF:MSIG:EUTD:FDR ON",
          "1;CONF:MSIG:EUTDTX:SET1:FOFF 0.00", "1;CONF:MSIG:EUTDTX:SET2:FOFF 12.35", "1;CONF:MSIG:EUTDTX:SET3:FOFF -65.00",
          "1;CONF:MSIG:EUTDTX:SET1:STER 0.0", "1;CONF:MSIG:EUTDTX:SET2:STER 20.0", "1;CONF:MSIG:EUTDTX:SET3:STER -20.0"}},
        {"single values",
         [](HighrateThresholdParam& p) {
             p.nDirtyTransmitter = 3;
             // The single values have a drift setting of their own, off by default. It is sent
             // after the values here, whereas the table sends its drift first.
             p.edr.nSingleDrift = 1;
             p.edr.dSingleFrequencyOffset = -30.5;
             // Unlike the table's symbol errors this one keeps two decimals, so 10.25 arrives
             // unrounded.
             p.edr.dSingleSymbolError = 10.25;
         },
         5,
         {"1;CONF:MSIG:DTX:SCOP RXQ", "1;CONF:MSIG:DTX SING", "1;CONF:MSIG:ESDTX:FOFF -30.50",
          "1;CONF:MSIG:ESDTX:STER 10.25", "1;CONF:MSIG:ESDTX:FDR ON"}},
        {"an unknown impaired-transmitter mode", [](HighrateThresholdParam& p) { p.nDirtyTransmitter = 7; }, 5,
         {"1;CONF:MSIG:DTX:SCOP RXQ"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(Tester());
        Block param = Defaults();
        c.set(P(param));
        h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(CommandsOf(run, c.step), c.commands);
        // This holds for the unknown hopping scheme and the unknown transmitter mode as well:
        // their commands are left out, but the run goes on to its end.
        EXPECT_EQ(run.end, RunEnd::Completed);
    }
}

TEST_F(ThresholdTest, WithHoppingOnlyTheFirstPairIsMeasuredAndTheItemEndsAtStep18) {
    // A BER of 0.0 ends the pair at the early exit and skips steps 11 to 13; 0.5 % is far above
    // the limit and takes the full pass.
    const struct {
        const char* ber;
        std::vector<int> steps;
    } cases[] = {
        {"0.0", Joined({Range(0, 10), Range(14, 18)})},
        {"0.5", Range(0, 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ber);
        itemharness::Harness h;
        ScriptBer(h, {c.ber});
        Block param = Defaults();
        P(param).nHoppingScheme = 0;
        h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(Steps(run), c.steps);
        // With hopping there is no fixed channel, so neither the channel pair nor its unit may be
        // sent.
        EXPECT_TRUE(Matching(run, "1;PROC:SSIG:LBT:FREQ").empty());
        EXPECT_TRUE(Matching(run, "1;PROC:SIGN:FREQ:UNIT").empty());
        EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;ABOR:RXQ:BER"), 0);
        // Just the BER of the first pair is judged, once, whichever of the two courses was taken.
        EXPECT_EQ(run.passed + run.failed, 1);
        // Steps 14 to 18 are still walked through, so their silence shows that the second pair is
        // not started.
        for (int step : Range(14, 18)) EXPECT_TRUE(CommandsOf(run, step).empty()) << step;
    }
}

// The early exit: the BER against the early-exit limit (equal passes and
// ends the pair); "NAN" skips the pair; above the limit the full pass
// follows.
TEST_F(ThresholdTest, TheEarlyExitEndsAPairAtItsLimitAndSkipsItOnNan) {
    // The BER is given in percent and the limits in 10^-6, a factor of 10000: 0.007 % is 70,
    // 0.00701 % is 70.1 and 0.02 % is 200. The last one fails the BER while the PER still passes,
    // hence one of each.
    const struct {
        int32_t mode;
        const char* ber;       // % as the tester reports it; every pass answers it
        bool fullPass;
        uint8_t executed;
        int passed, failed, invalid;   // BER and PER
    } cases[] = {
        {kSensitivity, "0.007", false, 1, 2, 0, 0},      // 70 x 10^-6, the limit itself
        {kSensitivity, "0.00701", true, 1, 2, 0, 0},     // within the full limit of 100
        {kSensitivity, "0.02", true, 1, 1, 1, 0},
        {kFloorPerformance, "0.0007", false, 1, 2, 0, 0},
        {kMaximumInput, "0.1", false, 1, 2, 0, 0},
        {kSensitivity, "NAN", false, 0xFF, 0, 0, 2},
        // A reply without its BER, or one in error, refuses: one failure.
        {kSensitivity, "", false, 0, 0, 1, 0},
        {kSensitivity, "ERR", false, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ber) + " in mode " + std::to_string(c.mode));
        // With hopping off the table of channels, one pair is measured, so the counters below
        // belong to it alone.
        itemharness::Harness h;
        ScriptBer(h, {c.ber});
        Block param = Configured(Defaults(), 0, c.mode);
        P(param).nHoppingScheme = 0;
        P(param).bPerSelected = 1;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        const std::vector<int> steps = Steps(run);
        // Step 11 begins the first pair's full pass, so its presence tells whether the early exit
        // let the pair go on.
        EXPECT_EQ(std::count(steps.begin(), steps.end(), 11) > 0, c.fullPass);
        EXPECT_EQ(run.passed, c.passed);
        EXPECT_EQ(run.failed, c.failed);
        EXPECT_EQ(run.invalid, c.invalid);
        const HighrateThresholdParam& p = h.ParamAs<HighrateThresholdParam>(entry);
        const HighrateThresholdMeas& m = h.MeasAs<HighrateThresholdMeas>(entry);
        // The mark reads 1 whenever no full pass was taken, also for the skipped pair and for the
        // replies that were refused; it does not mean that the pair passed.
        EXPECT_EQ(p.abEarlyExit[0], c.fullPass ? 0 : 1);
        // Three outcomes are kept apart: 1 for a judged BER, 0xFF for one reported as NAN, and 0
        // where the run stopped before a result was stored.
        EXPECT_EQ(m.abBerExecuted[0], c.executed);
    }
}

// Sensitivity and Maximum Input take one full pass over the missing
// packets; the BER is the errors of both passes over the whole bit count.
TEST_F(ThresholdTest, OneFullPassMakesUpThePacketsOfSensitivityAndMaximumInput) {
    // The full pass takes the total less the early exit: 37038 - 3704 = 33334 and 1959 - 196 =
    // 1763. For Maximum Input the two counts are equal, so nothing is left and a pass with 0
    // packets is expected.
    const struct {
        int32_t packet, mode;
        uint32_t earlyExit, full;
        double limit;   // 10^-6
    } cases[] = {
        {0, kSensitivity, 3704, 33334, 100.0},
        {5, kSensitivity, 196, 1763, 100.0},
        {5, kMaximumInput, 196, 0, 1000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packet) + " in mode " + std::to_string(c.mode));
        itemharness::Harness h;
        // The early pass answers 0.5 %, above the early limit in both modes, so the full pass
        // follows and answers 0.002 %. Both report a PER of 2.5 %.
        ScriptBer(h, {"0.5", "0.002"}, "2.5");
        Block param = Configured(Defaults(), c.packet, c.mode);
        P(param).nHoppingScheme = 0;
        P(param).bPerSelected = 1;
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(Matching(run, "1;CONF:RXQ:BER:TSET1:CONT:STAT"),
                  (std::vector<std::string>{"1;CONF:RXQ:BER:TSET1:CONT:STAT " + std::to_string(c.earlyExit),
                                            "1;CONF:RXQ:BER:TSET1:CONT:STAT " + std::to_string(c.full)}));
        const HighrateThresholdParam& p = h.ParamAs<HighrateThresholdParam>(entry);
        const HighrateThresholdMeas& m = h.MeasAs<HighrateThresholdMeas>(entry);
        const double bits = highratethreshold::BitsPerPacket(c.packet);
        // Percentages become ratios: 0.5 % is 0.005 and 0.002 % is 0.00002. Weighting by bits
        // matters, as a plain mean of the two BERs would be wrong for passes of unequal length.
        const double errors = c.earlyExit * bits * 0.005 + c.full * bits * 0.00002;
        EXPECT_EQ(p.dwNumberOfBits, p.dwPackets * bits);
        // For the first case this is (3704 x 0.005 + 33334 x 0.00002) / 37038, about 518 x 10^-6.
        // With a full pass of 0 packets the early pass decides alone.
        EXPECT_NEAR(m.adBer[0], errors / p.dwNumberOfBits, 1e-15);
        // The PER is weighted by packets instead of bits, and it stays in percent.
        EXPECT_NEAR(m.adPer[0], (c.earlyExit + c.full) * 2.5 / p.dwPackets, 1e-12);
        EXPECT_EQ(m.abBerPassed[0], m.adBer[0] <= c.limit * 1e-6 ? 1 : 0);
        // One verdict for the BER and one for the PER, although two passes were made.
        EXPECT_EQ(run.passed + run.failed, 2);
    }
}

// Floor Performance: passes of at most 40000 packets make up exactly the
// packets the early exit left, for every pair; each pair is judged once.
TEST_F(ThresholdTest, FloorPerformancePassesMakeUpEachPairsPackets) {
    // The lists are what remains after the early exit, cut into pieces of 40000. Type 1 needs
    // 54496 packets, of which 2725 are done: 51771 = 40000 + 11771. When less than 40000 is left,
    // as with types 2, 4 and 5, one pass is enough.
    const struct {
        int32_t packet;
        std::vector<uint32_t> passes;
    } cases[] = {
        {0, {40000, 40000, 40000, 40000, 40000, 40000, 40000, 40000, 31852}},
        {1, {40000, 11771}},
        {2, {27983}},
        {3, {40000, 40000, 40000, 40000, 40000, 28915}},
        {4, {34420}},
        {5, {18609}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packet);
        itemharness::Harness h;
        // 0.001 % is 10 x 10^-6: above the early limit of 7, so each pair goes on, and equal to
        // the full limit, so each pair passes.
        ScriptBer(h, {"0.001"});
        Block param = Configured(Defaults(), c.packet, kFloorPerformance);
        P(param).bPerSelected = 1;
        // A pass counter that is not 0 at the start must not shorten the first pair's series.
        P(param).nLoopCount = 3;   // left by an earlier run
        const int entry = h.Add(item, param);
        const RunResult run = h.Run(InCall());
        const HighrateThresholdParam& p = h.ParamAs<HighrateThresholdParam>(entry);
        std::vector<std::string> expected;
        // The whole series is expected once per pair, so the counter also has to start afresh
        // between pairs.
        for (int pair = 0; pair < kPairs; ++pair) {
            expected.push_back("1;CONF:RXQ:BER:TSET1:CONT:STAT " + std::to_string(p.dwEarlyExitPackets));
            for (uint32_t n : c.passes) expected.push_back("1;CONF:RXQ:BER:TSET1:CONT:STAT " + std::to_string(n));
        }
        EXPECT_EQ(Matching(run, "1;CONF:RXQ:BER:TSET1:CONT:STAT"), expected);
        uint32_t sum = p.dwEarlyExitPackets;
        for (uint32_t n : c.passes) sum += n;
        // No packet is lost or measured twice: for type 2 the sum is 1473 + 27983 = 29456.
        EXPECT_EQ(sum, p.dwPackets);
        // BER 10 x 10^-6 in every pass: the limit, passed once per pair.
        EXPECT_EQ(run.passed, 6);
        EXPECT_EQ(run.failed, 0);
        const HighrateThresholdMeas& m = h.MeasAs<HighrateThresholdMeas>(entry);
        for (int pair = 0; pair < kPairs; ++pair) EXPECT_NEAR(m.adBer[pair], 0.00001, 1e-15);
        EXPECT_EQ(run.end, RunEnd::Completed);
    }
}

TEST_F(ThresholdTest, TheFloorPerformanceBerIsTheErrorSumOverTheWholeBitCount) {
    std::vector<std::string> bers{"0.02"};
    // The nine full passes answer 0.0001 % to 0.0009 %. Different values in each pass reveal a sum
    // that drops one, counts one twice or weights the short last pass like the others.
    for (int pass = 1; pass <= 9; ++pass) bers.push_back(platform::FormatCString("%g", 0.0001 * pass));
    ScriptBer(harness, bers);
    Block param = Configured(Defaults(), 0, kFloorPerformance);
    P(param).nHoppingScheme = 0;
    const int entry = Add(param);
    const RunResult run = harness.Run(InCall());
    // The early pass takes part in the sum: 8000208 bits at 0.0002 are about 1600 errors.
    double errors = 18519 * 432 * 0.0002;
    // Pass n has a ratio of n x 10^-6. Eight passes of 40000 packets add about 622 errors and the
    // last, with 31852 packets, about 124.
    for (int pass = 1; pass <= 9; ++pass) errors += (pass < 9 ? 40000 : 31852) * 432 * 0.000001 * pass;
    // About 2346 errors over 160000272 bits are 14.7 x 10^-6, above the limit of 10, so the pair
    // fails although each of its full passes alone stayed below it.
    EXPECT_NEAR(Meas(entry).adBer[0], errors / (370371.0 * 432), 1e-15);
    EXPECT_EQ(run.failed, 1);
    EXPECT_EQ(run.passed, 0);
    // The counter is back at 0 after the last pass, which leaves the block ready for another run.
    EXPECT_EQ(Param(entry).nLoopCount, 0);
}

// A NAN in one of a pair's full passes makes the pair's result invalid,
// counted once after its last pass.
TEST_F(ThresholdTest, ANanInAFullPassMakesThePairInvalid) {
    // The early pass takes 0.01 %, which is above its limit. Type 1 then has two full passes, of
    // 40000 and 11771 packets, and the NAN falls on the second.
    ScriptBer(harness, {"0.01", "0.0001", "NAN", "0.0001"}, "NAN");
    Block param = Configured(Defaults(), 1, kFloorPerformance);
    P(param).nHoppingScheme = 0;
    P(param).bPerSelected = 1;
    const int entry = Add(param);
    const RunResult run = harness.Run(InCall());
    // The good BER of the first full pass does not rescue the result; one NAN is enough to mark
    // the whole pair.
    EXPECT_EQ(Meas(entry).abBerExecuted[0], 0xFF);
    EXPECT_EQ(Meas(entry).abPerExecuted[0], 0xFF);
    // One invalid result for the BER and one for the PER, and neither is also counted as passed or
    // failed.
    EXPECT_EQ(run.invalid, 2);
    EXPECT_EQ(run.passed + run.failed, 0);
}

// With the BER not judged the early exit never ends a pair: the PER comes
// from the pair's own passes.
TEST_F(ThresholdTest, WithoutTheBerEveryPairTakesItsFullPass) {
    // A BER of 0.0 would end the pair at once if it were judged, so the full pass seen below can
    // come just from the deselected BER.
    ScriptBer(harness, {"0.0", "0.0"}, "1.5");
    Block param = Configured(Defaults(), 0, kSensitivity);
    P(param).bBerSelected = 0;
    P(param).bPerSelected = 1;
    const int entry = Add(param);
    const RunResult run = harness.Run(InCall());
    // No gap in the steps: the three pairs each go through early exit and full pass.
    EXPECT_EQ(Steps(run), Range(0, 28));
    EXPECT_EQ(run.passed, 3);
    for (int pair = 0; pair < kPairs; ++pair) {
        // Both passes answer 1.5, so the packet-weighted mean is 1.5 as well; a sum left over from
        // the pair before would push it higher.
        EXPECT_NEAR(Meas(entry).adPer[pair], 1.5, 1e-12);
        EXPECT_EQ(Meas(entry).abBerExecuted[pair], 0);
        EXPECT_EQ(Param(entry).abEarlyExit[pair], 0);
    }
}

// A block that never went through the dialog has no bit counts: the run
// computes them from its packets.
TEST_F(ThresholdTest, ABlockNeverConfirmedRunsWithFiniteBers) {
    // The two answers of a pair are 0.01 % for the early pass, above the limit of 0.007 %, and
    // 0.001 % for the full pass.
    ScriptBer(harness, {"0.01", "0.001", "0.01", "0.001", "0.01", "0.001"});
    const int entry = Add(Defaults());
    const RunResult run = harness.Run(InCall());
    const HighrateThresholdParam& p = Param(entry);
    // The packet counts of the default block are kept and multiplied by the 5432 bits of its
    // packet type. They are not recalculated from the targets, which would give 2946 packets.
    EXPECT_EQ(p.dwNumberOfBits, 37038u * 5432u);
    EXPECT_EQ(p.dwEarlyExitBits, 3704u * 5432u);
    for (int pair = 0; pair < kPairs; ++pair) {
        EXPECT_TRUE(std::isfinite(Meas(entry).adBer[pair]));
        // The bits per packet cancel out, which leaves packets times ratio: 0.3704 + 0.33334 over
        // 37038, about 19 x 10^-6 and within the limit of 100.
        EXPECT_NEAR(Meas(entry).adBer[pair], (3704 * 0.0001 + 33334 * 0.00001) / 37038, 1e-15);
    }
    EXPECT_EQ(run.passed, 3);
}

TEST_F(ThresholdTest, RefusalsSendNothingFurtherAndCountOneFailure) {
    // The command count shows how far the run came. The first five are refused before anything is
    // sent; the lost connection is found out by asking, so its one command is the call check.
    const struct {
        const char* what;
        int signalling;
        const char* options;
        const char* state;
        // The valid types are 0 to 5; 6 and -1 try both edges.
        int32_t packet;
        UINT message;
        size_t commands;
    } cases[] = {
        {"another instrument state", 2, "B10,J83", "CONN", 2, IDS_STATE_REFUSED, 0},
        {"no EDR option", 1, "B10,K43", "CONN", 2, IDS_OPTION_MISSING, 0},
        {"no option text", 1, nullptr, "CONN", 2, IDS_OPTION_MISSING, 0},
        {"an unknown packet type", 1, "J83", "CONN", 6, IDS_PACKET_TYPE_UNKNOWN, 0},
        {"a negative packet type", 1, "J83", "CONN", -1, IDS_PACKET_TYPE_UNKNOWN, 0},
        {"the connection lost", 1, "J83", "SBY", 2, IDS_CONNECTION_LOST, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        itemharness::Harness h;
        h.UseTester(Tester());
        // The call state is the tester's answer, apart from the signalling state in the run
        // options; the last case has a good option and a bad answer.
        h.Tester()->SetValue("SIGN_STATE", c.state);
        Block param = Defaults();
        P(param).nPacketType = c.packet;
        const int entry = h.Add(item, param);
        itemharness::RunOptions options = InCall();
        options.signallingState = c.signalling;
        options.instrumentOptions = c.options;
        const RunResult run = h.Run(options);
        EXPECT_EQ(run.commands.size(), c.commands);
        // Exactly one message, so that a refusal is neither silent nor reported again by a later
        // step. The size is asserted before the box is read.
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, Text(c.message));
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed, 0);
        const HighrateThresholdMeas& m = h.MeasAs<HighrateThresholdMeas>(entry);
        // The marks stay 0, so the report cannot take a refused run for a measured one.
        EXPECT_TRUE(std::all_of(m.abBerExecuted, m.abBerExecuted + kPairs, [](uint8_t e) { return e == 0; }));
    }
}

// The tester's words as the steps read them: the call check takes "CONN"
// whole (a tail is another state, and refuses), both status polls the
// first three characters "RDY", whatever follows.
TEST_F(ThresholdTest, EachWordOfTheTesterIsReadAsItsStepReadsIt) {
    using namespace itemharness;
    // Repeats the run with a changed answer to one command; whether the item carries on then shows
    // how it reads that answer.
    const RunWithRules run = RunOf(item, Tester, InCall());
    ExpectReadings("the call check", WholeWordReplies("CONN"), AnswerGoesOn(run, "1;SIGN:STAT?"));
    ExpectReadings("the status polls", BeginsWithWordReplies("RDY"), AnswerGoesOn(run, "1;FETC:RXQ:BER:STAT?"));
}

// The status polls ask again until the tester is ready: every 50 ms before
// an early-exit fetch, every 200 ms before a full-pass fetch.
TEST_F(ThresholdTest, TheStatusPollsAskAgainUntilTheTesterIsReady) {
    int polls = 0;
    int starts = 0;
    std::vector<uint64_t> early, full;
    harness.UseTester(Tester());
    // The hook sees a command after its reply: the third poll of each pass
    // finds the tester ready.
    harness.OnTesterCommand([&](const std::string& c) {
        // Each start of a pass sets the tester back to busy. The BER of 0.5 % keeps the pair from
        // ending at its early exit, so both kinds of poll occur.
        if (c == "1;INIT:RXQ:BER") {
            polls = 0;
            ++starts;
            harness.Tester()->SetValue("BER_STATUS", "RUN");
            harness.Tester()->SetValue("BER", "0.5");
        }
        if (c != "1;FETC:RXQ:BER:STAT?") return;
        (starts == 1 ? early : full).push_back(harness.Clock().Elapsed());
        // The first two polls are answered with RUN. Since the hook runs after the reply, the
        // change made at the second poll is first seen by the third.
        if (++polls == 2) harness.Tester()->SetValue("BER_STATUS", "RDY");
    });
    Block param = Defaults();
    P(param).nHoppingScheme = 0;
    Add(param);
    const RunResult run = harness.Run(InCall());
    // A poll that finds the tester busy repeats its own step: 9 runs three times for the early
    // exit and 12 three times for the full pass.
    EXPECT_EQ(Steps(run), Joined({Range(0, 9), {9, 9}, Range(10, 12), {12, 12}, Range(13, 18)}));
    // Three polls give two intervals per pass; the sizes are asserted because the loop indexes
    // both lists.
    ASSERT_EQ(early.size(), 3u);
    ASSERT_EQ(full.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_GE(early[i] - early[i - 1], 50u);
        // The upper bound keeps the two intervals apart: an early-exit poll that waited 200 ms
        // like a full pass would fail here.
        EXPECT_LT(early[i] - early[i - 1], 200u);
        EXPECT_GE(full[i] - full[i - 1], 200u);
    }
    // The 0.5 % answered in both passes is above the full limit, so the one measured BER fails.
    EXPECT_EQ(run.failed, 1);
}

}  // namespace
}  // namespace thresholdtest
