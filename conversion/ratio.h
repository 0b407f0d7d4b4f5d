#pragma once

// Exact ratios of the short numbers that fractions of an inch are written with.

#include "exact_length.h"

#include <cstdint>
#include <optional>

namespace conversion {

/// ±numerator / denominator × 10^exponent, exactly, in whole numbers of 128 bits. Every
/// operation gives no value where a whole number would leave them.
class Ratio {
public:
    /// The number exactly, when it has at most 19 significant digits and is 0 or between
    /// 10^-300 and 10^300 in magnitude, far from the ends of the range of a double.
    static std::optional<Ratio> Of(const ExactNumber& number);

    /// A whole number.
    static Ratio OfWhole(std::uint64_t value) { return Ratio{false, value, 1, 0}; }

    /// The sum, the product, the quotient (none for a zero divisor) and the product by a whole
    /// number, in lowest terms.
    friend std::optional<Ratio> operator+(const Ratio& a, const Ratio& b);
    friend std::optional<Ratio> operator*(const Ratio& a, const Ratio& b);
    friend std::optional<Ratio> operator/(const Ratio& a, const Ratio& b);
    std::optional<Ratio> Times(std::uint64_t factor) const;
    /// The ratio × 10^places.
    Ratio Shifted(std::int64_t places) const;

    Ratio operator-() const;
    bool Negative() const { return m_negative && m_numerator != 0; }
    bool Zero() const { return m_numerator == 0; }

    /// floor(|ratio| × multiplier × 10^power) and whether it is exact; no value where it does
    /// not fit in 128 bits.
    std::optional<conversion::Floor> FloorOf(std::uint64_t multiplier, std::int64_t power) const;

private:
    typedef Wide Whole;
    Ratio(bool negative, Whole numerator, Whole denominator, std::int64_t exponent);

    bool m_negative = false;
    Whole m_numerator = 0;
    Whole m_denominator = 1;
    std::int64_t m_exponent = 0;
};

} // namespace conversion
