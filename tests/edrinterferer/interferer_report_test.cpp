// The EDR C/I item's report: the three headers, the lines of the spurious
// frequencies or of every interferer channel, each channel's verdict, the
// second shots, the verdict on the three counts together, and a block
// replayed from a damaged file held to its arrays.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/edrinterferer/InterfererTesting.h"

namespace interferertest {
namespace {

using itemharness::Block;

// The tests write a run's outcome straight into the parameter and measurement blocks and compare
// the calls the report makes, one section at a time. SetUp adds a default item with a zeroed
// measurement, Swept and Fails fill in one wanted channel, and Section exports the result.
// Sections 0 to 2 are the headers, 3 to 8 hold two for each wanted channel, 9 to 11 the second
// shots and 12 the verdict on the whole item. No run takes place, so the tests set counters, flags
// and lists themselves and must keep them consistent.
struct InterfererReport : InterfererTest {
    int entry = -1;
    HighrateInterfererParam* p = nullptr;
    HighrateInterfererMeas* m = nullptr;

    void SetUp() override {
        entry = Add(Defaults());
        // A zeroed block, as an item refused at its first step leaves it.
        harness.Meas(entry).assign(sizeof(HighrateInterfererMeas), 0);
        // The pointers are taken after the measurement has been assigned, since resizing that
        // buffer may move it.
        p = &Param(entry);
        m = &Meas(entry);
    }
    // A channel swept without a failure.
    void Swept(int n) {
        // Interferer channels run from 0 to 78. The error rate 0.01 lies below the default limit
        // of 0.1.
        for (int i = 0; i < 79; ++i) {
            m->adBer[n][i] = 0.01;
            m->aSweep[n].abPassed[i] = 1;
            m->aSweep[n].abExecuted[i] = 1;
        }
    }
    // Call this after Swept, which would set the pass flags again. The executed flags stay as they
    // are, so a failed channel still counts as measured.
    void Fails(int n, std::vector<uint32_t> interferers) {
        for (size_t j = 0; j < interferers.size(); ++j) {
            const uint32_t i = interferers[j];
            m->adBer[n][i] = 0.5;
            m->aSweep[n].abPassed[i] = 0;
            m->adwSpurious[n][j] = i;
        }
        // The counter tells the report how many entries of the list to read, so it must match what
        // the loop stored.
        p->adwSpuriousCounter[n] = static_cast<uint32_t>(interferers.size());
    }
    std::vector<std::string> Section(int section) {
        return WithoutLines(itemharness::ExportSection(harness, item, entry, section).calls);
    }
    bool Last(int section) { return itemharness::ExportSection(harness, item, entry, section).last; }
    // Every section's calls, in order.
    std::vector<std::string> All() {
        std::vector<std::string> calls;
        for (int s = 0; s <= 12; ++s) {
            const std::vector<std::string> section = Section(s);
            calls.insert(calls.end(), section.begin(), section.end());
        }
        return calls;
    }
};

// Counts the calls that begin with the given text; rfind with position 0 looks at the start only.
size_t Count(const std::vector<std::string>& calls, const std::string& head) {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(head, 0) == 0; }));
}

const std::string kNoSpurious = "ShowTestName(No spurious frequencies detected !,,(null))";
const std::string kTooMany = "ShowTestName(More then 5 spurious frequencies detected !,,(null))";
const std::string kTooClose = "ShowTestName(Spurious distance < 2 MHz,,(null))";
// The last two values are the pass flag and the executed value, here passed and executed.
const std::string kVerdictPassed = "ShowResult(false,false,false,,1,1)";
const std::string kVerdictFailed = "ShowResult(false,false,false,,0,1)";

TEST_F(InterfererReport, ARefusedItemShowsItsHeadersOnly) {
    EXPECT_EQ(Section(0), std::vector<std::string>{"ShowTestSetHeader(Packet Type: 2-DH5, Pattern: SPRS, Whitening: On, "
                                                   "Loopback Delay Off)"});
    // The number of bits is 0 because the defaults do not set it; the configuration dialog works
    // it out.
    EXPECT_EQ(Section(1), std::vector<std::string>{"ShowTestSetHeader(Reference Sensitivity Level: -70.00 dBm, "
                                                   "Packets: 295, Number of Bit: 0)"});
    EXPECT_EQ(Section(2), std::vector<std::string>{"ShowTestSetHeader(Generator: Dorvel, Pathloss: 0.00 dB, "
                                                   "Interferer: GFSK, PRBS15, Image frequency: 1 MHz)"});
    EXPECT_EQ(Section(3), std::vector<std::string>{"ShowTestSetHeader(Channel:  3)"});
    EXPECT_EQ(Section(5), std::vector<std::string>{"ShowTestSetHeader(Channel:  39)"});
    EXPECT_EQ(Section(7), std::vector<std::string>{"ShowTestSetHeader(Channel:  75)"});
    // Without details a channel that was not swept gets its header but no verdict, so a refused
    // item never reads as passed.
    for (int s : {4, 6, 8, 9, 10, 11, 12}) EXPECT_TRUE(Section(s).empty()) << s;
    for (int s = 0; s < 12; ++s) EXPECT_FALSE(Last(s)) << s;
    EXPECT_TRUE(Last(12));
}

TEST_F(InterfererReport, TheDetailsShowEveryInterfererChannelInTwoSections) {
    p->bShowDetails = 1;
    // Refused: every line not performed.
    std::vector<std::string> first = Section(3);
    // One header, then a name and a result for each of the interferers 0 to 39. The other 39, from
    // 40 to 78, follow in section 4.
    ASSERT_EQ(first.size(), 1u + 2u * 40u);
    // With wanted channel 3 and image 4, channel 0 is three away and far from both, hence -40 dB
    // and -70 + 3 = -67.
    EXPECT_EQ(first[1], "ShowTestName(BER :,Interferer Channel:  0, C/I: -40 dB, Mestor Level: -67.0,(null))");
    EXPECT_EQ(first[2], "ShowResult(false,0.1d,0d,%,0,0)");
    EXPECT_EQ(Section(4).size(), 2u * 39u);

    Swept(0);
    first = Section(3);
    const std::vector<std::string> second = Section(4);
    EXPECT_EQ(Count(first, "ShowResult("), 40u);
    // The verdict comes after the 39 pairs, and only now that the channel has been swept.
    ASSERT_EQ(second.size(), 2u * 39u + 2u);
    EXPECT_EQ(second[0], "ShowTestName(BER :,Interferer Channel:  40, C/I: -40 dB, Mestor Level: -67.0,(null))");
    EXPECT_EQ(second[2 * 38], "ShowTestName(BER :,Interferer Channel:  78, C/I: -40 dB, Mestor Level: -67.0,(null))");
    EXPECT_EQ(second[2 * 38 + 1], "ShowResult(false,0.1d,0.01d,%,1,1)");
    EXPECT_EQ(std::vector<std::string>(second.end() - 2, second.end()),
              (std::vector<std::string>{kNoSpurious, kVerdictPassed}));
}

TEST_F(InterfererReport, WithoutDetailsAChannelWithoutSpuriousFrequenciesShowsItsVerdict) {
    for (int n = 0; n < 3; ++n) Swept(n);
    // With nothing spurious the first section keeps just its header; the verdict stands in the
    // second.
    EXPECT_EQ(Section(3), std::vector<std::string>{"ShowTestSetHeader(Channel:  3)"});
    for (int s : {4, 6, 8}) EXPECT_EQ(Section(s), (std::vector<std::string>{kNoSpurious, kVerdictPassed})) << s;
    EXPECT_TRUE(Section(12).empty());
}

// Wanted channel 39 with 8DPSK and the image one channel above.
TEST_F(InterfererReport, SpuriousFrequenciesAndTheirSecondShots) {
    p->nPacketType = 3;
    for (int n = 0; n < 3; ++n) Swept(n);
    Fails(1, {12, 40, 41});
    // 0xFF marks a "NAN" reading. It is neither 0 nor 1, and the report passes it on as 255.
    m->aSweep[1].abExecuted[40] = 0xFF;
    // Of the three spurious channels only 12 and 41 get a second shot; 40 is next to the wanted
    // channel 39 and sets the wrong flag instead.
    p->anShotCount[1] = 2;
    p->adwShotList[1][0] = 12;
    p->adwShotList[1][1] = 41;
    p->abShot2[1] = 1;
    m->abShotDone[1] = 1;
    m->abWrongSpurious[1] = 1;
    m->adBerShot[1][0] = 0.02;
    m->aShot[1].abPassed[0] = 1;
    m->aShot[1].abExecuted[0] = 1;
    m->aShot[1].abExecuted[1] = 0xFF;

    EXPECT_EQ(Section(5), (std::vector<std::string>{
                              "ShowTestSetHeader(Channel:  39)",
                              "ShowTestName(BER :,Interferer Channel:  12, C/I: -33 dB, Mestor Level: -67.0,(null))",
                              "ShowResult(false,0.1d,0.5d,%,0,1)",
                              "ShowTestName(BER :,Interferer Channel:  40, C/I: 5 dB, Mestor Level: -60.0,(null))",
                              "ShowResult(false,0.1d,0.5d,%,0,255)",
                              "ShowTestName(BER :,Interferer Channel:  41, C/I: -13 dB, Mestor Level: -60.0,(null))",
                              "ShowResult(false,0.1d,0.5d,%,0,1)",
                          }));
    // The channel fails for the distance alone, although its other two frequencies have a second
    // shot.
    EXPECT_EQ(Section(6), (std::vector<std::string>{kTooClose, kVerdictFailed}));
    // Both lines carry the second-shot C/I of -10 dB, but each keeps the wanted level of its
    // distance: -67 for 12 and -60 for 41.
    EXPECT_EQ(Section(10), (std::vector<std::string>{
                               "ShowTestSetHeader(2. Shot: Channel:  39)",
                               "ShowTestName(BER :,Interferer Channel:  12, C/I: -10 dB, Mestor Level: -67.0,(null))",
                               "ShowResult(false,0.1d,0.02d,%,1,1)",
                               "ShowTestName(BER :,Interferer Channel:  41, C/I: -10 dB, Mestor Level: -60.0,(null))",
                               "ShowResult(false,0.1d,0d,%,0,255)",
                           }));
    // Two counted shots are within the limit of five, so section 12 has nothing to say.
    for (int s : {9, 11, 12}) EXPECT_TRUE(Section(s).empty()) << s;
    // A second shot the run left shows the readings it took (a failing or
    // "NAN" one is counted); one not begun shows nothing.
    const std::vector<std::string> done = Section(10);
    m->abShotDone[1] = 0;
    m->aShot[1].abExecuted[1] = 0;
    std::vector<std::string> left = done;
    left.back() = "ShowResult(false,0.1d,0d,%,0,0)";
    EXPECT_EQ(Section(10), left);
    // With neither the done flag nor an executed reading left, the second shot counts as not
    // begun, and even its header goes.
    m->aShot[1].abExecuted[0] = 0;
    EXPECT_TRUE(Section(10).empty());
}

TEST_F(InterfererReport, MoreThanFiveSpuriousFrequenciesFailTheChannelAndTheItem) {
    for (int n = 0; n < 3; ++n) Swept(n);
    Fails(0, {10, 20, 30, 40, 50, 60});
    // The shot count decides the verdict, not the spurious counter, so both are set to 6 here.
    p->anShotCount[0] = 6;
    EXPECT_EQ(Count(Section(3), "ShowResult("), 6u);
    EXPECT_EQ(Section(4), (std::vector<std::string>{kTooMany, kVerdictFailed}));
    EXPECT_EQ(Section(12), (std::vector<std::string>{kTooMany, kVerdictFailed}));
    // Three and three, each with its second shots, together more than five.
    p->anShotCount[0] = 3;
    p->anShotCount[2] = 3;
    // A count of 1 to 5 leaves the channel's verdict to the second shots, so this section is empty
    // although the spurious counter is still 6.
    EXPECT_TRUE(Section(4).empty());
    // Neither channel passes the limit by itself, but the item adds the counts: 3 + 0 + 3 = 6.
    EXPECT_EQ(Section(12), (std::vector<std::string>{kTooMany, kVerdictFailed}));
}

// A report file may say anything: the counts only bound the loops, and an
// entry that would index past the arrays shows no line.
TEST_F(InterfererReport, ADamagedBlockIsHeldToItsArrays) {
    for (int n = 0; n < 3; ++n) Swept(n);
    p->adwSpuriousCounter[0] = 5000;
    for (int j = 0; j < 100; ++j) m->adwSpurious[0][j] = static_cast<uint32_t>(j);
    m->adwSpurious[0][7] = 4000000000u;
    p->anShotCount[1] = 50;
    p->abShot2[1] = 1;
    m->abShotDone[1] = 1;
    p->adwShotList[1][3] = 4000000000u;
    // A negative count must neither start a loop nor be taken for "none".
    p->anShotCount[2] = -7;
    p->nPacketType = 9;

    // The count of 5000 is held to the 100 entries of the list, and entry 7 is skipped for its
    // index, which leaves 99.
    EXPECT_EQ(Count(Section(3), "ShowResult("), 99u);
    // The count of 50 is held to five. The entry with the huge channel still shows its line,
    // because second-shot results are stored by position in the list and not by channel.
    EXPECT_EQ(Count(Section(10), "ShowResult("), 5u);
    // The channel was swept without failures, yet a count of -7 brings neither the passed nor the
    // failed verdict.
    EXPECT_EQ(Section(8), (std::vector<std::string>{}));
    // A packet type without a name prints as empty text and does not read past the names.
    EXPECT_EQ(Section(0)[0], "ShowTestSetHeader(Packet Type: , Pattern: SPRS, Whitening: On, Loopback Delay Off)");
    // Walks all thirteen sections of the damaged block, including those not checked one by one
    // above.
    EXPECT_FALSE(All().empty());
}

}  // namespace
}  // namespace interferertest
