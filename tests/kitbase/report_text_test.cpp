// The characters of report texts: UTF-8 kept, other bytes read as
// Windows-1252, and the characters XML cannot hold made blanks.
#include <gtest/gtest.h>

#include <string>

#include "kitbase/ReportText.h"

TEST(ReportText, BytesBecomeUnicodeOnce) {
    using namespace std::string_literals;
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"5 \xB5s", "5 \xC2\xB5s"},                       // a Windows-1252 byte
        {"\x80\x9F", "\xE2\x82\xAC\xC5\xB8"},
        {"\x81\x9D", "\xC2\x81\xC2\x9D"},                 // undefined in Windows-1252
        {"Pr\xC3\xBC" "fung \xF0\x9F\x93\xA1", "Pr\xC3\xBC" "fung \xF0\x9F\x93\xA1"},
        {"\xC3\xBC\xFC", "\xC3\xBC\xC3\xBC"},             // UTF-8 beside a stray byte
        {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},             // a sequence cut short
        {"<&>\x01\t"s + '\0', "<&>\x01\t"s + '\0'},      // nothing else changes
    };
    for (const auto& c : cases) EXPECT_EQ(kitbase::ReportTextUtf8(c.in), c.out) << c.in;
}

TEST(ReportText, CharactersXmlCannotHoldBecomeBlanks) {
    using namespace std::string_literals;
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"a\x01" "b\x1F" "c"s + '\0', "a b c "},
        {"tab\tLF\nCR\r\x7F", "tab\tLF\nCR\r\x7F"},
        {"x\xEF\xBF\xBEy\xEF\xBF\xBFz", "x y z"},          // U+FFFE, U+FFFF
        {"\xEF\xBF\xBD\xEF\xBF", "\xEF\xBF\xBD\xEF\xBF"},  // U+FFFD stays; a cut-off tail is not read
        {"\xC2\xB5 \xE2\x82\xAC", "\xC2\xB5 \xE2\x82\xAC"},
    };
    for (const auto& c : cases) EXPECT_EQ(kitbase::XmlAllowedCharacters(c.in), c.out) << c.in;
}
