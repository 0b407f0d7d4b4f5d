#include "exact_length.h"

#include "digits.h"

#include <cstddef>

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

std::optional<ExactLength> ReadExactLength(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    ExactLength length;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        length.negative = text[at] == '-';
        ++at;
    }
    const std::size_t integerEnd = SkipDigits(text, at);
    const std::string_view integer = text.substr(at, integerEnd - at);
    std::string_view fraction;
    std::size_t end = integerEnd;
    if (end < text.size() && text[end] == '.') {
        end = SkipDigits(text, integerEnd + 1);
        fraction = text.substr(integerEnd + 1, end - integerEnd - 1);
    }
    if (integer.empty() && fraction.empty()) {
        return std::nullopt;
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

    // Mantissa digit i (0-based) stands for 10^(point - 1 - i) mm.
    const Mantissa mantissa{integer, fraction};
    const std::int64_t point = static_cast<std::int64_t>(integer.size()) + exponent;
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
