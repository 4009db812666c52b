/*
 * Builds the setting that a report test runs in: a fresh temporary folder with two pictures, eight
 * fonts and a link object ready to draw. The constructor writes the pictures before
 * PrepareDrawing, which puts their paths into the draw context, and the destructor removes the
 * folder with whatever a test added. PrepareExport changes just the pass flag, line index,
 * exporter and target, so it builds on an earlier PrepareDrawing, and a later PrepareDrawing
 * undoes it.
 */
#include "tests/report/report_fixture.h"

#include <FreeImage.h>

#include <unistd.h>

#include "platform/module.h"
#include "platform/strtable.h"

namespace testsupport {

void WritePng(const std::string& path, int width, int height, COLORREF colour) {
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    // A failed ASSERT leaves this function only; the caller goes on, so a test may run on without
    // its picture.
    ASSERT_NE(bitmap, nullptr);
    RGBQUAD c{};
    c.rgbRed = static_cast<BYTE>(GetRValue(colour));
    c.rgbGreen = static_cast<BYTE>(GetGValue(colour));
    c.rgbBlue = static_cast<BYTE>(GetBValue(colour));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) FreeImage_SetPixelColor(bitmap, x, y, &c);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.c_str(), PNG_DEFAULT));
    FreeImage_Unload(bitmap);
}

ReportFonts::ReportFonts(int h) {
    // The order counts, because the draw context refers to fonts by index. With h = -11, font 4 is
    // -11 and bold, font 1 is -22, and font 7 is -44, bold and italic.
    const struct {
        int height, weight;
        bool italic;
    } looks[8] = {{h, 400, false},     {2 * h, 400, false}, {h, 400, true},      {2 * h, 400, true},
                  {h, 700, false},     {2 * h, 700, false}, {h, 700, true},      {4 * h, 700, true}};
    for (int i = 0; i < 8; ++i) font[i].CreateFont(looks[i].height, looks[i].weight, looks[i].italic);
}

ReportTest::ReportTest() {
    // The test program stands in for the program: its string table is the
    // one the report routines read.
    platform::SetAppInstance(TV_THIS_MODULE());
    platform::SetUiLanguage(platform::Language::English);

    std::string pattern = (std::filesystem::temp_directory_path() / "telvano-report-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X characters, so it needs a writable buffer, and
    // it creates the folder under a name not yet in use.
    m_dir = mkdtemp(pattern.data());
    m_passPng = (m_dir / "passed1.png").string();
    m_failPng = (m_dir / "failed1.png").string();
    WritePng(m_passPng, 20, 10, RGB(0, 0, 255));
    WritePng(m_failPng, 30, 10, RGB(255, 0, 0));
    PrepareDrawing(&m_dc);
}

ReportTest::~ReportTest() { std::filesystem::remove_all(m_dir); }

void ReportTest::PrepareDrawing(CDC* dc) {
    ReportDrawContext& d = m_link.m_Draw;
    d.m_pDC = dc;
    for (int i = 0; i < 8; ++i) d.m_apFont[i] = &m_fonts.font[i];
    d.m_nFontHeight = kFontHeight;
    d.m_dPictureScale = 5.0;
    d.m_nLogPixelsX = d.m_nLogPixelsY = 96;
    d.m_nLineHeight = kLineHeight;
    d.m_nRuleOffset = kRuleOffset;
    d.m_nCaptionX = kCaptionX;
    d.m_nTextX = kTextX;
    for (int i = 0; i < 5; ++i) d.m_anColumnX[i] = kColumnX[i];
    d.m_nLine = 0;
    d.m_bExportPass = 0;
    d.m_strPassPicture = m_passPng.c_str();
    d.m_strFailPicture = m_failPng.c_str();
    m_link.m_pExporter = nullptr;
    m_link.m_bExportExcel = 0;
}

void ReportTest::PrepareExport(bool withTarget) {
    m_link.m_Draw.m_bExportPass = 1;
    m_link.m_Draw.m_nLine = 0;
    m_link.m_pExporter = &m_exporter;
    m_link.m_bExportExcel = withTarget ? 1 : 0;
}

}  // namespace testsupport
