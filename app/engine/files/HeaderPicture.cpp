#include "app/engine/files/HeaderPicture.h"

namespace builtin {

const CBitmap& HeaderPicture() {
    // A word mark over a band of three blues, 300 x 80 pixels.
    static const CBitmap picture = [] {
        CBitmap b(300, 80, RGB(255, 255, 255));
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 300; ++x) {
                if (y >= 62) b.SetPixel(x, y, x < 100 ? RGB(0, 51, 102) : x < 200 ? RGB(0, 102, 170) : RGB(90, 160, 220));
            }
        }
        // A "T" in a square.
        for (int y = 6; y < 56; ++y)
            for (int x = 250; x < 296; ++x) b.SetPixel(x, y, RGB(0, 51, 102));
        for (int y = 14; y < 22; ++y)
            for (int x = 258; x < 288; ++x) b.SetPixel(x, y, RGB(255, 255, 255));
        for (int y = 22; y < 50; ++y)
            for (int x = 269; x < 277; ++x) b.SetPixel(x, y, RGB(255, 255, 255));
        return b;
    }();
    return picture;
}

}  // namespace builtin
