#include "conversion/conversion.h"
#include "words/column.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>

using namespace words;

namespace {

// A menu entry's text: its words, then what it copies when it copies anything.
std::string MenuText(std::string_view words, std::string_view copied) {
    std::string text{words};
    if (!copied.empty()) {
        text.append(" : ").append(copied);
    }
    return text;
}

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
    // 450.05625 mm, 17 11/16 in 449.2625 mm. A length of a foot or more: its feet and inches too.
    {"450", "17.716535",
     "= 1' 5.716535\"\n"
     "≈ 17 11/16 po (1' 5 11/16\") au 1/16 près, 0.738 mm de moins\n"
     "≈ 17 23/32 po (1' 5 23/32\") au 1/32 et 1/64 près, 0.056 mm de plus",
     "17.716535 po, ≈ 17 23/32 po, 0.056 mm de plus, soit 1 pied 5 pouces 23/32", "17 23/32"},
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
        EXPECT_EQ(MenuText("Copier la fraction au 1/64 la plus proche", c.sixtyFourth),
                  column.sixtyFourthMenu)
            << c.entry;
    }
}

struct FeetCase {
    std::string_view entry;
    std::string_view hint;
    std::string_view spoken;
    std::string_view feetAndInches;
    std::string_view readBack; // the copy in the inch entry: the millimetres of the nearest 64th
};

// Worked out apart with exact rationals: 2 300 mm is 90.5511811... in; 90 9/16 in is 0.2875 mm
// longer and 90 35/64 in (2 299.890625 mm) 0.109375 mm shorter.
constexpr FeetCase FeetCases[] = {
    {"2300",
     "= 7' 6.551181\"\n"
     "≈ 90 9/16 po (7' 6 9/16\") au 1/16 et 1/32 près, 0.288 mm de plus\n"
     "≈ 90 35/64 po (7' 6 35/64\") au 1/64 près, 0.109 mm de moins",
     "90.551181 po, ≈ 90 35/64 po, 0.109 mm de moins, soit 7 pieds 6 pouces 35/64", "7' 6 35/64\"",
     "2 299.890625"},
    {"-2300",
     "= -7' 6.551181\"\n"
     "≈ -90 9/16 po (-7' 6 9/16\") au 1/16 et 1/32 près, 0.288 mm de moins\n"
     "≈ -90 35/64 po (-7' 6 35/64\") au 1/64 près, 0.109 mm de plus",
     "-90.551181 po, ≈ -90 35/64 po, 0.109 mm de plus, soit moins 7 pieds 6 pouces 35/64",
     "-7' 6 35/64\"", "-2 299.890625"},
    // An exact 64th: the feet line alone, the length itself copied.
    {"847.725", "= 2' 9 3/8\"", "33 3/8 po, soit 2 pieds 9 pouces 3/8", "2' 9 3/8\"", "847.725"},
    {"304.8", "= 1' 0\"", "12 po, soit 1 pied", "1' 0\"", "304.8"},
    {"2438.4", "= 8' 0\"", "96 po, soit 8 pieds", "8' 0\"", "2 438.4"},
    {"342.9", "= 1' 1 1/2\"", "13 1/2 po, soit 1 pied 1 pouce 1/2", "1' 1 1/2\"", "342.9"},
    {"2146.3", "= 7' 0 1/2\"", "84 1/2 po, soit 7 pieds 1/2 pouce", "7' 0 1/2\"", "2 146.3"},
    // 0, 1, 2 and 11 whole inches over whole feet: a count below two in the singular.
    {"609.6", "= 2' 0\"", "24 po, soit 2 pieds", "2' 0\"", "609.6"},
    {"330.2", "= 1' 1\"", "13 po, soit 1 pied 1 pouce", "1' 1\"", "330.2"},
    {"660.4", "= 2' 2\"", "26 po, soit 2 pieds 2 pouces", "2' 2\"", "660.4"},
    {"584.2", "= 1' 11\"", "23 po, soit 1 pied 11 pouces", "1' 11\"", "584.2"},
    // Every gap rounds to 0.000: no fraction line, the feet line still.
    {"2438.39999", "= 8' 0\"", "96 po, soit 8 pieds", "8' 0\"", "2 438.4"},
    // 143.999606 in: the inches of the nearest fraction round up to a whole foot.
    {"3657.59",
     "= 11' 11.999606\"\n"
     "≈ 144 po (12' 0\") au 1/16, 1/32 et 1/64 près, 0.010 mm de plus",
     "143.999606 po, ≈ 144 po, 0.010 mm de plus, soit 12 pieds", "12' 0\"", "3 657.6"},
    {"2,3 m",
     "= 7' 6.551181\"\n"
     "≈ 90 9/16 po (7' 6 9/16\") au 1/16 et 1/32 près, 0.288 mm de plus\n"
     "≈ 90 35/64 po (7' 6 35/64\") au 1/64 près, 0.109 mm de moins",
     "90.551181 po, ≈ 90 35/64 po, 0.109 mm de moins, soit 7 pieds 6 pouces 35/64", "7' 6 35/64\"",
     "2 299.890625"},
    {"100000",
     "= 328' 1.007874\"\n"
     "≈ 3937 po (328' 1\") au 1/16 et 1/32 près, 0.200 mm de moins\n"
     "≈ 3937 1/64 po (328' 1 1/64\") au 1/64 près, 0.197 mm de plus",
     "3937.007874 po, ≈ 3937 1/64 po, 0.197 mm de plus, soit 328 pieds 1 pouce 1/64",
     "328' 1 1/64\"", "100 000.196875"},
    {"-123456.789",
     "= -405' 0.503504\"\n"
     "≈ -4860 1/2 po (-405' 0 1/2\") au 1/16, 1/32 et 1/64 près, 0.089 mm de plus",
     "-4860.503504 po, ≈ -4860 1/2 po, 0.089 mm de plus, soit moins 405 pieds 1/2 pouce",
     "-405' 0 1/2\"", "-123 456.7"},
    // Below a foot nothing changes.
    {"304.79", "≈ 12 po au 1/16, 1/32 et 1/64 près, 0.010 mm de plus",
     "11.999606 po, ≈ 12 po, 0.010 mm de plus", "", ""},
    {"", "", "", "", ""},
};

TEST(column_test, feet_and_inches) {
    for (const FeetCase& c : FeetCases) {
        const MmColumn column = ReadMmEntry(c.entry);
        EXPECT_EQ(c.hint, column.hint) << c.entry;
        EXPECT_EQ(c.spoken, column.spoken) << c.entry;
        EXPECT_EQ(c.feetAndInches, column.feetAndInches) << c.entry;
        EXPECT_EQ(MenuText("Copier en pieds et pouces", c.feetAndInches), column.feetAndInchesMenu)
            << c.entry;
        if (!c.feetAndInches.empty()) {
            const auto back = conversion::InchToMm(column.feetAndInches);
            ASSERT_TRUE(std::holds_alternative<std::string>(back)) << c.entry;
            EXPECT_EQ(c.readBack, std::get<std::string>(back)) << c.entry;
        }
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
