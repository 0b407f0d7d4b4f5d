#pragma once

// The two conversions of the converter, from the text of an entry box to the text of its result
// box. They read nothing but their argument, keep nothing between calls and never throw, so the
// window can call them on every keystroke with whatever the box holds. Entries are UTF-8;
// results are ASCII. Both read an entry as NormaliseEntry gives it, so a decimal comma, digits
// grouped by blanks, Unicode signs, a leading diameter, approximation or tolerance sign, the
// invisible characters of copies, unit marks (the metric units in millimetres; inches, feet,
// yards, miles and thousandths in inches) and, for inches, a mixed number such as "1 3/8" or
// "1 3 / 8", fraction characters and feet and inches are taken as meant. Every result is rounded
// once, half away from zero, from the exact value of the entry's digits (exact_result.h).

#include <string>
#include <string_view>
#include <variant>

namespace conversion {

/// The rejection of an inch entry that is in neither of its two forms.
struct FormatError {};

/// The millimetre text of an inch entry, decimal (1.25) or whole inches, a point and a fraction
/// (1.3/8, 3/8, .3/8), or feet and inches, each in either form (5' 6 1/2", exactly 66.5
/// inches); FormatError for an entry that holds "./" or begins with "/", or whose inches after
/// the feet do. An entry that does not begin with a length, and a computation that fails (a
/// zero denominator, a value beyond the range of a double), give an empty text.
std::variant<std::string, FormatError> InchToMm(std::string_view entry);

/// The inch text of a millimetre entry: whole inches, a point and a fraction in lowest terms
/// (1.3/8, 3/8) where the value is a multiple of 1/64 inch, else a decimal by ResultPattern. An
/// entry that does not begin with a length, and a value beyond the range of a double, give an
/// empty text.
std::string MmToInch(std::string_view entry);

} // namespace conversion
