#include "ratio.h"

#include "digits.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <numeric>

namespace conversion {
namespace {

// Exponents further apart than this make the smaller term vanish below every 128-bit whole
// number: a ratio of them is given up rather than computed.
constexpr std::int64_t MaxSpread = 38;

// Powers of ten far within the range of a double, either way.
constexpr std::int64_t MaxMagnitude = 300;

template <typename Whole> std::optional<Whole> Multiply(Whole a, Whole b) {
    Whole product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

// a × 10^n: a power of ten that 64 bits hold at a time, rather than ten at a time.
template <typename Whole> std::optional<Whole> ShiftUp(Whole a, std::int64_t n) {
    constexpr auto MaxStep = static_cast<std::int64_t>(PowersOfTen.size()) - 1;
    for (; n > 0 && a != 0; n -= MaxStep) {
        const auto next =
            Multiply<Whole>(a, PowersOfTen[static_cast<std::size_t>(std::min(n, MaxStep))]);
        if (!next) {
            return std::nullopt;
        }
        a = *next;
    }
    return a;
}

// a mod b.
Wide Rest(Wide a, Wide b) {
    return a % b;
}

struct QuotientAndRest {
    Wide quotient = 0;
    Wide rest = 0;
};

// a × b = quotient × d + rest, through a product of 256 bits; none for a quotient beyond 128
// bits.
std::optional<QuotientAndRest> MultiplyDivide(Wide a, Wide b, Wide d) {
    // Most lengths people type stay within 64 bits, whose division costs a fraction of a 128-bit
    // one.
    constexpr Wide Max64 = ~std::uint64_t{0};
    std::uint64_t small = 0;
    if (a <= Max64 && b <= Max64 && d <= Max64 &&
        !__builtin_mul_overflow(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b),
                                &small)) {
        const auto divisor = static_cast<std::uint64_t>(d);
        return QuotientAndRest{small / divisor, small % divisor};
    }
    Wide product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) {
        return QuotientAndRest{product / d, Rest(product, d)};
    }
    // The product in four 64-bit limbs, then divided bit by bit.
    const auto low = [](Wide x) { return x & ~std::uint64_t{0}; };
    const Wide a0 = low(a);
    const Wide a1 = a >> 64;
    const Wide b0 = low(b);
    const Wide b1 = b >> 64;
    const Wide p00 = a0 * b0;
    const Wide p01 = a0 * b1;
    const Wide p10 = a1 * b0;
    const Wide p11 = a1 * b1;
    const Wide middle = (p00 >> 64) + low(p01) + low(p10);
    const Wide lowHalf = low(p00) | (low(middle) << 64);
    const Wide highHalf = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
    QuotientAndRest result;
    Wide rest = 0;
    for (int bit = 255; bit >= 0; --bit) {
        const Wide next = bit >= 128 ? (highHalf >> (bit - 128)) & 1 : (lowHalf >> bit) & 1;
        const bool carry = rest >> 127 != 0;
        rest = (rest << 1) | next;
        if (result.quotient >> 127 != 0) {
            return std::nullopt;
        }
        result.quotient <<= 1;
        if (carry || rest >= d) {
            rest -= d;
            result.quotient |= 1;
        }
    }
    result.rest = rest;
    return result;
}

Wide Gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide r = Rest(a, b);
        a = b;
        b = r;
    }
    return a;
}

} // namespace

// Lowest terms keep the numbers of a sum of many terms, or of a midpoint, within 128 bits; the
// powers of ten stay in the exponent.
Ratio::Ratio(bool negative, Whole numerator, Whole denominator, std::int64_t exponent)
    : m_negative(negative), m_numerator(numerator), m_denominator(denominator),
      m_exponent(exponent) {
    if (m_numerator == 0) {
        m_denominator = 1;
        m_exponent = 0;
        return;
    }
    // 64-bit arithmetic where the numbers fit, as most do: 128-bit division is a call.
    constexpr Whole Max64 = ~std::uint64_t{0};
    if (m_numerator <= Max64 && m_denominator <= Max64) {
        auto numerator64 = static_cast<std::uint64_t>(m_numerator);
        auto denominator64 = static_cast<std::uint64_t>(m_denominator);
        if (denominator64 != 1) {
            const std::uint64_t gcd = std::gcd(numerator64, denominator64);
            numerator64 /= gcd;
            denominator64 /= gcd;
        }
        while (numerator64 % 10 == 0) {
            numerator64 /= 10;
            ++m_exponent;
        }
        m_numerator = numerator64;
        m_denominator = denominator64;
        return;
    }
    if (m_denominator != 1) {
        const Wide gcd = Gcd(m_numerator, m_denominator);
        m_numerator /= gcd;
        m_denominator /= gcd;
    }
    while (Rest(m_numerator, 10) == 0) {
        m_numerator /= 10;
        ++m_exponent;
    }
}

std::optional<Ratio> operator*(const Ratio& a, const Ratio& b) {
    using Whole = Ratio::Whole;
    // Crossed first, so that each product is of numbers already in lowest terms.
    const Ratio left{a.m_negative, a.m_numerator, b.m_denominator, 0};
    const Ratio right{b.m_negative, b.m_numerator, a.m_denominator, 0};
    const auto numerator = Multiply<Whole>(left.m_numerator, right.m_numerator);
    const auto denominator = Multiply<Whole>(left.m_denominator, right.m_denominator);
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    return Ratio{a.m_negative != b.m_negative, *numerator, *denominator,
                 a.m_exponent + b.m_exponent + left.m_exponent + right.m_exponent};
}

std::optional<Ratio> Ratio::Of(const ExactNumber& number) {
    const auto scaled = ToScaledInteger(number);
    if (!scaled) {
        return std::nullopt;
    }
    std::int64_t digits = 0;
    for (std::uint64_t n = scaled->digits; n != 0; n /= 10) {
        ++digits;
    }
    if (digits > 0 &&
        (scaled->exponent + digits > MaxMagnitude || scaled->exponent < -MaxMagnitude)) {
        return std::nullopt;
    }
    return Ratio{scaled->negative, scaled->digits, 1, scaled->exponent};
}

Ratio Ratio::operator-() const {
    return Ratio{!m_negative, m_numerator, m_denominator, m_exponent};
}

std::optional<Ratio> Ratio::Times(std::uint64_t factor) const {
    const auto numerator = Multiply<Whole>(m_numerator, factor);
    if (!numerator) {
        return std::nullopt;
    }
    return Ratio{m_negative, *numerator, m_denominator, m_exponent};
}

Ratio Ratio::Shifted(std::int64_t places) const {
    return Ratio{m_negative, m_numerator, m_denominator, m_exponent + places};
}

std::optional<Ratio> operator+(const Ratio& a, const Ratio& b) {
    using Whole = Ratio::Whole;
    if (a.m_numerator == 0) {
        return b;
    }
    if (b.m_numerator == 0) {
        return a;
    }
    // Over the product of the denominators, at the smaller exponent.
    const std::int64_t exponent = std::min(a.m_exponent, b.m_exponent);
    if (std::max(a.m_exponent, b.m_exponent) - exponent > MaxSpread) {
        return std::nullopt;
    }
    const auto denominator = Multiply<Whole>(a.m_denominator, b.m_denominator);
    const auto left = Multiply<Whole>(a.m_numerator, b.m_denominator);
    const auto right = Multiply<Whole>(b.m_numerator, a.m_denominator);
    if (!denominator || !left || !right) {
        return std::nullopt;
    }
    const auto shiftedLeft = ShiftUp<Whole>(*left, a.m_exponent - exponent);
    const auto shiftedRight = ShiftUp<Whole>(*right, b.m_exponent - exponent);
    if (!shiftedLeft || !shiftedRight) {
        return std::nullopt;
    }
    if (a.m_negative == b.m_negative) {
        if (*shiftedLeft > std::numeric_limits<Whole>::max() - *shiftedRight) {
            return std::nullopt;
        }
        return Ratio{a.m_negative, *shiftedLeft + *shiftedRight, *denominator, exponent};
    }
    // Terms of opposite signs: the larger magnitude gives the sign.
    if (*shiftedLeft >= *shiftedRight) {
        return Ratio{a.m_negative, *shiftedLeft - *shiftedRight, *denominator, exponent};
    }
    return Ratio{b.m_negative, *shiftedRight - *shiftedLeft, *denominator, exponent};
}

std::optional<Ratio> operator/(const Ratio& a, const Ratio& b) {
    using Whole = Ratio::Whole;
    if (b.m_numerator == 0) {
        return std::nullopt;
    }
    const auto numerator = Multiply<Whole>(a.m_numerator, b.m_denominator);
    const auto denominator = Multiply<Whole>(a.m_denominator, b.m_numerator);
    if (!numerator || !denominator) {
        return std::nullopt;
    }
    return Ratio{a.m_negative != b.m_negative, *numerator, *denominator,
                 a.m_exponent - b.m_exponent};
}

std::optional<Floor> Ratio::FloorOf(std::uint64_t multiplier, std::int64_t power) const {
    // floor(n × m × 10^s / d) is q × 10^s + floor(r × 10^s / d), with n × m = q × d + r: each
    // step within 128 bits where its result is.
    const auto product = MultiplyDivide(m_numerator, multiplier, m_denominator);
    if (!product) {
        return std::nullopt;
    }
    const std::int64_t shift = m_exponent + power;
    if (shift < 0) {
        Floor floor{product->quotient, product->rest == 0};
        for (std::int64_t n = shift; n < 0 && floor.value != 0; ++n) {
            floor.exact = floor.exact && Rest(floor.value, 10) == 0;
            floor.value /= 10;
        }
        return floor;
    }
    const auto whole = ShiftUp<Whole>(product->quotient, shift);
    const auto scale = shift <= MaxSpread ? ShiftUp<Whole>(1, shift) : std::nullopt;
    const auto rest = scale ? MultiplyDivide(product->rest, *scale, m_denominator) : std::nullopt;
    if (!whole || !rest || *whole > ~Whole{0} - rest->quotient) {
        return std::nullopt;
    }
    return Floor{*whole + rest->quotient, rest->rest == 0};
}

} // namespace conversion
