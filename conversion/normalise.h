#pragma once

#include <string>
#include <string_view>

namespace conversion {

/// Which entry box a text comes from: the inch entry also takes mixed numbers.
enum class Column { Inches, Millimetres };

/// The entry as the conversions read it, mending the ways people write and paste lengths that
/// the entry forms would otherwise misread, in this order:
/// 1. U+2212 (minus sign) and U+2013 (en dash) are "-", U+2044 and U+2215 (fraction and
///    division slashes) are "/", U+00D7 (multiplication sign) is "x"; the invisible characters
///    of copies (U+200B, U+200C, U+200D, U+2060, U+FEFF) are dropped wherever they stand;
/// 2. inch entries: a fraction character (U+00BC to U+00BE, U+2150 to U+215E) is its N/D, after
///    a blank when a digit stands before it: "1⅜" is "1 3/8"; a millimetre entry that holds one,
///    or a slash, is no length;
/// 3. blanks (spaces, tabs, U+00A0, U+202F) between a digit and a "/" and between a "/" and a
///    digit are dropped: "12 5 / 16" is "12 5/16", while "1. /8" stays;
/// 4. a leading Ø, ø, ⌀, ≈, ~ or ± and the blanks after it are dropped: "Ø 12,7" is "12,7";
/// 5. the rejections of the inch entry come first: an entry that then holds "./" (or ",/") or
///    begins with "/" is given with rules 7 to 9 alone, as the inch conversion rejects it;
/// 6. unit marks after the length (Units), in any case, with or without a blank before them: the
///    box's own unit is dropped ("3/8\"", "25,4 mm"); feet, in inch entries, give the feet, a
///    "'" and the inches after them, if any, each mended as an entry of its own ("5' 6 1/2\""
///    is "5'6.1/2"); yards, miles and thousandths of an inch give the length, a "'" and the
///    unit's symbol ("2 yd" is "2'yd", "5 mil" is "5'thou"); the other metric units move the
///    point of the number ("2,5 cm" is "25", "1,2 m" is "1200", "250 µm" is "0.250"), and one or
///    two digits after a metre mark are centimetres ("2 m 40" is "2400"; more digits there are
///    no length); a mark of the other box's units is no length; so is a length followed by a
///    multiplication sign and a length ("2 x 4", "2X .250");
/// 7. every "," is a decimal point: "1,5" is "1.5";
/// 8. inch entries only, a mixed number: when the text before the first "/" holds no point and
///    ends with a digit, a run of blanks (space, tab, U+00A0, U+202F) or one "-", and digits,
///    that run or hyphen becomes the point: "1 3/8" and "1-3/8" are "1.3/8";
/// 9. a single space, U+00A0 or U+202F between a digit and a group of exactly three digits
///    (not followed by a further digit) is dropped: "1 016" is "1016".
/// Text after a length that is no unit mark is kept as it is, for the conversions ignore it; in
/// an inch entry it ends at its first "'", so that a "'" in the result is always the foot mark
/// or the one before a unit's symbol.
/// An entry that does not begin with a length (past spaces and tabs and one sign, a digit, or a
/// point or comma and a digit), or that is no length by the rules above, gives an empty text:
/// like an empty entry, it has no result. A millimetre entry otherwise gives a number text.
std::string NormaliseEntry(std::string_view entry, Column column);

/// The same text without a copy where nothing is to be mended: `entry` itself, else the mended
/// text kept in `buffer`. What the conversions read on every keystroke, so that an entry, pasted
/// or typed, is copied only when it has to be.
std::string_view NormaliseEntry(std::string_view entry, Column column, std::string& buffer);

} // namespace conversion
