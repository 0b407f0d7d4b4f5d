#include "exact_length.h"

#include "digits.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace conversion {
namespace {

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

} // namespace

std::optional<Floor> ScaledFloor(const ExactNumber& number, std::uint64_t multiplier,
                                 std::int64_t power) {
    const Mantissa mantissa{number.integer, number.fraction};
    const std::int64_t size = mantissa.Size();
    // Digits before `point` are the whole part of |number| × 10^power, those after it the rest.
    const std::int64_t point = number.point + power;

    // floor(multiplier × rest), from the last digit up, as a product is written by hand: the
    // carry is below the multiplier, and the product is whole when every digit it drops is 0.
    // Far below the point, the rest is too small to reach 1, and whole only when it is 0. A
    // multiplier below 2^59 keeps the carry's sums within 64 bits, whose division by ten is a
    // multiplication.
    std::uint64_t carry = 0;
    bool exact = true;
    if (multiplier >= std::uint64_t{1} << 59) {
        return std::nullopt;
    }
    if (point > -MaxRestZeros) {
        for (std::int64_t i = size - 1; i >= std::max<std::int64_t>(point, 0); --i) {
            const std::uint64_t product =
                static_cast<std::uint64_t>(mantissa.At(i)) * multiplier + carry;
            exact = exact && product % 10 == 0;
            carry = product / 10;
        }
        for (std::int64_t i = std::min<std::int64_t>(point, 0); i < 0; ++i) {
            exact = exact && carry % 10 == 0;
            carry /= 10;
        }
    } else {
        for (std::int64_t i = 0; i < size && exact; ++i) {
            exact = mantissa.At(i) == 0;
        }
    }

    // The first nineteen digits always fit in 64 bits, whose products cost less than 128-bit
    // ones with their overflow checks.
    std::uint64_t head = 0;
    const std::int64_t headDigits = std::min(point, MaxShortDigits);
    for (std::int64_t i = 0; i < headDigits; ++i) {
        head = head * 10 + static_cast<std::uint64_t>(mantissa.At(i));
    }
    Wide whole = head;
    for (std::int64_t i = std::max<std::int64_t>(headDigits, 0); i < point; ++i) {
        if (__builtin_mul_overflow(whole, Wide{10}, &whole) ||
            __builtin_add_overflow(whole, static_cast<Wide>(mantissa.At(i)), &whole)) {
            return std::nullopt;
        }
        // Past the digits, the zeros of the exponent: once the whole is zero it stays zero.
        if (i >= size && whole == 0) {
            break;
        }
    }
    Wide product = 0;
    if (__builtin_mul_overflow(whole, Wide{multiplier}, &product) ||
        __builtin_add_overflow(product, Wide{carry}, &product)) {
        return std::nullopt;
    }
    return Floor{product, exact};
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

std::optional<ExactLength> InSixteenths(bool negative, const Floor& units) {
    // A sixteenth of an inch is 25 400 units of 1/16000 mm; the rest counts 1/32000 mm, odd for
    // a length between two of its even units.
    constexpr std::uint64_t UnitsPerSixteenthHere = UnitsPerSixteenth / 2;
    // A 64-bit division where the units fit in 64 bits: a 128-bit one costs several times more.
    const Wide sixteenths = units.value >> 64 == 0
                                ? static_cast<std::uint64_t>(units.value) / UnitsPerSixteenthHere
                                : units.value / UnitsPerSixteenthHere;
    const auto rest =
        static_cast<std::uint32_t>(units.value - sixteenths * UnitsPerSixteenthHere) * 2 +
        (units.exact ? 0 : 1);
    if (sixteenths > Limit || (sixteenths == Limit && rest > 0)) {
        return std::nullopt;
    }
    return ExactLength{negative, static_cast<std::uint64_t>(sixteenths), rest};
}

} // namespace conversion
