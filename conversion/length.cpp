/*
 * Holds a length as either a decimal with its unit or a ratio, and answers each question from
 * whichever form is stored. Scaling is left to `ScaledFloor` or to the ratio's own `FloorOf`, and
 * `AtLeast` builds on that floor, so nothing is rounded on the way.
 */
#include "length.h"

namespace conversion {

Length Length::Decimal(const ExactNumber& number, std::uint64_t factor, std::int64_t places) {
    Length length;
    // The digits stay views into the caller's text, which must outlive this length and its copies.
    length.m_value = ScaledNumber{number, factor, places};
    return length;
}

Length Length::Exact(const Ratio& ratio) {
    Length length;
    length.m_value = ratio;
    return length;
}

bool Length::Negative() const {
    if (const auto* ratio = std::get_if<Ratio>(&m_value)) {
        return ratio->Negative();
    }
    return std::get<ScaledNumber>(m_value).number.negative;
}

Length Length::Negated() const {
    Length negated = *this;
    if (auto* ratio = std::get_if<Ratio>(&negated.m_value)) {
        *ratio = -*ratio;
    } else {
        auto& number = std::get<ScaledNumber>(negated.m_value).number;
        // The digits hold only the magnitude, so flipping the flag is enough; a zero changes sign
        // too.
        number.negative = !number.negative;
    }
    return negated;
}

std::optional<Ratio> Length::AsRatio() const {
    if (const auto* ratio = std::get_if<Ratio>(&m_value)) {
        return *ratio;
    }
    const ScaledNumber& scaled = std::get<ScaledNumber>(m_value);
    const auto ratio = Ratio::Of(scaled.number);
    const auto times = ratio ? ratio->Times(scaled.factor) : std::nullopt;
    return times ? std::optional{times->Shifted(scaled.places)} : std::nullopt;
}

std::optional<Floor> Length::FloorOf(std::uint64_t multiplier, std::int64_t power) const {
    if (const auto* ratio = std::get_if<Ratio>(&m_value)) {
        return ratio->FloorOf(multiplier, power);
    }
    const ScaledNumber& scaled = std::get<ScaledNumber>(m_value);
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(multiplier, scaled.factor, &product)) {
        return std::nullopt;
    }
    // Both scales merge into one call, so the floor is taken once: 2 with factor 254, places -1
    // and multiplier 64 gives floor(2 × 16256 / 10) = 3251, not exact.
    return ScaledFloor(scaled.number, product, power + scaled.places);
}

bool Length::AtLeast(std::uint64_t multiplier, std::int64_t power) const {
    // floor(|x| × multiplier × 10^-power) is 1 or more, or beyond 128 bits.
    const auto floor = FloorOf(multiplier, -power);
    return !floor || floor->value != 0;
}

} // namespace conversion
