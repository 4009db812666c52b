// Prints the layout stamp of the Kitbase this is built against, for the
// check of Kitbase's exported symbols (scripts/kitbase-symbols.sh).
#include <cinttypes>
#include <cstdio>

#include "kitbase/LayoutStamp.h"

int main() {
    std::printf("0x%016" PRIx64 "\n", kitbase::kLayoutStamp);
    return 0;
}
