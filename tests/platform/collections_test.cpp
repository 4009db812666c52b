#include <stdexcept>
#include <string>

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

// A sweep's reply list grows to tens of thousands of strings: the strings
// already held stay where they are, the list reads back in order through
// insertions and removals across its blocks, and once emptied it fills
// again in the blocks it let go.
TEST(Collections, StringArrayGrowsWithoutMovingItsStringsAndReusesItsBlocks) {
    CStringArray a;
    a.Add("first");
    const CString* first = &a[0];
    for (int i = 1; i < 20000; ++i) a.Add(CString(std::to_string(i)));
    EXPECT_EQ(&a[0], first);
    ASSERT_EQ(a.GetSize(), 20000);
    EXPECT_EQ(a[19999], "19999");

    a.InsertAt(17, "inserted", 3);
    a.RemoveAt(1, 10);
    ASSERT_EQ(a.GetSize(), 19993);
    EXPECT_EQ(a[6], "16");
    EXPECT_EQ(a[7], "inserted");
    EXPECT_EQ(a[10], "17");
    int counted = 0;
    for (const CString& s : a) counted += s.IsEmpty() ? 0 : 1;
    EXPECT_EQ(counted, a.GetSize());

    CStringArray copy;
    copy.Copy(a);
    copy.Append(a);
    EXPECT_EQ(copy.GetSize(), 2 * a.GetSize());
    EXPECT_EQ(copy[a.GetSize() + 7], "inserted");

    a.RemoveAll();
    copy.RemoveAll();
    void* block = platform::TakeBlock(platform::kReusedBlockBytes);
    platform::GiveBackBlock(block, platform::kReusedBlockBytes);
    EXPECT_EQ(platform::TakeBlock(platform::kReusedBlockBytes), block);
    platform::GiveBackBlock(block, platform::kReusedBlockBytes);
    // Other sizes go to and come from the heap.
    void* other = platform::TakeBlock(100);
    platform::GiveBackBlock(other, 100);
    a.Add("again");
    EXPECT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a[0], "again");
}
