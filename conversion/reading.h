#pragma once

// The reading of an entry: the whole text, once, as one exact length in its column's unit, or
// the reason it is not exactly one length. Every result, hint and copy is computed from it.

#include "length.h"
#include "units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace conversion {

/// Why an entry gives no length.
enum class Failure {
    None,
    /// No digit at all ("abc", "-"): nothing to say.
    NoDigit,
    /// Its last token can only be the start of something longer ("1 3/", "5'-", "2 pou").
    BeingTyped,
    /// An inch entry with a point right before a slash, or that begins with a slash ("1./8",
    /// "/8"): the window's error box.
    Rejected,
    /// Ranges, second numbers, lists, dates and products ("6-8 mm", "10 16", "1/2/3", "2 x 4").
    SeveralLengths,
    /// A word after a length that is no unit mark ("2 pt"): `Reading::word` holds it.
    UnknownUnit,
    /// A fraction character in the millimetre entry, and a slash where it is no division.
    FractionInMillimetres,
    SlashInMillimetres,
    /// A millimetre unit in the inch entry, and an inch unit in the millimetre entry.
    MillimetresInInches,
    InchesInMillimetres,
    DivisionByZero,
    /// Two lengths multiplied, or a length divided by a length.
    ProductOfLengths,
    QuotientOfLengths,
    /// A parenthesis opened and not closed, or closed and never opened.
    MissingParenthesis,
    /// A length of 10^300 or more in either unit, or a number of more than 19 significant digits
    /// where only exact ratios are computed (fractions, feet and inches, compound lengths).
    OutOfRange,
    /// Anything else: "1..25", "1.2.5", "1 3\8", parentheses more than 32 deep.
    Unreadable,
};

/// A tolerance written after a length, set aside: "± 0.1", or "+0,1/-0,2" with its two sides.
struct Tolerance {
    bool twoSided = false;
    Length plus;
    Length minus;
};

struct Reading {
    /// The length in the column's unit, when the entry is exactly one.
    std::optional<Length> length;
    Failure failure = Failure::None;
    /// The unknown unit as typed, for Failure::UnknownUnit.
    std::string_view word;
    /// The entry is a plain number of its column's unit: digits with an optional sign, point or
    /// comma, and exponent, and no comma or point before exactly three last digits.
    bool plain = false;
    /// Lengths added, subtracted, multiplied or divided, or in parentheses: the length is their
    /// value.
    bool expression = false;
    std::optional<Tolerance> tolerance;
};

/// Where a reading keeps the text it reads when it has to mend it (the invisible characters of
/// copies dropped, digit groups joined); it must outlive the reading.
struct ReadingBuffers {
    std::string text;
    std::string digits;
};

/// The reading of an entry of `column`, UTF-8.
Reading ReadEntry(std::string_view entry, Column column, ReadingBuffers& buffers);

/// How many entries this thread has read: every output of a keystroke comes from one reading.
std::uint64_t EntriesRead();

} // namespace conversion
