#include "conversion/normalise.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace conversion;

namespace {

struct Case {
    std::string_view entry;
    std::string_view inches;      // as the inch entry reads it
    std::string_view millimetres; // as the millimetre entry reads it
};

constexpr Case Cases[] = {
    // A decimal comma.
    {"1,5", "1.5", "1.5"},
    {"1,3/8", "1.3/8", "1.3/8"},
    {",5", ".5", ".5"},
    {"1,/8", "1./8", "1./8"},
    // Mixed numbers, in the inch entry only.
    {"1 3/8", "1.3/8", "1 3/8"},
    {"1  3/8", "1.3/8", "1  3/8"},
    {"1\t3/8", "1.3/8", "1\t3/8"},
    {"1\u00A03/8", "1.3/8", "1\u00A03/8"},
    {"1 \u202F\t3/8", "1.3/8", "1 \u202F\t3/8"},
    {"1-3/8", "1.3/8", "1-3/8"},
    {"-1 3/8", "-1.3/8", "-1 3/8"},
    {"12 5/16", "12.5/16", "12 5/16"},
    {"1 3/", "1.3/", "1 3/"},
    {"3/8", "3/8", "3/8"},
    {"-3/8", "-3/8", "-3/8"},
    {"1e-3/8", "1e-3/8", "1e-3/8"},
    {"1.5-3/8", "1.5-3/8", "1.5-3/8"},
    {"1,5-3/8", "1.5-3/8", "1.5-3/8"},
    {"a 3/8", "a 3/8", "a 3/8"},
    {"1 3 /8", "1 3 /8", "1 3 /8"},
    {"1--3/8", "1--3/8", "1--3/8"},
    {" 3/8", " 3/8", " 3/8"},
    {"1 3", "1 3", "1 3"},
    // Digits grouped by three.
    {"1 016", "1016", "1016"},
    {"12 345 678", "12345678", "12345678"},
    {"1 016,5", "1016.5", "1016.5"},
    {"1\u00A0016", "1016", "1016"},
    {"1\u202F016", "1016", "1016"},
    {"1 3000", "1 3000", "1 3000"},
    {"1  016", "1  016", "1  016"},
    {"1\t016", "1\t016", "1\t016"},
    {"a 016", "a 016", "a 016"},
    // The mixed number is joined before the grouping is read.
    {"1 000/8", "1.000/8", "1000/8"},
    {"1 016 3/8", "1016.3/8", "1016 3/8"},
    {"", "", ""},
};

} // namespace

TEST(normalise_test, reads_entries_as_people_write_them) {
    for (const auto& c : Cases) {
        EXPECT_EQ(c.inches, NormaliseEntry(c.entry, Column::Inches)) << '"' << c.entry << '"';
        EXPECT_EQ(c.millimetres, NormaliseEntry(c.entry, Column::Millimetres))
            << '"' << c.entry << '"';
    }
}
