#include "apply_pattern.h"

#include "constants.h"
#include "digits.h"
#include "exact_result.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace conversion {
namespace {

// No length that is read has more integer digits than this: a text beyond it shows nothing.
constexpr std::int64_t MaxIntegerDigits = 309;
constexpr std::size_t MaxDecimals = 32;

struct Layout {
    std::size_t decimals = 0; // "#" after the point
    std::size_t group = 0;    // digits after the blank of the integer part, 0 without grouping
};

constexpr Layout ReadPattern(std::string_view pattern) {
    const auto point = pattern.find('.');
    const auto integer = pattern.substr(0, point);
    const auto blank = integer.rfind(' ');
    Layout layout;
    if (blank != std::string_view::npos) {
        layout.group = static_cast<std::size_t>(std::ranges::count(integer.substr(blank + 1), '#'));
    }
    if (point != std::string_view::npos) {
        layout.decimals = std::min<std::size_t>(
            static_cast<std::size_t>(std::ranges::count(pattern.substr(point + 1), '#')),
            MaxDecimals);
    }
    return layout;
}

// A number text taken apart: its digits without the point, and where the point falls among
// them once the exponent is applied (digit i weighs 10^(pointAt - 1 - i)).
struct Decimal {
    bool negative = false;
    std::string_view integer;
    std::string_view fraction;
    std::int64_t pointAt = 0;

    char digit(std::int64_t i) const {
        if (i < 0) {
            return '0';
        }
        const auto at = static_cast<std::size_t>(i);
        if (at < integer.size()) {
            return integer[at];
        }
        return at - integer.size() < fraction.size() ? fraction[at - integer.size()] : '0';
    }
};

// Writes the digits `from` to `to` (exclusive) of `number`, zeros outside its digits, and returns
// the end of what it wrote: whole runs at a time, since the window can start or end anywhere.
char* CopyDigits(const Decimal& number, std::int64_t from, std::int64_t to, char* out) {
    // The part of the window that falls on `digits`, the run of digits from position `start`.
    const auto run = [&](std::string_view digits, std::int64_t start) {
        const std::int64_t stop = std::min(to, start + static_cast<std::int64_t>(digits.size()));
        if (from < stop) {
            const auto skip = static_cast<std::size_t>(from - start);
            const auto count = static_cast<std::size_t>(stop - from);
            out = std::copy_n(digits.data() + skip, count, out);
            from = stop;
        }
    };
    if (from < 0) {
        const std::int64_t stop = std::min<std::int64_t>(to, 0);
        out = std::fill_n(out, stop - from, '0');
        from = stop;
    }
    run(number.integer, 0);
    run(number.fraction, static_cast<std::int64_t>(number.integer.size()));
    return std::fill_n(out, std::max<std::int64_t>(to - from, 0), '0');
}

std::optional<Decimal> ReadDecimal(std::string_view text) {
    Decimal number;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        number.negative = true;
        ++at;
    }
    const std::size_t integerEnd = SkipDigits(text, at);
    number.integer = text.substr(at, integerEnd - at);
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        number.fraction = text.substr(at + 1, fractionEnd - at - 1);
        if (number.fraction.empty()) {
            return std::nullopt;
        }
        at = fractionEnd;
    }
    if (number.integer.empty() && number.fraction.empty()) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            negative = text[at] == '-';
            ++at;
        }
        const std::size_t exponentEnd = SkipDigits(text, at);
        if (exponentEnd == at) {
            return std::nullopt;
        }
        // Saturated: an exponent this large already puts the value out of every range.
        for (; at < exponentEnd; ++at) {
            exponent = std::min<std::int64_t>(exponent * 10 + (text[at] - '0'), 1'000'000'000'000);
        }
        exponent = negative ? -exponent : exponent;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    number.pointAt = static_cast<std::int64_t>(number.integer.size()) + exponent;
    return number;
}

// The display text of a value's digits, its integer and fractional digits apart, by `layout`:
// the zeros before the first and after the last digit that counts dropped, the integer digits
// grouped.
std::string Write(bool negative, std::string_view integer, std::string_view fraction,
                  const Layout& layout) {
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    fraction = fraction.substr(0, fraction.find_last_not_of('0') + 1);
    if (integer.empty() && fraction.empty()) {
        return "0";
    }

    std::array<char, 4 + MaxIntegerDigits + MaxDecimals> text;
    std::size_t length = 0;
    const auto put = [&](std::string_view part) {
        std::ranges::copy(part, text.begin() + static_cast<std::ptrdiff_t>(length));
        length += part.size();
    };
    if (negative) {
        put("-");
    }
    if (integer.empty()) {
        put("0");
    } else if (layout.group > 0 && integer.size() > layout.group) {
        put(integer.substr(0, integer.size() - layout.group));
        put(" ");
        put(integer.substr(integer.size() - layout.group));
    } else {
        put(integer);
    }
    if (!fraction.empty()) {
        put(".");
        put(fraction);
    }
    return std::string(text.data(), length);
}

// The display text of digits × 10^-decimals, by `layout`, as Write gives it: the integer and
// the decimals apart by one division and written from the end, the decimals' trailing zeros
// dropped. What nearly every result is, on every keystroke.
std::string WriteScaled(bool negative, std::uint64_t digits, std::size_t decimals,
                        const Layout& layout) {
    std::uint64_t integer = digits / PowersOfTen[decimals];
    std::uint64_t fraction = digits % PowersOfTen[decimals];
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    if (integer == 0 && decimals == 0) {
        return "0";
    }
    // A sign, twenty digits and a blank, a point and nineteen decimals.
    std::array<char, 48> text;
    char* const end = text.data() + text.size();
    char* at = end;
    for (std::size_t place = 0; place < decimals; ++place) {
        *--at = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    if (decimals > 0) {
        *--at = '.';
    }
    std::size_t written = 0;
    do {
        if (layout.group > 0 && written == layout.group) {
            *--at = ' ';
        }
        *--at = static_cast<char>('0' + integer % 10);
        integer /= 10;
        ++written;
    } while (integer != 0);
    if (negative) {
        *--at = '-';
    }
    return std::string(at, end);
}

// Every result has the same pattern: read once, at compile time.
constexpr Layout ResultLayout = ReadPattern(ResultPattern);

} // namespace

std::string ApplyPattern(std::string_view value, std::string_view pattern) {
    const auto number = ReadDecimal(value);
    if (!number) {
        return {};
    }
    const Layout layout = pattern == ResultPattern ? ResultLayout : ReadPattern(pattern);
    const auto decimals = static_cast<std::int64_t>(layout.decimals);

    // The first nonzero digit.
    const auto nonzero = [](std::string_view part) {
        return static_cast<std::int64_t>(std::min(part.find_first_not_of('0'), part.size()));
    };
    std::int64_t lead = nonzero(number->integer);
    if (lead == static_cast<std::int64_t>(number->integer.size())) {
        lead += nonzero(number->fraction);
    }
    const std::int64_t integerDigits = std::max<std::int64_t>(number->pointAt - lead, 0);
    if (integerDigits > MaxIntegerDigits) {
        return {};
    }

    // Integer digits then decimals, with one slot in front for a carry out of the rounding. Left
    // uninitialised, like `text` below: only what is written is read, and clearing them both
    // cost more than the rest of the function on a short value.
    std::array<char, 1 + MaxIntegerDigits + MaxDecimals> digits;
    digits[0] = '0';
    const auto size =
        static_cast<std::size_t>(CopyDigits(*number, number->pointAt - integerDigits,
                                            number->pointAt + decimals, digits.data() + 1) -
                                 digits.data());
    if (number->digit(number->pointAt + decimals) >= '5') {
        std::size_t at = size;
        while (digits[--at] == '9') {
            digits[at] = '0';
        }
        ++digits[at];
    }

    const std::string_view all{digits.data(), size};
    const std::string_view integer = all.substr(0, all.size() - layout.decimals);
    return Write(number->negative, integer, all.substr(integer.size()), layout);
}

std::string ApplyPattern(const ScaledInteger& value, std::string_view pattern) {
    const Layout layout = pattern == ResultPattern ? ResultLayout : ReadPattern(pattern);
    std::array<char, 20> written;
    const char* writtenEnd =
        std::to_chars(written.data(), written.data() + written.size(), value.digits).ptr;
    const std::string_view digits{written.data(),
                                  static_cast<std::size_t>(writtenEnd - written.data())};
    if (value.exponent >= 0) {
        // Whole: the digits, then as many zeros as the exponent.
        if (static_cast<std::int64_t>(digits.size()) + value.exponent > MaxIntegerDigits) {
            return {};
        }
        std::array<char, 20 + MaxIntegerDigits> integer;
        const char* end =
            std::fill_n(std::ranges::copy(digits, integer.data()).out, value.exponent, '0');
        return Write(value.negative,
                     {integer.data(), static_cast<std::size_t>(end - integer.data())}, {}, layout);
    }
    const auto decimals = static_cast<std::size_t>(-value.exponent);
    if (decimals > layout.decimals) {
        // More decimals than the pattern shows: rounded, from the number text.
        return ApplyPattern(NumberText(value), pattern);
    }
    if (decimals < PowersOfTen.size()) {
        return WriteScaled(value.negative, value.digits, decimals, layout);
    }
    // The point `decimals` digits from the end, zeros put before the digits where they are fewer.
    const std::string_view integer =
        digits.substr(0, digits.size() - std::min(digits.size(), decimals));
    std::array<char, MaxDecimals> fraction;
    const std::size_t zeros = decimals - (digits.size() - integer.size());
    std::ranges::copy(digits.substr(integer.size()), std::fill_n(fraction.begin(), zeros, '0'));
    return Write(value.negative, integer, {fraction.data(), decimals}, layout);
}

} // namespace conversion
