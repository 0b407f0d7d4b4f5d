/*
 * Checks both overloads of ApplyPattern against ResultPattern. The text overload is held to a
 * table of literal results and to one very long number. The scaled integer overload is then
 * compared with the text overload, through NumberText, so its expected values rest on the table
 * being right.
 */
#include "conversion/apply_pattern.h"
#include "conversion/constants.h"
#include "conversion/exact_result.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

using namespace conversion;

namespace {

struct Case {
    std::string_view text;
    // Empty where the text is rejected, which differs from a number that rounds to nothing and
    // shows as "0".
    std::string_view shown;
};

// One space sets off the last three integer digits and no others: 1234567 gives "1234 567".
// Rounding comes before grouping, since 999.9999995 carries to 1000 and so gains the space. A
// negative number that rounds to zero loses its sign.
constexpr Case Cases[] = {
    {"34.925", "34.925"},
    {"0.254", "0.254"},
    {".254", "0.254"},
    {"-.5", "-0.5"},
    {"50.8", "50.8"},
    {"254", "254"},
    {"1016", "1 016"},
    {"31470.6", "31 470.6"},
    {"1234567", "1234 567"},
    {"-1016", "-1 016"},
    {"0", "0"},
    {"-0", "0"},
    // Rounding to six decimals, half away from zero, on the decimal digits themselves.
    {"0.0078125", "0.007813"},
    {"-0.0078125", "-0.007813"},
    {"0.0393700787401575", "0.03937"},
    {"0.984251968503937", "0.984252"},
    {"0.0000005", "0.000001"},
    {"0.00000049999", "0"},
    {"-0.0000004", "0"},
    {"999.9999995", "1 000"},
    {"0.9999996", "1"},
    {"1.1000000", "1.1"},
    // Exponent forms, as NumberToText writes them.
    {"9.84251968503937E-05", "0.000098"},
    {"1E-300", "0"},
    {"1.5E+16", "15000000000000 000"},
    {"2.54E+21", "2540000000000000000 000"},
    {"1e3", "1 000"},
    // No number text: nothing to show.
    {"", ""},
    {"1.3/", ""},
    {"abc", ""},
    {" 12", ""},
    {"1.", ""},
    {".", ""},
    {"-", ""},
    {"+1", ""},
    {"1e", ""},
    {"1,5", ""},
    {"1E+400", ""},
};

} // namespace

TEST(apply_pattern_test, shows_a_number_text_by_the_result_pattern) {
    for (const auto& c : Cases) {
        // The quotes make an empty entry or a leading blank visible in a failure message.
        EXPECT_EQ(c.shown, ApplyPattern(c.text, ResultPattern)) << '"' << c.text << '"';
    }
}

TEST(apply_pattern_test, a_number_of_309_digits_shows_all_of_them) {
    const std::string shown = ApplyPattern("1.79769313486232e308", ResultPattern);
    // 309 digits and the single grouping space: the 15 digits given, then 294 zeros.
    EXPECT_EQ(309U + 1U, shown.size());
    EXPECT_TRUE(shown.starts_with("179769313486232000"));
    EXPECT_TRUE(shown.ends_with("000 000"));
}

// A scaled integer is shown as the number text of its digits and exponent is: every digit count,
// every decimal place the pattern shows, both signs, and trailing zeros among the decimals.
TEST(apply_pattern_test, a_scaled_integer_shows_as_its_number_text) {
    // The last value is the largest that 64 bits hold; with exponent 2 the number shown no longer
    // fits them, so its zeros cannot come from multiplying in that type.
    constexpr std::uint64_t Digits[] = {0,
                                        1,
                                        5,
                                        10,
                                        100,
                                        999,
                                        1000,
                                        1016,
                                        25400,
                                        34925,
                                        100000,
                                        999999,
                                        1000000,
                                        1234567,
                                        10000000,
                                        123456789012,
                                        1000000000000000,
                                        9999999999999999,
                                        18446744073709551615U};
    for (const std::uint64_t digits : Digits) {
        // From six decimals, the most the pattern shows, up to two appended zeros: 25400 with
        // exponent -3 is 25.4, with exponent 2 it is 2540000.
        for (std::int64_t exponent = -6; exponent <= 2; ++exponent) {
            // Zero digits with the sign set are covered too, and must show as plain "0".
            for (const bool negative : {false, true}) {
                const ScaledInteger value{negative, digits, exponent};
                EXPECT_EQ(ApplyPattern(NumberText(value), ResultPattern),
                          ApplyPattern(value, ResultPattern))
                    << (negative ? "-" : "") << digits << "E" << exponent;
            }
        }
    }
}
