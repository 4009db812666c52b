// The device context over wxWidgets, drawing into a bitmap: what lands in
// the pixels is what the calls asked for.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "platform/wx/wxdc.h"
#include "tests/report/wx_display.h"

namespace {

// Draws through platform::WxDC into 24-bit memory bitmaps and checks either the resulting pixels
// or the fonts and text extents. SetUp starts the toolkit before each test body and skips the test
// when that fails, so the bodies can create bitmaps and contexts at once. The first test finishes
// drawing and releases its bitmap before converting it to an image, which Near and CountNear then
// read. The second looks at no pixels: it compares the font held by the underlying wxMemoryDC, and
// the measured extents, across repeated selections.
class WxDCTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::StartWx()) GTEST_SKIP() << "no display to draw with";
    }
};

// Each channel is compared by itself with an inclusive bound: at tolerance 30, a red of 170 to 230
// matches 200, and 0 demands the exact colour. Coordinates are not checked here, so they must lie
// inside the image.
bool Near(const wxImage& img, int x, int y, int r, int g, int b, int tolerance = 8) {
    return std::abs(img.GetRed(x, y) - r) <= tolerance && std::abs(img.GetGreen(x, y) - g) <= tolerance &&
           std::abs(img.GetBlue(x, y) - b) <= tolerance;
}

// Pixels within the box whose colour is close to (r, g, b).
int CountNear(const wxImage& img, const CRect& box, int r, int g, int b, int tolerance) {
    int n = 0;
    // The box is clipped to the image before Near reads a pixel. Its right and bottom edges are
    // exclusive, and an empty box counts 0.
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, img.GetHeight()); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, img.GetWidth()); ++x)
            if (Near(img, x, y, r, g, b, tolerance)) ++n;
    return n;
}

}  // namespace

TEST_F(WxDCTest, DrawsShapesPicturesAndTextWhereAsked) {
    wxBitmap target(240, 120, 24);
    wxImage img;
    CSize textSize;
    {
        wxMemoryDC mem(target);
        platform::WxDC dc(mem);
        EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSX), 0);
        EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 240);

        dc.FillSolidRect(0, 0, 240, 120, RGB(255, 255, 255));
        CBrush grey(RGB(192, 192, 192));
        CBrush* oldBrush = dc.SelectObject(&grey);
        dc.Rectangle(10, 10, 50, 30);
        dc.SelectObject(oldBrush);

        CPen red(PS_SOLID, 3, RGB(200, 0, 0));
        // Selected only after the rectangle is drawn, because that outline is expected from the
        // default pen.
        CPen* oldPen = dc.SelectObject(&red);
        dc.MoveTo(60, 20);
        dc.LineTo(120, 20);
        dc.SelectObject(oldPen);

        CBitmap picture(4, 2, RGB(0, 0, 255));
        picture.SetPixel(3, 1, RGB(255, 255, 0));
        // Each source pixel grows to a 10 x 10 block, so the yellow one at (3, 1) covers x 170 to
        // 179 and y 20 to 29; the check at (175, 25) falls in its middle.
        dc.StretchBlt(140, 10, 40, 20, picture, 0, 0, 4, 2);

        CFont bold;
        bold.CreateFont(-20, FW_BOLD, false);
        dc.SelectObject(&bold);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 128, 0));
        // Measured with the font that draws the text, so the extent can serve as the text's box
        // below.
        textSize = dc.GetTextExtent(CString("Passed"));
        dc.TextOut(10, 60, CString("Passed"));
        // The bitmap has to leave the memory context before it is converted to an image.
        mem.SelectObject(wxNullBitmap);
    }
    img = target.ConvertToImage();

    EXPECT_TRUE(Near(img, 30, 20, 192, 192, 192, 0)) << "rectangle filled with the brush";
    EXPECT_TRUE(Near(img, 10, 20, 0, 0, 0, 60)) << "outlined with the black default pen";
    EXPECT_TRUE(Near(img, 90, 20, 200, 0, 0, 30)) << "line in the red pen";
    EXPECT_TRUE(Near(img, 90, 26, 255, 255, 255, 0)) << "nothing beside the line";
    EXPECT_TRUE(Near(img, 145, 15, 0, 0, 255, 0)) << "picture stretched onto its rectangle";
    EXPECT_TRUE(Near(img, 175, 25, 255, 255, 0, 0));
    EXPECT_TRUE(Near(img, 185, 15, 255, 255, 255, 0)) << "nothing right of the picture";

    EXPECT_GT(textSize.cx, 30);
    EXPECT_GT(textSize.cy, 10);
    CRect textBox(10, 60, 10 + textSize.cx, 60 + textSize.cy);
    EXPECT_GT(CountNear(img, textBox, 0, 128, 0, 40), 10) << "green text inside its extent";
    // Starts at y 40 to keep the rectangle's black outline out of the count. The text's own green
    // does not count either, as its 128 exceeds the tolerance of 60.
    EXPECT_EQ(CountNear(img, CRect(0, 40, 240, 120), 0, 0, 0, 60), 0) << "no black text anywhere";
    EXPECT_EQ(CountNear(img, CRect(10 + textSize.cx + 2, 55, 240, 120), 0, 128, 0, 60), 0);
}

// The report selects a few fonts over and over; each selection gives the
// shape asked for, whichever fonts were selected before it.
TEST_F(WxDCTest, EachFontSelectionGivesItsOwnShape) {
    wxBitmap target(200, 60, 24);
    wxMemoryDC mem(target);
    platform::WxDC dc(mem);
    struct Shape {
        int height;
        int weight;
        bool italic;
    };
    // Shapes 1, 2 and 3 each differ from shape 0 in one property alone, so confusing fonts over a
    // single property shows up.
    const Shape shapes[] = {{-11, FW_NORMAL, false}, {-22, FW_NORMAL, false}, {-11, FW_NORMAL, true},
                            {-11, FW_BOLD, false},   {-22, FW_BOLD, false},   {-44, FW_BOLD, true}};
    CFont fonts[std::size(shapes)];
    for (size_t i = 0; i < std::size(shapes); ++i)
        fonts[i].CreateFont(shapes[i].height, shapes[i].weight, shapes[i].italic);
    // Every shape once in order, then again in another order.
    const size_t order[] = {0, 1, 2, 3, 4, 5, 3, 0, 5, 2, 1, 4, 0};
    std::vector<CSize> firstExtent(std::size(shapes));
    for (size_t n = 0; n < std::size(order); ++n) {
        const size_t i = order[n];
        dc.SelectObject(&fonts[i]);
        const wxFont selected = mem.GetFont();
        EXPECT_EQ(selected.GetWeight(), shapes[i].weight == FW_BOLD ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL)
            << "selection " << n;
        EXPECT_EQ(selected.GetStyle() == wxFONTSTYLE_ITALIC, shapes[i].italic) << "selection " << n;
        const CSize extent = dc.GetTextExtent(CString("Measured Value"));
        // The first six entries of the order visit every shape once and fill firstExtent; later
        // ones compare against it. Selection 6, for example, takes shape 3 again and must match
        // the extent from selection 3.
        if (n < std::size(shapes))
            firstExtent[i] = extent;
        else
            EXPECT_EQ(extent, firstExtent[i]) << "selection " << n;
    }
    // Repeated extents would also agree if the height were ignored, so larger heights must measure
    // taller.
    EXPECT_GT(firstExtent[1].cy, firstExtent[0].cy);
    EXPECT_GT(firstExtent[5].cy, firstExtent[4].cy);
}
