// What a refusal for a reply the item cannot use says. A reply that lacks a
// part the item reads keeps the message for too few values. A part that is
// there but is not what the item reads ("ERR" in "1.5,ERR,3.2", an address
// field that is no hexadecimal number) is named for what it is: which
// device answered what, in which part of its reply to which query, so the
// engineer looks at the answer and not for a missing value.
#pragma once

#include "kitbase/SubModuleLink.h"

namespace kitbase {

// What the item reads from the part: a number, or a field of a device
// address in hexadecimal digits.
enum class ExpectedPart { Number, HexAddress };

// The message for a part that the step's reply holds but the item cannot
// use. The reply is the last one of the step's channel (the first with
// commands), the query its last query. A part that is not found in that
// reply is named without them.
CString UnusablePartText(const SubModuleLink& link, const char* part, ExpectedPart expected = ExpectedPart::Number);

}  // namespace kitbase
