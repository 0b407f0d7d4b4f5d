#pragma once

// Digit tests shared by the engine's readers of number texts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace conversion {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The position past the run of digits of `text` that starts at `at` (0-based).
constexpr std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at;
}

/// 10^n for n from 0 to 19, every power of ten that 64 bits hold.
inline constexpr std::array<std::uint64_t, 20> PowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

} // namespace conversion
