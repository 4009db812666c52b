// Draws the pictures of the sample start-up folder: the pass and fail
// indicators "passed1.png" to "passed4.png" and "failed1.png" to
// "failed4.png", and the start picture "STARTPIC.PNG".
//
//     make_pictures <folder>
#include <FreeImage.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

struct Rgb {
    unsigned char r, g, b;
};

// A picture drawn by a function of the pixel position (x, y from the top).
bool Save(const std::string& path, int w, int h, const std::function<Rgb(int, int)>& pixel) {
    FIBITMAP* bmp = FreeImage_Allocate(w, h, 24);
    if (!bmp) return false;
    for (int y = 0; y < h; ++y) {
        BYTE* row = FreeImage_GetScanLine(bmp, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const Rgb c = pixel(x, y);
            row[3 * x + FI_RGBA_RED] = c.r;
            row[3 * x + FI_RGBA_GREEN] = c.g;
            row[3 * x + FI_RGBA_BLUE] = c.b;
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, bmp, path.c_str(), PNG_DEFAULT);
    FreeImage_Unload(bmp);
    return ok;
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// Shapes of the four symbol styles, on a 32 x 32 field centred at 16, 16.
bool InShape(int style, double x, double y) {
    const double cx = x - 15.5, cy = y - 15.5;
    switch (style) {
        case 1: return std::hypot(cx, cy) <= 14.5;                                  // disc
        case 2: return std::fabs(cx) <= 13.5 && std::fabs(cy) <= 13.5;               // square
        case 3: return std::fabs(cx) + std::fabs(cy) <= 15.5;                        // diamond
        default: return std::fabs(cx) <= 14.5 && std::fabs(cy) <= 10.5;             // bar
    }
}

// The report shows a picture at a fifth of its pixel size on a 96 dpi screen
// at 100 % zoom: 80 pixels make a mark of 16 in a line of 21.
constexpr int kIndicatorSize = 80;

// Pixel (px, py) of an indicator, drawn on the 32 x 32 field of the shapes.
Rgb Indicator(bool pass, int style, int px, int py) {
    const double x = (px + 0.5) * 32.0 / kIndicatorSize - 0.5;
    const double y = (py + 0.5) * 32.0 / kIndicatorSize - 0.5;
    const Rgb white{255, 255, 255};
    if (!InShape(style, x, y)) return white;
    const Rgb fill = pass ? Rgb{0, 160, 60} : Rgb{210, 30, 30};
    double d;
    if (pass)
        d = std::min(DistanceToSegment(x, y, 8, 16, 13, 22), DistanceToSegment(x, y, 13, 22, 24, 9));
    else
        d = std::min(DistanceToSegment(x, y, 9, 9, 22, 22), DistanceToSegment(x, y, 22, 9, 9, 22));
    return d <= 2.2 ? white : fill;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    FreeImage_Initialise(FALSE);
    const std::string folder = argv[1];
    bool ok = true;
    for (int style = 1; style <= 4; ++style) {
        ok = ok && Save(folder + "/passed" + std::to_string(style) + ".png", kIndicatorSize, kIndicatorSize,
                        [style](int x, int y) { return Indicator(true, style, x, y); });
        ok = ok && Save(folder + "/failed" + std::to_string(style) + ".png", kIndicatorSize, kIndicatorSize,
                        [style](int x, int y) { return Indicator(false, style, x, y); });
    }
    // The start picture: a "T" mark over three bands of blue on white.
    ok = ok && Save(folder + "/STARTPIC.PNG", 480, 320, [](int x, int y) -> Rgb {
        const bool mark = (y >= 60 && y < 100 && x >= 150 && x < 330) || (y >= 100 && y < 230 && x >= 220 && x < 260);
        if (mark) return {0, 51, 102};
        if (y >= 260 && y < 280) return x < 160 ? Rgb{0, 51, 102} : x < 320 ? Rgb{0, 102, 170} : Rgb{90, 160, 220};
        return {255, 255, 255};
    });
    FreeImage_DeInitialise();
    if (!ok) {
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
