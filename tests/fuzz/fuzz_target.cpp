// libFuzzer entry point of one fuzzing library.
#include "tests/fuzz/FuzzEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFeed(data, size);
    return 0;
}
