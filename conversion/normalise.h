#pragma once

#include <string>
#include <string_view>

namespace conversion {

/// Which entry box a text comes from: the inch entry also takes mixed numbers.
enum class Column { Inches, Millimetres };

/// The entry as the conversions read it, mending the ways people write lengths that the entry
/// forms would otherwise misread, in this order:
/// 1. every "," is a decimal point: "1,5" is "1.5";
/// 2. inch entries only, a mixed number: when the text before the first "/" holds no point and
///    ends with a digit, a run of blanks (space, tab, U+00A0, U+202F) or one "-", and digits,
///    that run or hyphen becomes the point: "1 3/8" and "1-3/8" are "1.3/8";
/// 3. a single space, U+00A0 or U+202F between a digit and a group of exactly three digits
///    (not followed by a further digit) is dropped: "1 016" is "1016".
std::string NormaliseEntry(std::string_view entry, Column column);

} // namespace conversion
