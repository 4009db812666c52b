// The bus trace TvoDebug.txt: one line per command sent (and one more for
// a write that failed) and per reply logged, "<time stamp> - <item> (<step><tag><text>", CR LF line ends.
#pragma once

#include <string>

#include "platform/wintypes.h"

namespace bustrace {

// The tag between the step number and the text: ") GPIB  - Mestor:  >> "
// and so on; an empty text for a channel that is never traced.
const char* Tag(int channel, bool receive);

// The whole line: stamp, item, step, tag, prefix and text, ended by CR LF.
// Every entry keeps to its one line: a control character inside the text
// is written as an escape ("\n", "\r", "\t", "\x07").
std::string Line(const char* stamp, int item, int step, int channel, bool receive, const char* prefix,
                 const std::string& text);

// A reply as it is traced: without the line end that closes it (a final LF,
// then a final CR), as the serial read leaves the tester's replies.
std::string WithoutLineEnd(const char* reply);

// The prefix of binary transfers on the auxiliary serial port.
constexpr const char* BINARY_PREFIX = "binary transfer: ";
// The prefix of a reply dropped while a line is brought back in step after
// a lost reply: one owed by an earlier query, or sent unasked.
constexpr const char* DROPPED_PREFIX = "dropped: ";
// The prefix of the line after a command whose write failed (the device
// did not take it, or its line had closed), with why.
constexpr const char* WRITE_FAILED_PREFIX = "write failed: ";

}  // namespace bustrace
