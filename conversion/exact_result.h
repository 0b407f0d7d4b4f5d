#pragma once

// Results rounded once, half away from zero, from the exact value of the entry's own digits,
// to the digits a result box shows: six decimals, or fewer where 15 significant digits leave
// fewer (a result of eleven integer digits keeps four decimals, one of seventeen is written to
// its hundreds).

#include "digits.h"
#include "exact_length.h"
#include "short_text.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace conversion {

/// The number of decimal digits of `value`, 0 for 0.
constexpr std::int64_t DigitCount(std::uint64_t value) {
    std::int64_t count = 0;
    for (; value != 0; value /= 10) {
        ++count;
    }
    return count;
}

/// An exact value below 10^9 rounded to the six decimals a result shows of it, from `floor` as
/// RoundShown has it; no value for a larger value. Most results take this one step, and need no
/// estimate.
template <typename Floor>
std::optional<ScaledInteger> ShownBelowBillion(Floor floor, bool negative) {
    // Half away from zero is half up of the magnitude, which the floor's next digit tells.
    constexpr std::uint64_t SixteenDigits = PowersOfTen[16];
    if (const auto seven = floor(7); seven && *seven < SixteenDigits) {
        return ScaledInteger{negative, (*seven + 5) / 10, -6};
    }
    return std::nullopt;
}

/// An exact value rounded to the digits a result shows. `floor(power)` gives floor(|value| ×
/// 10^power), or no value where that does not fit in 64 bits; `negative` is the value's sign and
/// `estimate` the value in double arithmetic, which tells where to look for its leading digit.
/// No value when the floors never fit.
template <typename Floor>
std::optional<ScaledInteger> RoundShown(Floor floor, bool negative, double estimate) {
    if (auto shown = ShownBelowBillion(floor, negative)) {
        return shown;
    }
    // From ten integer digits on, 15 significant digits: the floor with sixteen of them, found
    // from the estimate's integer digits and corrected by the floor's own.
    const double magnitude = std::fabs(estimate);
    std::int64_t integerDigits =
        magnitude >= 1e10 && std::isfinite(magnitude)
            ? static_cast<std::int64_t>(std::floor(std::log10(magnitude))) + 1
            : 10;
    for (int tries = 0; tries < 8; ++tries) {
        const auto sixteen = floor(16 - integerDigits);
        if (!sixteen) {
            ++integerDigits;
            continue;
        }
        const std::int64_t digits = DigitCount(*sixteen);
        if (digits == 16) {
            return ScaledInteger{negative, (*sixteen + 5) / 10, integerDigits - 15};
        }
        integerDigits += digits == 0 ? -16 : digits - 16;
    }
    return std::nullopt;
}

/// The number text of a scaled integer, as ApplyPattern reads it: "-34925E-3".
ShortText NumberText(const ScaledInteger& value);

/// floor(|inches| × 10^power) of a length in millimetres, exactly, or no value where it does not
/// fit in 64 bits: the exact inches of a millimetre entry to any number of digits.
std::optional<std::uint64_t> InchesFloor(const ExactNumber& millimetres, std::int64_t power);

/// The inch value that the inch result box shows for a millimetre entry, exactly, as a scaled
/// integer: rounded once as results are, to digits ×10^-6 below 10^9 inches (34.925 mm gives
/// 1375000 × 10^-6), whether the box writes it as a fraction or as a decimal. No value where the
/// box shows nothing.
std::optional<ScaledInteger> ShownInches(std::string_view millimetreEntry);

} // namespace conversion
