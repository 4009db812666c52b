#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/collections.h"

TEST(Collections, StringArrayBasics) {
    CStringArray a;
    a.Add("x");
    a.Add(CString("y"));
    a.InsertAt(0, "w");
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[0], "w");
    EXPECT_EQ(a.GetAt(2), "y");
    a.RemoveAt(1);
    EXPECT_EQ(a[1], "y");
    a.SetAtGrow(4, "z");
    EXPECT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[3], "");
}

TEST(Collections, OutOfRangeIndexesAreErrors) {
    CStringArray a;
    EXPECT_THROW(a.GetAt(0), std::out_of_range);
    a.Add("x");
    EXPECT_THROW(a[1], std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    EXPECT_THROW(a.RemoveAt(0, 2), std::out_of_range);
    EXPECT_THROW(a.InsertAt(3, "y"), std::out_of_range);
    CWordArray w;
    w.SetSize(2);
    EXPECT_EQ(w[1], 0);
    EXPECT_THROW(w.SetAt(2, 1), std::out_of_range);
}
