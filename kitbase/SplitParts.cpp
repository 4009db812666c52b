#include "kitbase/SplitParts.h"

#include <string>

namespace kitbase {

void SplitParts(CStringArray& parts, const CString& text) {
    const std::string work = text.str();  // a copy: text may live in parts
    parts.RemoveAll();
    size_t start = 0;
    for (size_t sep = work.find_first_of(",;"); sep != std::string::npos; sep = work.find_first_of(",;", start)) {
        parts.Add(CString(work.substr(start, sep - start)));
        start = sep + 1;
    }
    if (start < work.size()) parts.Add(CString(work.substr(start)));
}

}  // namespace kitbase
