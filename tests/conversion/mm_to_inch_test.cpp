#include "conversion/conversion.h"
#include "conversion/exact_result.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

using namespace conversion;

namespace {

struct Case {
    std::string_view entry;
    std::string_view shown;
};

constexpr Case Cases[] = {
    // Found: multiples of 1/64 inch, in lowest terms.
    {"9.525", "3/8"},
    {"34.925", "1.3/8"},
    {"12.7", "1/2"},
    {"19.05", "3/4"},
    {"15.875", "5/8"},
    {"3.175", "1/8"},
    {"0.396875", "1/64"},
    {"50.403125", "1.63/64"},
    {"-9.525", "-3/8"},
    {"-34.925", "-1.3/8"},
    // Whole inches as the entry form writes them, ungrouped.
    {"25409.525", "1000.3/8"},
    {"-25409.525", "-1000.3/8"},
    {"33101e10.0", ""},
    // Not found: decimals, whole inches among them.
    {"25.4", "1"},
    {"50.8", "2"},
    {"-25.4", "-1"},
    {"0.1984375", "0.007813"},
    // A rounding that carries to a power of ten, the sixth decimal of an exponent form, and a
    // result rounded once from the exact quotient, 37428170.7244094488..., where rounding its
    // 15 digits again would give ...72441.
    {"25.39999999999999", "1"},
    {"0.0000127", "0.000001"},
    {"950675536.4", "37428 170.724409"},
    // More of them, worked out apart in rational arithmetic: 39370078.740157|48,
    // ...481.3905|0047, ...117.62598|43, ...918.1|496, ...332.896442|48.
    {"1e9", "39370 078.740157"},
    {"-764603027.318712", "-30102 481.3905"},
    {"-20143960.51877e4", "-7930693 117.62598"},
    {"68596.9069916321e10", "27006656295 918.1"},
    {"5383.335255569639 km", "211942 332.896442"},
    {"1", "0.03937"},
    {"0", "0"},
    {"abc", ""},
    {"", ""},
    {"25400", "1 000"},
    // A trailing point: no fraction searched.
    {"25.", "0.984252"},
    {"9.525.", ""},
    {"12.7.", ""},
    {"9525e-3.", ""},
    // Exponent forms are decimals, never fractions.
    {"3.81e17", "15000000000000 000"},
    {"0.00025", "0.00001"},
    {"1e-20", "0"},
    // A read beyond the double range: nothing shown.
    {"1e400", ""},
    {"-1e400", ""},
    {"1e400.", ""},
    // Entries as people write them: a decimal comma and grouped digits.
    {"9,525", "3/8"},
    {"25,", "0.984252"},
    {"1 016", "40"},
    {"1\u202F016", "40"},
    {"1 016,5", "40.019685"},
    // Entries as they are pasted: signs as characters of their own, a leading diameter sign.
    {"\u00D8 12,7", "1/2"},
    {"\u2248 12,7", "1/2"},
    {"\u221225.4", "-1"},
    {"\u201325.4", "-1"},
    // Unit marks: millimetres, centimetres and metres exactly; inches and feet no result.
    {"25,4 mm", "1"},
    {"12.7mm", "1/2"},
    {"304,8 millim\u00E8tres", "12"},
    {"2,5 cm", "0.984252"},
    {"30,48 cm", "12"},
    {"0,3048 m", "12"},
    {"1,2 m", "47.244094"},
    {"0.009525 m", "3/8"},
    {"5 dm", "19.685039"},
    {"1 km", "39 370.07874"},
    {"250 \u00B5m", "0.009843"},
    {"9525 um", "3/8"},
    {"2 m 40", "94.488189"},
    {"1m20", "47.244094"},
    {"2 m 40 cm", "94.488189"},
    {"2 m", "78.740157"},
    {"2 m.", "78.740157"},
    {"2 m 400", ""},
    {"1 yd", ""},
    {"5 thou", ""},
    {"25. mm", "0.984252"},
    {"0 cm", "0"},
    // Exponents before a unit: upper case, after a point, negative.
    {"1E3 cm", "393.700787"},
    {"1.e3 cm", "393.700787"},
    {"1e-3 m", "0.03937"},
    {"5 in", ""},
    {"5\"", ""},
    {"5'", ""},
    {"5 ft", ""},
    {"5 pouces", ""},
    // A fraction character, and no length: no result.
    {"12\u00BD", ""},
    {"\u215C", ""},
    {"-", ""},
    {".", ""},
    {"\u00D8", ""},
    {"x5", ""},
    {"/8", ""},
    // An inch fraction in the wrong box, a multiplication: no result.
    {"1.3/8", ""},
    {"3/8", ""},
    {"1 3/8", ""},
    {"3\u20448", ""},
    {"2 x 4", ""},
    {"3\u00D75", ""},
    {"2x4", ""},
    {"3x5", ""},
    {"2X.250", ""},
    {"2x.5", ""},
    {"12x12", ""},
    // A tolerance sign and invisible characters, skipped.
    {"\u00B112,7", "1/2"},
    {"\uFEFF25.4", "1"},
    {"25\u200B.4", "1"},
    {"372abc", ""},
};

} // namespace

TEST(mm_to_inch_test, converts_millimetres_to_inches) {
    for (const auto& c : Cases) {
        EXPECT_EQ(c.shown, MmToInch(c.entry)) << '"' << c.entry << '"';
    }
}

TEST(mm_to_inch_test, a_value_beyond_the_double_range_shows_nothing_after_any_zeros) {
    for (const std::string& entry :
         {std::string(309, '0') + "2e308", "1" + std::string(400, '0') + "e-10"}) {
        EXPECT_EQ("", MmToInch(entry)) << entry.substr(0, 20);
    }
}

TEST(mm_to_inch_test, entries_beyond_sixteen_bit_positions_convert) {
    const std::string longTail = "9.525" + std::string(40000, ' ');
    EXPECT_EQ("3/8", MmToInch(longTail));
    const std::string longPoint = std::string(40000, '0') + "25.";
    EXPECT_EQ("0.984252", MmToInch(longPoint));
}

namespace {

// The entry that writes `sixtyFourths` of an inch in the inch column's own form.
std::string CanonicalEntry(bool negative, int whole, int sixtyFourths) {
    int numerator = sixtyFourths;
    int denominator = 64;
    while (numerator != 0 && numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    std::string entry = negative ? "-" : "";
    if (numerator == 0) {
        return entry + std::to_string(whole);
    }
    if (whole != 0) {
        entry += std::to_string(whole);
    }
    if (whole != 0) {
        entry += ".";
    }
    return entry + std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

} // namespace

TEST(mm_to_inch_test, the_two_columns_are_each_others_inverse) {
    for (int whole = 0; whole <= 2000; ++whole) {
        for (int k = 0; k < 64; ++k) {
            for (const bool negative : {false, true}) {
                if (negative && whole == 0 && k == 0) {
                    continue;
                }
                const std::string entry = CanonicalEntry(negative, whole, k);
                const auto mm = InchToMm(entry);
                ASSERT_TRUE(std::holds_alternative<std::string>(mm)) << entry;
                const std::string back = MmToInch(WithoutBlanks(std::get<std::string>(mm)));
                ASSERT_EQ(WithoutBlanks(entry), WithoutBlanks(back))
                    << entry << " -> " << std::get<std::string>(mm);
            }
        }
    }
}

TEST(mm_to_inch_test, the_shown_inches_are_a_scaled_integer) {
    struct ShownCase {
        std::string_view entry;
        std::optional<ScaledInteger> inches;
    };
    const ShownCase cases[] = {
        {"34.925", ScaledInteger{false, 1'375'000, -6}},
        {"-1e9", ScaledInteger{true, 39'370'078'740'157, -6}},
        {"3.81e17", ScaledInteger{false, 150'000'000'000'000, 2}},
        {"2 m 40", ScaledInteger{false, 94'488'189, -6}},
        {"abc", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.inches, ShownInches(c.entry)) << c.entry;
    }
}
