// The splitting rule of replies, identification texts and list values:
// cut at every "," and ";"; an empty part before a separator counts, an
// empty rest after the last one does not; nothing is trimmed.
#pragma once

#include <string_view>

#include "platform/mfc.h"

namespace kitbase {

// Replaces the content of parts; text may be an element of parts.
void SplitParts(CStringArray& parts, const CString& text);
// The same for a text that lies outside parts (a reply in its list), split
// where it lies.
void SplitPartsOfText(CStringArray& parts, std::string_view text);

}  // namespace kitbase
