/*
 * Reads picture files through FreeImage into a CBitmap and draws them centred. Load brings every
 * format to 24 bits first, so a single copy loop serves them all.
 */
#include "app/engine/files/PictureFile.h"

#include <FreeImage.h>

#include "platform/dc.h"
#include "platform/paths.h"

namespace picturefile {

std::unique_ptr<CBitmap> Load(const char* path) {
    if (!path || !*path) return nullptr;
    const std::string file = platform::ResolvePath(path);
    // The content decides the format; the name's extension is asked only when the content is not
    // recognised.
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(file.c_str(), 0);
    if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(file.c_str());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return nullptr;
    FIBITMAP* loaded = FreeImage_Load(format, file.c_str(), 0);
    if (!loaded) return nullptr;
    FIBITMAP* rgb = FreeImage_ConvertTo24Bits(loaded);
    // The conversion made a separate bitmap, so the loaded one is released before the null check
    // and no return leaks it.
    FreeImage_Unload(loaded);
    if (!rgb) return nullptr;
    const int width = static_cast<int>(FreeImage_GetWidth(rgb));
    const int height = static_cast<int>(FreeImage_GetHeight(rgb));
    auto bitmap = std::make_unique<CBitmap>(width, height);
    for (int y = 0; y < height; ++y) {
        // The library keeps the bottom row first.
        const BYTE* row = FreeImage_GetScanLine(rgb, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            // The FI_RGBA constants give each channel's place, as the library's byte order differs
            // between platforms.
            const BYTE* p = row + 3 * x;
            bitmap->SetPixel(x, y, RGB(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]));
        }
    }
    FreeImage_Unload(rgb);
    return bitmap;
}

// Judges by the name alone and does not open the file, so Load can still fail on it.
bool IsPictureName(const char* path) {
    if (!path || !*path) return false;
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path);
    return format != FIF_UNKNOWN && FreeImage_FIFSupportsReading(format);
}

LibraryScope::LibraryScope() { FreeImage_Initialise(FALSE); }
LibraryScope::~LibraryScope() { FreeImage_DeInitialise(); }

const char* LibraryVersion() { return FreeImage_GetVersion(); }
const char* LibraryNotice() { return FreeImage_GetCopyrightMessage(); }

void DrawCentred(CDC& dc, const CBitmap& picture, int width, int height) {
    // A picture 300 wide in an area of 200 gets x = -50, which cuts 50 pixels on each side.
    const int x = (width - picture.Width()) / 2;
    const int y = (height - picture.Height()) / 2;
    dc.StretchBlt(x, y, picture.Width(), picture.Height(), picture, 0, 0, picture.Width(), picture.Height());
}

}  // namespace picturefile
