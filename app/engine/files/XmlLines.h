// The line-per-element text form of the program's XML files (sequences,
// configurations, reports): every element stands on a line of its own and
// every line ends with one line feed. The element names are the parameter
// store's tags. Files of older versions could hold tags that are no XML
// names and item names with a raw "&", so these files are read line by
// line, never with an XML library.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cstring.h"

// The first line of every XML file the program writes.
constexpr char kXmlDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// The header element's text of an XML report.
constexpr char kXmlReportHeaderText[] = "Halvertusk Telvano MeasReport XML File";

// Reads the whole stream and splits it at every line feed; the line feeds
// are not kept and text after the last one is dropped.
std::vector<std::string> ReadXmlLines(std::istream& in);

// Splits one line: the first "<...>" gives the tag; when a "</name>" follows
// with the same name, the text between is the value and the line is a
// complete element. Returns false (complete 0) for a line without a tag or
// with a closing name that differs; a lone opening or closing tag gives true
// with an empty value and complete 0.
bool SplitXmlLine(CString& tag, CString& value, const CString& line, unsigned char& complete);

// The text of an element read from a file, as kitbase::XmlUnescaped reads
// it: the entity references become their characters; an "&" that begins
// none of them (as older files wrote an item's name) stays.
CString XmlText(const CString& value);

// A tag read from a file as the parameter store looks it up: tags of older
// files, which could hold characters a name cannot, read as the tags
// written now.
CString XmlStoreTag(const CString& tag);

// Builds the text of a file line by line.
class XmlLineWriter {
public:
    void Line(std::string_view text);
    // "<tag>value</tag>" on one line; tag and value are written as they
    // stand (the parameter store's tags and values are written so already).
    void Element(std::string_view tag, std::string_view value);
    // "<tag>text</tag>" with "&", "<", ">" and the quotes of the text
    // written as entities.
    void TextElement(std::string_view tag, std::string_view text);
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};
