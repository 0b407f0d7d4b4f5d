#pragma once

#include "short_text.h"

namespace conversion {

/// The text of `value`: at most 15 significant digits, rounded to nearest, no trailing zeros,
/// "." as the decimal point in every locale; a blank before zero and positive values, "-"
/// before negative ones, and no "0" before the point below 1 (" .5"). Values whose decimal
/// exponent is below -4 or at least 15 are written as mantissa, "E", sign and at least two
/// digits (" 1E+15", " 9.84251968503937E-05"). Zero and negative zero give " 0". A value that
/// is not finite gives an empty text.
ShortText NumberToText(double value);

/// The text of a whole number, without the leading blank of NumberToText.
ShortText WholeToText(double value);

} // namespace conversion
