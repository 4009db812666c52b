/*
 * Reads and writes text that holds one XML element per line. On the way in, ReadXmlLines cuts the
 * stream into lines, SplitXmlLine takes one apart, and XmlText and XmlStoreTag convert the raw
 * value and tag it leaves. On the way out, XmlLineWriter appends to one growing string.
 */
#include "app/engine/files/XmlLines.h"

#include <sstream>

#include "kitbase/ReportText.h"
#include "kitbase/XmlTag.h"

std::vector<std::string> ReadXmlLines(std::istream& in) {
    // Read in one piece: a file with a long tail (megabytes without a line
    // feed) costs one copy, not a character-by-character append.
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) break;
        // The line feed is left out, but a carriage return before it stays in the line.
        lines.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return lines;
}

bool SplitXmlLine(CString& tag, CString& value, const CString& line, unsigned char& complete) {
    complete = 0;
    int open = line.Find('<');
    int close = line.Find('>');
    if (open < 0 || close < 0 || close < open) return false;
    tag = line.Mid(open + 1, close - open - 1);
    int endOpen = line.Find("</", close + 1);
    int endClose = line.Find('>', close + 1);
    if (endOpen < 0 || endClose < 0 || endClose < endOpen) {
        value.Empty();
        return true;
    }
    // The closing name must equal everything between the first brackets, so an opening tag with
    // attributes fails here, with tag already overwritten and value untouched.
    if (line.Mid(endOpen + 2, endClose - endOpen - 2) != tag) return false;
    // For "<A>5</A>" close is 2 and endOpen 4, which leaves the one character "5".
    value = line.Mid(close + 1, endOpen - close - 1);
    complete = 1;
    return true;
}

void XmlLineWriter::Line(std::string_view text) {
    m_text.append(text);
    m_text += '\n';
}

void XmlLineWriter::Element(std::string_view tag, std::string_view value) {
    m_text += '<';
    m_text.append(tag);
    m_text += '>';
    m_text.append(value);
    m_text += "</";
    m_text.append(tag);
    m_text += ">\n";
}

void XmlLineWriter::TextElement(std::string_view tag, std::string_view text) {
    Element(tag, kitbase::XmlEscaped(text));
}

CString XmlText(const CString& value) {
    if (value.Find('&') < 0) return value;
    return CString(kitbase::XmlUnescaped(value.str()));
}

CString XmlStoreTag(const CString& tag) { return CString(kitbase::XmlElementName(tag.str())); }
