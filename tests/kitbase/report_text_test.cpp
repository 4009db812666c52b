// The characters of report texts: UTF-8 kept, other bytes read as
// Windows-1252, the characters XML cannot hold made blanks, and the
// escaped forms of the XML files read back.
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

// Both escaped forms read back as they were written, every byte included,
// and what the files hold beside them (a raw "&" of an older file, a
// reference to a character below 0x80 or past 0xFF, an escaped "&"
// before an entity's name) stays as it stands.
TEST(ReportText, XmlEscapedTextsReadBackAsWritten) {
    std::string every;
    for (int byte = 1; byte < 256; ++byte) every += static_cast<char>(byte);
    const std::string ascii = kitbase::XmlEscapedToAscii(every);
    for (const char c : ascii) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << ascii;
    EXPECT_EQ(kitbase::XmlUnescaped(ascii), every);
    EXPECT_EQ(kitbase::XmlUnescaped(kitbase::XmlEscaped(every)), every);

    const struct {
        const char* text;
        const char* toAscii;
    } written[] = {
        {"<a & 'b'>", "&lt;a &amp; &apos;b&apos;&gt;"},
        {"\"\xE4\xFF\x80\"", "&quot;&#228;&#255;&#128;&quot;"},
        {"&#228;", "&amp;#228;"},
    };
    for (const auto& w : written) EXPECT_EQ(kitbase::XmlEscapedToAscii(w.text), w.toAscii) << w.text;

    const struct {
        const char* xml;
        const char* text;
    } read[] = {
        {"R&D & Co", "R&D & Co"},          // older files: a raw "&"
        {"&amp;lt;", "&lt;"},              // read once, not twice
        {"&amp;#228;", "&#228;"},
        {"&#127;&#256;&#0228;&#;&#", "&#127;&#256;&#0228;&#;&#"},
        {"&#99;x&#128;", "&#99;x\x80"},
        {"&lt&gt;&Amp;", "&lt>&Amp;"},
    };
    for (const auto& r : read) EXPECT_EQ(kitbase::XmlUnescaped(r.xml), r.text) << r.xml;
}
