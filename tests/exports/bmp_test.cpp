// Chart pictures as BMP files, read back by an independent reader.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "app/engine/files/BmpFile.h"
#include "tests/settings/TempDir.h"

namespace {

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

uint32_t U32(const std::string& b, size_t at) {
    return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}

}  // namespace

TEST(BmpFile, RowsArePaddedAndStoredBottomUp) {
    // 3 × 2 pixels: 9 bytes a row, padded to 12. Top row red, green, blue;
    // bottom row white, black, navy.
    const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 0, 128};
    const std::string b = EncodeBmp24(3, 2, rgb.data());
    ASSERT_EQ(b.size(), 54u + 24u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(U32(b, 2), 78u);
    EXPECT_EQ(U32(b, 10), 54u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), 3u);
    EXPECT_EQ(U32(b, 22), 2u);
    EXPECT_EQ(U32(b, 26), 1u | 24u << 16);
    EXPECT_EQ(U32(b, 34), 24u);
    EXPECT_EQ(U32(b, 38), 3000u);
    // The first row in the file is the bottom row, blue-green-red.
    EXPECT_EQ(b.substr(54, 12), std::string("\xFF\xFF\xFF\0\0\0\x80\0\0\0\0\0", 12));
    EXPECT_EQ(b.substr(66, 12), std::string("\0\0\xFF\0\xFF\0\xFF\0\0\0\0\0", 12));

    EXPECT_TRUE(EncodeBmp24(0, 2, rgb.data()).empty());
    EXPECT_TRUE(EncodeBmp24(3, -1, rgb.data()).empty());
    EXPECT_TRUE(EncodeBmp24(40000, 40000, rgb.data()).empty());
}

TEST(BmpFile, AnIndependentReaderSeesTheSizeAndThePixels) {
    TempDir dir;
    const int w = 101, h = 37;
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3, 255);
    // A navy top-left pixel, a light grey bottom-right one.
    rgb[0] = 0, rgb[1] = 0, rgb[2] = 128;
    const size_t last = rgb.size() - 3;
    rgb[last] = 192, rgb[last + 1] = 192, rgb[last + 2] = 192;
    ASSERT_TRUE(WriteBmpFile(dir.File("chart.BMP"), w, h, rgb.data()));

    const std::string file = dir.File("chart.BMP");
    // "BMP3": the form with the 40-byte information header.
    EXPECT_EQ(Shell("identify -format '%m %w %h' '" + file + "' 2>&1"), "BMP3 101 37");
    EXPECT_EQ(Shell("convert '" + file + "' -format '%[pixel:p{0,0}] %[pixel:p{100,36}] %[pixel:p{50,20}]' info: 2>&1"),
              "srgb(0,0,128) srgb(192,192,192) srgb(255,255,255)");
}
