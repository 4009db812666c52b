// The program's string table (English and German). It belongs to the
// program's own module: link the appres object library into the program (or
// a test executable) only, never into a library, so the table exists once.
#pragma once

#include <cstddef>

#include "platform/strtable.h"

namespace appres {

extern const platform::StringEntry kAppStrings[];
extern const size_t kAppStringCount;

}  // namespace appres
