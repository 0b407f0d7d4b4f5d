#include "exact_result.h"

#include "digits.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace conversion {
namespace {

// Six decimals below 10^9: fifteen significant digits leave six decimals up to there.
constexpr Wide SixteenDigits = Wide{PowersOfTen[16]};

} // namespace

std::optional<ScaledInteger> RoundShown(const Length& length, std::uint64_t multiplier,
                                        std::uint64_t divisor, std::int64_t power) {
    // floor(|length| × multiplier / divisor × 10^p): a floor of a floor divided by a whole
    // number is the floor of the quotient.
    const auto floor = [&](std::int64_t p) -> std::optional<Wide> {
        const auto f = length.FloorOf(multiplier, power + p);
        if (!f) {
            return std::nullopt;
        }
        // A 64-bit division where it fits: a 128-bit one costs several times more.
        if (f->value >> 64 == 0) {
            return Wide{static_cast<std::uint64_t>(f->value) / divisor};
        }
        return f->value / divisor;
    };
    const bool negative = length.Negative();
    // Half away from zero is half up of the magnitude, which the floor's next digit tells.
    if (const auto seven = floor(7); seven && *seven < SixteenDigits) {
        // Below 10^16 the rounding is a 64-bit division.
        return ScaledInteger{negative, (static_cast<std::uint64_t>(*seven) + 5) / 10, -6};
    }
    // From ten integer digits on, 15 significant digits: the floor with sixteen of them, once
    // the integer digits are counted exactly.
    std::int64_t below = 0;
    std::optional<Wide> whole = floor(0);
    while (!whole && below < 400) {
        below += 30;
        whole = floor(-below);
    }
    if (!whole) {
        return std::nullopt;
    }
    const std::int64_t integerDigits = DigitCount(*whole) + below;
    const auto sixteen = floor(16 - integerDigits);
    if (!sixteen || DigitCount(*sixteen) != 16) {
        return std::nullopt;
    }
    return ScaledInteger{negative, static_cast<std::uint64_t>((*sixteen + 5) / 10),
                         integerDigits - 15};
}

ShortText NumberText(const ScaledInteger& value) {
    // Twenty digits hold every 64-bit number; nineteen and a sign every exponent.
    std::array<char, 20> digits;
    std::array<char, 20> exponent;
    const char* digitsEnd =
        std::to_chars(digits.data(), digits.data() + digits.size(), value.digits).ptr;
    const char* exponentEnd =
        std::to_chars(exponent.data(), exponent.data() + exponent.size(), value.exponent).ptr;
    ShortText text{value.negative ? "-" : ""};
    text.append({digits.data(), static_cast<std::size_t>(digitsEnd - digits.data())});
    text.append("E");
    return text.append({exponent.data(), static_cast<std::size_t>(exponentEnd - exponent.data())});
}

} // namespace conversion
