#include "conversion/normalise.h"

#include <gtest/gtest.h>
#include <span>
#include <string>
#include <string_view>

using namespace conversion;

namespace {

struct Case {
    std::string_view entry;
    std::string_view inches;      // as the inch entry reads it
    std::string_view millimetres; // as the millimetre entry reads it
};

void Check(std::span<const Case> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(c.inches, NormaliseEntry(c.entry, Column::Inches)) << '"' << c.entry << '"';
        EXPECT_EQ(c.millimetres, NormaliseEntry(c.entry, Column::Millimetres))
            << '"' << c.entry << '"';
        // The copy-free overload reads the same.
        std::string buffer;
        EXPECT_EQ(c.inches, NormaliseEntry(c.entry, Column::Inches, buffer)) << c.entry;
    }
}

constexpr Case Cases[] = {
    // A decimal comma.
    {"1,5", "1.5", "1.5"},
    {"1,3/8", "1.3/8", ""},
    {",5", ".5", ".5"},
    {"1,/8", "1./8", ""},
    // Mixed numbers, in the inch entry only.
    {"1 3/8", "1.3/8", ""},
    {"1  3/8", "1.3/8", ""},
    {"1\t3/8", "1.3/8", ""},
    {"1\u00A03/8", "1.3/8", ""},
    {"1 \u202F\t3/8", "1.3/8", ""},
    {"1-3/8", "1.3/8", ""},
    {"-1 3/8", "-1.3/8", ""},
    {"12 5/16", "12.5/16", ""},
    {"1 3/", "1.3/", ""},
    {"3/8", "3/8", ""},
    {"-3/8", "-3/8", ""},
    {"1e-3/8", "1e-3/8", ""},
    {"1.5-3/8", "1.5-3/8", ""},
    {"1,5-3/8", "1.5-3/8", ""},
    {"a 3/8", "", ""}, // no length
    {"1 3 /8", "1.3/8", ""},
    {"1--3/8", "1--3/8", ""},
    {" 3/8", " 3/8", ""},
    {"1 3", "1 3", "1 3"},
    // Blanks between a digit and a slash, and between a slash and a digit, are dropped; a blank
    // after a point is not.
    {"12 5 / 16", "12.5/16", ""},
    {"3 / 8", "3/8", ""},
    {"1 3/ 8", "1.3/8", ""},
    {"1 3 \u2044 8", "1.3/8", ""},
    {"1\t/\u00A08", "1/8", ""},
    {"1 016 / 32", "1.016/32", ""},
    {"1. /8", "1. /8", ""},
    {"1. / 8", "1. /8", ""},
    // Digits grouped by three.
    {"1 016", "1016", "1016"},
    {"12 345 678", "12345678", "12345678"},
    {"1 016,5", "1016.5", "1016.5"},
    {"1\u00A0016", "1016", "1016"},
    {"1\u202F016", "1016", "1016"},
    {"1 3000", "1 3000", "1 3000"},
    {"1  016", "1  016", "1  016"},
    {"1\t016", "1\t016", "1\t016"},
    {"a 016", "", ""}, // no length
    // The mixed number is joined before the grouping is read.
    {"1 000/8", "1.000/8", ""},
    {"1 016 3/8", "1016.3/8", ""},
    {"", "", ""},
};

// Signs and slashes as characters of their own, in both entries.
constexpr Case SignsAndSlashes[] = {
    {"\u22121.5", "-1.5", "-1.5"},
    {"\u201325.4", "-25.4", "-25.4"},
    {"3\u20448", "3/8", ""},
    {"3\u22158", "3/8", ""},
    {"\u22121 3\u20448", "-1.3/8", ""},
    {"1.\u20448", "1./8", ""},
    // Unchanged: the ASCII sign and slash, and other dashes.
    {"-1.5", "-1.5", "-1.5"},
    {"1-3/8", "1.3/8", ""},
    {"\u20141.5", "", ""}, // an em dash is no sign
    // Invisible characters, wherever they stand.
    {"\u200B0.5", "0.5", "0.5"},
    {"\uFEFF0.5", "0.5", "0.5"},
    {"1\u200C.\u200D5\u2060", "1.5", "1.5"},
    {"1\u2060016", "1016", "1016"},
};

// Fraction characters, in the inch entry only: the millimetre entry reads none.
constexpr Case FractionCharacters[] = {
    {"\u215C", "3/8", ""},
    {"1\u215C", "1.3/8", ""},
    {"1 \u215C", "1.3/8", ""},
    {"1-\u215C", "1.3/8", ""},
    {"-1\u215C", "-1.3/8", ""},
    {"\u00BD", "1/2", ""},
    {"\u00BC", "1/4", ""},
    {"2\u00BE", "2.3/4", ""},
    {"\u2152", "1/10", ""},
    {"\u2153", "1/3", ""},
    {"7\u215E", "7.7/8", ""},
    {"12.5\u00BD", "12.5 1/2", ""}, // after a decimal, a fraction is text after the length
    {"25.4 \u00BD", "25.4 1/2", ""},
    // Unchanged: characters next to them that are no fraction.
    {"\u2189", "", ""},
    {"1\u2070", "1\u2070", "1\u2070"},
};

// A leading diameter or approximation sign, with the blanks after it, in both entries.
constexpr Case LeadingSigns[] = {
    {"\u00D8 12,7", "12.7", "12.7"},
    {"\u00F812", "12", "12"},
    {"\u2300 12", "12", "12"},
    {"\u2248 12,7", "12.7", "12.7"},
    {"~12.7", "12.7", "12.7"},
    {"  \u00D8\u00A0\t-12", "-12", "-12"},
    {"~ 1 3/8", "1.3/8", ""},
    {"\u00B1.005", ".005", ".005"},
    {"\u00B1 0,1", "0.1", "0.1"},
    // Unchanged or no length: one sign only, and only in front.
    {"\u00D8", "", ""},
    {"\u00D8 \u00D8 12", "", ""},
    {"~~12", "", ""},
    {"12 \u00D8", "12 \u00D8", "12 \u00D8"},
    {"-\u00D812", "", ""},
};

// Unit marks after the length: the box's own unit is dropped, feet are marked by "'" with the
// inches after it, centimetres and metres move the point, the other box's units have no result.
constexpr Case UnitMarks[] = {
    // Inches.
    {"3/8\"", "3/8", ""},
    {"0.25in", "0.25", ""},
    {"1 3/8 po", "1.3/8", ""},
    {"5''", "5", ""},
    {"5\u2033", "5", ""},
    {"5\u201D", "5", ""},
    {"3/8 in.", "3/8", ""},
    {"2 INCHES", "2", ""},
    {"2\u00A0pouces", "2", ""},
    {"1,5 Pouce", "1.5", ""},
    {"1 016 in", "1016", ""},
    {"3 inch", "3", ""},
    // Feet, and inches after them.
    {"5'6\"", "5'6", ""},
    {"5' 6\"", "5'6", ""},
    {"5'6", "5'6", ""},
    {"5' 6 1/2\"", "5'6.1/2", ""},
    {"5'-6 1/2\"", "5'6.1/2", ""},
    {"5 ft 6 in", "5'6", ""},
    {"5 pi 6 po", "5'6", ""},
    {"5.5'", "5.5'", ""},
    {"5'", "5'", ""},
    {"-5'6\"", "-5'6", ""},
    {"1 1/2'", "1.1/2'", ""},
    {"1,5 ft", "1.5'", ""},
    {"5 ft, 6 in", "5'6", ""},
    {"5 ft. 6 in.", "5'6", ""},
    {"5', 6,5\"", "5'6.5", ""},
    {"5\u20326\u2033", "5'6", ""},
    {"5\u2019 6\u201D", "5'6", ""},
    {"5 FEET 6 INCHES", "5'6", ""},
    {"2 pieds 3 pouces", "2'3", ""},
    {"2 pied", "2'", ""},
    {"5 foot 1 016", "5'1016", ""},
    {"5' /8", "5'/8", ""},
    {"5'6'", "5'6", ""},
    {"5' abc", "5'", ""},
    {"5'x'6", "5'", ""},
    // Millimetres, centimetres and metres.
    {"25,4 mm", "", "25.4"},
    {"12.7mm", "", "12.7"},
    {"25. mm", "", "25."},
    {"12 millim\u00E8tres", "", "12"},
    {"12 Millimeters", "", "12"},
    {"12 millim\u00E8tre", "", "12"},
    {"12 millimeter", "", "12"},
    {"12 millimetre", "", "12"},
    {"2,5 cm", "", "25"},
    {"1,2 m", "", "1200"},
    {"12 m", "", "12000"},
    {".5 cm", "", "5"},
    {"0.001 m", "", "1"},
    {"-0,05 m", "", "-50"},
    {"1.2345 m", "", "1234.5"},
    {"1 016,5 cm", "", "10165"},
    {"1e3 cm", "", "10e3"},
    {"3 M\u00C8TRES", "", "3000"},
    {"2 centim\u00E8tres", "", "20"},
    {"2 centim\u00E8tre", "", "20"},
    {"2 centimeter", "", "20"},
    {"2 centimeters", "", "20"},
    {"2 centimetres", "", "20"},
    {"1 m\u00E8tre", "", "1000"},
    {"3 meters", "", "3000"},
    {"1 metre", "", "1000"},
    {"1 meter", "", "1000"},
    {"3 metres", "", "3000"},
    {"2 Centimetre", "", "20"},
    {"12 millimetres", "", "12"},
    {"25. cm", "", "250"},
    {"5 dm", "", "500"},
    {"2 D\u00C9CIM\u00C8TRES", "", "200"},
    {"1 km", "", "1000000"},
    {"1,5 kilometres", "", "1500000"},
    {"250 \u00B5m", "", "0.250"},
    {"250 \u03BCm", "", "0.250"},
    {"250um", "", "0.250"},
    {"3 microns", "", "0.003"},
    {"-1,5 micrometre", "", "-0.0015"},
    {"1e3 \u00B5m", "", "0.001e3"},
    // Centimetres after metres, as French says lengths.
    {"2 m 40", "", "2400"},
    {"1m20", "", "1200"},
    {"1m5", "", "1050"},
    {"2 m 40 cm", "", "2400"},
    {"-2 m 40", "", "-2400"},
    {"2 m", "", "2000"},
    {"2 m.", "", "2000"},
    {"2 m 400", "", ""},
    {"2 m 4,5", "", ""},
    {"2,5 m 40", "", ""},
    {"2 m 40 mm", "", ""},
    // Yards, miles and thousandths of an inch, marked for the inch conversion.
    {"1 yd", "1'yd", ""},
    {"2 Yards", "2'yd", ""},
    {"1 mi", "1'mi", ""},
    {"3 miles", "3'mi", ""},
    {"5 thou", "5'thou", ""},
    {"5 mil", "5'thou", ""},
    {"1 1/2 mils", "1.1/2'thou", ""},
    {"5' 6 yd", "", ""},
    // The other box's units.
    {"5 ft 6 mm", "", ""},
    {"5 mm", "", "5"},
    {"5 pi", "5'", ""},
    // Not one length: a multiplication, in either entry.
    {"2X .250", "", ""},
    {"2 x 4", "", ""},
    {"3\u00D75", "", ""},
    {"2\" x 4\"", "", ""},
    {"5' 6 x 2", "", ""},
    {"2 mm x 4 mm", "", ""},
    {"2 x", "2 x", "2 x"},
    {"2xa", "2xa", "2xa"},
    // Unchanged: partial marks, marks inside words or away from the length, text after it.
    {"5 f", "5 f", "5 f"},
    {"5 pie", "5 pie", "5 pie"},
    {"12 mx", "12 mx", "12 mx"},
    {"12 cms", "12 cms", "12 cms"},
    {"12 mmz", "12 mmz", "12 mmz"},
    {"5 info", "5 info", "5 info"},
    {"5 abc mm", "5 abc mm", "5 abc mm"},
    {"372abc", "372abc", "372abc"},
    {"5-ft", "5-ft", "5-ft"},
    {"5 x'6", "5 x", "5 x'6"},
    {"1e3", "1e3", "1e3"},
};

// An entry that does not begin with a length, past the spaces and tabs and one sign, has no
// result. The rejections of the inch entry come first.
constexpr Case NoLength[] = {
    {"abc", "", ""},
    {"-", "", ""},
    {".", "", ""},
    {"-.", "", ""},
    {"in", "", ""},
    {"'", "", ""},
    {"x5", "", ""},
    {"\u00A05", "", ""},
    {"- 5", "", ""},
    {"--5", "", ""},
    {"-/8", "", ""},
    {" /8", "", ""},
    {"e5", "", ""},
    // Unchanged: lengths, and the rejections.
    {" \t-.5", " \t-.5", " \t-.5"},
    {"+5", "+5", "+5"},
    {",5", ".5", ".5"},
    {"/8", "/8", ""},
    {"1./", "1./", ""},
    {"1,/8", "1./8", ""},
    {"abc./", "abc./", ""},
    {"\u20448", "/8", ""},
};

} // namespace

TEST(normalise_test, reads_entries_as_people_write_them) {
    Check(Cases);
}

TEST(normalise_test, reads_signs_and_slashes_as_ascii) {
    Check(SignsAndSlashes);
}

TEST(normalise_test, reads_fraction_characters_in_inches) {
    Check(FractionCharacters);
}

TEST(normalise_test, skips_a_leading_diameter_or_approximation_sign) {
    Check(LeadingSigns);
}

TEST(normalise_test, reads_unit_marks) {
    Check(UnitMarks);
}

TEST(normalise_test, an_entry_without_a_length_reads_as_empty) {
    Check(NoLength);
}
