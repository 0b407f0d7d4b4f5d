#pragma once

#include <string_view>

namespace conversion {

/// Inches in one foot.
inline constexpr int InchesPerFoot = 12;

/// Inches in one yard and in one mile.
inline constexpr int InchesPerYard = 36;
inline constexpr int InchesPerMile = 63'360;

/// The display pattern of every result: digits grouped by a blank before the last three, at most
/// six decimals.
inline constexpr std::string_view ResultPattern = "# ###.######";

} // namespace conversion
