// The intermodulation test item's report: the four header sections, the
// pairs with their interferer frequencies and results (not performed, "NAN",
// measured), the CW generator's name, the settings outside the lists, the
// German texts, and the demo values.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/strtable.h"
#include "tests/intermod/MixproductTesting.h"
#include "tests/itemharness/ItemTesting.h"

namespace intermodtest {
namespace {

using itemharness::Block;
using itemharness::RunResult;

// Entries added through AddSized are exported without a run, so their settings and results are
// exactly what the test writes into the blocks.
struct MixproductReport : MixproductTest {
    // An entry with its block and a measurement block of nothing measured.
    int AddSized(const Block& param) {
        const int entry = harness.Add(item, param);
        // Stands in for the block a run would fill: zero bytes of the record's full size, so each
        // result reads bExecuted 0, bPassed 0 and dBer 0 until a test sets it through Meas(entry).
        harness.Meas(entry).assign(sizeof(MixproductResilienceMeas), 0);
        return entry;
    }
    // The exporter's calls of one section, without line indexes.
    std::vector<std::string> Section(int entry, int section) {
        return itemharness::WithoutLines(itemharness::ExportSection(harness, item, entry, section).calls);
    }
};

// The call check at step 1 goes on only with "CONN", so "SBY" ends the item before any
// measurement. The headers come from the settings and must still be complete.
TEST_F(MixproductReport, AnItemRefusedAtStep1ShowsItsHeadersAndNothingPerformed) {
    UseInstruments();
    Tester().SetValue("SIGN_STATE", "SBY");
    const int entry = harness.Add(item);
    harness.Run(InCall());

    EXPECT_EQ(Section(entry, 0), std::vector<std::string>{
                                     "ShowTestSetHeader(Packet Type: DH1, Pattern: SPRS, Whitening: Off, Loopback Delay Off)"});
    EXPECT_EQ(Section(entry, 1), std::vector<std::string>{
                                     "ShowTestSetHeader(Reference Sensitivity Level: -70.00 dBm, Packets: 7408, Number of Bit: 0)"});
    // The header prints n itself, which is the stored distance index plus 3: index 0 shows as 3.
    EXPECT_EQ(Section(entry, 2),
              std::vector<std::string>{"ShowTestSetHeader(Generator: Dorvel, Level: -39.00, Pathloss: 0.00 dB, "
                                       "Interferer: GFSK, PRBS15, Distance n= 3)"});
    EXPECT_EQ(Section(entry, 3), std::vector<std::string>{
                                     "ShowTestSetHeader(Generator: Dorvel, Level: -39.00, Pathloss: 0.00 dB, Interferer: CW)"});
    // With n = 3 around 2402 MHz, the modulated interferer stands 2n away and the CW n away: 2396
    // and 2399 below, 2408 and 2405 above. The last two values of ShowResult are bPassed and
    // bExecuted, both 0 here.
    EXPECT_EQ(Section(entry, 4), (std::vector<std::string>{
                                     "ShowTestSetHeader(Channel:  0, 2402 MHz)",
                                     "ShowTestName(BER :,Interferer BT / CW (MHz):  2396 , 2399,(null))",
                                     "ShowResult(false,0.1d,0d,%,0,0)",
                                     "ShowTestName(BER :,Interferer BT / CW (MHz):  2408 , 2405,(null))",
                                     "ShowResult(false,0.1d,0d,%,0,0)",
                                 }));
    // Sections 0 to 3 are the headers and 4 to 6 the three pairs, so only 6 may report itself as
    // the last.
    for (int section = 0; section <= 5; ++section)
        EXPECT_FALSE(itemharness::ExportSection(harness, item, entry, section).last) << section;
    EXPECT_TRUE(itemharness::ExportSection(harness, item, entry, 6).last);
    // A section past the end gives neither calls nor the last mark, so an export has to stop at 6.
    const itemharness::ExportedSection beyond = itemharness::ExportSection(harness, item, entry, 7);
    EXPECT_FALSE(beyond.last);
    EXPECT_TRUE(beyond.calls.empty());
}

TEST_F(MixproductReport, EachPairShowsItsChannelAndTheInterferersOnBothSides) {
    Block b = Defaults();
    P(b).nDistance = 0;
    P(b).adwRxFrequency[1] = 39;
    const int entry = AddSized(b);
    MixproductResilienceMeas& m = Meas(entry);
    // The members are dBer, bPassed and bExecuted in that order: a passed 0.05 below the channel.
    m.aPair[1].low = {0.05, 1, 1, {}};
    // bExecuted 0xFF is the state a "NAN" reading leaves; the report hands it on as 255.
    m.aPair[1].up = {0.0, 0, 0xFF, {}};
    // Section 5 is aPair[1]. Channel 39 lies at 2402 + 39 = 2441 MHz, and n = 3 gives 2435 and
    // 2438 below, 2447 and 2444 above.
    EXPECT_EQ(Section(entry, 5), (std::vector<std::string>{
                                     "ShowTestSetHeader(Channel:  39, 2441 MHz)",
                                     "ShowTestName(BER :,Interferer BT / CW (MHz):  2435 , 2438,(null))",
                                     "ShowResult(false,0.1d,0.05d,%,1,1)",
                                     "ShowTestName(BER :,Interferer BT / CW (MHz):  2447 , 2444,(null))",
                                     "ShowResult(false,0.1d,0d,%,0,255)",
                                 }));
}

// The CW's level and path loss come from the second set of values in both cases; bEnableDevice2
// changes the name alone.
TEST_F(MixproductReport, TheCwHeaderNamesTheSecondDeviceOnlyWhenItIsEnabled) {
    Block b = Defaults();
    std::strcpy(P(b).szDeviceName1, "GenOne");
    std::strcpy(P(b).szDeviceName2, "GenTwo");
    P(b).dGeneratorLevel2 = -41.5;
    P(b).dPathloss2 = 1.25;
    // The entry has to keep its own copy of the block, because b is changed for the next entry
    // before either is exported.
    const int off = AddSized(b);
    P(b).bEnableDevice2 = 1;
    const int on = AddSized(b);
    const std::string cw = ", Level: -41.50, Pathloss: 1.25 dB, Interferer: CW)";
    EXPECT_EQ(Section(off, 3), std::vector<std::string>{"ShowTestSetHeader(Generator: GenOne" + cw});
    EXPECT_EQ(Section(on, 3), std::vector<std::string>{"ShowTestSetHeader(Generator: GenTwo" + cw});
    // "ShowTestSetHeader(" is 18 characters long, so the name of generator 1 opens the text even
    // with the second device enabled.
    EXPECT_EQ(Section(on, 2).front().find("Generator: GenOne,"), 18u);
}

// List values outside the lists leave their texts empty.
TEST_F(MixproductReport, SettingsOutsideTheListsShowNoText) {
    Block b = Defaults();
    P(b).nPacketType = 2;
    P(b).nPatternType = 1;
    P(b).bWhitening = 1;
    const int known = AddSized(b);
    // One index lies above its list and one below it; both labels stay, each with an empty value.
    P(b).nPacketType = 7;
    P(b).nPatternType = -1;
    const int unknown = AddSized(b);
    EXPECT_EQ(Section(known, 0), std::vector<std::string>{
                                     "ShowTestSetHeader(Packet Type: DH5, Pattern: DPRS, Whitening: On, Loopback Delay Off)"});
    EXPECT_EQ(Section(unknown, 0), std::vector<std::string>{
                                       "ShowTestSetHeader(Packet Type: , Pattern: , Whitening: On, Loopback Delay Off)"});
}

TEST_F(MixproductReport, GermanGeneratorLinesTakeTheValuesInTheEnglishOrder) {
    Block b = Defaults();
    std::strcpy(P(b).szDeviceName1, "GenOne");
    // Index 1 shows as n = 4. The path loss of 2.5 belongs to generator 1 only, so the CW line
    // must keep 0.00.
    P(b).nDistance = 1;
    P(b).dPathloss1 = 2.5;
    const int entry = AddSized(b);
    // The language is shared by the whole process: both sections are exported while German is set,
    // and the previous language is back before the comparisons and later tests.
    const platform::Language previous = platform::UiLanguage();
    platform::SetUiLanguage(platform::Language::German);
    const std::vector<std::string> generator1 = Section(entry, 2);
    const std::vector<std::string> generator2 = Section(entry, 3);
    platform::SetUiLanguage(previous);
    EXPECT_EQ(generator1, std::vector<std::string>{"ShowTestSetHeader(Generator: GenOne, Pegel: -39.00, Dämpfung: "
                                                   "2.50 dB, Störer: GFSK, PRBS15, Distanz n= 4)"});
    EXPECT_EQ(generator2, std::vector<std::string>{
                              "ShowTestSetHeader(Generator: GenOne, Pegel: -39.00, Dämpfung: 0.00 dB, Störer: CW)"});
}

TEST_F(MixproductReport, ADemoRunPassesSixResultsWithinTheLimit) {
    const int entry = harness.Add(item);
    itemharness::RunOptions demo = InCall();
    demo.demo = true;
    const RunResult run = harness.Run(demo);
    // Three pairs with a result below and above the channel make six.
    EXPECT_EQ(run.passed, 6);
    EXPECT_EQ(run.failed + run.invalid, 0);
    for (const MixproductPair& pair : Meas(entry).aPair)
        for (const MixproductBer* ber : {&pair.low, &pair.up}) {
            EXPECT_EQ(ber->bExecuted, 1);
            EXPECT_EQ(ber->bPassed, 1);
            EXPECT_GE(ber->dBer, 0.0);
            // The limit itself counts as passed, so 0.1 is allowed.
            EXPECT_LE(ber->dBer, 0.1);
        }
}

}  // namespace
}  // namespace intermodtest
