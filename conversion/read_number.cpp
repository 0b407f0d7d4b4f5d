#include "read_number.h"

#include "digits.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <system_error>

namespace conversion {
namespace {

// Whether the number spelt by `digits` (sign, mantissa, exponent) is at least 1 in magnitude, for
// telling an overflow from an underflow when the double range is left. The exponent is
// saturated so that no amount of digits overflows the count.
bool AtLeastOne(std::string_view mantissa, std::string_view exponent) {
    std::int64_t magnitude = 0; // decimal exponent of the leading nonzero digit, plus one
    bool seenPoint = false;
    bool seenNonzero = false;
    for (const char c : mantissa) {
        if (c == '.') {
            seenPoint = true;
        } else if (c != '0' || seenNonzero) {
            seenNonzero = true;
            if (!seenPoint) {
                ++magnitude;
            } else {
                break;
            }
        } else if (seenPoint) {
            --magnitude;
        }
    }
    std::int64_t power = 0;
    bool negative = false;
    for (const char c : exponent) {
        if (c == '-') {
            negative = true;
        } else if (IsDigit(c) && power < 1'000'000'000) {
            power = power * 10 + (c - '0');
        }
    }
    return magnitude + (negative ? -power : power) > 0;
}

} // namespace

std::optional<double> ReadNumber(std::string_view text) {
    // A loop rather than find_first_not_of, which looks each byte up in the set with memchr.
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    if (at == text.size()) {
        return 0.0;
    }
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t mantissaStart = at;
    const std::size_t integerEnd = SkipDigits(text, at);
    std::size_t mantissaEnd = integerEnd;
    std::size_t digitCount = integerEnd - mantissaStart;
    if (mantissaEnd < text.size() && text[mantissaEnd] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, mantissaEnd + 1);
        digitCount += fractionEnd - (mantissaEnd + 1);
        mantissaEnd = fractionEnd;
    }
    if (digitCount == 0) {
        return 0.0;
    }
    std::size_t end = mantissaEnd;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t digits = end + 1;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
            ++digits;
        }
        const std::size_t exponentEnd = SkipDigits(text, digits);
        if (exponentEnd > digits) {
            end = exponentEnd;
        }
    }

    // from_chars takes no "+" and no sign at all here: the sign is put back afterwards, so that
    // -0 keeps its sign like any other value.
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    double value = 0.0;
    const auto ec = std::from_chars(first, last, value, std::chars_format::general).ec;
    if (ec == std::errc::result_out_of_range) {
        if (AtLeastOne(text.substr(mantissaStart, mantissaEnd - mantissaStart),
                       text.substr(mantissaEnd, end - mantissaEnd))) {
            return std::nullopt;
        }
        value = 0.0;
    } else if (ec != std::errc{}) {
        return 0.0;
    }
    return negative ? -value : value;
}

} // namespace conversion
