#pragma once

// An inch fraction as it leaves the inch result box: the result box and the inch entry write
// whole inches, a point and a fraction ("17.23/32", "-.1/2"), which other programs, speech and
// people read otherwise (17.23/32 as 0.538); outside the box it is written as people and
// programs read it.

#include <string>
#include <string_view>

namespace words {

/// A fraction of the result box's form as a mixed number with a blank ("17.23/32" gives
/// "17 23/32", "-.1/2" "-1/2", "3/8" "3/8"), which the inch entry reads back as the same
/// length. Any other text (a decimal, whole inches) is given back as it is. `blank` is the one
/// between the whole inches and the fraction: a no-break space in a sentence ("17 23/32 po"),
/// a space in what is copied.
std::string WrittenFraction(std::string_view fraction, std::string_view blank = " ");

/// The exact decimal of a fraction of the result box's form, a plain number that any field or
/// spreadsheet reads ("17.23/32" gives "17.71875", "-.1/2" "-0.5"); every 64th is exact in six
/// decimals. Any other text is given back as it is.
std::string FractionDecimal(std::string_view fraction);

} // namespace words
