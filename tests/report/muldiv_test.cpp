/*
 * Runs MulDiv over a table in which 600 * 1 / 9 = 66.67 must give 67, a zero denominator must give
 * -1, and so must a result too large for an int, such as INT_MAX * 2.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/muldiv.h"

TEST(MulDiv, RoundsHalvesAwayFromZeroWithA64BitProduct) {
    struct Case {
        int number, numerator, denominator, expected;
    } cases[] = {
        {1, 1, 2, 1},     {-1, 1, 2, -1},   {3, 1, 2, 2},          {-3, 1, 2, -2},   {1, 1, 3, 0},
        {2, 1, 3, 1},     {5, 1, 3, 2},     {7, 2, -3, -5},        {-7, -2, -3, -5}, {600, 1, 9, 67},
        {600, 2, 9, 133}, {600, 0, 9, 0},   {INT_MAX, INT_MAX, INT_MAX, INT_MAX},   {INT_MAX, 2, 1, -1},
        {INT_MIN, 1, 1, INT_MIN}, {5, 7, 0, -1}, {600, 9, 9, 600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}
