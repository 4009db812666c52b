// The one rule by which a part of a tester's reply becomes a value: the
// whole part must be one decimal number in the C locale, with blanks around
// it allowed. Anything else ("NAN", "abc", an empty part, "1.2.3", a missing
// part) is no value at all, so the item takes its invalid ("NAN") path
// instead of judging a 0 that was never measured.
#pragma once

#include <optional>

namespace kitbase {

std::optional<double> ReplyNumber(const char* part);

}  // namespace kitbase
