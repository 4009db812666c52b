#include "kitbase/Random15.h"

#include <mutex>

namespace kitbase {
namespace {

std::mutex g_mutex;
uint32_t g_state = 1;

}  // namespace

void SeedRandom(uint32_t seed) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_state = seed;
}

// The linear congruential generator of the C standard's example.
int NextRandom() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_state = g_state * 1103515245u + 12345u;
    return static_cast<int>((g_state / 65536u) % 32768u);
}

}  // namespace kitbase
