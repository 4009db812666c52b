// The low-energy test set's charts on a recording device: nothing without
// "Graphics", the two traces of a single channel over their windows, the
// scan charts once the scan has passed its last channel with the curves of
// the statistics selected, their axes, and the lines an export pass counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "kitbase/ItemFrame.h"
#include "platform/recording_dc.h"
#include "tests/lowsuite/LowsuiteDisplayTesting.h"
#include "tests/report/recording_exporter.h"

namespace lowsuitetest {
namespace {

constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr double kGap = -99999.99999;

struct Drawing {
    std::vector<std::string> texts;
    std::vector<platform::DrawCall> lines;

    explicit Drawing(const platform::RecordingDC& dc) {
        for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
        lines = dc.CallsOf("LineTo");
    }
    size_t Segments(COLORREF colour) const {
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                                 [&](const platform::DrawCall& l) { return l.penColour == colour; }));
    }
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    // The tick labels that end with the unit, bottom first.
    std::vector<std::string> Labels(const std::string& unit) const {
        std::vector<std::string> found;
        for (const std::string& t : texts)
            if (t.size() > unit.size() && t.ends_with(" " + unit)) found.push_back(t);
        return found;
    }
    // The labels that are whole numbers (the x axis of a chart).
    std::vector<int> Numbers() const {
        static const std::regex number(R"(\s*-?\d+\s*)");
        std::vector<int> found;
        for (const std::string& t : texts)
            if (std::regex_match(t, number)) found.push_back(std::stoi(t));
        return found;
    }
};

struct LowsuiteChartsTest : LowsuiteTest {
    int AddSized(Block param) { return lowsuitetest::AddSized(harness, item, std::move(param)); }
    // The lines the entry's charts take, and their drawing.
    int Draw(int entry, platform::RecordingDC& dc) { return harness.GraphicReport(entry, dc); }
};

// A single channel with both traces read: "Graphics" and the graph flags.
Block WithTraces(Block param, bool power, bool modulation) {
    LowsuiteParams& p = *reinterpret_cast<LowsuiteParams*>(param.data());
    p.bGraphics = 1;
    p.bPowerGraphFlag = power;
    p.bModGraphFlag = modulation;
    return param;
}

void FillTrace(Block& m, size_t offset, int points, double value) {
    for (int i = 0; i < points; ++i) PutAt(m, offset + 8u * i, value);
}

// Every selected quantity of a scan measured, all statistics `value`.
void MeasureScan(Block& m, int slots, double value) {
    for (int g = 0; g < 12; ++g)
        for (int c = 0; c < slots; ++c)
            for (int k = 0; k < 3; ++k) PutResult(m, g, c, k, value);
}

TEST_F(LowsuiteChartsTest, WithoutGraphicsNothingIsDrawnAndSection11IsTheLast) {
    for (bool scan : {false, true}) {
        SCOPED_TRACE(scan);
        Block param = WithTraces(FinishedSingle(Defaults(), 3), true, true);
        if (scan) param = FinishedScan(param, 0, 5);
        P(param).bGraphics = 0;
        const int entry = AddSized(param);
        platform::RecordingDC dc;
        EXPECT_EQ(Draw(entry, dc), 0);
        EXPECT_TRUE(dc.CallsOf("LineTo").empty());
        for (int section = -1; section <= 13; ++section)
            EXPECT_EQ(item.Item().DisplayGraphic(&harness.Link(), harness.Param(entry).data(), Meas(entry).data(), section),
                      section == 11)
                << section;
    }
}

TEST_F(LowsuiteChartsTest, ASingleChannelShowsItsTwoTracesOverTheirWindows) {
    Block param = WithTraces(FinishedSingle(Defaults(), 17), true, true);
    P(param).nPowerElements = 100;
    P(param).nLengthMod = 3;
    P(param).nModElements = 313;
    P(param).dStartPointMod = -3.0;
    const int entry = AddSized(param);
    FillTrace(Meas(entry), kPowerTrace, 100, -30.0);
    PutAt(Meas(entry), kPowerTrace + 8 * 50, kGap);   // the tester answered "NAN" there
    FillTrace(Meas(entry), kModulationTrace, 313, 120.0);

    platform::RecordingDC dc;
    EXPECT_EQ(Draw(entry, dc), 42);
    const Drawing d(dc);
    // One dark-blue curve each, the power curve broken at its gap.
    EXPECT_EQ(d.Segments(kNavy), (99u - 2u) + 312u);
    EXPECT_EQ(d.Segments(kGreen) + d.Segments(kDarkRed), 0u);
    EXPECT_TRUE(d.Has("Power Graphic"));
    EXPECT_TRUE(d.Has("Modulation Graphic"));
    EXPECT_TRUE(d.Has("Mode: single Channel, displayed Channel: 17, Startpoint at bit: -100, Span: 1 slot(s)"));
    EXPECT_TRUE(d.Has("Mode: single Channel, displayed Channel: 17, Startpoint at bit:  -3, Span: 1/2 slot(s)"));
    EXPECT_TRUE(d.Has("-80.00 dB"));
    EXPECT_TRUE(d.Has("300.00"));
    // The x axes: a tenth of the window a step; half a slot is 313 bits for
    // the modulation.
    const std::vector<int> x = d.Numbers();
    const auto labelled = [&](int value) { return std::find(x.begin(), x.end(), value) != x.end(); };
    // Power: -100 to 525, the ticks at multiples of 62.
    const int power[] = {-62, 0, 62};
    EXPECT_NE(std::search(x.begin(), x.end(), std::begin(power), std::end(power)), x.end());
    EXPECT_TRUE(labelled(496));
    EXPECT_FALSE(labelled(558));
    // Modulation: -3 to 310 (312 bits would end at 309), ticks at multiples of 31.
    const int modulation[] = {0, 31, 62};
    EXPECT_NE(std::search(x.begin(), x.end(), std::begin(modulation), std::end(modulation)), x.end());
    EXPECT_TRUE(labelled(310));

    // Only the power trace read: one chart.
    P(harness.Param(entry)).bModGraphFlag = 0;
    platform::RecordingDC powerOnly;
    EXPECT_EQ(Draw(entry, powerOnly), 21);
    EXPECT_FALSE(Drawing(powerOnly).Has("Modulation Graphic"));
}

// Settings a block from a file may hold: no point is read past a trace, and
// a span no list offers draws no chart.
TEST_F(LowsuiteChartsTest, TraceSettingsFromAFileStayInsideTheTraces) {
    const struct {
        int32_t lengthPow, powerElements;
        int lines;
        size_t segments;
    } cases[] = {
        {7, 2600, 21, 2499},   // "4" slots, and more points than the trace holds
        {0, -5, 21, 0},
        {8, 100, 0, 0},
        {-1, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthPow);
        Block param = WithTraces(FinishedSingle(Defaults(), 0), true, false);
        P(param).nLengthPow = c.lengthPow;
        P(param).nPowerElements = c.powerElements;
        const int entry = AddSized(param);
        FillTrace(Meas(entry), kPowerTrace, 2500, -10.0);
        platform::RecordingDC dc;
        EXPECT_EQ(Draw(entry, dc), c.lines);
        EXPECT_EQ(Drawing(dc).Segments(kNavy), c.segments);
    }
    for (int32_t span : {-1, 5}) {
        Block param = WithTraces(FinishedSingle(Defaults(), 0), false, true);
        P(param).nLengthMod = span;
        platform::RecordingDC dc;
        EXPECT_EQ(Draw(AddSized(param), dc), 0) << span;
    }
}

// The caption names the operator's own description, not the default text.
TEST_F(LowsuiteChartsTest, TheCaptionCarriesTheOperatorsDescription) {
    const struct {
        const char* description;
        const char* power;
        const char* scan;
    } cases[] = {
        {"", "Power Graphic", "Peak Power Graphic"},
        {"Enter your description here", "Power Graphic", "Peak Power Graphic"},
        {"Left unit", "Power Graphic (Left unit)", "Peak Power Graphic (Left unit)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        Block param = WithTraces(FinishedSingle(Defaults(), 0), true, false);
        kitbase::CopyToField(P(param).szDescription, sizeof P(param).szDescription, c.description);
        platform::RecordingDC single;
        Draw(AddSized(param), single);
        EXPECT_TRUE(Drawing(single).Has(c.power));

        param = Selecting(FinishedScan(param, 0, 3), {&LowsuiteParams::bPeakPower});
        platform::RecordingDC scan;
        Draw(AddSized(param), scan);
        EXPECT_TRUE(Drawing(scan).Has(c.scan));
    }
}

// A scan's charts appear once it has passed its last channel; its curves
// are the result groups' columns, refreshed also while it runs.
TEST_F(LowsuiteChartsTest, ScanChartsShowOnceTheScanHasPassedItsLastChannel) {
    Block param = FinishedScan(Defaults(), 0, 39);
    P(param).bGraphics = 1;
    P(param).nChannelIndex = 39;   // measuring the last channel
    const int entry = AddSized(param);
    MeasureScan(Meas(entry), 40, 0.0);
    PutResult(Meas(entry), kNominal, 7, 0, -12.5);
    PutResult(Meas(entry), kDriftRate, 39, 2, 4.25);

    platform::RecordingDC running;
    EXPECT_EQ(Draw(entry, running), 0);
    EXPECT_TRUE(running.CallsOf("LineTo").empty());
    // The curves: Nominal Power's average first, Maximum Drift Rate's
    // maximum the 21st.
    const uint32_t first = At<uint32_t>(Meas(entry), kFirstCurveSlot);
    ASSERT_EQ(first, 15488u);
    EXPECT_EQ(At<double>(Meas(entry), first + 8 * 7), -12.5);
    const uint32_t rate = At<uint32_t>(Meas(entry), kFirstCurveSlot + 4 * 20);
    ASSERT_NE(rate, 0u);
    EXPECT_EQ(At<double>(Meas(entry), rate + 8 * 39), 4.25);

    P(harness.Param(entry)).nChannelIndex = 40;
    platform::RecordingDC done;
    EXPECT_EQ(Draw(entry, done), 10 * 21);
    const Drawing d(done);
    for (const char* caption :
         {"Nominal Power Graphic", "Peak Power Graphic", "Frequency Accuracy Graphic", "Frequency Offset Graphic",
          "Frequency Drift Graphic", "Initial Frequency Drift Graphic", "Maximum Drift Rate Graphic",
          "Average Frequency Deviation Graphic", "Minimum Frequency Deviation Graphic",
          "Maximum Frequency Deviation Graphic"})
        EXPECT_TRUE(d.Has(caption)) << caption;
    EXPECT_TRUE(d.Has("Mode: Channelscan, Start Channel: 00,  Stop Channel: 39, Average: blue, Min: green, Max: red"));
    EXPECT_FALSE(d.Labels("kHz/50µs").empty());
    // Three curves of 39 segments per chart.
    EXPECT_EQ(d.Segments(kNavy), 10u * 39u);
    EXPECT_EQ(d.Segments(kGreen), 10u * 39u);
    EXPECT_EQ(d.Segments(kDarkRed), 10u * 39u);

    // Only the average selected: one dark-blue curve, only the charts selected.
    harness.Param(entry) =
        Selecting(Statistics(harness.Param(entry), true, false, false), {&LowsuiteParams::bFrequencyOffset});
    platform::RecordingDC averages;
    EXPECT_EQ(Draw(entry, averages), 21);
    EXPECT_EQ(Drawing(averages).Segments(kNavy), 39u);
    EXPECT_EQ(Drawing(averages).Segments(kGreen) + Drawing(averages).Segments(kDarkRed), 0u);
}

TEST_F(LowsuiteChartsTest, TheScanAxesFollowTheChannelsAndTheValues) {
    const struct {
        const char* name;
        uint32_t start, stop;
        int xStep;
        double minimum, maximum;   // of the minimum and maximum columns
        const char* bottom;
        const char* second;
    } cases[] = {
        {"a long scan", 0, 39, 2, -10.0, -5.0, "-10.10 dBm", "-9.60 dBm"},
        {"a short scan", 5, 12, 1, -10.0, -5.0, "-10.10 dBm", "-9.60 dBm"},
        {"eleven channels", 0, 11, 2, -10.0, -5.0, "-10.10 dBm", "-9.60 dBm"},
        // The running extremes start at -50 and 50.
        {"everything above 50", 3, 6, 1, 60.0, 70.0, "49.90 dBm", "54.90 dBm"},
        {"a wide range", 3, 6, 1, -70.0, 30.0, "-70.10 dBm", "-65.10 dBm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block param = Selecting(FinishedScan(Defaults(), c.start, c.stop), {&LowsuiteParams::bNominalPower});
        P(param).bGraphics = 1;
        const int entry = AddSized(param);
        for (uint32_t s = 0; s <= c.stop - c.start; ++s) {
            PutResult(Meas(entry), kNominal, static_cast<int>(s), 0, (c.minimum + c.maximum) / 2);
            PutResult(Meas(entry), kNominal, static_cast<int>(s), 1, s == 1 ? c.minimum : c.maximum);
            PutResult(Meas(entry), kNominal, static_cast<int>(s), 2, c.maximum);
        }
        platform::RecordingDC dc;
        EXPECT_EQ(Draw(entry, dc), 21);
        const Drawing d(dc);
        const std::vector<int> x = d.Numbers();
        ASSERT_GE(x.size(), 2u);
        EXPECT_EQ(x[0], static_cast<int>(c.start));
        EXPECT_EQ(x[1] - x[0], c.xStep);
        const std::vector<std::string> y = d.Labels("dBm");
        ASSERT_GE(y.size(), 2u);
        EXPECT_EQ(y[0], c.bottom);
        EXPECT_EQ(y[1], c.second);
    }

    // The modulation charts start from -500 and 500 kHz.
    Block param = Selecting(FinishedScan(Defaults(), 0, 3), {&LowsuiteParams::bFrequencyAccuracy});
    P(param).bGraphics = 1;
    const int entry = AddSized(param);
    MeasureScan(Meas(entry), 4, 600.0);
    platform::RecordingDC dc;
    Draw(entry, dc);
    EXPECT_EQ(Drawing(dc).Labels("kHz").front(), "499.90 kHz");
}

// An export pass lays the charts out: 21 lines each, nothing drawn and
// nothing handed to the exporter.
TEST_F(LowsuiteChartsTest, AnExportPassCountsTheLinesOfEveryChart) {
    Block single = WithTraces(FinishedSingle(Defaults(), 0), true, true);
    Block scan = FinishedScan(Defaults(), 0, 9);
    P(scan).bGraphics = 1;
    const struct {
        Block param;
        int lines;
    } cases[] = {{single, 42}, {scan, 210}};
    for (const auto& c : cases) {
        const int entry = AddSized(c.param);
        SubModuleLink& link = harness.Link();
        RecordingExporter exporter;
        platform::RecordingDC dc;
        link.m_pExporter = &exporter;
        link.m_Draw.m_bExportPass = 1;
        link.m_Draw.m_pDC = &dc;
        link.m_Draw.m_nLine = 0;
        int section = 0;
        while (!item.Item().DisplayGraphic(&link, harness.Param(entry).data(), Meas(entry).data(), section)) ++section;
        EXPECT_EQ(section, 11);
        EXPECT_EQ(link.m_Draw.m_nLine, c.lines);
        EXPECT_TRUE(exporter.calls.empty());
        EXPECT_TRUE(dc.Calls().empty());
        link.m_pExporter = nullptr;
        link.m_Draw.m_bExportPass = 0;
        link.m_Draw.m_pDC = nullptr;
    }
}

}  // namespace
}  // namespace lowsuitetest
