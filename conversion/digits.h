#pragma once

// Digit tests shared by the engine's readers of number texts.

#include <cstddef>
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

} // namespace conversion
