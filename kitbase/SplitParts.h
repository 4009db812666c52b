// The splitting rule of replies, identification texts and list values:
// cut at every "," and ";"; an empty part before a separator counts, an
// empty rest after the last one does not; nothing is trimmed.
#pragma once

#include "platform/mfc.h"

namespace kitbase {

// Replaces the content of parts; text may be an element of parts.
void SplitParts(CStringArray& parts, const CString& text);

}  // namespace kitbase
