// The audio THD item's report: the header lines, the percent and dB lines
// with their one verdict as the exporter receives them, and the bar graphic
// of the harmonics relative to the fundamental on a recording device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "items/audio/SoundHarmonics/SoundHarmonicsRules.h"
#include "platform/recording_dc.h"
#include "tests/soundharmonics/SoundHarmonicsTesting.h"

namespace soundharmonicstest {
namespace {

using itemharness::Block;
using soundharmonics::kBars;

// Both header strings spell out the default block: 1000 Hz, 1 V and AC coupling. A test that
// changes one of these settings has to write its own text.
const std::string kHeader = "ShowTestSetHeader(0,Secondary Audio Generator: Frequency 1000.0 Hz, RMS Level 1.0 V)";
const std::string kAc = "ShowTestSetHeader(2,Analyzer Setting: AC Coupled)";

struct SoundHarmonicsReport : SoundHarmonicsTest {
    // An entry that has not run, with the tests and results given.
    int Entry(uint32_t tests, double thd = 0.0, uint8_t passed = 0, uint8_t executed = 0) {
        Block param = Defaults();
        P(param).dwSelectedTests = tests;
        const int entry = harness.Add(item, param);
        // assign replaces the whole block with zeros, so it must come before the results are
        // written. Running the item is not needed: the report reads what stands in the block.
        harness.Meas(entry).assign(sizeof(SoundHarmonicsMeas), 0);
        Meas(entry).dThd = thd;
        Meas(entry).bPassed = passed;
        Meas(entry).bExecuted = executed;
        return entry;
    }
};

TEST_F(SoundHarmonicsReport, TheSelectedTestsChooseTheLines) {
    struct Case {
        uint32_t tests;
        std::vector<std::string> lines;
        long separators;   // on the screen, after the result lines
    };
    // The dB values follow from the percent ones: a limit of 0.1 gives 20 * log10(0.001) = -60 and
    // a THD of 0.05 gives -66.0206. Selecting the graphic adds no text line, and both THD forms
    // share one separator.
    const Case cases[] = {
        {0, {kHeader, kAc}, 0},
        {kShowThdPercent,
         {kHeader, kAc, "ShowTestName(4,THD (%):,(null),(null))", "ShowResult(4,false,0.1d,0.05d,%,1,1)"},
         1},
        // The dB line repeats the percent verdict.
        {kShowThdPercent | kShowThdDb | kShowBarGraphic,
         {kHeader, kAc, "ShowTestName(4,THD (%):,(null),(null))", "ShowResult(4,false,0.1d,0.05d,%,1,1)",
          "ShowTestName(5,THD (dB):,(null),(null))", "ShowResult(5,false,-60d,-66.0206d,dB,1,1)"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tests);
        itemharness::Harness h;
        Block param = Defaults();
        P(param).dwSelectedTests = c.tests;
        const int entry = h.Add(item, param);
        h.Meas(entry).assign(sizeof(SoundHarmonicsMeas), 0);
        auto& m = h.MeasAs<SoundHarmonicsMeas>(entry);
        m.dThd = 0.05;
        m.bPassed = 1;
        m.bExecuted = 1;
        EXPECT_EQ(h.ExportReport(entry), c.lines);
        // The separator follows a result line, on the screen.
        platform::RecordingDC dc;
        h.ScreenReport(entry, dc);
        const std::vector<platform::DrawCall> moves = dc.CallsOf("MoveTo");
        const auto separators = std::count_if(moves.begin(), moves.end(),
                                              [](const platform::DrawCall& m) { return m.args[0] == 10; });
        // A separator is recognised by its starting point at x = 10; other lines drawn on the
        // screen begin elsewhere and are not counted.
        EXPECT_EQ(separators, c.separators);
    }
}

TEST_F(SoundHarmonicsReport, TheDbLineOfAThdOfZeroAndOfALimitWithoutDbForm) {
    // With the dB form alone its line moves up to row 4, the row the percent line has otherwise.
    int entry = Entry(kShowThdDb, 0.0, 1, 1);
    std::vector<std::string> report = harness.ExportReport(entry);
    ASSERT_EQ(report.size(), 4u);
    // A THD of 0 has no logarithm, so -9999.99 is printed for it. The final 1,1 are the stored
    // verdict and the executed flag.
    EXPECT_EQ(report[3], "ShowResult(4,false,-60d,-9999.99d,dB,1,1)");

    // A limit of 0 from an edited file: the line shows no limit.
    harness.ParamAs<SoundHarmonicsParam>(entry).dThdLimit = 0.0;
    // The report takes the verdict from bPassed and does not judge again, so the test sets it to 0
    // itself to go with the changed limit.
    Meas(entry).bPassed = 0;
    report = harness.ExportReport(entry);
    EXPECT_EQ(report[3], "ShowResult(4,false,false,-9999.99d,dB,0,1)");

    // The headers follow the settings.
    Param(entry).dFrequency = 2500.0;
    Param(entry).dVoltage = 0.25;
    Param(entry).dwCoupling = 7;
    report = harness.ExportReport(entry);
    // The level is printed with one decimal. 0.25 is an exact tie in binary and comes out as 0.2,
    // not 0.3. The coupling 7 reads as DC, as it does in the dialog.
    EXPECT_EQ(report[0], "ShowTestSetHeader(0,Secondary Audio Generator: Frequency 2500.0 Hz, RMS Level 0.2 V)");
    EXPECT_EQ(report[1], "ShowTestSetHeader(2,Analyzer Setting: DC Coupled)");
}

TEST_F(SoundHarmonicsReport, OnlySectionZeroWritesAndTheGraphicEndsEverySection) {
    const int entry = Entry(kShowThdPercent | kShowBarGraphic);
    SubModuleLink& link = harness.Link();
    Block& param = harness.Param(entry);
    Block& meas = harness.Meas(entry);
    platform::RecordingDC dc;
    // The item is called directly here, so the test has to provide the device context the link
    // draws on. It must outlive the calls below.
    link.m_Draw.m_pDC = &dc;
    EXPECT_FALSE(item.Item().DisplayResult(&link, param.data(), meas.data(), 1));
    EXPECT_TRUE(dc.Calls().empty());
    // This takes the graphic out of the same block that is passed on below. DisplayGraphic then
    // reports the end for each section tried and draws nothing.
    P(param).dwSelectedTests = kShowThdPercent;
    for (int section : {0, 1, 5}) EXPECT_TRUE(item.Item().DisplayGraphic(&link, param.data(), meas.data(), section));
    EXPECT_TRUE(dc.Calls().empty());
}

// The graphic's bars as drawn: their heights above the plot's bottom.
std::vector<int> BarHeights(const platform::RecordingDC& dc) {
    std::vector<int> heights;
    // The bars are told from other filled areas by their dark blue colour, and args[3] is the
    // rectangle's height. They are collected in drawing order, so index i here is bar i of
    // ThdBars.
    for (const platform::DrawCall& call : dc.CallsOf("FillSolidRect"))
        if (call.colour == RGB(0, 0, 128)) heights.push_back(call.args[3]);
    return heights;
}

std::vector<std::string> Texts(const platform::RecordingDC& dc) {
    std::vector<std::string> texts;
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(SoundHarmonicsReport, TheBarsCarryTheSelectedHarmonicsRelativeToTheFundamental) {
    const int entry = Entry(kShowThdPercent | kShowBarGraphic, 1.0, 0, 1);
    Param(entry).dwSelectedHarmonics = 0x0F;   // d2 to d5
    SoundHarmonicsMeas& m = Meas(entry);
    // The unselected d6 to d9 are given levels as high as the fundamental, so a bar drawn for them
    // by mistake would reach the full 0 dB height.
    const double levels[kThdOrders] = {0.5, 0.005, 0.0005, 0.0, 0.05, 0.5, 0.5, 0.5, 0.5};
    std::copy(std::begin(levels), std::end(levels), m.adLevel);

    double bars[kBars];
    soundharmonics::ThdBars(Param(entry), m, bars);
    // Each harmonic has four places and its bar stands on the first, so dk is at 4 * (k - 1). The
    // values are relative to d1: d2 is 20 * log10(0.005 / 0.5) = -40. -160 is the bottom of the
    // axis and means empty.
    for (int i = 0; i < kBars; ++i) {
        double expected = -160.0;
        if (i == 0) expected = 0.0;
        if (i == 4) expected = -40.0;
        if (i == 8) expected = -60.0;
        if (i == 16) expected = -20.0;
        // d4 measured as 0.0 and the unselected d6 to d9 stay empty.
        EXPECT_NEAR(bars[i], expected, 1e-9) << "bar " << i;
    }

    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
    const std::vector<int> heights = BarHeights(dc);
    ASSERT_EQ(heights.size(), 36u);
    // On the axis -160 to 20 dB: 0 dB at 160/180 of the plot, -40 dB at 120/180.
    ASSERT_GT(heights[0], 100);
    // Comparing with the d1 bar cancels the plot's height in pixels, so the check does not depend
    // on the layout. One pixel is allowed for rounding.
    EXPECT_NEAR(heights[4], heights[0] * 120.0 / 160.0, 1.0);
    EXPECT_NEAR(heights[16], heights[0] * 140.0 / 160.0, 1.0);
    // Empty bars are still drawn, with a height of 0, which is why the count above stays at 36.
    EXPECT_EQ(heights[12], 0);
    EXPECT_EQ(heights[20], 0);
    const std::vector<std::string> texts = Texts(dc);
    for (const char* name : {"d1", "d2", "d3", "d4", "d5", "THD Graphics", "-160.0", "20.0",
                             "Secondary Audio Generator: Frequency 1000.0 Hz, RMS Level 1.0 V, Level (d1): 0.500 V"})
        EXPECT_TRUE(Has(texts, name)) << name;
    // An unselected harmonic loses its label as well, whereas d4, selected but measured as 0.0,
    // keeps it.
    for (const char* name : {"d6", "d9"}) EXPECT_FALSE(Has(texts, name)) << name;
}

TEST_F(SoundHarmonicsReport, EveryBarStaysEmptyWithoutAThdOrAFundamental) {
    struct Case {
        const char* name;
        uint8_t executed;
        double d1;
        const char* subtitle;
    };
    const Case cases[] = {
        {"before the run", 0, 0.5, "Secondary Audio Generator: Frequency 1000.0 Hz, RMS Level 1.0 V"},
        {"invalid", 0xFF, 0.0, "Secondary Audio Generator: Frequency 1000.0 Hz, RMS Level 1.0 V"},
        {"at 8000 Hz and above", 1, 0.0,
         "Secondary Audio Generator: Frequency 1000.0 Hz, RMS Level 1.0 V, Level (d1): 0.000 V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::Harness h;
        Block param = Defaults();
        P(param).dwSelectedTests = kShowBarGraphic;
        const int entry = h.Add(item, param);
        h.Meas(entry).assign(sizeof(SoundHarmonicsMeas), 0);
        auto& m = h.MeasAs<SoundHarmonicsMeas>(entry);
        m.bExecuted = c.executed;
        // Before the run d1 is 0.5, so only the executed flag can keep the bars empty. In the last
        // case the flag is 1 and the missing fundamental does it; the subtitle then still shows
        // d1, as 0.000 V.
        m.adLevel[0] = c.d1;
        // d2 has a level in each case, so its empty bar cannot come from a harmonic without a
        // measurement.
        m.adLevel[1] = 0.01;
        platform::RecordingDC dc;
        h.GraphicReport(entry, dc);
        const std::vector<int> heights = BarHeights(dc);
        EXPECT_EQ(heights, std::vector<int>(36, 0));
        const std::vector<std::string> texts = Texts(dc);
        EXPECT_TRUE(Has(texts, c.subtitle));
        // The default block selects d2 to d9, so the nine labels are due even though no bar has
        // any height.
        for (int k = 1; k <= 9; ++k) {
            const std::string harmonic = std::to_string(k);
            EXPECT_TRUE(Has(texts, "d" + harmonic)) << k;
        }
    }
}

}  // namespace
}  // namespace soundharmonicstest
