// Element names of the XML sequence and report files: the parameter
// store's tags, made names every XML reader accepts.
#pragma once

#include <string>
#include <string_view>

namespace kitbase {

// A key or a report text in the words that the parameter store's tags and
// the XML export's names and descriptions are made of: blanks and brackets
// become "_", "+", "-" and "@" become "_plus_", "_minus_" and "_at_", colons
// and the five entity references ("&amp;" and so on) are dropped. Nothing
// else is changed: a description may hold any character, and a name is made
// of these words by XmlElementName.
std::string XmlKeyWords(std::string_view text);

// The tag with every character that an XML element name cannot hold
// replaced by a word between underscores, as the store's own rule replaces
// "+" by "_plus_": "/" by "_slash_", "%" by "_percent_", "&" by "_and_" and
// so on; a character without a word (a control or a non-ASCII byte) by
// "_x" and its two hexadecimal digits. A name that cannot begin with its
// first character (a full stop, a digit) gets an underscore in front, and an
// empty one is "_". A tag already clean stays as it is, so the tags of older
// files, which could hold such characters, become the tags written now.
// With keepNonAscii, bytes from 0x80 on stay as they are: the XML export's
// names are UTF-8 texts, whose letters a name may hold.
std::string XmlElementName(std::string_view tag, bool keepNonAscii = false);

}  // namespace kitbase
