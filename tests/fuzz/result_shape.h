#pragma once

// What a result box may hold, written out by hand from the display rules and not from the
// engine's formatting code, so that the fuzz targets judge the engine rather than restate it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fuzz {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, IsDigit);
}

/// Whether `text` is the integer part of a number as the result pattern writes it: "0", or one
/// to three digits, or more digits with one blank before the last three, never a leading zero.
constexpr bool IsPatternInteger(std::string_view text) {
    if (text == "0") {
        return true;
    }
    const std::size_t blank = text.find(' ');
    const std::string_view head = text.substr(0, blank);
    if (head.empty() || head[0] == '0' || !AllDigits(head)) {
        return false;
    }
    if (blank == std::string_view::npos) {
        return head.size() <= 3;
    }
    const std::string_view group = text.substr(blank + 1);
    return group.size() == 3 && AllDigits(group);
}

/// Whether `text` is a number as the result pattern writes it: an optional "-", its integer
/// part, then optionally "." and one to six digits that do not end in 0. A zero carries no sign.
constexpr bool IsPatternNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view integer = text.substr(0, point);
    if (!IsPatternInteger(integer)) {
        return false;
    }
    if (point == std::string_view::npos) {
        return integer != "0" || !negative;
    }
    const std::string_view decimals = text.substr(point + 1);
    return !decimals.empty() && decimals.size() <= 6 && !decimals.ends_with('0') &&
           AllDigits(decimals);
}

/// A fraction result taken apart: -W.n/d, W.n/d, -n/d or n/d.
struct Fraction {
    bool negative = false;
    std::uint64_t whole = 0;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 0;
};

namespace detail {

// The value of a run of digits and at most one blank, nullopt past 18 digits.
constexpr std::optional<std::uint64_t> ValueOf(std::string_view digits) {
    std::uint64_t value = 0;
    std::size_t count = 0;
    for (const char c : digits) {
        if (c == ' ') {
            continue;
        }
        if (!IsDigit(c) || ++count > 18) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// The numerator or denominator: digits without a leading zero.
constexpr std::optional<std::uint64_t> TermOf(std::string_view digits) {
    if (digits.empty() || digits[0] == '0' || !AllDigits(digits)) {
        return std::nullopt;
    }
    return ValueOf(digits);
}

} // namespace detail

/// The fraction that `text` writes, when it has the shape of one: whole inches in plain digits, as
/// an entry has them, without a leading zero and never "0" (absent without whole inches, the
/// sign alone before a negative fraction),
/// then n/d with d a power of two from 2 to 64 and n odd and below d, that is in lowest terms.
constexpr std::optional<Fraction> ReadFraction(std::string_view text) {
    Fraction fraction;
    fraction.negative = text.starts_with('-');
    if (fraction.negative) {
        text.remove_prefix(1);
    }
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view numerator = text.substr(0, slash);
    const std::size_t point = numerator.find('.');
    if (point != std::string_view::npos) {
        const std::string_view whole = numerator.substr(0, point);
        if (whole.empty() || whole[0] == '0' || !AllDigits(whole)) {
            return std::nullopt; // a fraction below one inch is written n/d, or -n/d
        }
        const auto value = detail::ValueOf(whole);
        if (!value) {
            return std::nullopt;
        }
        fraction.whole = *value;
        numerator.remove_prefix(point + 1);
    }
    const auto n = detail::TermOf(numerator);
    const auto d = detail::TermOf(text.substr(slash + 1));
    if (!n || !d) {
        return std::nullopt;
    }
    const bool powerOfTwo = *d >= 2 && *d <= 64 && (*d & (*d - 1)) == 0;
    if (!powerOfTwo || *n % 2 == 0 || *n >= *d) {
        return std::nullopt;
    }
    fraction.numerator = *n;
    fraction.denominator = *d;
    return fraction;
}

} // namespace fuzz

namespace fuzz {

// The judges themselves, on results right and wrong, so that a lax one cannot pass everything.
static_assert(IsPatternNumber("0") && IsPatternNumber("-0.5") && IsPatternNumber("1 016") &&
              IsPatternNumber("15000000000000 000") && IsPatternNumber("0.000001"));
static_assert(!IsPatternNumber("-0") && !IsPatternNumber("1016") && !IsPatternNumber("01") &&
              !IsPatternNumber("1 01") && !IsPatternNumber("1.50") && !IsPatternNumber(".5") &&
              !IsPatternNumber("1.") && !IsPatternNumber("0.0000001") && !IsPatternNumber(""));
static_assert(ReadFraction("3/8") && ReadFraction("-3/8") && ReadFraction("1000.63/64") &&
              ReadFraction("-12.1/2"));
static_assert(!ReadFraction(".3/8") && !ReadFraction("-.3/8") && !ReadFraction("0.3/8") &&
              !ReadFraction("1 000.3/8") && !ReadFraction("6/8") && !ReadFraction("3/128") &&
              !ReadFraction("9/8") && !ReadFraction("1/1") && !ReadFraction("1.3/8 "));

} // namespace fuzz
