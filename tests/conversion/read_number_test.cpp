/*
 * Checks that ReadNumber takes the number at the start of a text and ignores what follows. A text
 * with no number there gives 0, while one too large for a double gives nullopt.
 */
#include "conversion/read_number.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

using namespace conversion;

namespace {

struct Case {
    std::string_view text;
    double value;
};

// An exponent counts only if a digit follows it, so "1e+" reads as 1.
constexpr Case Cases[] = {
    {"3/", 3},
    {"1.3/8", 1.3},
    {"  \t1.5", 1.5},
    {"+2", 2},
    {"-.5", -0.5},
    {".5", 0.5},
    {"1.", 1},
    {"1..5", 1},
    {"1e3", 1000},
    {"1E-3", 0.001},
    {"2.5e+2x", 250},
    {"1e", 1},
    {"1e+", 1},
    {"1ex", 1},
    {"1 000", 1},
    {"1,5", 1},
    {"0x10", 0},
    {"inf", 0},
    {"nan", 0},
    {"abc", 0},
    {"", 0},
    {".", 0},
    {"-", 0},
    {"- 1", 0},
    {"+.e5", 0},
    {"1e-400", 0},
    {"0e999999999999", 0},
    // Correct rounding: the nearest double, not a sum of digit values.
    {"0.1", 0.1},
    {"9.525", 9.525},
    {"2.2250738585072014e-308", 2.2250738585072014e-308},
};

} // namespace

TEST(read_number_test, reads_the_number_at_the_start) {
    for (const auto& c : Cases) {
        const auto value = ReadNumber(c.text);
        // Stops the test on an empty result, which the next line would dereference.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(c.value, *value) << c.text;
    }
}

// Since -0.0 == 0.0, only the sign bit tells them apart; "-1e-400" underflows to negative zero.
TEST(read_number_test, keeps_the_sign_of_zero) {
    EXPECT_TRUE(std::signbit(*ReadNumber("-0")));
    EXPECT_TRUE(std::signbit(*ReadNumber("-1e-400")));
}

TEST(read_number_test, fails_beyond_the_double_range) {
    for (const std::string_view text : {"1e400", "-1e400", "1e99999999999999999999", "2e308"}) {
        EXPECT_EQ(std::nullopt, ReadNumber(text)) << text;
    }
    // The largest finite double still reads, just below the failing 2e308.
    EXPECT_EQ(1.7976931348623157e308, ReadNumber("1.7976931348623157e308"));
}
