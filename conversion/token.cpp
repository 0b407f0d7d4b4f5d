#include "token.h"

#include "digits.h"
#include "units.h"

#include <algorithm>
#include <iterator>

namespace conversion {
namespace {

struct Spelled {
    std::string_view text;
    TokenKind kind;
    std::uint8_t numerator = 0;
    std::uint8_t denominator = 0;
};

// The characters beyond ASCII that are tokens of their own. Blanks and marks are found apart.
constexpr Spelled Characters[] = {
    {"\u2212", TokenKind::Minus},          {"\u2010", TokenKind::Hyphen},
    {"\u2011", TokenKind::Hyphen},         {"\u2013", TokenKind::Dash},
    {"\u2014", TokenKind::Dash},           {"\u2044", TokenKind::Slash},
    {"\u2215", TokenKind::Slash},          {"\u00B1", TokenKind::PlusMinus},
    {"\u00D7", TokenKind::TimesSign},      {"\u00F7", TokenKind::Divide},
    {"\u00D8", TokenKind::Prefix},         {"\u00F8", TokenKind::Prefix},
    {"\u2300", TokenKind::Prefix},         {"\u2248", TokenKind::Prefix},
    {"\u00BC", TokenKind::Fraction, 1, 4}, {"\u00BD", TokenKind::Fraction, 1, 2},
    {"\u00BE", TokenKind::Fraction, 3, 4}, {"\u2150", TokenKind::Fraction, 1, 7},
    {"\u2151", TokenKind::Fraction, 1, 9}, {"\u2152", TokenKind::Fraction, 1, 10},
    {"\u2153", TokenKind::Fraction, 1, 3}, {"\u2154", TokenKind::Fraction, 2, 3},
    {"\u2155", TokenKind::Fraction, 1, 5}, {"\u2156", TokenKind::Fraction, 2, 5},
    {"\u2157", TokenKind::Fraction, 3, 5}, {"\u2158", TokenKind::Fraction, 4, 5},
    {"\u2159", TokenKind::Fraction, 1, 6}, {"\u215A", TokenKind::Fraction, 5, 6},
    {"\u215B", TokenKind::Fraction, 1, 8}, {"\u215C", TokenKind::Fraction, 3, 8},
    {"\u215D", TokenKind::Fraction, 5, 8}, {"\u215E", TokenKind::Fraction, 7, 8},
};

// The Unicode space separators beyond U+0020, each a blank where a space is one.
constexpr std::string_view Spaces[] = {
    "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u202F", "\u205F", "\u3000",
};

// Bytes of the blank character that `text` begins with, 0 for none; `tab` says it is a tab.
std::size_t BlankCharacter(std::string_view text, bool& tab) {
    tab = false;
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead == ' ') {
        return 1;
    }
    if (lead == '\t') {
        tab = true;
        return 1;
    }
    if (lead != 0xC2 && lead != 0xE1 && lead != 0xE2 && lead != 0xE3) {
        return 0;
    }
    const auto space =
        std::ranges::find_if(Spaces, [&](std::string_view s) { return text.starts_with(s); });
    return space == std::end(Spaces) ? 0 : space->size();
}

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Bytes of the letter that `text` begins with: ASCII, Latin-1's letters (À to ÿ but × and ÷),
// the micro sign and the Greek mu.
std::size_t LetterAt(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    if (IsAsciiLetter(text[0])) {
        return 1;
    }
    if (text.size() < 2) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto next = static_cast<unsigned char>(text[1]);
    if (lead == 0xC3 && next >= 0x80 && next <= 0xBF && next != 0x97 && next != 0xB7 &&
        next != 0x98 && next != 0xB8) {
        return 2;
    }
    if ((lead == 0xC2 && next == 0xB5) || (lead == 0xCE && next == 0xBC)) {
        return 2;
    }
    return 0;
}

// Bytes of the UTF-8 character that `text` begins with, at least one.
std::size_t CharacterSize(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    size = std::min(size, text.size());
    for (std::size_t at = 1; at < size; ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) {
            return at;
        }
    }
    return size;
}

Token Single(TokenKind kind, std::string_view text) {
    return Token{kind, text.substr(0, 1)};
}

} // namespace

Token TokenAt(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    bool tab = false;
    if (std::size_t size = BlankCharacter(text, tab)) {
        Token blank{TokenKind::Blank, {}, tab, true};
        std::size_t at = size;
        while (const std::size_t next = BlankCharacter(text.substr(at), tab)) {
            blank.tab = blank.tab || tab;
            blank.single = false;
            at += next;
        }
        blank.single = blank.single && !blank.tab;
        blank.text = text.substr(0, at);
        return blank;
    }
    const char c = text[0];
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
    default:
        break;
    }
    if (const auto mark = UnitMarkAt(text); mark && !LetterAt(text)) {
        return Token{TokenKind::Mark, text.substr(0, mark->length)};
    }
    if (LetterAt(text) != 0) {
        std::size_t at = 0;
        while (const std::size_t letter = LetterAt(text.substr(at))) {
            at += letter;
        }
        return Token{TokenKind::Word, text.substr(0, at)};
    }
    for (const Spelled& spelled : Characters) {
        if (text.starts_with(spelled.text)) {
            return Token{spelled.kind,
                         text.substr(0, spelled.text.size()),
                         false,
                         false,
                         spelled.numerator,
                         spelled.denominator};
        }
    }
    return Token{TokenKind::Other, text.substr(0, CharacterSize(text))};
}

} // namespace conversion
