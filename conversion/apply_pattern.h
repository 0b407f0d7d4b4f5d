#pragma once

#include "exact_length.h"

#include <string>
#include <string_view>

namespace conversion {

/// The display text of a number text by `pattern` (ResultPattern): the value rounded to the
/// pattern's decimals (six), half away from zero, from the text's exact decimal digits; "-"
/// before a negative value, "0" before the point below 1, one blank before the last three
/// integer digits when there are four or more, no trailing zeros and no point without decimals
/// ("1 016", "0.254", "50.8"). A value that rounds to zero gives "0". An empty text, a text that
/// is no number text (an optional "-", digits with an optional point and digits or a point and
/// digits, an optional exponent), or a value beyond the range of a double, gives an empty text.
std::string ApplyPattern(std::string_view value, std::string_view pattern);

/// The display text of `value`, as the number text of its digits and exponent.
std::string ApplyPattern(const ScaledInteger& value, std::string_view pattern);

} // namespace conversion
