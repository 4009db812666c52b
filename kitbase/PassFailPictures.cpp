/*
 * Decodes PNG files into bitmaps and keeps the latest one for each verdict. IndicatorPicture calls
 * DecodePng only when the verdict's slot is empty or holds another path. Ownership is shared, so a
 * replaced picture lives on while a caller still holds it.
 */
#include "kitbase/PassFailPictures.h"

#include <FreeImage.h>

#include <mutex>
#include <string>

#include "platform/paths.h"

namespace kitbase {

namespace {

void InitialiseFreeImage() {
    static std::once_flag once;
    // DecodePng can also be called directly, outside the lock of IndicatorPicture, so this needs
    // its own guard.
    std::call_once(once, [] { FreeImage_Initialise(FALSE); });
}

struct CachedPicture {
    std::string path;
    std::shared_ptr<const CBitmap> bitmap;
};

}  // namespace

std::unique_ptr<CBitmap> DecodePng(const char* path) {
    if (!path || !*path) return nullptr;
    InitialiseFreeImage();
    // The program names its pictures with "\" separators.
    const std::string file = platform::ResolvePath(path);
    FIBITMAP* loaded = FreeImage_Load(FIF_PNG, file.c_str(), PNG_DEFAULT);
    if (!loaded) return nullptr;
    // Gives four bytes a pixel whatever the file's depth, as the copy loop requires; the result is
    // a separate image with its own unload.
    FIBITMAP* rgba = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    if (!rgba) return nullptr;

    int width = static_cast<int>(FreeImage_GetWidth(rgba));
    int height = static_cast<int>(FreeImage_GetHeight(rgba));
    auto bitmap = std::make_unique<CBitmap>(width, height);
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first.
        const BYTE* row = FreeImage_GetScanLine(rgba, height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const BYTE* p = row + 4 * x;
            // Alpha is dropped: a transparent pixel shows its stored colour.
            bitmap->SetPixel(x, y, RGB(p[FI_RGBA_RED], p[FI_RGBA_GREEN], p[FI_RGBA_BLUE]));
        }
    }
    FreeImage_Unload(rgba);
    return bitmap;
}

std::shared_ptr<const CBitmap> IndicatorPicture(Indication verdict, const CString& path) {
    static std::mutex mutex;
    static CachedPicture cache[2];
    std::lock_guard<std::mutex> lock(mutex);
    CachedPicture& slot = cache[verdict == Indication::Pass ? 0 : 1];
    if (!slot.bitmap || slot.path != path.str()) {
        slot.path = path.str();
        slot.bitmap = DecodePng(path);
    }
    return slot.bitmap;
}

}  // namespace kitbase
