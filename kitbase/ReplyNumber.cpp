#include "kitbase/ReplyNumber.h"

#include <cctype>

#include "platform/numbers.h"

namespace kitbase {

std::optional<double> ReplyNumber(const char* part) {
    if (!part) return std::nullopt;
    const char* end = part;
    const double value = platform::ParseDouble(part, &end);
    // ParseDouble leaves end at the text's start when it found no number.
    if (end == part) return std::nullopt;
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0') return std::nullopt;
    return value;
}

}  // namespace kitbase
