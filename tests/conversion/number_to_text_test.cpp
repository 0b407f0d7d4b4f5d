/*
 * Checks the text form of doubles and whole numbers. NumberToText puts a blank where a minus would
 * stand, drops the zero before the point and gives an empty text for infinity and NaN, while
 * WholeToText adds no blank.
 */
#include "conversion/number_to_text.h"

#include <gtest/gtest.h>
#include <limits>
#include <string_view>

using namespace conversion;

namespace {

struct Case {
    double value;
    std::string_view text;
};

// The form changes with the size: 999999999999999 fits in 15 digits, but 1e15 needs 16 and takes
// an exponent, as does 0.00001, though 0.0001 does not. Negative zero loses its sign.
const Case Cases[] = {
    {34.925, " 34.925"},
    {0.5, " .5"},
    {-0.5, "-.5"},
    {-15.875, "-15.875"},
    {0.0, " 0"},
    {-0.0, " 0"},
    {2, " 2"},
    // 15 digits carry 9.525 / 25.4 back to the value it stands for.
    {9.525 / 25.4, " .375"},
    {1 / 25.4, " .0393700787401575"},
    {25.0 / 25.4, " .984251968503937"},
    {0.0001, " .0001"},
    {0.00001, " 1E-05"},
    {2.5 / 25400, " 9.84251968503937E-05"},
    {1e-10, " 1E-10"},
    {-2.54e-10, "-2.54E-10"},
    {999999999999999, " 999999999999999"},
    {1e15, " 1E+15"},
    {2.54e21, " 2.54E+21"},
    {-1e300, "-1E+300"},
    {4.9406564584124654e-324, " 4.94065645841247E-324"},
    {1.7976931348623157e308, " 1.79769313486232E+308"},
    {std::numeric_limits<double>::infinity(), ""},
    {std::numeric_limits<double>::quiet_NaN(), ""},
};

} // namespace

TEST(number_to_text_test, writes_fifteen_significant_digits) {
    for (const auto& c : Cases) {
        EXPECT_EQ(c.text, NumberToText(c.value).view()) << c.value;
    }
}

TEST(number_to_text_test, whole_numbers_have_no_blank) {
    EXPECT_EQ("3", WholeToText(3).view());
    EXPECT_EQ("64", WholeToText(64).view());
    EXPECT_EQ("-7", WholeToText(-7).view());
}
