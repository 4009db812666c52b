// A module with a string table of its own, opened by the tests.
#include "platform/strtable.h"

namespace {
const platform::StringEntry kStrings[] = {
    {1, "Hello", "Hallo"},
    {2, "Only English", nullptr},
};
TV_STRING_TABLE(kStrings);
}  // namespace

extern "C" int strings_module_answer() { return 42; }
