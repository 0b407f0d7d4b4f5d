#pragma once

// Results rounded once, half away from zero, from the exact length, to the digits a result box
// shows: six decimals, or fewer where 15 significant digits leave fewer (a result of eleven
// integer digits keeps four decimals, one of seventeen is written to its hundreds).

#include "exact_length.h"
#include "length.h"
#include "short_text.h"

#include <cstdint>
#include <optional>

namespace conversion {

/// The number of decimal digits of `value`, 0 for 0.
constexpr std::int64_t DigitCount(Wide value) {
    // Compared with powers of ten rather than divided by ten: a 128-bit division is dear.
    std::int64_t count = 0;
    for (Wide power = 1; count < 39 && value >= power; power *= 10) {
        ++count;
    }
    return count;
}

/// `length` × multiplier / divisor rounded to the digits a result shows, as a scaled integer
/// (34.925 is 34925000 × 10^-6 below 10^9, then 15 significant digits). No value where the
/// length is too long to be computed.
std::optional<ScaledInteger> RoundShown(const Length& length, std::uint64_t multiplier,
                                        std::uint64_t divisor, std::int64_t power);

/// The number text of a scaled integer, as ApplyPattern reads it: "-34925E-3".
ShortText NumberText(const ScaledInteger& value);

} // namespace conversion
