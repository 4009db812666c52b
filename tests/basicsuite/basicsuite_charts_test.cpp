// The basic-rate test set's charts on a recording device context: the
// trace charts with their axes, point counts and captions, the scan charts'
// value axis from each quantity's band, the curve extremes they store, and
// what is drawn when not.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/recording_dc.h"
#include "tests/basicsuite/BasicsuiteTesting.h"

namespace basicsuitetest {
namespace {

using itemharness::Block;

constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);

// Curve extremes records by scan index, 96 bytes apart; in each the
// average's, then the minimum's and maximum's, 32 bytes apart.
size_t ExtremesAt(int scanIndex, int s) { return 23992 + 96 * scanIndex + 32 * s; }

struct Drawing {
    std::vector<std::string> texts;
    std::vector<platform::DrawCall> lines;

    explicit Drawing(const platform::RecordingDC& dc) {
        for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
        lines = dc.CallsOf("LineTo");
    }
    size_t Segments(COLORREF colour) const {
        return static_cast<size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const platform::DrawCall& l) { return l.penColour == colour; }));
    }
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    // The value labels with this ending, bottom first.
    std::vector<std::string> Ending(const std::string& end) const {
        std::vector<std::string> found;
        for (const std::string& t : texts)
            if (t.size() > end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0) found.push_back(t);
        return found;
    }
};

Block Scan(Block param, uint32_t start, uint32_t stop) {
    BasicsuiteParams& p = *reinterpret_cast<BasicsuiteParams*>(param.data());
    p.bChannelScan = 1;
    p.dwStartChannel = start;
    p.dwStopChannel = stop;
    p.bMinimumIncluded = p.bMaximumIncluded = 1;
    return param;
}

void Measured(Block& m, int group, uint32_t start, uint32_t stop, double low, double high) {
    for (uint32_t c = start; c <= stop; ++c) {
        for (int s = 0; s < 3; ++s) {
            const double v = stop == start ? low : low + (high - low) * (c - start + s / 2.0) / (stop - start + 1.0);
            PutAt(m, ValueAt(group, static_cast<int>(c), s), s == 2 && c == stop ? high : v);
            m[ExecutedAt(group, static_cast<int>(c), s)] = 1;
        }
    }
}

TEST_F(BasicsuiteTest, NoChartWithoutTracesOrScan) {
    const int entry = AddSized(Defaults());
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
    EXPECT_TRUE(dc.CallsOf("TextOut").empty());
    DirectItem d(item);
    for (int section = 0; section <= 10; ++section)
        EXPECT_EQ(d.item.DisplayGraphic(&d.link, d.param.data(), d.meas.data(), section), section == 9) << section;
}

TEST_F(BasicsuiteTest, TraceChartsSpanTheirBitsWithThePointsTheirSettingsGive) {
    const struct {
        int32_t packetType, span;
        double start;
        std::vector<std::string> labels;
        size_t segments;
    } cases[] = {
        {1, 5, -100.0, {"187", "374", "1683"}, 2499},
        {0, 0, -100.0, {"-99", "-96", "-63"}, 156},
        {2, 3, 0.0, {"31", "62", "279"}, 312},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.packetType << "/" << c.span);
        Block param = Defaults();
        P(param).bIncludingGraphics = 1;
        P(param).bPowerGraphicsFlag = 1;
        P(param).nPacketType = c.packetType;
        P(param).nSpanPower = c.span;
        P(param).dStartPointPower = c.start;
        const int entry = AddSized(param);
        for (int i = 0; i < 2500; ++i) PutAt(Meas(entry), kPowerTrace + 8 * i, -20.0 + (i % 7));
        platform::RecordingDC dc;
        EXPECT_EQ(harness.GraphicReport(entry, dc), 21) << "the power chart alone";
        const Drawing d(dc);
        for (const std::string& label : c.labels) EXPECT_TRUE(d.Has(label)) << label;
        EXPECT_EQ(d.Segments(kNavy), c.segments);
        EXPECT_TRUE(d.Has("-80.00 dB"));
        EXPECT_TRUE(d.Has("10.00 dB"));
    }

    // The modulation chart: 313 bits for span 3, its values in kHz; a gap
    // value breaks the curve.
    Block param = Defaults();
    P(param).bIncludingGraphics = 1;
    P(param).bModulationGraphicsFlag = 1;
    P(param).nSpanModulation = 3;
    const int entry = AddSized(param);
    for (int i = 0; i < 1249; ++i) PutAt(Meas(entry), kModulationTrace + 8 * i, i % 2 ? 150.0 : -150.0);
    PutAt(Meas(entry), kModulationTrace + 8 * 600, -99999.99999);
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
    const Drawing d(dc);
    EXPECT_TRUE(d.Has("Modulation Graphic"));
    for (const char* label : {"-93", "-62", "186"}) EXPECT_TRUE(d.Has(label)) << label;
    EXPECT_TRUE(d.Has("-300.00"));
    EXPECT_TRUE(d.Has("300.00"));
    EXPECT_EQ(d.Segments(kNavy), 1248u - 2u);
}

TEST_F(BasicsuiteTest, TraceChartsNeedTheirFlagAndNameTheDescriptionAndMode) {
    const struct {
        const char* description;
        int32_t measureMode;
        const char* caption;
        const char* mode;
    } cases[] = {
        {"", 0, "Power Graphic", "Mode: All, Display Channel: ---"},
        {"Enter your description here", 1, "Power Graphic", "Mode: Single, Display Channel: 39"},
        // The placeholder of the other language is no description either.
        {"Geben Sie hier Ihre Beschreibung ein", 0, "Power Graphic", "Mode: All, Display Channel: ---"},
        {"DUT 7", 0, "Power Graphic (DUT 7)", "Mode: All, Display Channel: ---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Block param = Defaults();
        P(param).bIncludingGraphics = 1;
        P(param).bPowerGraphicsFlag = 1;
        P(param).nMeasureMode = c.measureMode;
        P(param).dwDisplayChannel = 39;
        std::memset(P(param).szDescription, 0, 40);
        std::strcpy(P(param).szDescription, c.description);
        const int entry = AddSized(param);
        platform::RecordingDC dc;
        harness.GraphicReport(entry, dc);
        const Drawing d(dc);
        EXPECT_TRUE(d.Has(c.caption));
        EXPECT_TRUE(d.Has(c.mode));
    }
    // Without its flag a trace has no chart; the other one still has.
    Block param = Defaults();
    P(param).bIncludingGraphics = 1;
    P(param).bModulationGraphicsFlag = 1;
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(AddSized(param), dc), 21);
    EXPECT_FALSE(Drawing(dc).Has("Power Graphic"));
}

TEST_F(BasicsuiteTest, ScanChartsStartTheirValueAxisFromTheQuantitysBand) {
    const struct {
        const char* what;
        int group, scanIndex, chart;
        double low, high;
        const char* unit;
        const char* bottom;
        const char* second;
        const char* top;
    } cases[] = {
        {"nominal power round its values", 0, 0, 0, -3.27, 2.14, " dBm", "-3.30 dBm", "-2.80 dBm", "2.30 dBm"},
        {"nominal power all at -60", 0, 0, 0, -60.0, -60.0, " dBm", "-60.10 dBm", "-59.10 dBm", "-49.90 dBm"},
        {"drift rate all at -150", 6, 4, 4, -150.0, -150.0, " kHz/50us", "-150.10 kHz/50us", "-145.10 kHz/50us",
         "-99.90 kHz/50us"},
        {"frequency drift within its band", 5, 3, 3, -5.0, 5.0, " kHz", "-5.10 kHz", "-4.10 kHz", "5.10 kHz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int entry = AddSized(Scan(Defaults(), 0, 78));
        Block& m = Meas(entry);
        Measured(m, c.group, 0, 78, c.low, c.high);
        platform::RecordingDC dc;
        EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
        const Drawing d(dc);
        const std::vector<std::string> labels = d.Ending(c.unit);
        ASSERT_GE(labels.size(), 2u);
        EXPECT_EQ(labels.front(), c.bottom);
        EXPECT_EQ(labels[1], c.second);
        EXPECT_LE(labels.back().size(), std::string(c.top).size() + 1);
        EXPECT_EQ(d.Segments(kNavy), 78u);
        EXPECT_EQ(d.Segments(kGreen), 78u);
        EXPECT_EQ(d.Segments(kDarkRed), 78u);
        // The stored extremes are measured values with their channel.
        EXPECT_EQ(At<double>(m, ExtremesAt(c.scanIndex, 0) + 16), c.low);
        EXPECT_EQ(At<uint32_t>(m, ExtremesAt(c.scanIndex, 0) + 24), 0u);
        if (c.low == c.high) {
            EXPECT_EQ(At<double>(m, ExtremesAt(c.scanIndex, 0)), c.low);
            EXPECT_EQ(At<uint32_t>(m, ExtremesAt(c.scanIndex, 0) + 8), 0u);
        }
        // The scan curve mirrors the channels.
        const uint32_t average = At<uint32_t>(m, 23800 + 24 * c.scanIndex);
        ASSERT_NE(average, 0u);
        EXPECT_EQ(At<double>(m, average), At<double>(m, ValueAt(c.group, 0, 0)));
    }
}

TEST_F(BasicsuiteTest, AScanChartWaitsForItsStopChannel) {
    // Interrupted before the stop channel: no chart.
    int entry = AddSized(Scan(Defaults(), 10, 20));
    Measured(Meas(entry), 0, 10, 19, 1.0, 2.0);
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);

    // One channel: the frame without a curve.
    entry = AddSized(Scan(Defaults(), 40, 40));
    Measured(Meas(entry), 0, 40, 40, 1.0, 1.0);
    dc.Clear();
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
    const Drawing d(dc);
    EXPECT_TRUE(d.Has("Nominal Power:"));
    EXPECT_TRUE(d.Has("Start Channel: 40,  Stop Channel: 40, Average: blue, Min: green, Max: red"));
    EXPECT_EQ(d.Segments(kNavy) + d.Segments(kGreen) + d.Segments(kDarkRed), 0u);
}

// The view's layout pass counts the lines of each chart without drawing;
// the curves and extremes are brought up to date all the same.
TEST_F(BasicsuiteTest, ALayoutPassCountsTheChartsAndStoresTheExtremes) {
    DirectItem d(item);
    d.param = Scan(d.param, 5, 9);
    d.Size();
    Measured(d.meas, 2, 5, 9, 3.0, 7.5);
    d.link.m_Draw.m_bExportPass = 1;
    d.link.m_Draw.m_nLine = 0;
    for (int section = 0; section <= 9; ++section) d.item.DisplayGraphic(&d.link, d.param.data(), d.meas.data(), section);
    EXPECT_EQ(d.link.m_Draw.m_nLine, 21);
    EXPECT_EQ(At<double>(d.meas, ExtremesAt(1, 2)), 7.5) << "the peak power maximum's largest value";
    EXPECT_EQ(At<uint32_t>(d.meas, ExtremesAt(1, 2) + 8), 9u);
}

}  // namespace
}  // namespace basicsuitetest
