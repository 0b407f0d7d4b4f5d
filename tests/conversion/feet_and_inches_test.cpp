#include "conversion/feet_and_inches.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace conversion;

namespace {

// A split as drawings write it: "-7' 6 35/64\"", "7' 6.551181\"".
std::string Written(const FeetAndInches& split) {
    std::string text = (split.negative ? "-" : "") + std::to_string(split.feet) + "' " +
                       std::to_string(split.inches);
    if (!split.decimals.empty()) {
        text += "." + split.decimals;
    }
    if (split.numerator != 0) {
        text += " " + std::to_string(split.numerator) + "/" + std::to_string(split.denominator);
    }
    return text + "\"";
}

struct LengthCase {
    std::string_view entry;
    std::string_view shown;       // the inch result's value split; "" for no value
    std::string_view sixtyFourth; // the nearest 1/64
};

// Worked out apart with exact rationals: 2 300 mm is 90.5511811... in, its nearest 64th 90 35/64.
constexpr LengthCase LengthCases[] = {
    {"304.8", "1' 0\"", "1' 0\""},
    // Below a foot, even where the result box rounds up to 12.
    {"304.79", "", ""},
    {"304.79999999", "", ""},
    {"2300", "7' 6.551181\"", "7' 6 35/64\""},
    {"2,3 m", "7' 6.551181\"", "7' 6 35/64\""},
    {"2 300,5", "7' 6.570866\"", "7' 6 37/64\""},
    // An exact 64th shows as a fraction.
    {"847.725", "2' 9 3/8\"", "2' 9 3/8\""},
    {"2146.3", "7' 0 1/2\"", "7' 0 1/2\""},
    // Inches that round up to 12 carry into the feet: 143.999606 in, or 144 once shown.
    {"3657.59", "11' 11.999606\"", "12' 0\""},
    {"3657.59999", "12' 0\"", "12' 0\""},
    {"-2300", "-7' 6.551181\"", "-7' 6 35/64\""},
    {"-304.8", "-1' 0\"", "-1' 0\""},
    {"-123456.789", "-405' 0.503504\"", "-405' 0 1/2\""},
    {"100000", "328' 1.007874\"", "328' 1 1/64\""},
    {"152400", "500' 0\"", "500' 0\""},
    // 39 370 078.7401574... in, shown to its last digit.
    {"1e9", "3280839' 10.740157\"", "3280839' 10 47/64\""},
    // 2^53 inches: the result box shows 15 digits, 9007199254740 990; beyond, no value.
    {"228782861070421196.8", "750599937895082' 6\"", "750599937895082' 8\""},
    {"228782861070421196.80000001", "", ""},
    {"", "", ""},
    {"abc", "", ""},
    {"1e400", "", ""},
};

TEST(feet_and_inches_test, splits_a_millimetre_length_of_a_foot_or_more) {
    for (const LengthCase& c : LengthCases) {
        const auto length = FeetAndInchesOf(c.entry);
        EXPECT_EQ(c.shown, length ? Written(length->shown) : "") << '"' << c.entry << '"';
        EXPECT_EQ(c.sixtyFourth, length ? Written(length->sixtyFourth) : "")
            << '"' << c.entry << '"';
    }
}

struct SplitCase {
    std::string_view result;
    std::string_view split; // "" for no value
};

constexpr SplitCase SplitCases[] = {
    {"1 090.551181", "90' 10.551181\""},
    {"11.999606", "0' 11.999606\""},
    {"96", "8' 0\""},
    {"9007199254740 990", "750599937895082' 6\""},
    {"-33.3/8", "-2' 9 3/8\""},
    {"1000.3/8", "83' 4 3/8\""},
    {"-.3/8", "-0' 0 3/8\""},
    {"63/64", "0' 0 63/64\""},
    {"", ""},
    {"-", ""},
    {"12.", ""},
    {".5", ""},
    {"1.2.3", ""},
    {"12abc", ""},
    {"3/0", ""},
    {"3/7", ""},
    {"9/8", ""},
    {"1./8", ""},
    {"1234567890123456789", ""},
};

TEST(feet_and_inches_test, splits_an_inch_result) {
    for (const SplitCase& c : SplitCases) {
        const auto split = SplitIntoFeet(c.result);
        EXPECT_EQ(c.split, split ? Written(*split) : "") << '"' << c.result << '"';
    }
}

} // namespace
