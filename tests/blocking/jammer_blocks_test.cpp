// The blocking test item's blocks as files carry them: the result arrays
// stored with as many entries as the run's counters say, and loaded (or
// reported) from a file whose counters say more than the arrays hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tests/blocking/JammerTesting.h"

namespace jammertest {
namespace {

using itemharness::Block;

// Entries of a stored array: its values stand between ";".
int StoredEntries(SubModuleLink& link, const char* key) {
    CString tag;
    link.ConvertToTag(tag, key);
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i) {
        if (link.m_saParamKeys[i] != tag) continue;
        const std::string value = link.m_saParamValues[i].str();
        return value.empty() ? 0 : 1 + static_cast<int>(std::count(value.begin(), value.end(), ';'));
    }
    return -1;
}

TEST_F(JammerTest, ResultsAreStoredWithTheEntriesOfTheRun) {
    Block param = Defaults();
    P(param).anSpuriousCounter[kFirstRunTotal] = 3;
    P(param).anSpuriousCounter[kSecondRunFailures] = 1;
    Block meas(sizeof(JammerResilienceMeas), 0);
    M(meas).adBer1st[0] = 0.5;
    M(meas).adBer1st[2] = kLostBer;
    M(meas).adBer1st[3] = 9.0;   // behind the entries: not stored
    M(meas).abExecuted1st[2] = 0xFF;
    M(meas).abPassed2nd[1] = 1;
    M(meas).adwSpurious1st[1] = 2450;
    M(meas).adwSpurious2nd[0] = 2450;
    M(meas).adBer3rd[0] = 0.125;

    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    for (const char* key : {"BER 1st Run", "BER 2nd Run", "BER Passed 2nd Run", "BER Executed 1st Run",
                            "BER Executed 2nd Run", "Spurious 1st Run"})
        EXPECT_EQ(StoredEntries(link, key), 3) << key;
    for (const char* key : {"BER 3rd Run", "BER Passed 3rd Run", "BER Executed 3rd Run", "Spurious 2nd Run"})
        EXPECT_EQ(StoredEntries(link, key), 1) << key;

    Block loaded(meas.size(), 0);
    link.m_bUseDefaults = 1;
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    Block expected = meas;
    M(expected).adBer1st[3] = 0.0;
    EXPECT_EQ(loaded, expected);
}

// A file whose counters say 2000 second-run failures: the third run's
// arrays take their 1500 entries and the arrays behind them stay as they were.
TEST_F(JammerTest, AFileWithMoreEntriesThanTheArraysHoldLoadsWithinThem) {
    Block param = Defaults();
    P(param).anSpuriousCounter[kFirstRunTotal] = 2000;
    P(param).anSpuriousCounter[kSecondRunFailures] = 2000;
    SubModuleLink link;
    const std::vector<double> bers(2000, 7.0);
    const std::vector<uint8_t> states(2000, 1);
    link.WriteParam("BER 3rd Run", bers.data(), 2000);
    link.WriteParam("BER Executed 3rd Run", states.data(), 2000);
    std::unique_ptr<bool[]> flags(new bool[2000]);
    for (int i = 0; i < 2000; ++i) flags[i] = true;
    link.WriteParam("BER Passed 3rd Run", flags.get(), 2000);

    Block meas(sizeof(JammerResilienceMeas), 0);
    JammerResilienceMeas& m = M(meas);
    // Marks on the first byte behind each third-run array.
    m.abPassed2nd[0] = m.abExecuted1st[0] = 0xAB;
    reinterpret_cast<uint8_t*>(m.adwSpurious1st)[0] = 0xAB;
    item.Item().LoadMeasdata(&link, param.data(), meas.data());
    EXPECT_EQ(m.adBer3rd[0], 7.0);
    EXPECT_EQ(m.adBer3rd[kThirdRunEntries - 1], 7.0);
    EXPECT_EQ(m.abPassed3rd[kThirdRunEntries - 1], 1);
    EXPECT_EQ(m.abExecuted3rd[kThirdRunEntries - 1], 1);
    // What follows each third-run array is untouched.
    EXPECT_EQ(m.abPassed2nd[0], 0xAB);
    EXPECT_EQ(m.abExecuted1st[0], 0xAB);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(m.adwSpurious1st)[0], 0xAB);

    // Counters beyond any array, or below zero, in the report: the entries
    // it reads stay inside the block.
    P(param).anSpuriousCounter[0] = 20000;
    P(param).anSpuriousCounter[kFirstRunTotal] = 20000;
    P(param).anSpuriousCounter[kSecondRunFailures] = -5;
    P(param).nChannelCounter = 50000;
    P(param).bDo2ndRun = P(param).bDo3rdRun = 1;
    P(param).abFinishedRange[0] = 1;
    const int entry = harness.Add(item, param);
    harness.Meas(entry) = meas;
    EXPECT_FALSE(harness.ExportReport(entry).empty());
    item.Item().LoadMeasdata(&link, param.data(), meas.data());
}

}  // namespace
}  // namespace jammertest
