#pragma once

#include "feet_and_inches.h"
#include "reading.h"

#include <string>
#include <string_view>
#include <vector>

namespace conversion {

/// One line of the nearest-fraction hint of a millimetre length.
struct NearestFraction {
    /// The fraction of an inch, in lowest terms, in the form the inch result box writes and the
    /// inch entry reads back: "25/64", "1.3/8", "1000.3/8" (whole inches ungrouped), "-.25/64",
    /// "-1.3/8"; a whole number of inches alone where the nearest fraction is one ("1", "-2").
    std::string fraction;
    /// Fraction minus length, in millimetres, rounded half away from zero to three decimals:
    /// "-0.078" when the fraction lies below the length, "+0.047" above, "0.000" when it rounds
    /// to zero.
    std::string gap;
    /// The precisions (16, 32, 64: a multiple of 1/16, 1/32, 1/64 inch) whose nearest fraction
    /// this is, ascending.
    std::vector<int> precisions;
    /// The same fraction in feet and inches.
    FeetAndInches feet;
};

/// The nearest fractions of the length of a millimetre entry at 1/16, 1/32 and 1/64 inch, one
/// line per distinct fraction, coarsest first, computed exactly from the entry's own digits. A
/// tie goes to the fraction farther from zero; a precision whose nearest fraction is 0 gives no
/// line. Empty when there is no hint to give: MmToInch shows no decimal for the entry (it shows
/// nothing, or a fraction), the length is a multiple of 1/64 inch, every gap rounds to 0.000, or
/// the length is beyond 2^53 inches in magnitude.
std::vector<NearestFraction> NearestFractions(std::string_view millimetreEntry);

/// The same, from the entry's reading and its inch result (InchesText of the reading).
std::vector<NearestFraction> NearestFractions(const Reading& millimetres,
                                              std::string_view inchResult);

} // namespace conversion
