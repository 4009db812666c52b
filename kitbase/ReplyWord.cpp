#include "kitbase/ReplyWord.h"

#include "kitbase/SplitParts.h"

namespace kitbase {

// Cut by the one rule of reply parts, so that the part compared is the part
// the item reads everywhere else.
bool PartIsWholeWord(const char* reply, int index, const char* word) {
    if (!reply || index < 0) return false;
    CStringArray parts;
    SplitPartsOfText(parts, reply);
    return index < parts.GetSize() && IsWholeWord(parts[index], word);
}

}  // namespace kitbase
