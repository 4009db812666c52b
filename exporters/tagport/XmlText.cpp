#include "exporters/tagport/XmlText.h"

#include <string>

#include "kitbase/ReportText.h"
#include "kitbase/XmlTag.h"

namespace tagport {

// Control characters that a remark or a device's text may carry become
// blanks: XML 1.0 forbids them, and no reader would open the file.
void ConvertISOStrings(CString& out, const CString& in) {
    out = CString(kitbase::XmlEscaped(kitbase::XmlAllowedCharacters(kitbase::ReportTextUtf8(in.str()))));
}

void ConvertToWords(CString& out, const CString& in) { out = CString(kitbase::XmlKeyWords(in.str())); }

void ConvertToTag(CString& out, const CString& in) {
    // What the words leave that no element name may hold ("/", a leading
    // digit) is named as the sequence files name it, so every reader opens
    // the file.
    out = CString(kitbase::XmlElementName(kitbase::XmlKeyWords(in.str()), true));
}

}  // namespace tagport
