#include "apply_pattern.h"
#include "constants.h"
#include "conversion.h"
#include "digits.h"
#include "exact_result.h"
#include "sixty_fourths.h"

#include <cstdint>
#include <optional>

namespace conversion {
namespace {

// An inch is 25.4 mm: inches are millimetres × 5 / 127.
constexpr std::uint64_t Fifths = 5;
constexpr std::uint64_t InchesPer127Fifths = 127;

// 64ths of an inch in a millimetre: 64 / 25.4 is 320 / 127.
constexpr std::uint64_t SixtyFourthsTimes127PerMm = 320;

// Nothing is computed for a length of 10^300 or more in either unit.
constexpr std::int64_t LimitPower = 300;

} // namespace

std::optional<std::uint64_t> SixtyFourths(const Length& length, Column column) {
    const auto floor = column == Column::Inches ? length.FloorOf(SixtyFourthsPerInch, 0)
                                                : length.FloorOf(SixtyFourthsTimes127PerMm, 0);
    if (!floor || !floor->exact) {
        return std::nullopt;
    }
    if (floor->value >> 64 != 0) {
        return std::nullopt;
    }
    const auto value = static_cast<std::uint64_t>(floor->value);
    const std::uint64_t divisor = column == Column::Inches ? 1 : InchesPer127Fifths;
    if (value % divisor != 0) {
        return std::nullopt;
    }
    return value / divisor;
}

std::optional<ScaledInteger> ShownInches(const Reading& millimetres) {
    if (!millimetres.length || millimetres.length->AtLeast(1, LimitPower)) {
        return std::nullopt;
    }
    return RoundShown(*millimetres.length, Fifths, InchesPer127Fifths, 0);
}

std::optional<ScaledInteger> ShownInches(std::string_view millimetreEntry) {
    ReadingBuffers buffers;
    return ShownInches(ReadEntry(millimetreEntry, Column::Millimetres, buffers));
}

std::string InchesText(const Reading& millimetres) {
    const auto shown = ShownInches(millimetres);
    if (!shown) {
        return {};
    }
    // A fraction where the exact length is a multiple of 1/64 inch with a fractional part, below
    // 10^15 inches.
    if (const auto sixtyFourths = SixtyFourths(*millimetres.length, Column::Millimetres);
        sixtyFourths && *sixtyFourths % SixtyFourthsPerInch != 0 &&
        *sixtyFourths / SixtyFourthsPerInch < PowersOfTen[15]) {
        return FractionText(shown->negative, *sixtyFourths);
    }
    return ApplyPattern(*shown, ResultPattern);
}

std::string MmToInch(std::string_view entry) {
    ReadingBuffers buffers;
    return InchesText(ReadEntry(entry, Column::Millimetres, buffers));
}

} // namespace conversion
