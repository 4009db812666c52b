// A link object set up as the report view sets it for a screen pass at zoom
// 100 on a 96 dpi screen, drawing on a recording device context, with a
// recording exporter at hand and pass/fail pictures in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kitbase/ExportData.h"
#include "kitbase/SubModuleLink.h"
#include "platform/recording_dc.h"
#include "tests/report/recording_exporter.h"

namespace testsupport {

// Writes a PNG of one colour (true-colour, no alpha).
void WritePng(const std::string& path, int width, int height, COLORREF colour);

// The report geometry the view sets at zoom 100 on a 96 dpi device.
constexpr int kCaptionX = 50;
constexpr int kTextX = 144;
constexpr int kColumnX[5] = {396, 468, 540, 648, 684};
constexpr int kLineHeight = 21;
constexpr int kRuleOffset = 5;
constexpr int kFontHeight = -11;

// The eight report fonts of the view for a base height h.
struct ReportFonts {
    CFont font[8];
    explicit ReportFonts(int h);
};

class ReportTest : public ::testing::Test {
protected:
    ReportTest();
    ~ReportTest() override;

    // Sets up the draw context for a pass on dc (screen, print or layout).
    void PrepareDrawing(CDC* dc);
    // An export pass to the exporter with the spreadsheet target set, or
    // with no target.
    void PrepareExport(bool withTarget = true);

    std::filesystem::path m_dir;
    std::string m_passPng;  // 20 x 10, blue
    std::string m_failPng;  // 30 x 10, red
    ReportFonts m_fonts{kFontHeight};
    platform::RecordingDC m_dc;
    RecordingExporter m_exporter;
    SubModuleLink m_link;
};

}  // namespace testsupport
