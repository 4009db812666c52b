#include "exporters/tagport/XmlText.h"

#include <string>

#include "kitbase/ReportText.h"

namespace tagport {

void ConvertISOStrings(CString& out, const CString& in) {
    const std::string text = kitbase::ReportTextUtf8(in.str());
    std::string xml;
    xml.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '"': xml += "&quot;"; break;
            case '&': xml += "&amp;"; break;
            case '\'': xml += "&apos;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            default: xml += c;
        }
    }
    out = CString(std::move(xml));
}

void ConvertToTag(CString& out, const CString& in) {
    static const char* const kReplacements[][2] = {
        {" ", "_"},         {":", ""},          {"(", "_"},       {")", "_"},     {"+", "_plus_"},
        {"-", "_minus_"},   {"@", "_at_"},      {"&amp;", ""},    {"&lt;", ""},   {"&gt;", ""},
        {"&apos;", ""},     {"&quot;", ""},
    };
    out = in;
    for (const auto& r : kReplacements) out.Replace(r[0], r[1]);
}

}  // namespace tagport
