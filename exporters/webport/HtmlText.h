// Report texts on an HTML page: the texts come from test items, devices and
// operators, so every character that HTML reads as markup is written as a
// character reference, and so is every character beyond ASCII, which keeps
// the page right whatever character set it declares.
#pragma once

#include <string>
#include <string_view>

#include "platform/cstring.h"

namespace webport {

// The text as HTML content or attribute value. Its bytes are read by
// Kitbase's report-text rule (UTF-8, else Windows-1252), and every control
// character other than tab, line feed and carriage return is a blank.
std::string HtmlText(std::string_view text);
inline std::string HtmlText(const CString& text) { return HtmlText(std::string_view(text.c_str())); }

// Every line end "\n" as "\r\n": the pages are text files with CR LF lines.
std::string WithCrLf(std::string_view text);

}  // namespace webport
