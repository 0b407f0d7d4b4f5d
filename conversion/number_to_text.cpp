#include "number_to_text.h"

#include "digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace conversion {
namespace {

constexpr int Precision = 15;

// The significant digits of a positive value and the decimal exponent of the first one
// (value = d.ddd × 10^exponent), rounded to at most Precision digits, no trailing zeros.
struct Digits {
    std::array<char, 24> digits;
    int count = 0;
    int exponent = 0;
};

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;

// The digits that "%.15g" rounds the exact value to, for the lengths people convert, 1e-5 to
// 1e15, in whole numbers: the value is m / 2^s exactly, so its 15 digits are m × 10^p / 2^s
// rounded to nearest, ties to even, with p = 14 - exponent at most 19 and the product below
// 2^117. It takes a fraction of the time of a 15-digit to_chars, the larger part of a conversion.
bool FifteenDigits(double value, Digits& out) {
    if (!(value >= 1e-5 && value < 1e15)) {
        return false;
    }
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int shift = 1075 - static_cast<int>(bits >> 52);
    // The decimal exponent is floor(binary exponent × log10(2)) or one more, and below 15.
    int exponent = std::min((((52 - shift) * 78913) >> 18) + 1, Precision - 1);
    const Wide lowest = Wide{PowersOfTen[Precision - 1]} << shift;
    Wide product = Wide{mantissa} * PowersOfTen[static_cast<std::size_t>(Precision - 1 - exponent)];
    if (product < lowest) {
        --exponent;
        product *= 10;
    }
    auto whole = static_cast<std::uint64_t>(product >> shift);
    const Wide rest = product & ((Wide{1} << shift) - 1);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && whole % 2 == 1)) {
        ++whole;
    }
    if (whole == PowersOfTen[Precision]) {
        whole = PowersOfTen[Precision - 1];
        ++exponent;
    }
    std::to_chars(out.digits.data(), out.digits.data() + out.digits.size(), whole);
    int count = Precision;
    while (out.digits[static_cast<std::size_t>(count - 1)] == '0') {
        --count;
    }
    out.count = count;
    out.exponent = exponent;
    return true;
}
#else
bool FifteenDigits(double, Digits&) {
    return false;
}
#endif

// The digits of any positive finite value, from to_chars: what FifteenDigits leaves, the lengths
// far below or beyond those people convert.
void DigitsOf(double value, Digits& out) {
    // d.dddddddddddddde±x: 15 significant digits, correctly rounded.
    std::array<char, 32> written;
    const char* end = std::to_chars(written.data(), written.data() + written.size(), value,
                                    std::chars_format::scientific, Precision - 1)
                          .ptr;
    const std::string_view text{written.data(), static_cast<std::size_t>(end - written.data())};
    const std::size_t e = text.find('e');
    int count = 0;
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            out.digits[static_cast<std::size_t>(count++)] = c;
        }
    }
    while (count > 1 && out.digits[static_cast<std::size_t>(count - 1)] == '0') {
        --count;
    }
    out.count = count;
    const std::string_view exponent = text.substr(e + 1);
    std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), out.exponent);
}

// "%.15g" of the digits, without its "0" before the point and with "E" for "e".
std::size_t Format(const Digits& number, char* text) {
    const std::string_view digits{number.digits.data(), static_cast<std::size_t>(number.count)};
    const int exponent = number.exponent;
    char* at = text;
    if (exponent < -4 || exponent >= Precision) {
        *at++ = digits[0];
        if (digits.size() > 1) {
            *at++ = '.';
            at = std::ranges::copy(digits.substr(1), at).out;
        }
        *at++ = 'E';
        *at++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            *at++ = '0';
        }
        return static_cast<std::size_t>(std::to_chars(at, at + 3, magnitude).ptr - text);
    }
    if (exponent < 0) {
        *at++ = '.';
        at = std::ranges::fill_n(at, -exponent - 1, '0');
        return static_cast<std::size_t>(std::ranges::copy(digits, at).out - text);
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        at = std::ranges::copy(digits, at).out;
        return static_cast<std::size_t>(
            std::ranges::fill_n(at, static_cast<std::ptrdiff_t>(integerDigits - digits.size()),
                                '0') -
            text);
    }
    at = std::ranges::copy(digits.substr(0, integerDigits), at).out;
    *at++ = '.';
    return static_cast<std::size_t>(std::ranges::copy(digits.substr(integerDigits), at).out - text);
}

} // namespace

ShortText NumberToText(double value) {
    if (!std::isfinite(value)) {
        return {};
    }
    if (value == 0.0) {
        return ShortText{" 0"};
    }
    // "%.15g" rounding, exponent rule and trailing-zero removal, without the locale.
    std::array<char, 32> text;
    text[0] = value < 0 ? '-' : ' ';
    Digits digits;
    if (!FifteenDigits(std::fabs(value), digits)) {
        DigitsOf(std::fabs(value), digits);
    }
    return ShortText{{text.data(), 1 + Format(digits, text.data() + 1)}};
}

ShortText WholeToText(double value) {
    // Whole numbers below 10^15 are their own digits in "%.15g": no rounding to do.
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        std::array<char, 24> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       static_cast<std::int64_t>(value))
                             .ptr;
        return ShortText{{digits.data(), static_cast<std::size_t>(end - digits.data())}};
    }
    const ShortText text = NumberToText(value);
    std::string_view digits = text.view();
    if (digits.starts_with(' ')) {
        digits.remove_prefix(1);
    }
    return ShortText{digits};
}

} // namespace conversion
