#pragma once

// An exact length, in the unit of the column it was typed in, which every result is computed
// from: a decimal of any number of digits times a unit, or an exact ratio.

#include "exact_length.h"
#include "ratio.h"

#include <cstdint>
#include <optional>
#include <variant>

namespace conversion {

/// A decimal of any number of digits times a unit: number × factor × 10^places.
struct ScaledNumber {
    ExactNumber number;
    std::uint64_t factor = 1;
    std::int64_t places = 0;
};

class Length {
public:
    /// number × factor × 10^places.
    static Length Decimal(const ExactNumber& number, std::uint64_t factor, std::int64_t places);
    static Length Exact(const Ratio& ratio);

    bool Negative() const;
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
    std::variant<ScaledNumber, Ratio> m_value;
};

} // namespace conversion
