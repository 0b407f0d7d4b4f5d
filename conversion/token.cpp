#include "token.h"

#include "digits.h"
#include "units.h"

namespace conversion {

CodePoint CodePointAt(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // F8 to FF begin no sequence in UTF-8: their low bits would spell characters again.
    const std::size_t size = lead >= 0xF8   ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
    if (size == 0 || text.size() < size) {
        return {};
    }
    char32_t value = lead & (0x3F >> (size - 1));
    for (std::size_t at = 1; at < size; ++at) {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80) {
            return {};
        }
        value = value << 6 | (next & 0x3F);
    }
    // An overlong form or a surrogate is no character: a sign spelled so is none.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[size] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
        return {};
    }
    return {value, size};
}

namespace {

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Whether a character beyond ASCII is a letter of a word: Latin-1's (À to ÿ but × and ÷, and Ø
// and ø, which are diameter signs), the micro sign and the Greek mu.
constexpr bool IsLetter(char32_t c) {
    return (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7 && c != 0xD8 && c != 0xF8) ||
           c == 0xB5 || c == 0x3BC;
}

// Bytes of the letter that `text` begins with.
std::size_t LetterAt(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    if (IsAsciiLetter(text[0])) {
        return 1;
    }
    if (static_cast<unsigned char>(text[0]) < 0xC2) {
        return 0;
    }
    const CodePoint c = CodePointAt(text);
    return IsLetter(c.value) ? c.size : 0;
}

// The fraction characters and their values.
struct FractionCharacter {
    char32_t character;
    std::uint8_t numerator;
    std::uint8_t denominator;
};
constexpr FractionCharacter Fractions[] = {
    {0xBC, 1, 4},   {0xBD, 1, 2},   {0xBE, 3, 4},   {0x2150, 1, 7}, {0x2151, 1, 9}, {0x2152, 1, 10},
    {0x2153, 1, 3}, {0x2154, 2, 3}, {0x2155, 1, 5}, {0x2156, 2, 5}, {0x2157, 3, 5}, {0x2158, 4, 5},
    {0x2159, 1, 6}, {0x215A, 5, 6}, {0x215B, 1, 8}, {0x215C, 3, 8}, {0x215D, 5, 8}, {0x215E, 7, 8},
};

// The kind of a character beyond ASCII that is a token of its own; Other for none.
constexpr TokenKind KindOf(char32_t c) {
    switch (c) {
    case 0x2212:
        return TokenKind::Minus;
    case 0x2010:
    case 0x2011:
        return TokenKind::Hyphen;
    case 0x2013:
    case 0x2014:
        return TokenKind::Dash;
    case 0x2044:
    case 0x2215:
        return TokenKind::Slash;
    case 0x00B1:
        return TokenKind::PlusMinus;
    case 0x00D7:
        return TokenKind::TimesSign;
    case 0x00F7:
        return TokenKind::Divide;
    case 0x00D8:
    case 0x00F8:
    case 0x2300:
    case 0x2248:
        return TokenKind::Prefix;
    default:
        return TokenKind::Other;
    }
}

// The quotes and primes that mark feet and inches.
constexpr bool IsMarkCharacter(char32_t c) {
    return c == 0x2033 || c == 0x201D || c == 0x201C || c == 0x02BA || c == 0x2032 || c == 0x2019 ||
           c == 0x00B4 || c == 0x2018 || c == 0x02B9;
}

Token Single(TokenKind kind, std::string_view text) {
    return Token{kind, text.substr(0, 1)};
}

} // namespace

Token TokenAt(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const char c = text[0];
    const bool ascii = static_cast<unsigned char>(c) < 0x80;
    // A character beyond ASCII is decoded once, to tell which kind of token it begins.
    const CodePoint character = ascii ? CodePoint{static_cast<char32_t>(c), 1} : CodePointAt(text);
    if (const std::size_t first = BlankCharacterAt(text); first != 0) {
        Token blank{TokenKind::Blank, {}, c == '\t', true};
        std::size_t at = first;
        while (const std::size_t next = BlankCharacterAt(text.substr(at))) {
            blank.tab = blank.tab || text[at] == '\t';
            blank.single = false;
            at += next;
        }
        blank.single = blank.single && !blank.tab;
        blank.text = text.substr(0, at);
        return blank;
    }
    if (IsDigit(c)) {
        return Token{TokenKind::Digits, text.substr(0, SkipDigits(text, 0))};
    }
    switch (c) {
    case '.':
        return Single(TokenKind::Point, text);
    case ',':
        return Single(TokenKind::Comma, text);
    case '/':
        return Single(TokenKind::Slash, text);
    case '-':
        return Single(TokenKind::Hyphen, text);
    case '+':
        return Single(TokenKind::Plus, text);
    case '*':
        return Single(TokenKind::Star, text);
    case '(':
        return Single(TokenKind::Open, text);
    case ')':
        return Single(TokenKind::Close, text);
    case '~':
        return Single(TokenKind::Prefix, text);
    case '"':
    case '\'':
        return Token{TokenKind::Mark, text.substr(0, UnitMarkAt(text)->length)};
    default:
        break;
    }
    if (IsAsciiLetter(c) || (!ascii && IsLetter(character.value))) {
        std::size_t at = 0;
        while (const std::size_t letter = LetterAt(text.substr(at))) {
            at += letter;
        }
        return Token{TokenKind::Word, text.substr(0, at)};
    }
    if (ascii || character.size == 0) {
        return Token{TokenKind::Other, text.substr(0, 1)};
    }
    if (IsMarkCharacter(character.value)) {
        if (const auto mark = UnitMarkAt(text)) {
            return Token{TokenKind::Mark, text.substr(0, mark->length)};
        }
    }
    for (const FractionCharacter& fraction : Fractions) {
        if (fraction.character == character.value) {
            return Token{TokenKind::Fraction,
                         text.substr(0, character.size),
                         false,
                         false,
                         fraction.numerator,
                         fraction.denominator};
        }
    }
    return Token{KindOf(character.value), text.substr(0, character.size)};
}

} // namespace conversion
