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
    std::string_view copiedSpoken;
};

constexpr InchCase InchCases[] = {
    {"1.3/8", false, "34.925", "34.925 mm", "34.925", "Copié : 34.925"},
    // The group blank is shown, neither spoken nor copied.
    {"40.02", false, "1 016.508", "1016.508 mm", "1016.508", "Copié : 1016.508"},
    {"-1 3/8", false, "-34.925", "-34.925 mm", "-34.925", "Copié : -34.925"},
    {"", false, "", "", "", ""},
    {"abc", false, "", "", "", ""},
    {"1./8", true, "", "", "", ""},
    {"/8", true, "", "", "", ""},
};

TEST(column_test, inch_entry) {
    for (const InchCase& c : InchCases) {
        const InchColumn column = ReadInchEntry(c.entry);
        EXPECT_EQ(c.rejected, column.rejected) << c.entry;
        EXPECT_EQ(c.result, column.result) << c.entry;
        EXPECT_EQ(c.spoken, column.spoken) << c.entry;
        EXPECT_EQ(c.copied, column.copied) << c.entry;
        EXPECT_EQ(c.copiedSpoken, column.copiedSpoken) << c.entry;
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
    // The fractions as mixed numbers with a blank, as other programs read them: 17 23/32 in is
    // 450.05625 mm, 17 11/16 in 449.2625 mm.
    {"450", "17.716535",
     "≈ 17 11/16 po au 1/16 près, 0.738 mm de moins\n"
     "≈ 17 23/32 po au 1/32 et 1/64 près, 0.056 mm de plus",
     "17.716535 po, ≈ 17 23/32 po, 0.056 mm de plus", "17 23/32"},
    // A negative length, one fraction for all three precisions.
    {"-34.9", "-1.374016", "≈ -1 3/8 po au 1/16, 1/32 et 1/64 près, 0.025 mm de moins",
     "-1.374016 po, ≈ -1 3/8 po, 0.025 mm de moins", "-1 3/8"},
    // Below an inch: no whole inches, and no point before the fraction.
    {"-0.3969", "-0.015626",
     "≈ -1/32 po au 1/32 près, 0.397 mm de moins\n"
     "≈ -1/64 po au 1/64 près, 0.000 mm d’écart",
     "-0.015626 po, ≈ -1/64 po, 0.000 mm d’écart", "-1/64"},
    // A whole number of inches is the nearest fraction at every precision.
    {"25.5", "1.003937", "≈ 1 po au 1/16, 1/32 et 1/64 près, 0.100 mm de moins",
     "1.003937 po, ≈ 1 po, 0.100 mm de moins", "1"},
    // 1/64 in is 0.396875 mm: a gap that rounds to nothing has no side.
    {"0.3969", "0.015626",
     "≈ 1/32 po au 1/32 près, 0.397 mm de plus\n"
     "≈ 1/64 po au 1/64 près, 0.000 mm d’écart",
     "0.015626 po, ≈ 1/64 po, 0.000 mm d’écart", "1/64"},
    // An exact 64th is its own fraction: no hint, nothing to copy but the result, which is
    // spoken as a mixed number.
    {"9.525", "3/8", "", "3/8 po", ""},
    {"34.925", "1.3/8", "", "1 3/8 po", ""},
    {"-12.7", "-.1/2", "", "-1/2 po", ""},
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
        const std::string menu =
            column.sixtyFourth.empty()
                ? "Copier la fraction au 1/64 la plus proche"
                : "Copier la fraction au 1/64 la plus proche : " + std::string{c.sixtyFourth};
        EXPECT_EQ(menu, column.sixtyFourthMenu) << c.entry;
    }
}

struct CopyCase {
    std::string_view entry;
    std::string_view copied;
};

// A plain number that any field or spreadsheet reads: no group blanks, a fraction as its exact
// decimal.
constexpr CopyCase MmCopyCases[] = {
    {"34.925", "1.375"},
    {"450.05625", "17.71875"},
    {"-12.7", "-0.5"},
    {"0.396875", "0.015625"},
    {"25400009.525", "1000000.375"},
    {"25.4", "1"},
    {"25 400.1", "1000.003937"},
    {"450", "17.716535"},
    {"abc", ""},
};

TEST(column_test, millimetre_copy_is_a_plain_number) {
    for (const CopyCase& c : MmCopyCases) {
        const MmColumn column = ReadMmEntry(c.entry);
        EXPECT_EQ(c.copied, column.copied) << c.entry;
        EXPECT_EQ(c.copied.empty() ? "" : "Copié : " + std::string{c.copied}, column.copiedSpoken)
            << c.entry;
    }
}

} // namespace
