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

void ConvertToWords(CString& out, const CString& in) {
    static const char* const kReplacements[][2] = {
        {" ", "_"},         {":", ""},          {"(", "_"},       {")", "_"},     {"+", "_plus_"},
        {"-", "_minus_"},   {"@", "_at_"},      {"&amp;", ""},    {"&lt;", ""},   {"&gt;", ""},
        {"&apos;", ""},     {"&quot;", ""},
    };
    out = in;
    for (const auto& r : kReplacements) out.Replace(r[0], r[1]);
}

void ConvertToTag(CString& out, const CString& in) {
    CString words;
    ConvertToWords(words, in);
    // What the words leave that no element name may hold ("/", a leading
    // digit) is named as the sequence files name it, so every reader opens
    // the file.
    out = CString(kitbase::XmlElementName(words.str(), true));
}

}  // namespace tagport
