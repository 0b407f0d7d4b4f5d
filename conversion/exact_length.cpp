#include "exact_length.h"

#include "digits.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace conversion {
namespace {

// An exponent beyond this many digits' worth puts any nonzero mantissa past 2^53 inches or below
// 1/32000 mm whatever the length of the text, so counting stops there, never overflowing.
constexpr std::int64_t ExponentLimit = 1'000'000'000'000'000;

// Beyond 10^18 mm whole, a length is past 2^53 inches (2.3 * 10^17 mm) and no longer fits.
constexpr std::int64_t MaxWholeDigits = 18;

// Whole millimetres are counted 127 at a time, 80 sixteenths of an inch exactly, so that no
// sum of units leaves 64 bits.
constexpr std::uint64_t MmPerCycle = 127;
constexpr std::uint64_t SixteenthsPerCycle = 80;
constexpr std::uint64_t UnitsPerMm = 32'000;

constexpr std::uint64_t Limit = std::uint64_t{1} << 57; // 2^53 inches, in sixteenths

// Below this many zeros after the point, the rest times a 64-bit multiplier stays below 1.
constexpr std::int64_t MaxRestZeros = 20;

// The significant digits that always fit in 64 bits.
constexpr std::int64_t MaxShortDigits = 19;

// The mantissa's digits as one run, the integer digits then the fraction digits, with zeros
// on either side of it.
class Mantissa {
public:
    Mantissa(std::string_view integer, std::string_view fraction)
        : m_integer(integer), m_fraction(fraction) {}

    std::int64_t Size() const {
        return static_cast<std::int64_t>(m_integer.size() + m_fraction.size());
    }

    int At(std::int64_t i) const {
        if (i < 0 || i >= Size()) {
            return 0;
        }
        const auto at = static_cast<std::size_t>(i);
        return (at < m_integer.size() ? m_integer[at] : m_fraction[at - m_integer.size()]) - '0';
    }

    // The digits from `first` on, `count` of them, as a whole number.
    std::uint64_t Whole(std::int64_t first, std::int64_t count) const {
        std::uint64_t value = 0;
        for (std::int64_t i = first; i < first + count; ++i) {
            value = value * 10 + static_cast<std::uint64_t>(At(i));
        }
        return value;
    }

private:
    std::string_view m_integer;
    std::string_view m_fraction;
};

// The exponent of the given digits and sign, saturated at ExponentLimit.
std::int64_t Exponent(std::string_view digits, bool negative) {
    std::int64_t power = 0;
    for (const char c : digits) {
        power = power * 10 + (c - '0');
        if (power >= ExponentLimit) {
            power = ExponentLimit;
            break;
        }
    }
    return negative ? -power : power;
}

} // namespace

ExactNumber ReadExactNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    ExactNumber number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        number.negative = text[at] == '-';
        ++at;
    }
    const std::size_t integerEnd = SkipDigits(text, at);
    number.integer = text.substr(at, integerEnd - at);
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.') {
        end = SkipDigits(text, integerEnd + 1);
        number.fraction = text.substr(integerEnd + 1, end - integerEnd - 1);
    }
    if (number.integer.empty() && number.fraction.empty()) {
        return {};
    }
    std::int64_t exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t digits = end + 1;
        const bool negative = digits < text.size() && text[digits] == '-';
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
            ++digits;
        }
        exponent = Exponent(text.substr(digits, SkipDigits(text, digits) - digits), negative);
    }
    number.point = static_cast<std::int64_t>(number.integer.size()) + exponent;
    return number;
}

std::optional<std::uint64_t> ScaledFloor(const ExactNumber& number, std::uint64_t multiplier,
                                         std::int64_t power) {
    const Mantissa mantissa{number.integer, number.fraction};
    const std::int64_t size = mantissa.Size();
    // Digits before `point` are the whole part of |number| × 10^power, those after it the rest.
    const std::int64_t point = number.point + power;

    // floor(multiplier × rest), from the last digit up, as a product is written by hand: the
    // carry is below the multiplier. Far below the point, the rest is too small to reach 1.
    std::uint64_t carry = 0;
    if (point > -MaxRestZeros) {
        for (std::int64_t i = size - 1; i >= std::max<std::int64_t>(point, 0); --i) {
            carry = (static_cast<std::uint64_t>(mantissa.At(i)) * multiplier + carry) / 10;
        }
        for (std::int64_t i = std::min<std::int64_t>(point, 0); i < 0; ++i) {
            carry /= 10;
        }
    }

    std::uint64_t whole = 0;
    for (std::int64_t i = 0; i < point; ++i) {
        const auto digit = static_cast<std::uint64_t>(mantissa.At(i));
        if (whole > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        whole = whole * 10 + digit;
        // Past the digits, the zeros of the exponent: once the whole is zero it stays zero.
        if (i >= size && whole == 0) {
            break;
        }
    }
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(whole, multiplier, &product) ||
        __builtin_add_overflow(product, carry, &product)) {
        return std::nullopt;
    }
    return product;
}

std::optional<ScaledInteger> ToScaledInteger(const ExactNumber& number) {
    const Mantissa mantissa{number.integer, number.fraction};
    std::int64_t first = 0;
    while (first < mantissa.Size() && mantissa.At(first) == 0) {
        ++first;
    }
    if (first == mantissa.Size()) {
        return ScaledInteger{number.negative, 0, 0};
    }
    std::int64_t last = mantissa.Size() - 1;
    while (mantissa.At(last) == 0) {
        --last;
    }
    if (last - first >= MaxShortDigits) {
        return std::nullopt;
    }
    return ScaledInteger{number.negative, mantissa.Whole(first, last - first + 1),
                         number.point - 1 - last};
}

std::optional<ExactLength> ReadExactLength(std::string_view text) {
    const ExactNumber number = ReadExactNumber(text);
    if (number.integer.empty() && number.fraction.empty()) {
        return std::nullopt;
    }
    ExactLength length;
    length.negative = number.negative;
    const Mantissa mantissa{number.integer, number.fraction};
    const std::int64_t point = number.point;
    std::int64_t first = 0;
    while (first < mantissa.Size() && mantissa.At(first) == 0) {
        ++first;
    }
    if (first == mantissa.Size()) {
        return length; // zero
    }
    std::int64_t last = mantissa.Size() - 1;
    while (mantissa.At(last) == 0) {
        --last;
    }
    if (point - first > MaxWholeDigits) {
        return std::nullopt;
    }

    // The whole millimetres, then the units of the decimals: a thousandth is 32 units, and the
    // next four decimals count 1/16000 mm (two units) for every 625 of them. A length between two
    // even units, whatever it is that puts it there, is the odd unit between them.
    const std::uint64_t whole = first < point ? mantissa.Whole(first, point - first) : 0;
    const std::uint64_t thousandths = mantissa.Whole(point, 3);
    const std::uint64_t tenMillionths = mantissa.Whole(point + 3, 4);
    const bool inexact = tenMillionths % 625 != 0 || last >= point + 7;
    const std::uint64_t units =
        thousandths * UnitsPerMicrometre + 2 * (tenMillionths / 625) + (inexact ? 1 : 0);

    // 127 mm are 80 sixteenths exactly: cycles of 127 mm keep the sums within 64 bits.
    const std::uint64_t withinCycle = (whole % MmPerCycle) * UnitsPerMm + units;
    length.sixteenths = whole / MmPerCycle * SixteenthsPerCycle + withinCycle / UnitsPerSixteenth;
    length.rest = static_cast<std::uint32_t>(withinCycle % UnitsPerSixteenth);
    if (length.sixteenths > Limit || (length.sixteenths == Limit && length.rest > 0)) {
        return std::nullopt;
    }
    return length;
}

} // namespace conversion
