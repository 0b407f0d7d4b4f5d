/*
 * Checks the text helpers at their edges; positions count from one, so a FindFirst result can
 * serve as a MidPart start, and zero stays free for "absent".
 */
#include "conversion/text.h"

#include <gtest/gtest.h>

using namespace conversion;

TEST(text_test, find_first_counts_from_one_and_gives_zero_when_absent) {
    EXPECT_EQ(2U, FindFirst("1.3/8", "."));
    EXPECT_EQ(4U, FindFirst("1.3/8", "/"));
    EXPECT_EQ(2U, FindFirst("1./8", "./"));
    // Both characters occur, but apart: the sought text must match as a whole, not as a set.
    EXPECT_EQ(0U, FindFirst("1.3/8", "./"));
    EXPECT_EQ(0U, FindFirst("", "."));
}

TEST(text_test, parts_stop_at_the_end_of_the_text) {
    EXPECT_EQ(5U, Length("1.3/8"));
    EXPECT_EQ("1.3", LeftPart("1.3/8", 3));
    EXPECT_EQ("1.3/8", LeftPart("1.3/8", 99));
    EXPECT_EQ("3/", MidPart("1.3/8", 3, 2));
    EXPECT_EQ("/8", MidPart("1.3/8", 4));
    EXPECT_EQ("8", MidPart("1.3/8", 5, 99));
    // Five characters, so start 6 is just past the end and gives empty text.
    EXPECT_EQ("", MidPart("1.3/8", 6));
    EXPECT_EQ("", MidPart("1.3/8", 99, 1));
}

TEST(text_test, trim_left_drops_leading_blanks_only) {
    EXPECT_EQ("34.925", TrimLeft(" 34.925"));
    EXPECT_EQ(".5 ", TrimLeft("   .5 "));
    EXPECT_EQ("", TrimLeft("   "));
    EXPECT_EQ("-1", TrimLeft("-1"));
}
