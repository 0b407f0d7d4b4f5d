#pragma once

// An exact length, in the unit of the column it was typed in, which every result is computed
// from: a decimal of any number of digits times a unit, or an exact ratio.

#include "exact_length.h"
#include "ratio.h"

#include <cstdint>
#include <optional>

namespace conversion {

class Length {
public:
    /// number × factor × 10^places.
    static Length Decimal(const ExactNumber& number, std::uint64_t factor, std::int64_t places);
    static Length Exact(const Ratio& ratio);

    bool Negative() const { return m_ratio ? m_ratio->Negative() : m_decimal.negative; }
    Length Negated() const;

    /// The length as a ratio, when its numbers are short enough for one (at most 19 significant
    /// digits, within 10^±300).
    std::optional<Ratio> AsRatio() const;

    /// floor(|length| × multiplier × 10^power), and whether it is exact; no value beyond 128
    /// bits.
    std::optional<Floor> FloorOf(std::uint64_t multiplier, std::int64_t power) const;

    /// Whether |length| × multiplier is 10^power or more.
    bool AtLeast(std::uint64_t multiplier, std::int64_t power) const;

private:
    ExactNumber m_decimal;
    std::uint64_t m_factor = 1;
    std::int64_t m_places = 0;
    std::optional<Ratio> m_ratio;
};

} // namespace conversion
