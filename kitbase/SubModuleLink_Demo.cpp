// Random values between two bounds for the items' demo results. The bounds
// may come in either order; the smaller one is the result for a draw of 0,
// the larger one for a draw of kRandomMax. The integer forms compute in 64
// bits, so any span stays within its bounds.
#include <ctime>

#include "kitbase/Random15.h"
#include "kitbase/SubModuleLink.h"

namespace {

// Seeds the generator once per link, from the low 32 bits of a
// high-resolution counter, unless the link says it is seeded already.
int Draw(SubModuleLink& link) {
    if (!link.m_bRandomSeeded) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const uint64_t ticks = static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec);
        kitbase::SeedRandom(static_cast<uint32_t>(ticks));
        link.m_bRandomSeeded = 1;
    }
    return kitbase::NextRandom();
}

}  // namespace

int32_t SubModuleLink::Randomize(int32_t a, int32_t b) {
    const int64_t r = Draw(*this);
    const int64_t low = a < b ? a : b;
    const int64_t span = a < b ? int64_t{b} - a : int64_t{a} - b;
    return static_cast<int32_t>(low + r * span / kitbase::kRandomMax);
}

uint32_t SubModuleLink::Randomize(uint32_t a, uint32_t b) {
    const uint64_t r = static_cast<uint64_t>(Draw(*this));
    const uint64_t low = a < b ? a : b;
    const uint64_t span = a < b ? uint64_t{b} - a : uint64_t{a} - b;
    return static_cast<uint32_t>(low + r * span / kitbase::kRandomMax);
}

double SubModuleLink::Randomize(double a, double b) {
    const double r = Draw(*this);
    const double low = a < b ? a : b;
    const double span = a < b ? b - a : a - b;
    return low + r * span / static_cast<double>(kitbase::kRandomMax);
}
