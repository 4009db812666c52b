#include "kitbase/ReplyValue.h"

#include <cctype>
#include <cstring>

#include "platform/numbers.h"

namespace kitbase {
namespace {

const char* SkipBlanks(const char* p) {
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}

}  // namespace

ReplyValue ClassifyReplyPart(const char* part) {
    if (!part) return {};
    const char* end = part;
    const double value = platform::ParseDouble(part, &end);
    // ParseDouble leaves end at the text's start when it found no number.
    if (end != part) return *SkipBlanks(end) == '\0' ? ReplyValue{ReplyKind::Number, value} : ReplyValue{};
    const char* text = SkipBlanks(part);
    if (std::strncmp(text, "NAN", 3) == 0 && *SkipBlanks(text + 3) == '\0') return {ReplyKind::Nan, 0.0};
    return {};
}

}  // namespace kitbase
