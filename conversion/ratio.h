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

    /// The sum, the quotient and the product by a whole number.
    friend std::optional<Ratio> operator+(const Ratio& a, const Ratio& b);
    friend std::optional<Ratio> operator/(const Ratio& a, const Ratio& b);
    std::optional<Ratio> Times(std::uint64_t factor) const;
    /// The ratio × 10^places.
    Ratio Shifted(std::int64_t places) const;

    Ratio operator-() const;
    bool Negative() const { return m_negative; }

    /// floor(|ratio| × multiplier × 10^power), no value where it does not fit in 64 bits.
    std::optional<std::uint64_t> Floor(std::uint64_t multiplier, std::int64_t power) const;

private:
#ifdef __SIZEOF_INT128__
    __extension__ typedef unsigned __int128 Whole;
#else
    typedef std::uint64_t Whole;
#endif
    Ratio(bool negative, Whole numerator, Whole denominator, std::int64_t exponent)
        : m_negative(negative), m_numerator(numerator), m_denominator(denominator),
          m_exponent(exponent) {}

    bool m_negative = false;
    Whole m_numerator = 0;
    Whole m_denominator = 1;
    std::int64_t m_exponent = 0;
};

} // namespace conversion
