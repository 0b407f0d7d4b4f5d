#include "exact_result.h"

#include "constants.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace conversion {

ShortText NumberText(const ScaledInteger& value) {
    // Twenty digits hold every 64-bit number; nineteen and a sign every exponent.
    std::array<char, 20> digits;
    std::array<char, 20> exponent;
    const char* digitsEnd = std::to_chars(digits.begin(), digits.end(), value.digits).ptr;
    const char* exponentEnd = std::to_chars(exponent.begin(), exponent.end(), value.exponent).ptr;
    ShortText text{value.negative ? "-" : ""};
    text.append({digits.data(), static_cast<std::size_t>(digitsEnd - digits.data())});
    text.append("E");
    return text.append({exponent.data(), static_cast<std::size_t>(exponentEnd - exponent.data())});
}

std::optional<std::uint64_t> InchesFloor(const ExactNumber& millimetres, std::int64_t power) {
    // An inch is 25.4 mm: inches are millimetres × 5 / 127.
    const auto fifths = ScaledFloor(millimetres, 5, power);
    if (!fifths) {
        return std::nullopt;
    }
    return *fifths / 127;
}

} // namespace conversion
