// The characters of report texts. Texts of the program are UTF-8; texts of
// older reports and of some devices are Windows-1252. Exporters that write
// Unicode files read every report text through here, so all of them agree
// on what a byte means.
#pragma once

#include <string>
#include <string_view>

namespace kitbase {

// The text as UTF-8: a valid UTF-8 sequence is kept; a byte that starts
// none (a stray byte, an overlong form, a surrogate, a code past U+10FFFF)
// is read as the Windows-1252 character of its value, and the five bytes
// that Windows-1252 leaves undefined as the code point of their value.
// Nothing else is changed, control characters included.
std::string ReportTextUtf8(std::string_view text);

// The bytes a fixed-width field of a block stores for a UTF-8 text: its
// Windows-1252 form when every character has one there and ReportTextUtf8
// reads that form back as the same text (so "ä" takes one byte), else the
// UTF-8 text unchanged.
std::string ReportFieldText(std::string_view utf8);

// A UTF-8 text with every character that XML 1.0 does not allow (control
// characters other than tab, line feed and carriage return; U+FFFE and
// U+FFFF) replaced by a blank, so the file that holds it always opens.
std::string XmlAllowedCharacters(std::string_view utf8);

// The text as XML content: the five characters XML reads as markup (&, <,
// >, " and ') as entity references; nothing else is changed.
std::string XmlEscaped(std::string_view text);

// As XmlEscaped, and every byte from 0x80 on as its numeric reference
// ("\xE4" as "&#228;"): the form of the parameter store's values, which
// keeps a file's parameters in ASCII whatever bytes an item's text holds.
std::string XmlEscapedToAscii(std::string_view text);

// XML content read back: the five entity references ("&lt;", "&gt;",
// "&quot;", "&apos;", "&amp;") become their characters, and the numeric
// references "&#128;" to "&#255;" (up to three digits) the byte of their
// value, so both escaped forms above read back as they were written. An
// "&" that begins none of them stays as it stands, as older files wrote
// an item's name with a raw "&".
std::string XmlUnescaped(std::string_view xml);

}  // namespace kitbase
