// The random source of the demo values: a 15-bit generator (0 to 32767) of
// our own, so that the demo arithmetic, which divides by 32767, keeps its
// results within their bounds whatever the C library's rand() spans. One
// generator per process, as the C library's is; unseeded it starts as if
// seeded with 1.
#pragma once

#include <cstdint>

namespace kitbase {

constexpr int kRandomMax = 32767;

void SeedRandom(uint32_t seed);
int NextRandom();   // 0 to kRandomMax

}  // namespace kitbase
