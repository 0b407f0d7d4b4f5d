#include "words/column.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace words;

namespace {

struct InchCase {
    std::string_view entry;
    bool rejected;
    std::string_view result;
    std::string_view spoken;
    std::string_view copied;
};

constexpr InchCase InchCases[] = {
    {"1.3/8", false, "34.925", "34.925 mm", "34.925"},
    // The group blank is shown, neither spoken nor copied.
    {"40.02", false, "1 016.508", "1016.508 mm", "1016.508"},
    {"-1 3/8", false, "-34.925", "-34.925 mm", "-34.925"},
    {"", false, "", "", ""},
    {"abc", false, "", "", ""},
    {"1./8", true, "", "", ""},
    {"/8", true, "", "", ""},
};

TEST(column_test, inch_entry) {
    for (const InchCase& c : InchCases) {
        const InchColumn column = ReadInchEntry(c.entry);
        EXPECT_EQ(c.rejected, column.rejected) << c.entry;
        EXPECT_EQ(c.result, column.result) << c.entry;
        EXPECT_EQ(c.spoken, column.spoken) << c.entry;
        EXPECT_EQ(c.copied, column.copied) << c.entry;
    }
}

struct MmCase {
    std::string_view entry;
    std::string_view result;
    std::string_view hint;
    std::string_view spoken;
    std::string_view sixtyFourth;
};

// Hints worked out apart: 3/8 in is 9.525 mm, 13/32 in 10.31875 mm, 25/64 in 9.921875 mm.
constexpr MmCase MmCases[] = {
    {"10", "0.393701",
     "≈ 3/8 po au 1/16 près, 0.475 mm de moins\n"
     "≈ 13/32 po au 1/32 près, 0.319 mm de plus\n"
     "≈ 25/64 po au 1/64 près, 0.078 mm de moins",
     "0.393701 po, ≈ 25/64 po, 0.078 mm de moins", "25/64"},
    // One fraction for two precisions: one line naming both.
    {"12", "0.472441",
     "≈ 1/2 po au 1/16 près, 0.700 mm de plus\n"
     "≈ 15/32 po au 1/32 et 1/64 près, 0.094 mm de moins",
     "0.472441 po, ≈ 15/32 po, 0.094 mm de moins", "15/32"},
    // A negative length, one fraction for all three precisions.
    {"-34.9", "-1.374016", "≈ -1.3/8 po au 1/16, 1/32 et 1/64 près, 0.025 mm de moins",
     "-1.374016 po, ≈ -1.3/8 po, 0.025 mm de moins", "-1.3/8"},
    // A whole number of inches is the nearest fraction at every precision.
    {"25.5", "1.003937", "≈ 1 po au 1/16, 1/32 et 1/64 près, 0.100 mm de moins",
     "1.003937 po, ≈ 1 po, 0.100 mm de moins", "1"},
    // 1/64 in is 0.396875 mm: a gap that rounds to nothing has no side.
    {"0.3969", "0.015626",
     "≈ 1/32 po au 1/32 près, 0.397 mm de plus\n"
     "≈ 1/64 po au 1/64 près, 0.000 mm d’écart",
     "0.015626 po, ≈ 1/64 po, 0.000 mm d’écart", "1/64"},
    // An exact 64th is its own fraction: no hint, nothing to copy but the result.
    {"9.525", "3/8", "", "3/8 po", ""},
    {"25.4", "1", "", "1 po", ""},
    {"", "", "", "", ""},
};

TEST(column_test, millimetre_entry) {
    for (const MmCase& c : MmCases) {
        const MmColumn column = ReadMmEntry(c.entry);
        EXPECT_EQ(c.result, column.result) << c.entry;
        EXPECT_EQ(c.hint, column.hint) << c.entry;
        EXPECT_EQ(c.spoken, column.spoken) << c.entry;
        EXPECT_EQ(c.sixtyFourth, column.sixtyFourth) << c.entry;
        const std::string menu = column.sixtyFourth.empty()
                                     ? "Copier la fraction au 1/64 la plus proche"
                                     : "Copier la fraction au 1/64 la plus proche : " +
                                           std::string{c.sixtyFourth};
        EXPECT_EQ(menu, column.sixtyFourthMenu) << c.entry;
    }
}

TEST(column_test, millimetre_copy_is_the_result_without_group_blanks) {
    EXPECT_EQ("1.3/8", ReadMmEntry("34.925").copied);
    EXPECT_EQ("1000.003937", ReadMmEntry("25 400.1").copied);
    EXPECT_EQ("", ReadMmEntry("abc").copied);
}

} // namespace
