#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace conversion {

/// The unit of an exact length: 1/32000 mm, so that 1/64 inch, a thousandth of a millimetre and
/// the points halfway between their multiples are whole numbers of it.
inline constexpr std::uint32_t UnitsPerSixtyFourth = 12'700;
inline constexpr std::uint32_t UnitsPerSixteenth = 4 * UnitsPerSixtyFourth;
inline constexpr std::uint32_t UnitsPerMicrometre = 32;

/// A millimetre length as the sixteenth of an inch it lies in and its place in that sixteenth.
struct ExactLength {
    bool negative = false;
    /// Whole sixteenths of an inch in the magnitude.
    std::uint64_t sixteenths = 0;
    /// The rest of the magnitude, below UnitsPerSixteenth: even when the length is a whole
    /// number of units, else the odd number between the two even ones it lies between. Every
    /// comparison with an even number of units is then the exact length's.
    std::uint32_t rest = 0;
};

/// The length of the number at the start of `text`, read as ReadNumber reads it (past leading
/// spaces and tabs: sign, digits, point, digits, exponent; the rest of the text ignored) but
/// exactly, from its decimal digits. No value when the text holds no number or its magnitude is
/// beyond 2^53 inches.
std::optional<ExactLength> ReadExactLength(std::string_view text);

} // namespace conversion
