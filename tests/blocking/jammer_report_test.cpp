// The blocking test item's report: the section plan with its pages of 42
// entries, the summaries and their single verdict, lost entries, the early
// exit setting drawn beside the headers on screen only, the separators of a
// printout, and the demo values.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/recording_dc.h"
#include "tests/blocking/JammerTesting.h"
#include "tests/report/recording_exporter.h"

namespace jammertest {
namespace {

using itemharness::Block;

// What one section number gave in two passes: the return value and exporter calls come from the
// export pass, the count of rules from the drawing pass that follows it.
struct Section {
    // DisplayResult's return value. The tests expect it to be true at exactly one index, even
    // where that section exports nothing.
    bool last = false;
    std::vector<std::string> calls;   // what the exporter got
    int separators = 0;               // rules drawn in a screen pass
};

// Keeps the order of the calls, so callers can pick the first, a numbered or the last match.
// Searching backwards from position 0 can match only at the very start, which makes rfind a prefix
// test.
std::vector<std::string> Starting(const std::vector<std::string>& calls, const std::string& head) {
    std::vector<std::string> found;
    for (const std::string& c : calls)
        if (c.rfind(head, 0) == 0) found.push_back(c);
    return found;
}

// The rules across the report: lines that run to the right edge from
// further left (the cells' borders run down).
int Rules(const platform::RecordingDC& dc) {
    int rules = 0;
    // Holds the x of the latest MoveTo. A cell border at the right edge moves to 700 and draws to
    // 700, so it is not counted; a rule starting at any smaller x is. The 700 has to equal the
    // m_anColumnX[4] that Sections sets.
    int fromX = 0;
    for (const platform::DrawCall& c : dc.Calls()) {
        if (c.op == "MoveTo" && !c.args.empty()) fromX = c.args[0];
        if (c.op == "LineTo" && !c.args.empty() && c.args[0] == 700 && fromX < 700) ++rules;
    }
    return rules;
}

// The fixture edits the two blocks through p and m and hands the raw bytes to DisplayResult.
// Members are initialised in declaration order, so param and meas must stay above the references
// bound to them, and neither block may be reallocated afterwards.
struct JammerReport : JammerTest {
    Block param = Defaults();
    // Zero-filled, so a result that a test does not set reads as BER 0, not executed and not
    // passed.
    Block meas = Block(sizeof(JammerResilienceMeas), 0);
    JammerResilienceParam& p = P(param);
    JammerResilienceMeas& m = M(meas);

    // Every section from 0 to `count` - 1, in an export pass and in a screen pass.
    std::vector<Section> Sections(int count, bool printing = false) {
        // The link belongs to the harness and outlives this call. Every pointer to a local object
        // put into it below is therefore taken out again before the function returns.
        SubModuleLink& link = harness.Link();
        std::vector<Section> sections(static_cast<size_t>(count));
        RecordingExporter exporter;
        link.m_pExporter = &exporter;
        link.m_bExportText = 1;
        link.m_Draw.m_bExportPass = 1;
        link.m_Draw.m_pDC = nullptr;
        // Reset once, before the loop and not inside it: the row numbers run on from section to
        // section, as in a real report. That is why the expected texts of later sections start at
        // rows such as 14 or 55.
        link.m_Draw.m_nLine = 0;
        // The loop does not stop at the section that returns true, so the indices behind the last
        // section are exercised as well.
        for (int s = 0; s < count; ++s) {
            exporter.calls.clear();
            sections[s].last = item.Item().DisplayResult(&link, param.data(), meas.data(), s);
            sections[s].calls = exporter.calls;
        }
        link.m_pExporter = nullptr;
        link.m_bExportText = 0;
        link.m_Draw.m_bExportPass = 0;
        // The flag applies to the drawing pass only; the export pass above has already run, so the
        // exported calls do not depend on the printing argument.
        link.m_bPrinting = printing ? 1 : 0;
        platform::RecordingDC dc;
        link.m_Draw.m_pDC = &dc;
        link.m_Draw.m_nLineHeight = 20;
        link.m_Draw.m_anColumnX[4] = 700;
        link.m_Draw.m_nLine = 0;
        for (int s = 0; s < count; ++s) {
            // The recording is emptied before each section, so Rules counts that section's lines
            // alone.
            dc.Clear();
            item.Item().DisplayResult(&link, param.data(), meas.data(), s);
            sections[s].separators = Rules(dc);
        }
        link.m_Draw.m_pDC = nullptr;
        link.m_bPrinting = 0;
        return sections;
    }

    // A first run that found `count` spurious frequencies in range 1.
    void FirstRunFound(int count) {
        // Leaves the run unfinished and the later runs off; tests add those flags themselves.
        // Entry j gets 100 + j MHz, so 43 entries cover 100 to 142 MHz, each with a BER of 0.5
        // against the limit of 0.1 that the report prints.
        p.abFinishedRange[0] = 1;
        p.anSpuriousCounter[0] = p.anSpuriousCounter[kFirstRunTotal] = count;
        for (int j = 0; j < count; ++j) {
            m.adwSpurious1st[j] = static_cast<uint32_t>(100 + j);
            m.adBer1st[j] = 0.5;
            m.abExecuted1st[j] = 1;
        }
    }
};

TEST_F(JammerReport, AFinishedRunWithoutSpuriousFrequenciesPassesInSectionF) {
    for (int r = 0; r < 4; ++r) p.abFinishedRange[r] = 1;
    p.bFinishedAll = 1;
    const std::vector<Section> s = Sections(9);

    // Section 0 is the head, 1 to 4 are the ranges, 5 is section F, 6 the second and 7 the third
    // run. The last one is 7 although both later runs are absent, and index 8 must return false.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(s[i].last, i == 7) << "section " << i;
    EXPECT_EQ(s[0].calls, (std::vector<std::string>{
                              "ShowTestSetHeader(1,TX/RX Channel: 58/58, Packet Type: DH1, Pattern: SPRS, Whitening: "
                              "Off, Loopback Delay: Off, Ref. Sens. Level: -70.0 dBm)",
                              "ShowTestSetHeader(3,Generator (CW): Dorvel)",
                          }));
    EXPECT_EQ(s[1].calls, (std::vector<std::string>{
                              "ShowTestSetHeader(6,1st run: 463 Packets (No. of Bits: 0))",
                              "ShowTestSetHeader(8,Start Frequency: 0030 MHz, Stop Frequency: 2000 MHz, Generator "
                              "Level: -8.0 dBm, Pathloss: 0.0 dB)",
                          }));
    // Only the range line is expected here: the title of the first run stands once, in section 1.
    // Row 14 continues the count begun in section 0.
    EXPECT_EQ(s[4].calls, (std::vector<std::string>{
                              "ShowTestSetHeader(14,Start Frequency: 3000 MHz, Stop Frequency: 12750 MHz, Generator "
                              "Level: -8.0 dBm, Pathloss: 0.0 dB)",
                          }));
    // The last but one argument of ShowResult carries the outcome: 1 for passed, 0 for failed and
    // 255 for neither, as the other tests here show.
    EXPECT_EQ(s[5].calls, (std::vector<std::string>{
                              "ShowTestName(16,No spurious frequencies detected!,(null),(null))",
                              "ShowResult(16,false,false,false,,1,1)",
                          }));
    EXPECT_EQ(s[5].separators, 2);
    EXPECT_TRUE(s[6].calls.empty());
    EXPECT_TRUE(s[7].calls.empty());
    // Exactly one verdict in the whole report.
    int verdicts = 0;
    for (const Section& section : s) verdicts += static_cast<int>(Starting(section.calls, "ShowResult(").size());
    EXPECT_EQ(verdicts, 1);
}

// One entry more than a page holds, so the lists of the first and second run each spill a single
// entry onto a second page. Each extra page moves all later sections up by one index: the third
// run goes from 7 to 9.
TEST_F(JammerReport, ListsComeInPagesOf42Entries) {
    FirstRunFound(43);
    p.bDo2ndRun = 1;
    const std::vector<Section> s = Sections(12);
    // Range 1 takes sections 1 and 2; ranges 2 to 4 one each (not measured),
    // section F, the second run two pages (7 and 8), the third run one.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s[i].last, i == 9) << "section " << i;
    EXPECT_EQ(Starting(s[1].calls, "ShowTestName(").size(), 42u);
    EXPECT_EQ(Starting(s[1].calls, "ShowTestName(")[0], "ShowTestName(13,BER,Interferer Frequency: 0100 MHz,(null))");
    EXPECT_EQ(Starting(s[1].calls, "ShowResult(")[0], "ShowResult(13,false,0.1d,0.5d,%,0,1)");
    // The entries start at row 13 and the first page fills rows 13 to 54, so entry 43 with 100 +
    // 42 = 142 MHz stands in row 55 and the summary in row 56. It refers to the second run with
    // 255, because the verdict is not reached yet.
    EXPECT_EQ(s[2].calls, (std::vector<std::string>{
                              "ShowTestName(55,BER,Interferer Frequency: 0142 MHz,(null))",
                              "ShowResult(55,false,0.1d,0.5d,%,0,1)",
                              "ShowTestName(56,43 spurious frequencies detected!,(null),(null))",
                              "ShowResult(56,refer to 2nd run,255,1)",
                          }));
    EXPECT_EQ(Starting(s[7].calls, "ShowTestName(").size(), 42u);
    EXPECT_EQ(Starting(s[7].calls, "ShowTestSetHeader(")[0],
              "ShowTestSetHeader(59,2nd run with 43 frequencies: allowed exceptions: 24, 7408 Packets (No. of Bits: 0))");
    EXPECT_EQ(Starting(s[8].calls, "ShowTestName(").size(), 1u);
}

TEST_F(JammerReport, AnEntryLostWithTheLinkSaysSo) {
    FirstRunFound(2);
    // A lost connection is stored in two places, the BER value and 0xFF in the executed flag. The
    // export passes both on: -255 as the value and 255 as the outcome, so the entry counts neither
    // as passed nor as failed.
    m.adBer1st[1] = kLostBer;
    m.abExecuted1st[1] = 0xFF;
    p.bDo2ndRun = 1;
    p.anSpuriousCounter[kSecondRunFailures] = 1;
    m.adBer2nd[0] = kLostBer;
    m.abExecuted2nd[0] = 0xFF;
    const std::vector<Section> s = Sections(8);
    EXPECT_EQ(Starting(s[1].calls, "ShowTestName(")[1],
              "ShowTestName(14,BER,Interferer Frequency: 0101 MHz (connection lost),(null))");
    EXPECT_EQ(Starting(s[1].calls, "ShowResult(")[1], "ShowResult(14,false,0.1d,-255d,%,0,255)");
    // Two entries fit on one page, so the second run is at its usual index 6. Its list repeats the
    // frequencies of the first run, and entry 0 is lost here although it was measured there.
    EXPECT_EQ(Starting(s[6].calls, "ShowTestName(")[0],
              "ShowTestName(20,BER,Interf. Freq.: 0100 MHz, Gen. Level: -10.0 dBm (connection lost),(null))");

    // On screen the invalid entry never shows its stored -255.
    platform::RecordingDC dc;
    harness.Link().m_Draw.m_nLineHeight = 20;
    // The screen report works on the harness's own entry, so both blocks are handed over before it
    // draws.
    const int entry = harness.Add(item, param);
    harness.Meas(entry) = meas;
    harness.ScreenReport(entry, dc);
    std::vector<std::string> texts;
    for (const platform::DrawCall& c : dc.CallsOf("TextOut")) texts.push_back(c.text);
    for (const std::string& text : texts) EXPECT_EQ(text.find("-255"), std::string::npos) << text;
}

// A range without spurious frequencies says so once: no count of 00 on the
// same line.
TEST_F(JammerReport, ARangeWithoutSpuriousFrequenciesShowsOneText) {
    p.abFinishedRange[0] = p.abFinishedRange[1] = 1;
    p.anSpuriousCounter[1] = p.anSpuriousCounter[kFirstRunTotal] = 1;
    // All ranges share one list in the order of finding. Range 1 adds nothing to it, so the single
    // find of range 2 sits at index 0 and not at an offset reserved for its range.
    m.adwSpurious1st[0] = 2100;
    m.adBer1st[0] = 0.5;
    m.abExecuted1st[0] = 1;
    p.bDo2ndRun = 1;
    const std::vector<Section> s = Sections(8);
    // The whole list is compared, not just its first element, so a second text in this section
    // would fail the test.
    EXPECT_EQ(Starting(s[1].calls, "ShowTestName("),
              std::vector<std::string>{"ShowTestName(13,No spurious frequencies detected!,,(null))"});
    EXPECT_EQ(Starting(s[2].calls, "ShowTestName(").back(),
              "ShowTestName(18,01 spurious frequency detected!,(null),(null))");
}

TEST_F(JammerReport, MoreSecondRunFailuresThanAllowedFailWithTheirCount) {
    FirstRunFound(30);
    p.bDo2ndRun = 1;
    p.abFinishedRange[kSecondRunDone] = 1;
    p.bFinishedAll = 1;
    // One more than the 24 allowed. The item is finished without a third run, so the second run's
    // summary has to carry the failing verdict itself.
    p.anSpuriousCounter[kSecondRunFailures] = 25;
    const std::vector<Section> s = Sections(8);
    EXPECT_TRUE(s[7].last);
    const std::vector<std::string> names = Starting(s[6].calls, "ShowTestName(");
    // Each of the 30 frequencies is listed in the first and again in the second run, and 15 other
    // rows come with them: 15 + 2 * 30 = 75. The three frequencies of the next test give 15 + 2 *
    // 3 = 21.
    EXPECT_EQ(names.back(), "ShowTestName(" + std::to_string(75) +
                                ",More than 24 spurious frequencies detected!,(25),(null))");
    EXPECT_EQ(Starting(s[6].calls, "ShowResult(").back(), "ShowResult(" + std::to_string(75) +
                                                               ",false,false,false,,0,1)");
    // No third run: its section stays empty.
    EXPECT_TRUE(s[7].calls.empty());
}

TEST_F(JammerReport, TheThirdRunEndsWithItsVerdict) {
    FirstRunFound(3);
    p.bDo2ndRun = p.bDo3rdRun = 1;
    p.abFinishedRange[kSecondRunDone] = p.abFinishedRange[kThirdRunDone] = 1;
    p.bFinishedAll = 1;
    p.anSpuriousCounter[kSecondRunFailures] = 2;
    p.anSpuriousCounter[kThirdRunFailures] = 1;
    // The second run's failures are a list of their own: the first and third of 100, 101 and 102
    // MHz, packed without a gap. The third run's results use the indices of this list.
    m.adwSpurious2nd[0] = 100;
    m.adwSpurious2nd[1] = 102;
    m.adBer3rd[1] = 0.25;
    m.abExecuted3rd[0] = m.abExecuted3rd[1] = 1;
    m.abPassed3rd[0] = 1;
    const std::vector<Section> s = Sections(8);
    EXPECT_TRUE(s[7].last);
    EXPECT_EQ(Starting(s[6].calls, "ShowTestName(").back(), "ShowTestName(21,02 spurious frequencies detected!,(null),(null))");
    EXPECT_EQ(Starting(s[6].calls, "ShowResult(").back(), "ShowResult(21,refer to 3rd run,255,1)");
    // Entry 0 keeps the BER of 0 from the empty block and passes; entry 1 has 0.25, above 0.1, and
    // fails. One failure is within the 5 exceptions allowed, so the verdict in row 28 is still a
    // pass.
    EXPECT_EQ(s[7].calls, (std::vector<std::string>{
                              "ShowTestSetHeader(24,3rd run with 02 frequencies: Generator Level: -50.0 dBm, allowed "
                              "exceptions: 5, 7408 Packets (No. of Bits: 0))",
                              "ShowTestName(26,BER,Interf. Freq.: 0100 MHz, Pathloss: 0.0 dB,(null))",
                              "ShowResult(26,false,0.1d,0d,%,1,1)",
                              "ShowTestName(27,BER,Interf. Freq.: 0102 MHz, Pathloss: 0.0 dB,(null))",
                              "ShowResult(27,false,0.1d,0.25d,%,0,1)",
                              "ShowTestName(28,01 spurious frequency detected!,(null),(null))",
                              "ShowResult(28,false,false,false,,1,1)",
                          }));
}

TEST_F(JammerReport, EarlyExitStandsBesideTheHeadersOnScreenOnly) {
    // An export pass draws nothing on a device context it may have.
    SubModuleLink& link = harness.Link();
    // Unlike Sections, this test leaves a device context in place during the export pass, to show
    // that the pass flag decides and not a null pointer.
    platform::RecordingDC dc;
    RecordingExporter exporter;
    link.m_pExporter = &exporter;
    link.m_bExportText = 1;
    link.m_Draw.m_bExportPass = 1;
    link.m_Draw.m_pDC = &dc;
    FirstRunFound(2);
    p.bDo2ndRun = 1;
    for (int s = 0; s < 8; ++s) item.Item().DisplayResult(&link, param.data(), meas.data(), s);
    EXPECT_TRUE(dc.Calls().empty());
    link.m_pExporter = nullptr;
    link.m_bExportText = 0;
    link.m_Draw.m_bExportPass = 0;

    // On screen: right-aligned on the line of the generator's header.
    for (const bool early : {true, false}) {
        p.bEarlyExit = early ? 1 : 0;
        dc.Clear();
        link.m_Draw.m_nLine = 0;
        link.m_Draw.m_nLineHeight = 20;
        link.m_Draw.m_anColumnX[4] = 700;
        item.Item().DisplayResult(&link, param.data(), meas.data(), 0);
        const std::string text = early ? "early Exit: On" : "early Exit: Off";
        // The checks of the position run only when the text turns up, so without this flag a text
        // that is never drawn would pass unnoticed.
        bool found = false;
        for (const platform::DrawCall& c : dc.CallsOf("TextOut")) {
            if (c.text != text) continue;
            found = true;
            ASSERT_GE(c.args.size(), 2u);
            // Right-aligned means that x plus the text's width is 700, the right edge set above.
            // The generator's header is row 3, counted from 1, so its top lies two line heights
            // down, at 40.
            EXPECT_EQ(c.args[0], 700 - dc.GetTextExtent(CString(text.c_str())).cx);
            EXPECT_EQ(c.args[1], 2 * 20);
        }
        EXPECT_TRUE(found) << text;
    }
    link.m_Draw.m_pDC = nullptr;
}

TEST_F(JammerReport, APrintoutClosesEveryPageWithASeparator) {
    FirstRunFound(43);
    p.bDo2ndRun = 1;
    // Both calls use the same unchanged blocks, so a difference in the counts comes from the
    // printing flag alone.
    const std::vector<Section> screen = Sections(12, false);
    const std::vector<Section> paper = Sections(12, true);
    // Range 1: the first page gains its closing rule; the last page swaps
    // the rule before the summary for the one after the entries.
    EXPECT_EQ(paper[1].separators, screen[1].separators + 1);
    EXPECT_EQ(paper[2].separators, screen[2].separators);
    EXPECT_EQ(screen[2].separators, 2);
    // Second run, not finished: each page closed on paper only.
    EXPECT_EQ(paper[7].separators, screen[7].separators + 1);
    EXPECT_EQ(paper[8].separators, screen[8].separators + 1);
}

TEST_F(JammerReport, WhileRunningTheHeaderShowsTheProgress) {
    // Range 1 is off and range 2 is done, so the run stands in range 3, which starts at 2500 MHz;
    // counter 7 then gives 2507 MHz. No find is counted yet, and the current result lies at index
    // 0.
    p.aRange[0].bEnabled = 0;
    p.abFinishedRange[1] = 1;
    p.nChannelCounter = 7;
    m.adwSpurious1st[0] = 2507;
    m.adBer1st[0] = 0.03;
    m.abExecuted1st[0] = 1;
    std::vector<Section> s = Sections(1);
    EXPECT_EQ(Starting(s[0].calls, "ShowTestSetHeader(")[2],
              "ShowTestSetHeader(5,1st run! Please wait! Start Frequency: 2500 MHz, Stop Frequency: 2999 MHz)");
    EXPECT_EQ(Starting(s[0].calls, "ShowResult("),
              (std::vector<std::string>{"ShowResult(7,false,false,2507,MHz,255,1)",
                                        "ShowResult(8,false,false,0.03d,%,255,1)"}));

    // Now the counter is an index into the first run's list: entry 3 is the current frequency and
    // 10 - 3 = 7 remain. The second run has stored no result for that entry, and only the
    // frequency line is expected.
    p.bDo2ndRun = 1;
    p.anSpuriousCounter[kFirstRunTotal] = 10;
    p.nChannelCounter = 3;
    m.adwSpurious1st[3] = 2600;
    s = Sections(1);
    EXPECT_EQ(Starting(s[0].calls, "ShowTestSetHeader(")[2],
              "ShowTestSetHeader(5,2nd run! Please wait! Remaining frequencies: 7)");
    EXPECT_EQ(Starting(s[0].calls, "ShowResult("),
              (std::vector<std::string>{"ShowResult(7,false,false,2600,MHz,255,1)"}));
}

TEST_F(JammerTest, ADemoRunFindsNineFrequenciesAndPassesInTheThirdRun) {
    const int entry = harness.Add(item);
    itemharness::RunOptions options = InCall();
    options.demo = true;
    const itemharness::RunResult run = harness.Run(options);

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    EXPECT_EQ(run.steps.size(), 39u);
    EXPECT_EQ(run.passed, 1);
    EXPECT_EQ(run.failed, 0);
    const JammerResilienceParam& p = Param(entry);
    const JammerResilienceMeas& m = Meas(entry);
    // Finds of ranges 1 to 4, their sum, then the failures of the second and third run: 3 + 4 + 2
    // + 0 = 9, of which 2 failed again and none a third time.
    EXPECT_EQ(std::vector<int>(p.anSpuriousCounter, p.anSpuriousCounter + 7), (std::vector<int>{3, 4, 2, 0, 9, 2, 0}));
    EXPECT_EQ(p.bDo3rdRun, 1);
    EXPECT_EQ(p.bFinishedAll, 1);
    for (int j = 0; j < 9; ++j) {
        // Turns a list index into its range by the counts above: 0 to 2 belong to the first range,
        // 3 to 6 to the second, 7 and 8 to the third.
        const int r = j < 3 ? 0 : j < 7 ? 1 : 2;
        EXPECT_GE(m.adwSpurious1st[j], p.aRange[r].dwStart);
        EXPECT_LE(m.adwSpurious1st[j], p.aRange[r].dwStop);
        EXPECT_GT(m.adBer1st[j], p.dBerLimit);
        EXPECT_EQ(m.abPassed2nd[j], j == 2 || j == 4 ? 0 : 1);
    }
    // The pass flags of the second run are indexed like the first run's list, while its failures
    // are packed into a new one: entries 2 and 4 become 0 and 1.
    EXPECT_EQ(m.adwSpurious2nd[0], m.adwSpurious1st[2]);
    EXPECT_EQ(m.adwSpurious2nd[1], m.adwSpurious1st[4]);
    EXPECT_EQ(m.abPassed3rd[0] + m.abPassed3rd[1], 2);

    // The report ends in the third run's summary with its one verdict.
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_EQ(Starting(report, "ShowResult(").back().substr(0, 11), "ShowResult(");
    EXPECT_NE(std::find_if(report.begin(), report.end(),
                           [](const std::string& c) { return c.find("No spurious frequencies detected!,,") != std::string::npos; }),
              report.end());
    EXPECT_NE(report.back().find(",false,false,false,,1,1)"), std::string::npos);
}

}  // namespace
}  // namespace jammertest
