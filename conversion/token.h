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

/// A character beyond ASCII in UTF-8: its code point and its bytes.
struct CodePoint {
    char32_t value = 0;
    std::size_t size = 0;
};

/// The character beyond ASCII that `text` begins with; size 0 where its bytes are none (ASCII, a
/// broken sequence, an overlong form, a surrogate, past U+10FFFF).
CodePoint CodePointAt(std::string_view text);

/// Bytes of the blank character that `text` begins with, 0 for none: a space or a tab, or a
/// Unicode space separator (U+00A0; U+1680; U+2000 to U+200A, U+202F and U+205F; U+3000).
inline std::size_t BlankCharacterAt(std::string_view text) {
    // A paste may hold long runs of blanks, so their bytes are compared as they come.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    if (size >= 1 && (bytes[0] == ' ' || bytes[0] == '\t')) {
        return 1;
    }
    if (size >= 2 && bytes[0] == 0xC2 && bytes[1] == 0xA0) {
        return 2;
    }
    if (size < 3) {
        return 0;
    }
    const bool space = (bytes[0] == 0xE2 && bytes[1] == 0x80 &&
                        ((bytes[2] >= 0x80 && bytes[2] <= 0x8A) || bytes[2] == 0xAF)) ||
                       (bytes[0] == 0xE2 && bytes[1] == 0x81 && bytes[2] == 0x9F) ||
                       (bytes[0] == 0xE1 && bytes[1] == 0x9A && bytes[2] == 0x80) ||
                       (bytes[0] == 0xE3 && bytes[1] == 0x80 && bytes[2] == 0x80);
    return space ? 3 : 0;
}

} // namespace conversion
