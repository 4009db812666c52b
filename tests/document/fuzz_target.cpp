// libFuzzer entry point for the sequence and report readers.
#include <cstddef>
#include <cstdint>

#include "tests/document/FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FeedReaders(data, size);
    return 0;
}
