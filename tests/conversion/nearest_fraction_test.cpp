#include "conversion/nearest_fraction.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace conversion;

namespace {

// The hint of an entry as one line of text: "fraction gap (precisions)" for each of its lines,
// joined by " | ".
std::string Shown(std::string_view entry) {
    std::string shown;
    for (const NearestFraction& line : NearestFractions(entry)) {
        shown += (shown.empty() ? "" : " | ") + line.fraction + " " + line.gap + " (";
        for (std::size_t i = 0; i < line.precisions.size(); ++i) {
            shown += (i == 0 ? "" : ",") + std::to_string(line.precisions[i]);
        }
        shown += ")";
    }
    return shown;
}

struct Case {
    std::string_view entry;
    std::string_view hint;
};

// Expected values worked out apart, with exact rational arithmetic.
constexpr Case Cases[] = {
    // 3/8 in is 9.525 mm, 13/32 in 10.31875 mm, 25/64 in 9.921875 mm.
    {"10", "3/8 -0.475 (16) | 13/32 +0.319 (32) | 25/64 -0.078 (64)"},
    // 15/32 at 1/32, and 30/64 at 1/64 is the same fraction: one line.
    {"12", "1/2 +0.700 (16) | 15/32 -0.094 (32,64)"},
    // Negative lengths: negative fractions as a whole, gaps still fraction minus length.
    {"-10", "-3/8 +0.475 (16) | -13/32 -0.319 (32) | -25/64 +0.078 (64)"},
    {"-34.9", "-1.3/8 -0.025 (16,32,64)"},
    // The entry read as the result box reads it: exponents, a decimal comma, grouped digits,
    // leading blanks and a sign, and whatever follows the number.
    {"1e1", "3/8 -0.475 (16) | 13/32 +0.319 (32) | 25/64 -0.078 (64)"},
    {"1.2E+1", "1/2 +0.700 (16) | 15/32 -0.094 (32,64)"},
    {"1 016,5", "40 -0.500 (16) | 40.1/32 +0.294 (32) | 40.1/64 -0.103 (64)"},
    {" +10", "3/8 -0.475 (16) | 13/32 +0.319 (32) | 25/64 -0.078 (64)"},
    {" +10abc", ""},
    {"\t10", "3/8 -0.475 (16) | 13/32 +0.319 (32) | 25/64 -0.078 (64)"},
    {".3", "1/64 +0.097 (64)"},
    {"100e-1", "3/8 -0.475 (16) | 13/32 +0.319 (32) | 25/64 -0.078 (64)"},
    // Unit marks as the millimetre entry reads them: 25 mm.
    {"2,5 cm", "1 +0.400 (16) | 31/32 -0.394 (32) | 63/64 +0.003 (64)"},
    // Whole inches stand ungrouped, a whole number alone where it is the nearest.
    {"25.41", "1 -0.010 (16,32,64)"},
    {"25400.1", "1000 -0.100 (16,32,64)"},
    // A precision whose nearest fraction is 0 gives no line.
    {"0.3", "1/64 +0.097 (64)"},
    {"0.1", ""},
    // A length halfway between two 64ths (1/128 in, 65/128 in) goes away from zero; just below
    // the tie, towards it. Halfway at 1/16 or 1/32 is a 64th, which gets no hint at all.
    {"0.1984375", "1/64 +0.198 (64)"},
    {"-0.1984375", "-1/64 -0.198 (64)"},
    {"0.5953125", "1/32 +0.198 (32,64)"},
    {"12.8984375", "1/2 -0.198 (16,32) | 33/64 +0.198 (64)"},
    {"12.8984374", "1/2 -0.198 (16,32,64)"},
    {"12.89843750000000000001", "1/2 -0.198 (16,32) | 33/64 +0.198 (64)"},
    {"0.79375", ""},
    // A gap halfway between two thousandths rounds away from zero (10.00025 mm: 13/32 is
    // 0.3185 mm above); a hair past the tie does not.
    {"10.00025", "3/8 -0.475 (16) | 13/32 +0.319 (32) | 25/64 -0.078 (64)"},
    {"-10.00025", "-3/8 +0.475 (16) | -13/32 -0.319 (32) | -25/64 +0.078 (64)"},
    {"10.0002501", "3/8 -0.475 (16) | 13/32 +0.318 (32) | 25/64 -0.078 (64)"},
    {"9.922375", "3/8 -0.397 (16) | 13/32 +0.396 (32) | 25/64 -0.001 (64)"},
    // 13/32 is 0.0005 mm above 10.31825 mm, and less above a length one hundred-millionth
    // longer, whose gap then rounds to zero: shown beside the others.
    {"10.31825", "3/8 -0.793 (16) | 13/32 +0.001 (32,64)"},
    {"10.31825001", "3/8 -0.793 (16) | 13/32 0.000 (32,64)"},
    {"9.9223749", "3/8 -0.397 (16) | 13/32 +0.396 (32) | 25/64 0.000 (64)"},
    // Just below 2^53 inches (228782861070421196.8 mm), in both signs and as an exponent.
    {"228782861070421196.4", "9007199254740992 +0.400 (16) | 9007199254740991.31/32 -0.394 (32) | "
                             "9007199254740991.63/64 +0.003 (64)"},
    {"-228782861070421196.4", "-9007199254740992 -0.400 (16) | -9007199254740991.31/32 +0.394 "
                              "(32) | -9007199254740991.63/64 -0.003 (64)"},
    {"2.287828610704211964e17", "9007199254740992 +0.400 (16) | 9007199254740991.31/32 -0.394 "
                                "(32) | 9007199254740991.63/64 +0.003 (64)"},
    {"228782861070421196.7", "9007199254740992 +0.100 (16,32,64)"},
    // At 2^53 inches and beyond: nothing.
    {"228782861070421196.8", ""},
    {"228782861070421196.80000001", ""},
    {"-228782861070421197", ""},
    {"1e400", ""},
    {"1234567890123456789012345", ""},
    // Exact 64ths, whole inches and zero among them: the result box shows them as they are.
    {"9.525", ""},
    {"-34.925", ""},
    {"25.4", ""},
    {"0", ""},
    {"9525e-3", ""},
    {"9525e-3.", ""},
    // 10^12 inches and 1/64, where the result box's 15 digits show a decimal.
    {"25400000000000.396875", ""},
    // Every gap rounds to 0.000.
    {"25.40001", ""},
    {"9.52500000000001", ""},
    // The result box rounds to 15 digits and shows 13031889763779.1/2, where the nearest 64th
    // is 17/32: no hint to contradict it.
    {"33101e10", "13031889763779.1/2 -0.700 (16) | 13031889763779.17/32 +0.094 (32,64)"},
    // No number, or nothing shown.
    {"", ""},
    {"abc", ""},
    {"-", ""},
    {".", ""},
    {"1e-99999", ""},
};

} // namespace

TEST(nearest_fraction_test, gives_the_nearest_fractions_of_a_length) {
    for (const auto& c : Cases) {
        EXPECT_EQ(c.hint, Shown(c.entry)) << '"' << c.entry << '"';
    }
}

TEST(nearest_fraction_test, reads_entries_of_any_length) {
    const std::string digits(1 << 20, '7');
    EXPECT_EQ("", Shown(digits));
    const std::string tiny = "0." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ("", Shown(tiny));
    const std::string tail = "10." + std::string(1 << 20, '0') + "1";
    EXPECT_EQ("3/8 -0.475 (16) | 13/32 +0.319 (32) | 25/64 -0.078 (64)", Shown(tail));
    const std::string tie = "12.8984375" + std::string(1 << 20, '0');
    EXPECT_EQ("1/2 -0.198 (16,32) | 33/64 +0.198 (64)", Shown(tie));
    const std::string small = std::string(1 << 20, '0') + "0.3e" + std::string(1 << 20, '0');
    EXPECT_EQ("1/64 +0.097 (64)", Shown(small));
    EXPECT_EQ("", Shown("3e99999999999999999999999999"));
    EXPECT_EQ("", Shown("3e-99999999999999999999999999"));
}
