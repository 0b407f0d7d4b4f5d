#include "conversion/conversion.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>

using namespace conversion;

namespace {

struct Case {
    std::string_view entry;
    std::string_view shown;
};

constexpr Case Cases[] = {
    // Fractions, with and without whole inches.
    {"1.3/8", "34.925"},
    {"1.3/16", "30.1625"},
    {"3/8", "9.525"},
    {".3/8", "9.525"},
    {"0.5/4", "31.75"},
    {"2.1/64", "51.196875"},
    // Decimals.
    {"1.5", "38.1"},
    {".5", "12.7"},
    {"2", "50.8"},
    {"1.", "25.4"},
    {"1..5", ""},
    {"0.01", "0.254"},
    {"40", "1 016"},
    {"1239", "31 470.6"},
    {"0", "0"},
    {"abc", ""},
    {".", ""},
    {"1e-9", "0"},
    {"1e-400", "0"},
    {"-1e-400", "0"},
    {"1e3", "25 400"},
    // Rounded once from the exact product, 568723224.5234375238... and 606465885.1015625772...:
    // both round up, where the double's 15 digits are a half that rounds to even.
    {"22390678.130843997", "568723 224.523438"},
    {"23876609.649667818", "606465 885.101563"},
    // Results whose last digit rounding the double's 15 digits again got wrong, worked out
    // apart in rational arithmetic: ...643619|49, ...2232|47, ...724.543|51, ...316|531,
    // ...640368|49, and eleven integer digits keeping four decimals.
    {"-475740.5356/431", "-12084 111.643619"},
    {"690028.609930412272871", "17526 726.692232"},
    {"-11953266406.478091", "-303612966 724.544"},
    {"2863.533239123e8 mi", "460841003718317 000"},
    {"99 6816/2752' 732523 8802/1858\"", "18637 134.640368"},
    {"650819976.3024", "16530827 398.081"},
    // Twenty digits in one number of a fraction are past what is computed exactly: no result,
    // never a rounded one.
    {"99999999999999999999/7", ""},
    // Fractions of 10^14 inches and more, whose scaling reaches the last power of ten of 64 bits.
    {"1e14/1", "2540000000000 000"},
    {"2e14/2", "2540000000000 000"},
    {"100000000000000/1", "2540000000000 000"},
    // A negative length: the sign covers the fraction too.
    {"-1.3/8", "-34.925"},
    {"-.3/8", "-9.525"},
    {"-0.3/8", "-9.525"},
    {"-3/8", "-9.525"},
    {"-1.5", "-38.1"},
    {"1.-3/8", ""},
    {"\t-1.3/8", "-34.925"},
    {"\t-.3/8", "-9.525"},
    // A slash before the point, and text after the first slash.
    {"3/8.5", ""},
    {"1/2.", ""},
    {"1.3/8/2", ""},
    {"1 3/8/2", ""},
    {"1.3/8abc", ""},
    // A fraction still being typed, and computations that fail: nothing shown.
    {"1.3/", ""},
    {"3/", ""},
    {"", ""},
    {"1/0", ""},
    {"1.3/0", ""},
    {"2.0/0", ""},
    {"1.3/ ", ""},
    {"1e400", ""},
    {"1e400.3/8", ""},
    {"1.3/1e-400", ""},
    {"1e307", ""},
    // Entries as people write them: a decimal comma, mixed numbers, grouped digits.
    {"1,5", "38.1"},
    {"1,3/8", "34.925"},
    {"1 3/8", "34.925"},
    {"1-3/8", "34.925"},
    {"-1 3/8", "-34.925"},
    {"12 5/16", "312.7375"},
    {"1 016", "25 806.4"},
    {"1 3", ""},
    {"1 3/", ""},
    {"1e-3/8", "0.003175"},
    // Blanks around a slash are dropped, but not after a point.
    {"12 5 / 16", "312.7375"},
    {"1 3 / 8", "34.925"},
    {"1 3 /8", "34.925"},
    {"1 3 \u2044 8", "34.925"},
    {"1 016 / 32", "38.1"},
    {"3 / 8", "9.525"},
    {"1 3/ 8", "34.925"},
    // Entries as they are pasted: signs, slashes and fractions as characters of their own.
    {"1\u215C", "34.925"},
    {"\u215C", "9.525"},
    {"\u00BD", "12.7"},
    {"\u00BC", "6.35"},
    {"\u00BE", "19.05"},
    {"\u2150", "3.628571"},
    {"\u2151", "2.822222"},
    {"\u2152", "2.54"},
    {"\u2153", "8.466667"},
    {"\u2154", "16.933333"},
    {"\u2155", "5.08"},
    {"\u2156", "10.16"},
    {"\u2157", "15.24"},
    {"\u2158", "20.32"},
    {"\u2159", "4.233333"},
    {"\u215A", "21.166667"},
    {"\u215B", "3.175"},
    {"\u215D", "15.875"},
    {"\u215E", "22.225"},
    {"\u2212\u00BD", "-12.7"},
    {"-1\u215C", "-34.925"},
    {"1-\u215C", "34.925"},
    {"3\u20448", "9.525"},
    {"\u22121.5", "-38.1"},
    {"\u00D8 1/2", "12.7"},
    // Inch marks, and marks of the millimetre entry: no result.
    {"3/8\"", "9.525"},
    {"0.25in", "6.35"},
    {"1 3/8 po", "34.925"},
    {"3/8 in.", "9.525"},
    {"1 yd", "914.4"},
    {"1 1/2 yards", "1 371.6"},
    {"1 mi", "1609 344"},
    {"5 thou", "0.127"},
    {"5 mil", "0.127"},
    {"12,5 mils", "0.3175"},
    {"5 mm", ""},
    {"1,2 m", ""},
    {"2 cm", ""},
    {"5 km", ""},
    {"250 \u00B5m", ""},
    // Not one length: a multiplication.
    {"2X .250", ""},
    {"2 x 4", ""},
    {"3\u00D75", ""},
    {"2x4", ""},
    {"3x5", ""},
    {"2X.250", ""},
    {"2x.5", ""},
    {"12x12", ""},
    // A tolerance sign and invisible characters, skipped.
    {"\u00B1.005", "0.127"},
    {"\u200B0.5", "12.7"},
    {"\uFEFF0.5", "12.7"},
    // Feet, and inches after them: exact, the sign of the feet covering the whole length.
    {"5'6\"", "1 676.4"},
    {"5' 6 1/2\"", "1 689.1"},
    {"5'-6 1/2\"", "1 689.1"},
    {"5 ft 6 in", "1 676.4"},
    {"5 ft, 6 in", "1 676.4"},
    {"5 ft. 6 in.", "1 676.4"},
    {"5 pi 6 po", "1 676.4"},
    {"5.5'", "1 676.4"},
    {"5'", "1 524"},
    {"-5'6\"", "-1 676.4"},
    {"-0'6", "-152.4"},
    {"1 1/2'", "457.2"},
    {"1/3'", "101.6"},
    {"0.1'", "30.48"},
    {"-1 1/2' 3 3/4\"", "-552.45"},
    {"5' 6 1/", ""},
    {"5'1/0", ""},
    {"1e308'", ""},
    {"5' 6 mm", ""},
    // No length, no result; nor has text after a length that is no part of it.
    {"-", ""},
    {"-.", ""},
    {"x5", ""},
    {"a 3/8", ""},
    {"'", ""},
    {"\u00A05", "127"},
    {"372abc", ""},
    {"5 f", ""},
};

} // namespace

TEST(inch_to_mm_test, converts_inches_to_millimetres) {
    for (const auto& c : Cases) {
        const auto result = InchToMm(c.entry);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.entry;
        EXPECT_EQ(c.shown, std::get<std::string>(result)) << '"' << c.entry << '"';
    }
}

TEST(inch_to_mm_test, rejects_a_point_before_a_slash_and_a_leading_slash) {
    for (const std::string_view entry :
         {"1./8", "1./",   "12./5",   "/8",      "/",       "/.5",       "1.3/8./",
          "1,/8", "1,/",   "/,5",     "abc./",   "\u20448", "1.\u20448", "\u00D8 /8",
          "5'/8", "5' /8", "5' 1./8", "5'-/2\"", "1,/8 mm", "1. /8"}) {
        EXPECT_TRUE(std::holds_alternative<FormatError>(InchToMm(entry))) << entry;
    }
}

TEST(inch_to_mm_test, a_value_beyond_the_double_range_shows_nothing_after_any_zeros) {
    for (const std::string& entry :
         {std::string(309, '0') + "2e308", "1" + std::string(400, '0') + "e-10"}) {
        EXPECT_EQ("", std::get<std::string>(InchToMm(entry))) << entry.substr(0, 20);
    }
}

TEST(inch_to_mm_test, entries_beyond_sixteen_bit_positions_convert) {
    const std::string longWhole = std::string(40000, '0') + "1.3/8";
    EXPECT_EQ("34.925", std::get<std::string>(InchToMm(longWhole)));
    const std::string longTail = "1.3/8" + std::string(40000, ' ');
    EXPECT_EQ("34.925", std::get<std::string>(InchToMm(longTail)));
    const std::string longDigits(1 << 20, '9');
    EXPECT_EQ("", std::get<std::string>(InchToMm(longDigits)));
}
