/*
 * Builds a 24-bit BMP in memory and hands the finished bytes to an atomic write. The header fields
 * are appended byte by byte, low byte first, so the result does not depend on the machine's byte
 * order. The encoder reports a picture it cannot store as an empty string, and the writer then
 * leaves the disk untouched.
 */
#include "app/engine/files/BmpFile.h"

#include <limits>

#include "platform/atomicfile.h"

namespace {

constexpr uint32_t kHeaderSize = 54;
constexpr int32_t kPixelsPerMetre = 3000;

void Put16(std::string& out, uint16_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string EncodeBmp24(int width, int height, const uint8_t* rgbTopDown) {
    if (width <= 0 || height <= 0 || !rgbTopDown) return {};
    // Rounds the row up to a multiple of 4: a width of 3 gives 9 bytes and (9 + 3) / 4 * 4 = 12.
    // The 64-bit sums keep a large picture from wrapping before the size check.
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * 3 + 3) / 4 * 4;
    const uint64_t imageSize = rowBytes * static_cast<uint64_t>(height);
    if (imageSize + kHeaderSize > std::numeric_limits<uint32_t>::max()) return {};

    std::string out;
    out.reserve(static_cast<size_t>(imageSize + kHeaderSize));
    out += "BM";
    Put32(out, static_cast<uint32_t>(imageSize + kHeaderSize));
    Put32(out, 0);
    Put32(out, kHeaderSize);
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    // A positive height declares the bottom row first, so the loop below has to run from the last
    // row up.
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);   // planes
    Put16(out, 24);  // bits per pixel
    Put32(out, 0);   // no compression
    Put32(out, static_cast<uint32_t>(imageSize));
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);   // colours used
    Put32(out, 0);   // important colours

    const size_t srcRow = static_cast<size_t>(width) * 3;
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* p = rgbTopDown + static_cast<size_t>(y) * srcRow;
        for (int x = 0; x < width; ++x, p += 3) {
            // The format stores blue, green, red, the reverse of the source triples.
            out += static_cast<char>(p[2]);
            out += static_cast<char>(p[1]);
            out += static_cast<char>(p[0]);
        }
        out.append(static_cast<size_t>(rowBytes - srcRow), '\0');
    }
    return out;
}

bool WriteBmpFile(std::string_view path, int width, int height, const uint8_t* rgbTopDown) {
    const std::string bytes = EncodeBmp24(width, height, rgbTopDown);
    return !bytes.empty() && platform::WriteFileAtomic(path, bytes);
}
