/*
 * Writes trace text unchanged to standard error, reading the environment switch just once, at the
 * first call.
 */
#include "platform/debugout.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void OutputDebugString(const char* text) {
    static const bool enabled = [] {
        const char* value = std::getenv("TELVANO_DEBUG_OUTPUT");
        return value && *value;
    }();
    if (enabled && text) std::fputs(text, stderr);
}

}  // namespace platform
