#pragma once

#include "reading.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace conversion {

/// A length of inches as whole feet and the inches left over, the form drawings use
/// (7' 6 35/64"): the inches left over are always below 12.
struct FeetAndInches {
    /// The whole length is negative: one minus stands before the feet.
    bool negative = false;
    std::uint64_t feet = 0;
    /// Whole inches left over, 0 to 11.
    std::uint64_t inches = 0;
    /// A fraction of an inch beyond them, in lowest terms; numerator 0 for none.
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
    /// Or the decimals of the inches left over ("551181" for 6.551181), as many as the split
    /// value has; empty for none. Never set together with a fraction.
    std::string decimals;
};

/// A whole number of 64ths of an inch in feet, inches and a fraction in lowest terms.
FeetAndInches SixtyFourthsInFeet(bool negative, std::uint64_t sixtyFourths);

/// The value of an inch result text as MmToInch writes it ("1 090.551181", "-33.3/8", "96")
/// split into feet and inches: a decimal keeps its decimals, a fraction stays a fraction. No
/// value for an empty text or one that is not in either form.
std::optional<FeetAndInches> SplitIntoFeet(std::string_view inchResult);

/// A millimetre length of a foot or more in feet and inches.
struct LengthInFeet {
    /// The inch result box's value, as it shows it, split: a decimal with its decimals, a
    /// fraction as a fraction.
    FeetAndInches shown;
    /// The nearest 1/64 inch to the length, computed exactly from the entry's own digits, a tie
    /// away from zero: the length itself when it is a multiple of 1/64 inch. The inch entry reads
    /// it back as written in feet and inches.
    FeetAndInches sixtyFourth;
};

/// The feet and inches of a millimetre entry whose length is at least one foot (304.8 mm) and
/// at most 2^53 inches in magnitude and whose inch result is not empty; no value otherwise.
std::optional<LengthInFeet> FeetAndInchesOf(std::string_view millimetreEntry);

/// The same, from the entry's reading and its inch result (InchesText of the reading).
std::optional<LengthInFeet> FeetAndInchesOf(const Reading& millimetres,
                                            std::string_view inchResult);

/// A length of either column in sixteenths of an inch, exactly; no value beyond 2^53 inches.
std::optional<ExactLength> InSixteenths(const Reading& reading, Column column);

} // namespace conversion
