// Diagnostic trace lines of the program (its debug output). They reach
// standard error only when the environment variable TELVANO_DEBUG_OUTPUT is
// set to a non-empty value; otherwise they go nowhere.
#pragma once

namespace platform {

void OutputDebugString(const char* text);

}  // namespace platform
