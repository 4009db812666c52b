#include "kitbase/SplitParts.h"

namespace kitbase {

void SplitParts(CStringArray& parts, const CString& text) {
    // Emptying parts would destroy a text that is one of them: that one is
    // split from a copy.
    for (const CString& part : parts) {
        if (&part != &text) continue;
        const CString copy = text;
        SplitPartsOfText(parts, copy.str());
        return;
    }
    SplitPartsOfText(parts, text.str());
}

// Every reply of a sweep is split: the separators are looked for by a plain
// loop, and each part is made once, straight from the text.
void SplitPartsOfText(CStringArray& parts, std::string_view text) {
    parts.RemoveAll();
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',' && text[i] != ';') continue;
        parts.Add(CString(text.substr(start, i - start)));
        start = i + 1;
    }
    if (start < text.size()) parts.Add(CString(text.substr(start)));
}

}  // namespace kitbase
