#pragma once

// Whole numbers of 64ths of an inch, the finest fraction a result, a hint or a copy writes, as
// whole inches and a fraction in lowest terms.

#include <cstdint>
#include <string>

namespace conversion {

inline constexpr std::uint64_t SixtyFourthsPerInch = 64;

/// Whole inches and a fraction in lowest terms: 23/32 for 46/64; numerator 0 and denominator 1
/// for whole inches.
struct MixedInches {
    std::uint64_t whole = 0;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 1;
};

MixedInches InLowestTerms(std::uint64_t sixtyFourths);

/// As the inch result box writes it and the inch entry reads it back: "17.23/32", "3/8",
/// "-1/2", and "3" for whole inches.
std::string FractionText(bool negative, std::uint64_t sixtyFourths);

} // namespace conversion
