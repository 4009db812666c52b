// The bus trace TvoDebug.txt: one line per command sent and per reply
// logged, "<time stamp> - <item> (<step><tag><text>", CR LF line ends.
#pragma once

#include <string>

#include "platform/wintypes.h"

namespace bustrace {

// The tag between the step number and the text: ") GPIB  - Mestor:  >> "
// and so on; an empty text for a channel that is never traced.
const char* Tag(int channel, bool receive);

// The whole line: stamp, item, step, tag, prefix and text. Every line feed
// inside the text becomes CR LF, as a text-mode file writes it, and the line
// ends with CR LF.
std::string Line(const char* stamp, int item, int step, int channel, bool receive, const char* prefix,
                 const std::string& text);

// The prefix of binary transfers on the auxiliary serial port.
constexpr const char* BINARY_PREFIX = "binary transfer: ";

}  // namespace bustrace
