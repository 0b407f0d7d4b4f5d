#pragma once

// The tokens an entry is read in: blanks of every kind, digits, signs, marks and words, so that
// the reader's rules see what a person typed rather than its bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace conversion {

enum class TokenKind {
    End,
    /// A run of blanks: spaces, tabs and every Unicode space separator.
    Blank,
    /// A run of ASCII digits.
    Digits,
    Point,
    Comma,
    /// "/", the fraction slash U+2044 and the division slash U+2215.
    Slash,
    /// A fraction character, "½" or "⅜", with its numerator and denominator.
    Fraction,
    /// "-" and the hyphens U+2010 and U+2011: a sign, or the joint of a mixed number.
    Hyphen,
    /// The minus sign U+2212: a sign only.
    Minus,
    /// The en dash U+2013 and the em dash U+2014: a sign before a length, a range between two.
    Dash,
    Plus,
    /// "±".
    PlusMinus,
    /// "*".
    Star,
    /// "×".
    TimesSign,
    /// "÷".
    Divide,
    Open,
    Close,
    /// A unit's symbol: ", '', ′, ″ and the other quotes that mark feet and inches.
    Mark,
    /// Letters: ASCII, accented Latin ones, and the micro sign.
    Word,
    /// A diameter or approximation sign before a length: Ø, ø, ⌀, ≈, ~.
    Prefix,
    /// A character that no rule reads.
    Other,
};

struct Token {
    TokenKind kind = TokenKind::End;
    /// The token's bytes in the entry.
    std::string_view text;
    /// A blank holds a tab; a blank is a single blank character (a digit-group blank).
    bool tab = false;
    bool single = false;
    /// A fraction character's value.
    std::uint8_t numerator = 0;
    std::uint8_t denominator = 0;
};

/// The token that `text` begins with; End for an empty text.
Token TokenAt(std::string_view text);

} // namespace conversion
