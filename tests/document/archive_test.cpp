/*
 * Checks the byte format of CArchive: the length prefix of strings, the byte order of integers,
 * and the refusal of reads that need more bytes than remain. Stored strings are compared with the
 * expected prefix and size, then loaded back, which must return the same text and leave nothing
 * unread.
 */
#include "app/engine/files/Archive.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Stored(const CString& text) {
    CArchive ar(CArchive::store, "x.mrp");
    ar.WriteString(text);
    return ar.Content();
}

}  // namespace

TEST(Archive, StringPrefixTakesItsFormByLength) {
    struct Case {
        int length;
        std::string prefix;
    };
    // The lengths sit at the edges of the forms: 254 is the last in one byte, 0xFFFD the last in
    // two bytes after ff, and 0xFFFE already needs four bytes after ff ff ff. Prefixes with zero
    // bytes pass their size, as a plain literal would end at the first zero.
    const Case cases[] = {
        {0, std::string("\x00", 1)},
        {28, "\x1c"},
        {254, "\xfe"},
        {255, std::string("\xff\xff\x00", 3)},
        {0xFFFD, "\xff\xfd\xff"},
        {0xFFFE, std::string("\xff\xff\xff\xfe\xff\x00\x00", 7)},
        {0x10000, std::string("\xff\xff\xff\x00\x00\x01\x00", 7)},
    };
    for (const Case& c : cases) {
        const CString text(std::string(static_cast<size_t>(c.length), 'a'));
        const std::string bytes = Stored(text);
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(bytes.size(), c.prefix.size() + static_cast<size_t>(c.length)) << c.length;

        CArchive in(CArchive::load, "x.mrp", bytes);
        CString back;
        ASSERT_TRUE(in.ReadString(back)) << c.length;
        EXPECT_EQ(back, text) << c.length;
        EXPECT_EQ(in.Remaining(), 0u);
    }
}

TEST(Archive, IntegersAreLittleEndian) {
    CArchive ar(CArchive::store, "x.mrp");
    ar.WriteInt32(0x12345678);
    ASSERT_EQ(ar.Content(), std::string("\x78\x56\x34\x12"));
    CArchive in(CArchive::load, "x.mrp", ar.Content());
    uint32_t value = 0;
    ASSERT_TRUE(in.ReadInt32(value));
    EXPECT_EQ(value, 0x12345678u);
    // The first read used up all four bytes.
    EXPECT_FALSE(in.ReadInt32(value));
}

TEST(Archive, ReadsThatRunPastTheEndFail) {
    // A string announcing more characters than the file holds, in each of
    // the three prefix forms, and prefixes cut short.
    const std::string inputs[] = {
        std::string("\x05" "abc"),
        std::string("\xff\x00\x01" "abc", 6),
        std::string("\xff\xff\xff\xff\xff\xff\x7f" "abc", 10),
        std::string("\xff\x01"),
        std::string("\xff\xff\xff\x01\x00"),
        std::string(),
    };
    for (const std::string& input : inputs) {
        CArchive in(CArchive::load, "x.mrp", input);
        CString text;
        EXPECT_FALSE(in.ReadString(text)) << input.size();
    }
    CArchive in(CArchive::load, "x.mrp", "abc");
    char buffer[4];
    // A refused read consumes nothing, so the three bytes can still be read afterwards.
    EXPECT_FALSE(in.Read(buffer, 4));
    EXPECT_EQ(in.Remaining(), 3u);
    EXPECT_TRUE(in.Read(buffer, 3));
}
