// The loopback bit error rate item's verdicts on the fetch reply: BER as a
// fraction against the limit in units of 1E-6, PER in % against its limit,
// both limits inclusive, "NAN" and a missing part invalid, only the selected
// values judged and counted, both values stored whatever the selection.
#include <gtest/gtest.h>

#include "tests/biterrorcheck/BitErrorCheckTesting.h"

namespace biterrorchecktest {
namespace {

constexpr int kFetch = 10;

TEST_F(BitErrorCheckTest, TheFetchReplyIsJudgedAgainstTheSelectedLimits) {
    const struct {
        const char* reply;
        uint32_t selected;
        double berLimit, perLimit;
        double ber, per;
        uint8_t berPassed, berExecuted, perPassed, perExecuted;
        int passed, failed, invalid;
        bool refused;
    } cases[] = {
        {"0.05,12.5", 3, 0.1, 10.0, 0.0005, 12.5, 1, 1, 0, 1, 1, 1, 0, false},
        {"0.1,10.0", 3, 0.1, 10.0, 0.001, 10.0, 1, 1, 1, 1, 2, 0, 0, false},        // equal to the limits
        {"0.2,10.01", 3, 0.1, 10.0, 0.002, 10.01, 0, 1, 0, 1, 0, 2, 0, false},
        {"NAN,1.0", 2, 0.1, 10.0, 0.0, 1.0, 0, 0, 1, 1, 1, 0, 0, false},            // the BER is not asked for
        {"NAN,NAN", 3, 0.1, 10.0, 0.0, 0.0, 0, 0xFF, 0, 0xFF, 0, 0, 2, false},
        {"0.05,12.5", 0, 0.1, 10.0, 0.0005, 12.5, 0, 0, 0, 0, 0, 0, 0, false},      // stored, not judged
        {" 0.05, 4.5", 3, 0.1, 10.0, 0.0005, 4.5, 1, 1, 1, 1, 2, 0, 0, false},
        // A part the item cannot use, one the reply lacks included, is no
        // "NAN": the item refuses before it stores anything, one failure.
        {"0.05", 3, 0.1, 10.0, 0.0, 0.0, 0, 0, 0, 0, 0, 1, 0, true},
        {"", 1, 0.1, 10.0, 0.0, 0.0, 0, 0, 0, 0, 0, 1, 0, true},
        {"abc,xyz", 3, 0.1, 10.0, 0.0, 0.0, 0, 0, 0, 0, 0, 1, 0, true},
        {",", 3, 0.1, 10.0, 0.0, 0.0, 0, 0, 0, 0, 0, 1, 0, true},
        {"1.2.3,0.05x", 3, 0.1, 10.0, 0.0, 0.0, 0, 0, 0, 0, 0, 1, 0, true},
        {"0.05,ERR", 1, 0.1, 10.0, 0.0, 0.0, 0, 0, 0, 0, 0, 1, 0, true},            // read, if not judged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + ", selected " + std::to_string(c.selected));
        DirectItem d(item);
        d.P().dwSelectedTests = c.selected;
        d.P().dBerLimit = c.berLimit;
        d.P().dBerLimit2 = c.berLimit / 100.0 * 1000000.0;
        d.P().dPerLimit = c.perLimit;
        d.P().dwChannelCount = 5;
        d.Evaluate(kFetch, c.reply);
        const BitErrorCheckMeas& m = d.M();
        EXPECT_DOUBLE_EQ(m.adBer[5], c.ber);
        EXPECT_DOUBLE_EQ(m.adPer[5], c.per);
        EXPECT_EQ(m.abBerPassed[5], c.berPassed);
        EXPECT_EQ(m.abBerExecuted[5], c.berExecuted);
        EXPECT_EQ(m.abPerPassed[5], c.perPassed);
        EXPECT_EQ(m.abPerExecuted[5], c.perExecuted);
        EXPECT_EQ(d.link.m_nPassedCount, c.passed);
        EXPECT_EQ(d.link.m_nFailedCount, c.failed);
        EXPECT_EQ(d.link.m_nInvalidCount, c.invalid);
        EXPECT_EQ(d.Boxes().size(), c.refused ? 1u : 0u);
        EXPECT_EQ(d.link.m_nStepAction, c.refused ? STEP_GOTO_TEST_END : STEP_CONTINUE);
        // Without a scan the item goes on to its last step.
        EXPECT_EQ(d.link.m_nStep, kFetch);
        EXPECT_EQ(d.P().dwChannelCount, 5u);
    }
}

TEST_F(BitErrorCheckTest, AChannelCountBeyondTheArraysStoresNothing) {
    DirectItem d(item);
    d.P().dwChannelCount = 79;
    const itemharness::Block before = d.meas;
    d.Evaluate(kFetch, "0.05,12.5");
    EXPECT_EQ(d.meas, before);
    EXPECT_EQ(d.link.m_nPassedCount + d.link.m_nFailedCount + d.link.m_nInvalidCount, 0);
}

}  // namespace
}  // namespace biterrorchecktest
