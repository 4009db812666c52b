/*
 * Turns a false condition into an abnormal process end.
 */
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzEntry.h"

void FuzzCheck(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    // Static destructors don't run, so scratch folders remain.
    std::abort();
}
