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

/// The same text without a copy where nothing is to be mended: `entry` itself, else the mended
/// text kept in `buffer`. What the conversions read on every keystroke, so that an entry, pasted
/// or typed, is copied only when it has to be.
std::string_view NormaliseEntry(std::string_view entry, Column column, std::string& buffer);

} // namespace conversion
