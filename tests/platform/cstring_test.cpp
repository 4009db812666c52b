/*
 * Checks the string class's rules at its edges: substrings clamp their arguments, searches answer
 * -1, and only access to a single element outside the string throws. The editing calls work on the
 * string in place, so the expectations within a test build on one another. Formatting and the raw
 * buffer are checked for both text and length.
 */
#include <clocale>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/cstring.h"

TEST(CString, SubstringsClampTheirArguments) {
    CString s("abcdef");
    EXPECT_EQ(s.Mid(2), "cdef");
    EXPECT_EQ(s.Mid(2, 100), "cdef");
    // A negative start becomes 0 without shortening the count: two characters from the front,
    // "ab".
    EXPECT_EQ(s.Mid(-3, 2), "ab");
    EXPECT_EQ(s.Mid(10), "");
    EXPECT_EQ(s.Mid(1, -1), "");
    EXPECT_EQ(s.Left(100), "abcdef");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(99), "abcdef");
}

TEST(CString, FindGivesMinusOneWhenAbsent) {
    CString s("a;b;c");
    EXPECT_EQ(s.Find(';'), 1);
    // The answer counts from the string's beginning, not from the start of the search: 3, not 1.
    EXPECT_EQ(s.Find(';', 2), 3);
    EXPECT_EQ(s.Find(';', 4), -1);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find("b;c"), 2);
    EXPECT_EQ(s.Find("zz"), -1);
    EXPECT_EQ(s.Find(';', 99), -1);
    EXPECT_EQ(s.ReverseFind(';'), 3);
    EXPECT_EQ(CString().Find('a'), -1);
}

TEST(CString, ElementAccessOutOfRangeIsAnError) {
    CString s("ab");
    EXPECT_EQ(s[1], 'b');
    EXPECT_THROW(s.GetAt(2), std::out_of_range);
    EXPECT_THROW(s.SetAt(-1, 'x'), std::out_of_range);
}

TEST(CString, EditingOperations) {
    CString s("  a,b,,c  ");
    s.Trim();
    EXPECT_EQ(s, "a,b,,c");
    EXPECT_EQ(s.Replace(",", ";"), 3);
    EXPECT_EQ(s, "a;b;;c");
    EXPECT_EQ(s.Remove(';'), 3);
    EXPECT_EQ(s, "abc");
    s.MakeUpper();
    EXPECT_EQ(s, "ABC");
    EXPECT_EQ(s.CompareNoCase("abc"), 0);
    CString quoted("\"name\"");
    quoted.TrimLeft('"');
    quoted.TrimRight('"');
    EXPECT_EQ(quoted, "name");
}

TEST(CString, FormatUsesTheDecimalPointWhateverTheLocale) {
    // A German locale would write "12,50"; numbers in commands never may.
    const char* had = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    CString s;
    s.Format("%.2f;%i;%s", 12.5, -3, "x");
    EXPECT_EQ(s, "12.50;-3;x");
    // setlocale gives null when the system lacks the German locale; nothing was changed then, so
    // there is nothing to put back.
    if (had) std::setlocale(LC_NUMERIC, "C");
}

TEST(CString, FormatHandlesLongOutput) {
    CString s;
    s.Format("%0300d", 7);
    EXPECT_EQ(s.GetLength(), 300);
    EXPECT_EQ(s.Right(1), "7");
}

TEST(CString, BufferFillIn) {
    CString s;
    char* buf = s.GetBuffer(10);
    // GetBuffer(10) leaves room for ten characters and the terminator, hence 11. ReleaseBuffer
    // then takes the length from the terminator: 3 for "hey".
    snprintf(buf, 11, "%s", "hey");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hey");
    EXPECT_EQ(s.GetLength(), 3);
}
