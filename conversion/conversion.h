#pragma once

// The two conversions of the converter, from the text of an entry box to the text of its result
// box. They read nothing but their argument, keep nothing between calls and never throw, so the
// window can call them on every keystroke with whatever the box holds. Entries are UTF-8;
// results are ASCII. An entry is read once, whole, as one exact length (reading.h), or gives no
// result; every result is rounded once, half away from zero, from that exact length.

#include "reading.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace conversion {

/// The rejection of an inch entry: a point right before a slash, or a slash first ("1./8",
/// "/8"), which the window answers with its error box.
struct FormatError {};

/// The millimetre text of an inch entry ("34.925" for "1.3/8", "1 676.4" for "5' 6\"");
/// FormatError for a rejected entry; an empty text for an entry that is not exactly one length.
std::variant<std::string, FormatError> InchToMm(std::string_view entry);

/// The millimetre text of a reading of the inch entry; empty where it gives no result.
std::string MillimetresText(const Reading& inches);

/// The inch text of a millimetre entry: whole inches, a point and a fraction in lowest terms
/// ("1.3/8", "3/8", "-1/2") where the exact length is a multiple of 1/64 inch, else a decimal by
/// ResultPattern; an empty text for an entry that is not exactly one length.
std::string MmToInch(std::string_view entry);

/// The inch text of a reading of the millimetre entry; empty where it gives no result.
std::string InchesText(const Reading& millimetres);

/// The inch value that the inch result box shows for a millimetre reading, exactly, as a
/// scaled integer: rounded once as results are, to digits × 10^-6 below 10^9 inches (34.925 mm
/// gives 1375000 × 10^-6), whether the box writes it as a fraction or as a decimal. No value
/// where the box shows nothing.
std::optional<ScaledInteger> ShownInches(const Reading& millimetres);
std::optional<ScaledInteger> ShownInches(std::string_view millimetreEntry);

/// The rounded millimetres of an inch reading, as ShownInches.
std::optional<ScaledInteger> ShownMillimetres(const Reading& inches);

/// A length whose magnitude is a whole number of 64ths of an inch: how many.
std::optional<std::uint64_t> SixtyFourths(const Length& length, Column column);

} // namespace conversion
