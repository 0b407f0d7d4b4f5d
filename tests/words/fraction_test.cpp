#include "words/fraction.h"

#include <gtest/gtest.h>
#include <string_view>

using namespace words;

namespace {

struct FractionCase {
    std::string_view shown;
    std::string_view written;
    std::string_view decimal;
};

// The forms the inch result box writes, and texts that are no fraction of its.
constexpr FractionCase Cases[] = {
    {"17.23/32", "17 23/32", "17.71875"},
    {"1.3/8", "1 3/8", "1.375"},
    {"-1.3/8", "-1 3/8", "-1.375"},
    {"3/8", "3/8", "0.375"},
    {"-.1/2", "-1/2", "-0.5"},
    {".1/64", "1/64", "0.015625"},
    {"-.63/64", "-63/64", "-0.984375"},
    {"1000000.3/8", "1000000 3/8", "1000000.375"},
    {"1", "1", "1"},
    {"-2", "-2", "-2"},
    {"0.393701", "0.393701", "0.393701"},
    {"", "", ""},
    // Not the box's: left as they are.
    {"1/3", "1/3", "1/3"},
    {"5/4", "5/4", "5/4"},
    {"1./8", "1./8", "1./8"},
    {"1/0", "1/0", "1/0"},
};

TEST(fraction_test, written_and_decimal) {
    for (const FractionCase& c : Cases) {
        EXPECT_EQ(c.written, WrittenFraction(c.shown)) << c.shown;
        EXPECT_EQ(c.decimal, FractionDecimal(c.shown)) << c.shown;
    }
}

} // namespace
