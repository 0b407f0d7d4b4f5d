#include "read_number.h"

#include "digits.h"

#include <cmath>
#include <cstddef>
#include <fast_float/fast_float.h>
#include <system_error>

namespace conversion {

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

    // fast_float rather than std::from_chars, which WebAssembly's libc++ lacks for double, so
    // that every target reads numbers with the same code. It takes no "+" and no sign at all
    // here: the sign is put back afterwards, so that -0 keeps its sign like any other value.
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    double value = 0.0;
    const auto ec =
        fast_float::from_chars(first, last, value, fast_float::chars_format::general).ec;
    if (ec != std::errc{}) {
        return 0.0;
    }
    // fast_float reports no range error: beyond the double range it gives infinity (which the
    // digits read above can spell no other way), and below it the nearest double or 0.
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace conversion
