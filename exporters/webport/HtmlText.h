// Report texts on an HTML page: the texts come from test items, devices and
// operators, so every character that HTML reads as markup is written as a
// character reference, and so is every character beyond ASCII, which keeps
// the page right whatever character set it declares.
#pragma once

#include <string>
#include <string_view>

namespace webport {

// The text as HTML content or attribute value. The program's texts are
// UTF-8; a byte that starts no valid UTF-8 sequence stands for the Latin-1
// character of its value.
std::string HtmlText(std::string_view text);

// Every line end "\n" as "\r\n": the pages are text files with CR LF lines.
std::string WithCrLf(std::string_view text);

}  // namespace webport
