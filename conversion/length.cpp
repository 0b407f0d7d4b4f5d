#include "length.h"

namespace conversion {

Length Length::Decimal(const ExactNumber& number, std::uint64_t factor, std::int64_t places) {
    Length length;
    length.m_decimal = number;
    length.m_factor = factor;
    length.m_places = places;
    return length;
}

Length Length::Exact(const Ratio& ratio) {
    Length length;
    length.m_ratio = ratio;
    return length;
}

Length Length::Negated() const {
    Length negated = *this;
    if (m_ratio) {
        negated.m_ratio = -*m_ratio;
    } else {
        negated.m_decimal.negative = !m_decimal.negative;
    }
    return negated;
}

std::optional<Ratio> Length::AsRatio() const {
    if (m_ratio) {
        return m_ratio;
    }
    const auto ratio = Ratio::Of(m_decimal);
    const auto times = ratio ? ratio->Times(m_factor) : std::nullopt;
    return times ? std::optional{times->Shifted(m_places)} : std::nullopt;
}

std::optional<Floor> Length::FloorOf(std::uint64_t multiplier, std::int64_t power) const {
    if (m_ratio) {
        return m_ratio->FloorOf(multiplier, power);
    }
    Wide product = Wide{multiplier} * m_factor;
    if (product >> 64 != 0) {
        return std::nullopt;
    }
    return ScaledFloor(m_decimal, static_cast<std::uint64_t>(product), power + m_places);
}

bool Length::AtLeast(std::uint64_t multiplier, std::int64_t power) const {
    // floor(|x| × multiplier × 10^-power) is 1 or more, or beyond 128 bits.
    const auto floor = FloorOf(multiplier, -power);
    return !floor || floor->value != 0;
}

} // namespace conversion
