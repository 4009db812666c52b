// The LE request mailbox, the payload pattern names from the program's
// string table, and the demo values of Randomize.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "kitbase/Random15.h"
#include "kitbase/SubModuleLink.h"
#include "platform/module.h"
#include "platform/strtable.h"

namespace {

// The first seed whose first draw is the given value.
uint32_t SeedDrawing(int value) {
    // The search has no end of its own: it stops only when a seed's first draw equals the value,
    // so ask only for values that NextRandom can give, such as 0 or kRandomMax.
    for (uint32_t seed = 0;; ++seed) {
        kitbase::SeedRandom(seed);
        if (kitbase::NextRandom() == value) {
            // The trial draw has already moved the generator on; seeding again makes the caller's
            // next draw the wanted value.
            kitbase::SeedRandom(seed);
            return seed;
        }
    }
}

// Puts English back when the test ends, also after a failed check, so that later tests don't see
// German texts. It sets English whatever language was in use before.
class LanguageGuard {
public:
    ~LanguageGuard() { platform::SetUiLanguage(platform::Language::English); }
};

}  // namespace

TEST(LeMailbox, RequestsSetOnlyTheirFields) {
    SubModuleLink link;
    EXPECT_TRUE(link.BTLETransmitterTest(12, 2, 37));
    EXPECT_EQ(link.m_nLeRequest, LE_REQ_TRANSMITTER_TEST);
    EXPECT_EQ(link.m_nLeChannel, 12);
    EXPECT_EQ(link.m_nLePattern, 2);
    EXPECT_EQ(link.m_nLeLength, 37);
    EXPECT_EQ(link.m_bLeRequestPending, 1);

    // Cleared by hand so that the check further down shows that the next request raises the flag
    // itself.
    link.m_bLeRequestPending = 0;
    EXPECT_TRUE(link.BTLEReceiverTest(5));
    EXPECT_EQ(link.m_nLeRequest, LE_REQ_RECEIVER_TEST);
    EXPECT_EQ(link.m_nLeChannel, 5);
    EXPECT_EQ(link.m_nLePattern, 2) << "earlier parameters stay";
    EXPECT_EQ(link.m_nLeLength, 37);
    // The flag is still up from the receiver test: the link holds one request, and a new one takes
    // its place without an error.
    EXPECT_TRUE(link.BTLEWrapup());
    EXPECT_EQ(link.m_nLeRequest, LE_REQ_TEST_END) << "the last request of a step wins";
    EXPECT_EQ(link.m_nLeChannel, 5);
    EXPECT_EQ(link.m_bLeRequestPending, 1);

    link.m_bLeRequestPending = 0;
    EXPECT_TRUE(link.BTLEOpenDevice());
    EXPECT_EQ(link.m_nLeRequest, LE_REQ_OPEN_DEVICE);
    EXPECT_EQ(link.m_bLeRequestPending, 1);
    link.m_bLeRequestPending = 0;
    EXPECT_TRUE(link.BTLECloseDevice());
    EXPECT_EQ(link.m_nLeRequest, LE_REQ_CLOSE_DEVICE);
    EXPECT_EQ(link.m_bLeRequestPending, 1);
}

TEST(LeMailbox, PatternNamesComeFromTheProgramsTable) {
    LanguageGuard guard;
    platform::SetAppInstance(TV_THIS_MODULE());
    struct Case {
        int code;
        const char* english;
        const char* german;
    } cases[] = {
        {0, "PRBS 9", "PRBS 9"},     {1, "11110000", "11110000"}, {2, "10101010", "10101010"},
        {3, "PRBS 15", "PRBS 15"},   {4, "All 1", "Alle 1"},      {5, "All 0", "Alle 0"},
        {6, "00001111", "00001111"}, {7, "01010101", "01010101"}, {8, "Unknown", "Unbekannt"},
        {-1, "Unknown", "Unbekannt"},
    };
    SubModuleLink link;
    for (const Case& c : cases) {
        // Starting with a text that isn't empty shows that the call replaces what it finds; in the
        // German half it still holds the English name.
        CString text("old");
        platform::SetUiLanguage(platform::Language::English);
        EXPECT_TRUE(link.BTLEPatternToText(c.code, text));
        EXPECT_EQ(text, c.english) << "code " << c.code;
        platform::SetUiLanguage(platform::Language::German);
        EXPECT_TRUE(link.BTLEPatternToText(c.code, text));
        EXPECT_EQ(text, c.german) << "code " << c.code;
    }
}

TEST(Randomize, BoundsInEitherOrderAreBothReached) {
    SubModuleLink link;
    // Keeps Randomize from seeding the generator itself, which would undo each SeedDrawing below.
    link.m_bRandomSeeded = 1;
    struct Case {
        int32_t a, b;
    } ints[] = {{0, 10}, {10, 0}, {-7, 7}, {7, 7}, {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
                {std::numeric_limits<int32_t>::max(), -1}};
    for (const Case& c : ints) {
        const int32_t low = std::min(c.a, c.b), high = std::max(c.a, c.b);
        // A draw of 0 must give the lower bound and a draw of kRandomMax the upper one, whichever
        // bound is passed first: (0, 10) and (10, 0) both give 0 here and 10 below. The pair of
        // int32_t limits spans 4294967295, more than an int32_t holds.
        SeedDrawing(0);
        EXPECT_EQ(link.Randomize(c.a, c.b), low) << c.a << ", " << c.b;
        SeedDrawing(kitbase::kRandomMax);
        EXPECT_EQ(link.Randomize(c.a, c.b), high) << c.a << ", " << c.b;
        for (int i = 0; i < 200; ++i) {
            const int32_t r = link.Randomize(c.a, c.b);
            ASSERT_GE(r, low);
            ASSERT_LE(r, high);
        }
    }

    const uint32_t umax = std::numeric_limits<uint32_t>::max();
    SeedDrawing(kitbase::kRandomMax);
    EXPECT_EQ(link.Randomize(umax, 0u), umax);
    SeedDrawing(0);
    EXPECT_EQ(link.Randomize(umax, 5u), 5u);
    SeedDrawing(kitbase::kRandomMax);
    // Both bounds lie above 2147483647, so this fails if the unsigned overload goes through
    // int32_t.
    EXPECT_EQ(link.Randomize(3000000000u, 4000000000u), 4000000000u);

    SeedDrawing(kitbase::kRandomMax);
    EXPECT_EQ(link.Randomize(-5.0, 5.0), 5.0);
    SeedDrawing(kitbase::kRandomMax);
    EXPECT_EQ(link.Randomize(5.0, -5.0), 5.0);
    SeedDrawing(0);
    EXPECT_EQ(link.Randomize(5.0, -5.0), -5.0);
    EXPECT_EQ(link.Randomize(2.5, 2.5), 2.5);

    // Every draw between the bounds: 0 to 10 gives eleven values, all hit.
    bool seen[11] = {};
    for (int i = 0; i < 5000; ++i) {
        const int32_t r = link.Randomize(10, 0);
        // These must be ASSERTs: r is the index into seen, and a value out of range would write
        // outside the array.
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 10);
        seen[r] = true;
    }
    for (int v = 0; v < 11; ++v) EXPECT_TRUE(seen[v]) << v;
}

TEST(Randomize, SeedsOnceWhenTheLinkIsNotSeeded) {
    SubModuleLink link;
    link.m_bRandomSeeded = 0;
    SeedDrawing(kitbase::kRandomMax);
    // The result is not checked: the link seeds the generator before it draws, so the seed set
    // above does not decide it.
    link.Randomize(0, 1);
    EXPECT_EQ(link.m_bRandomSeeded, 1);

    // A seeded link draws on from the generator as it stands.
    SeedDrawing(kitbase::kRandomMax);
    EXPECT_EQ(link.Randomize(0, 100), 100);
}
