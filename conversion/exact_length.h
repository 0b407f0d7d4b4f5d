#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace conversion {

/// The value of a number text exactly, from its decimal digits: the digits of `integer` then of
/// `fraction` stand for 10^(point - 1), 10^(point - 2) and so on down, whatever their number.
struct ExactNumber {
    bool negative = false;
    std::string_view integer;
    std::string_view fraction;
    /// The integer digits plus the exponent written after the digits, saturated far beyond
    /// every length.
    std::int64_t point = 0;
};

/// The whole numbers of exact arithmetic: 128 bits.
__extension__ typedef unsigned __int128 Wide;

/// floor(|x|), and whether |x| is that whole number exactly.
struct Floor {
    Wide value = 0;
    bool exact = true;
};

/// floor(|number| × multiplier × 10^power), exactly, whatever the number of digits; no value
/// when it does not fit in 128 bits.
std::optional<Floor> ScaledFloor(const ExactNumber& number, std::uint64_t multiplier,
                                 std::int64_t power);

/// A decimal as a whole number and a power of ten: ±digits × 10^exponent.
struct ScaledInteger {
    bool negative = false;
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;

    friend bool operator==(const ScaledInteger&, const ScaledInteger&) = default;
};

/// The number as a scaled integer of at most 19 significant digits; no value when it has more.
std::optional<ScaledInteger> ToScaledInteger(const ExactNumber& number);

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

/// The length of `length`'s magnitude in sixteenths of an inch: `units` is floor(|length| in
/// 1/16000 mm) and `exact` whether it is that whole number. No value beyond 2^53 inches.
std::optional<ExactLength> InSixteenths(bool negative, const Floor& units);

} // namespace conversion
