#include "reading.h"

#include "digits.h"
#include "token.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace conversion {
namespace {

// Bytes of the invisible character that `text` begins with, 0 for none: the characters that
// copies from PDFs and web pages carry, dropped wherever they stand. A paste can be long, so the
// bytes are compared as they come.
inline std::size_t InvisibleAt(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    switch (bytes[0]) {
    case 0xC2:
        return size >= 2 && bytes[1] == 0xAD ? 2 : 0; // soft hyphen
    case 0xD8:
        return size >= 2 && bytes[1] == 0x9C ? 2 : 0; // Arabic letter mark
    case 0xE2:
        // Zero-width space and joiners, the direction marks, the word joiner.
        if (size >= 3 && bytes[1] == 0x80 && bytes[2] >= 0x8B && bytes[2] <= 0x8F) {
            return 3;
        }
        return size >= 3 && bytes[1] == 0x81 && bytes[2] == 0xA0 ? 3 : 0;
    case 0xEF:
        return size >= 3 && bytes[1] == 0xBB && bytes[2] == 0xBF ? 3 : 0; // BOM
    default:
        return 0;
    }
}

// The entry without its invisible characters: the entry itself when it holds none. Only bytes
// from 0xC2 up can begin one, and a long paste is looked at byte by byte once.
std::string_view Visible(std::string_view entry, std::string& buffer) {
    std::size_t at = 0;
    for (; at < entry.size(); ++at) {
        if (static_cast<unsigned char>(entry[at]) >= 0xC2 && InvisibleAt(entry.substr(at)) != 0) {
            break;
        }
    }
    if (at == entry.size()) {
        return entry;
    }
    buffer.assign(entry.substr(0, at));
    while (at < entry.size()) {
        const std::size_t invisible =
            static_cast<unsigned char>(entry[at]) >= 0xC2 ? InvisibleAt(entry.substr(at)) : 0;
        if (invisible != 0) {
            at += invisible;
        } else {
            buffer += entry[at++];
        }
    }
    return buffer;
}

// Bytes of the blank character that ends `text`, 0 for none.
std::size_t BlankEndingAt(std::string_view text) {
    for (std::size_t size = 1; size <= 3 && size <= text.size(); ++size) {
        if (BlankCharacterAt(text.substr(text.size() - size)) == size) {
            return size;
        }
    }
    return 0;
}

// The entry without the blanks around it.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty()) {
        const Token first = TokenAt(text);
        if (first.kind != TokenKind::Blank) {
            break;
        }
        text.remove_prefix(first.text.size());
    }
    // A blank is at most three bytes: look back for one at the end, byte by byte, as a long
    // paste may end with many.
    while (const std::size_t blank = BlankEndingAt(text)) {
        text.remove_suffix(blank);
    }
    return text;
}

// Quotes around a whole entry, as a CSV field or a sentence holds it.
struct QuotePair {
    std::string_view open;
    std::string_view close;
};
constexpr QuotePair Quotes[] = {{"\"", "\""}, {"\u201C", "\u201D"}, {"\u00AB", "\u00BB"}};

// The entry without what pastes put around a length: a spreadsheet's text prefix "'" or formula
// "=", and quotes around the whole of it.
std::string_view Unwrapped(std::string_view text) {
    text = Trimmed(text);
    if (text.starts_with('\'') || text.starts_with('=')) {
        text = Trimmed(text.substr(1));
    }
    for (const QuotePair& quotes : Quotes) {
        if (text.size() > quotes.open.size() + quotes.close.size() &&
            text.starts_with(quotes.open) && text.ends_with(quotes.close)) {
            return Trimmed(text.substr(quotes.open.size(),
                                       text.size() - quotes.open.size() - quotes.close.size()));
        }
    }
    return text;
}

// Whether `word` is `lower` in any ASCII case.
bool IsWord(std::string_view word, std::string_view lower) {
    return std::ranges::equal(word, lower, [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

// Words between two lengths that make them a range, a product or a list: never one length.
constexpr std::string_view Conjunctions[] = {"x",  "by",  "par", "\u00E0", "a",  "to",
                                             "et", "and", "ou",  "or",     "sur"};

bool IsConjunction(std::string_view word) {
    return std::ranges::any_of(Conjunctions, [&](std::string_view c) { return IsWord(word, c); });
}

// Whether `text` holds a digit or a fraction character: another length.
bool HoldsDigit(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= '0' && c <= '9') {
            return true;
        }
        // ¼ ½ ¾ are C2 BC to BE; ⅐ to ⅞ are E2 85 90 to 9E.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if ((c == 0xC2 && next >= 0xBC && next <= 0xBE) ||
            (c == 0xE2 && next == 0x85 && at + 2 < text.size() &&
             static_cast<unsigned char>(text[at + 2]) >= 0x90 &&
             static_cast<unsigned char>(text[at + 2]) <= 0x9E)) {
            return true;
        }
    }
    return false;
}

// The digits written from the first that is not 0: where only exact ratios are computed, a
// number of more than 19 of them is beyond what they compute exactly.
constexpr std::size_t MaxDigits = 19;

std::optional<Ratio> ExactRatio(const ExactNumber& number) {
    const std::size_t integer = number.integer.find_first_not_of('0');
    std::size_t digits =
        integer == std::string_view::npos
            ? number.fraction.size() -
                  std::min(number.fraction.size(), number.fraction.find_first_not_of('0'))
            : number.integer.size() - integer + number.fraction.size();
    if (digits > MaxDigits) {
        return std::nullopt;
    }
    return Ratio::Of(number);
}

// An exponent beyond this is far past every length, either way, and stops counting.
constexpr std::int64_t ExponentLimit = 1'000'000'000'000'000;

// A unit's size as a factor and a power of ten: its divisors are powers of ten.
std::int64_t Places(const Unit& unit) {
    std::int64_t places = 0;
    for (int d = unit.divisor; d > 1; d /= 10) {
        --places;
    }
    return places;
}

// Whether unit `a` is larger than unit `b`.
bool Larger(const Unit& a, const Unit& b) {
    return std::int64_t{a.factor} * b.divisor > std::int64_t{b.factor} * a.divisor;
}

bool IsFoot(const Unit* unit) {
    return unit != nullptr && unit->symbol == "ft";
}
bool IsInch(const Unit* unit) {
    return unit != nullptr && unit->symbol == "in";
}
bool IsMetre(const Unit* unit) {
    return unit != nullptr && unit->symbol == "m";
}

// A number as typed, its digits joined where they were grouped.
struct Number {
    ExactNumber value;
    /// Digits with at most one point or comma and an exponent, not a thousand's look-alike.
    bool plain = true;
    /// No point or comma: whole digits, maybe with an exponent.
    bool whole = true;
    bool exponent = false;
    /// Its digits were grouped by blanks, commas or points.
    bool grouped = false;
    /// Ends with its point or comma.
    bool trailingPoint = false;
};

// The value of a number form: a decimal, exact at any length, or an exact ratio.
struct Quantity {
    std::optional<ExactNumber> decimal;
    std::optional<Ratio> ratio;
    bool plain = true;
    /// A fraction without whole units ("1/2", "½"), which after feet needs its inch mark.
    bool bareFraction = false;
    /// Whole units joined to a fraction by "+", which a sign before it makes a sum.
    bool joinedByPlus = false;
};

// The value of an expression: a length in the column's unit, and whether a unit mark gives it
// its unit, as a product has at most one such term and a divisor none.
struct Value {
    Length length;
    bool marked = false;
};

// Parentheses nest this deep at most: deeper is no length, never a deeper recursion.
constexpr int MaxDepth = 32;

// One part of a length: a quantity and the unit it is marked with, none for the column's own.
struct Part {
    Quantity quantity;
    const Unit* unit = nullptr;
};

class Reader {
public:
    Reader(std::string_view text, Column column, std::string& digits)
        : m_text(text), m_column(column), m_digits(digits) {}

    // entry -> prefix* expression tolerance? End
    void Entry(Reading& reading);

private:
    // ---- tokens
    Token Peek() {
        if (m_peekedAt != m_at) {
            m_peeked = TokenAt(m_text.substr(m_at));
            m_peekedAt = m_at;
        }
        return m_peeked;
    }
    Token PeekAt(std::size_t at) const {
        return TokenAt(m_text.substr(std::min(at, m_text.size())));
    }
    Token Take() {
        const Token token = Peek();
        m_at += token.text.size();
        return token;
    }
    bool Is(TokenKind kind) { return Peek().kind == kind; }
    bool TakeIf(TokenKind kind) {
        if (!Is(kind)) {
            return false;
        }
        Take();
        return true;
    }
    bool SkipBlank() { return TakeIf(TokenKind::Blank); }
    bool AtEnd() { return Is(TokenKind::End); }
    // Whether nothing but blanks is left.
    bool OnlyBlanksLeft() { return OnlyBlanksLeftAfter(m_at); }
    bool OnlyBlanksLeftAfter(std::size_t at) const {
        Token token = PeekAt(at);
        if (token.kind == TokenKind::Blank) {
            token = PeekAt(at + token.text.size());
        }
        return token.kind == TokenKind::End;
    }

    // The first definite failure wins; a rule that does not match fails without one.
    template <typename T = Quantity> std::optional<T> Fail(Failure failure) {
        if (m_failure == Failure::None) {
            m_failure = failure;
        }
        return std::nullopt;
    }

    std::optional<std::string_view> Exponent(std::int64_t& exponent);
    std::optional<Number> ReadNumber(bool fractionMayFollow);
    std::optional<Ratio> Integer();
    std::optional<Quantity> Fraction(const Ratio& whole, bool plus);
    std::optional<Quantity> QuantityAt(bool decimalOnly);
    std::optional<const Unit*> UnitAfter();
    std::optional<Part> PartAt(bool decimalOnly);
    std::optional<Length> LengthAt(bool decimalOnly = false);
    std::optional<Tolerance> ToleranceAt();
    std::optional<Value> ExpressionAt();
    std::optional<Value> TermAt();
    std::optional<Value> FactorAt(bool& parenthesized, bool divisor);
    std::optional<Value> Combine(const Value& left, TokenKind operation, const Value& right);
    bool ToleranceEnds();
    Failure After();

    std::optional<Ratio> RatioOf(const Quantity& quantity, const Unit* unit);
    std::optional<Length> LengthOf(const Part& part);

    std::string_view m_text;
    Column m_column;
    std::string& m_digits;
    std::size_t m_at = 0;
    Token m_peeked;
    std::size_t m_peekedAt = std::string_view::npos;
    Failure m_failure = Failure::None;
    bool m_joinedByPlus = false;
    bool m_foreign = false;
    // What the last length read looks like: marked with a unit, a fraction without whole units,
    // a whole number without a unit.
    struct Shape {
        bool marked = false;
        bool bareFraction = false;
        bool wholeNumber = false;
    };
    Shape m_shape;
    // Operators and parentheses read, and how deep the parentheses are.
    std::size_t m_operators = 0;
    int m_depth = 0;
    // The last term read was one length, not a product nor in parentheses, and its shape.
    bool m_singleTerm = false;
    Shape m_termShape;
    // A bare number, a spaced dash and a marked length: a range as people write it ("6 - 8 mm").
    bool m_rangeLike = false;
    bool m_plain = true;
};

// exponent -> ("e" | "E") ("+" | "-")? Digits, right after a number
std::optional<std::string_view> Reader::Exponent(std::int64_t& exponent) {
    exponent = 0;
    const Token word = Peek();
    if (word.kind != TokenKind::Word || !(word.text == "e" || word.text == "E")) {
        return std::string_view{};
    }
    std::size_t at = m_at + word.text.size();
    Token next = PeekAt(at);
    bool negative = false;
    if (next.kind == TokenKind::Plus || next.kind == TokenKind::Hyphen ||
        next.kind == TokenKind::Minus) {
        negative = next.kind != TokenKind::Plus;
        at += next.text.size();
        next = PeekAt(at);
    }
    if (next.kind == TokenKind::End) {
        return Fail<std::string_view>(Failure::BeingTyped);
    }
    if (next.kind != TokenKind::Digits) {
        return std::string_view{};
    }
    for (const char c : next.text) {
        exponent = std::min(exponent * 10 + (c - '0'), ExponentLimit);
    }
    if (negative) {
        exponent = -exponent;
    }
    m_at = at + next.text.size();
    return next.text;
}

// number -> Digits (Blank1 Digits3)* ((Point | Comma) Digits?)? exponent?
//         | Digits ((Comma | Point) Digits3)+ ((Point | Comma) Digits)? exponent?
//         | (Point | Comma) Digits exponent?
// A group blank is one blank, never a tab, before exactly three digits that are not a fraction's
// numerator; where commas and points both group, the last of them is the decimal separator.
std::optional<Number> Reader::ReadNumber(bool fractionMayFollow) {
    const std::size_t start = m_at;
    Number number;
    std::string_view integer;
    if (Is(TokenKind::Digits)) {
        integer = Take().text;
    }
    // Blank groups: "1 016", "12 345,5".
    bool blankGroups = false;
    while (!integer.empty() && Peek().kind == TokenKind::Blank && Peek().single) {
        const std::size_t blankEnd = m_at + Peek().text.size();
        const Token group = PeekAt(blankEnd);
        if (group.kind != TokenKind::Digits || group.text.size() != 3) {
            break;
        }
        std::size_t after = blankEnd + group.text.size();
        Token next = PeekAt(after);
        if (next.kind == TokenKind::Blank) {
            next = PeekAt(after + next.text.size());
        }
        if (fractionMayFollow && next.kind == TokenKind::Slash) {
            break;
        }
        if (!blankGroups) {
            // The groups join in one buffer, reserved once so that views into it hold.
            m_digits.clear();
            m_digits.reserve(m_text.size());
            m_digits.append(integer);
        }
        blankGroups = true;
        m_digits.append(group.text);
        m_at = after;
    }
    if (blankGroups) {
        number.plain = false;
        number.grouped = true;
    }

    // Points and commas: one is the decimal separator, several group by three.
    std::size_t separators = 0;
    std::size_t points = 0;
    std::string_view fraction;
    const std::size_t separatorsStart = m_at;
    while (Is(TokenKind::Point) || Is(TokenKind::Comma)) {
        const Token separator = Peek();
        // A point right before a slash is the inch entry's rejection, blanks between or not.
        {
            std::size_t after = m_at + separator.text.size();
            Token next = PeekAt(after);
            if (next.kind == TokenKind::Blank) {
                next = PeekAt(after + next.text.size());
            }
            if (next.kind == TokenKind::Slash && m_column == Column::Inches) {
                return Fail<Number>(Failure::Rejected);
            }
        }
        Take();
        ++separators;
        points += separator.kind == TokenKind::Point ? 1 : 0;
        if (Is(TokenKind::Digits)) {
            fraction = Take().text;
        } else {
            fraction = {};
            break;
        }
    }
    if (integer.empty() && fraction.empty()) {
        m_at = start;
        return std::nullopt;
    }
    if (separators >= 2) {
        // Groups of exactly three digits after every separator but a last decimal one, after a
        // first group of one to three.
        const bool mixed = points != 0 && points != separators;
        if (blankGroups || integer.empty() || integer.size() > 3) {
            return Fail<Number>(Failure::Unreadable);
        }
        // Read the separators again: every one but the last (when both kinds are written) is
        // a group separator of the other kind, before exactly three digits.
        m_digits.clear();
        m_digits.reserve(m_text.size());
        m_digits.append(integer);
        std::size_t at = separatorsStart;
        std::size_t index = 0;
        std::string_view decimals;
        while (at < m_at) {
            const Token separator = PeekAt(at);
            at += separator.text.size();
            const Token digits = PeekAt(at);
            const bool isDigits = digits.kind == TokenKind::Digits && at < m_at;
            if (isDigits) {
                at += digits.text.size();
            }
            ++index;
            const bool decimal = mixed && index == separators;
            if (decimal) {
                if (separator.kind == PeekAt(separatorsStart).kind) {
                    return Fail<Number>(Failure::Unreadable);
                }
                decimals = isDigits ? digits.text : std::string_view{};
                number.trailingPoint = !isDigits;
                break;
            }
            if (!isDigits || digits.text.size() != 3 ||
                separator.kind != PeekAt(separatorsStart).kind) {
                return Fail<Number>(Failure::Unreadable);
            }
            m_digits.append(digits.text);
        }
        number.value.integer = m_digits;
        number.value.fraction = decimals;
        number.plain = false;
        number.grouped = true;
        number.whole = !mixed;
    } else {
        number.value.integer = blankGroups ? std::string_view{m_digits} : integer;
        number.value.fraction = fraction;
        number.whole = separators == 0;
        number.trailingPoint = separators == 1 && fraction.empty();
        // "1,016" and "1.016" read as a decimal, where an English reader sees a thousand.
        if (separators == 1 && fraction.size() == 3 && !integer.empty() && integer != "0") {
            number.plain = false;
        }
    }
    std::int64_t exponent = 0;
    const auto exponentDigits = Exponent(exponent);
    if (!exponentDigits) {
        return std::nullopt;
    }
    number.exponent = !exponentDigits->empty();
    number.value.point = static_cast<std::int64_t>(number.value.integer.size()) + exponent;
    return number;
}

// integer -> Digits exponent?: a numerator or a denominator, exact up to 19 digits.
std::optional<Ratio> Reader::Integer() {
    if (!Is(TokenKind::Digits)) {
        return std::nullopt;
    }
    ExactNumber number;
    number.integer = Take().text;
    std::int64_t exponent = 0;
    if (!Exponent(exponent)) {
        return std::nullopt;
    }
    number.point = static_cast<std::int64_t>(number.integer.size()) + exponent;
    const auto ratio = ExactRatio(number);
    if (!ratio) {
        return Fail<Ratio>(Failure::OutOfRange);
    }
    return ratio;
}

// fraction -> integer Blank? Slash Blank? integer | Fraction
// After `whole` whole units, the fraction is added to them.
std::optional<Quantity> Reader::Fraction(const Ratio& whole, bool plus) {
    Quantity quantity;
    quantity.plain = false;
    quantity.joinedByPlus = plus;
    m_joinedByPlus = m_joinedByPlus || plus;
    if (Is(TokenKind::Fraction)) {
        if (m_column == Column::Millimetres) {
            return Fail(Failure::FractionInMillimetres);
        }
        const Token character = Take();
        const auto sum =
            whole + *(Ratio::OfWhole(character.numerator) / Ratio::OfWhole(character.denominator));
        quantity.ratio = sum;
        return quantity;
    }
    const std::size_t start = m_at;
    const auto numerator = Integer();
    if (!numerator) {
        m_at = start;
        return std::nullopt;
    }
    SkipBlank();
    if (!Is(TokenKind::Slash)) {
        m_at = start;
        return std::nullopt;
    }
    if (m_column == Column::Millimetres) {
        return Fail(Failure::SlashInMillimetres);
    }
    Take();
    SkipBlank();
    if (AtEnd()) {
        return Fail(Failure::BeingTyped);
    }
    const auto denominator = Integer();
    if (!denominator) {
        return Fail(m_failure == Failure::None ? Failure::Unreadable : m_failure);
    }
    if (denominator->Zero()) {
        return Fail(Failure::DivisionByZero);
    }
    const auto ratio = *numerator / *denominator;
    const auto sum = ratio ? whole + *ratio : std::nullopt;
    if (!sum) {
        return Fail(Failure::OutOfRange);
    }
    quantity.ratio = sum;
    return quantity;
}

// quantity -> Fraction | fraction | number joint fraction | number Fraction
//           | Digits (Point | Comma) Digits Blank? Slash Blank? integer | number
// joint    -> Blank | Hyphen | Blank? Plus Blank? | Blank ("et" | "and") Blank
std::optional<Quantity> Reader::QuantityAt(bool decimalOnly) {
    if (Is(TokenKind::Slash)) {
        return Fail(m_column == Column::Inches ? Failure::Rejected : Failure::SlashInMillimetres);
    }
    if (Is(TokenKind::Fraction)) {
        auto quantity = Fraction(Ratio::OfWhole(0), false);
        if (quantity) {
            quantity->bareFraction = true;
        }
        return quantity;
    }
    const std::size_t start = m_at;
    const auto number = ReadNumber(!decimalOnly);
    if (!number) {
        return std::nullopt;
    }
    Quantity quantity;
    quantity.plain = number->plain;
    quantity.decimal = number->value;
    if (decimalOnly) {
        return quantity;
    }

    // A point, then a fraction: "1.3/8", ".3/8", "0.5/4".
    if (!number->whole && !number->trailingPoint && !number->grouped && !number->exponent) {
        const std::size_t end = m_at;
        SkipBlank();
        if (Is(TokenKind::Slash)) {
            m_at = start;
            ExactNumber wholeDigits;
            wholeDigits.integer = Is(TokenKind::Digits) ? Take().text : std::string_view{};
            wholeDigits.point = static_cast<std::int64_t>(wholeDigits.integer.size());
            Take(); // the point or comma
            const auto whole = ExactRatio(wholeDigits);
            if (!whole) {
                return Fail(Failure::OutOfRange);
            }
            return Fraction(*whole, false);
        }
        m_at = end;
    }
    if (!number->whole) {
        return quantity;
    }

    const auto whole = ExactRatio(number->value);
    // A fraction: "3/8", "12 5 / 16"'s "5 / 16".
    {
        const std::size_t end = m_at;
        SkipBlank();
        if (Is(TokenKind::Slash)) {
            m_at = start;
            auto fraction = Fraction(Ratio::OfWhole(0), false);
            if (fraction) {
                fraction->bareFraction = true;
            }
            return fraction;
        }
        m_at = end;
    }
    // A mixed number: whole units, a joint, a fraction.
    const std::size_t end = m_at;
    bool plus = false;
    bool joint = false;
    if (Is(TokenKind::Fraction)) {
        joint = true;
    } else if (TakeIf(TokenKind::Hyphen)) {
        joint = true;
    } else {
        const bool blank = SkipBlank();
        if (TakeIf(TokenKind::Plus)) {
            SkipBlank();
            joint = plus = true;
        } else if (blank && Is(TokenKind::Word) &&
                   (IsWord(Peek().text, "et") || IsWord(Peek().text, "and")) &&
                   PeekAt(m_at + Peek().text.size()).kind == TokenKind::Blank) {
            Take();
            SkipBlank();
            joint = true;
        } else {
            joint = blank;
        }
    }
    if (joint && !number->exponent && (Is(TokenKind::Digits) || Is(TokenKind::Fraction))) {
        if (!whole) {
            return Fail(Failure::OutOfRange);
        }
        if (auto mixed = Fraction(*whole, plus)) {
            return mixed;
        }
        if (m_failure != Failure::None) {
            return std::nullopt;
        }
    }
    m_at = end;
    return quantity;
}

// The unit after a quantity, past a blank: none where no unit mark follows. A mark of the other
// column's units fails.
std::optional<const Unit*> Reader::UnitAfter() {
    const std::size_t start = m_at;
    SkipBlank();
    if (Is(TokenKind::Mark) || Is(TokenKind::Word)) {
        if (const auto mark = UnitMarkAt(m_text.substr(m_at))) {
            // A mark of the other column's units converts within a sum ("1 m + 3\""); a length
            // alone with one says where it is typed.
            m_foreign = m_foreign || mark->unit->column != m_column;
            m_at += mark->length;
            m_peekedAt = std::string_view::npos;
            return mark->unit;
        }
    }
    m_at = start;
    return static_cast<const Unit*>(nullptr);
}

// part -> quantity unit?
std::optional<Part> Reader::PartAt(bool decimalOnly) {
    auto quantity = QuantityAt(decimalOnly);
    if (!quantity) {
        return std::nullopt;
    }
    const auto unit = UnitAfter();
    if (!unit) {
        return std::nullopt;
    }
    return Part{*quantity, *unit};
}

std::optional<Ratio> Reader::RatioOf(const Quantity& quantity, const Unit* unit) {
    std::optional<Ratio> ratio = quantity.ratio ? quantity.ratio : ExactRatio(*quantity.decimal);
    if (!ratio) {
        return Fail<Ratio>(Failure::OutOfRange);
    }
    if (unit == nullptr) {
        return ratio;
    }
    auto scaled = ratio->Times(static_cast<std::uint64_t>(unit->factor));
    if (scaled && unit->column != m_column) {
        // 25.4 mm an inch: inches are millimetres × 5 / 127.
        if (unit->column == Column::Inches) {
            scaled = scaled->Times(254);
            scaled = scaled ? std::optional{scaled->Shifted(-1)} : std::nullopt;
        } else {
            scaled = *scaled * *(Ratio::OfWhole(5) / Ratio::OfWhole(127));
        }
    }
    if (!scaled) {
        return Fail<Ratio>(Failure::OutOfRange);
    }
    return scaled->Shifted(Places(*unit));
}

std::optional<Length> Reader::LengthOf(const Part& part) {
    const std::uint64_t factor = part.unit ? static_cast<std::uint64_t>(part.unit->factor) : 1;
    const std::int64_t places = part.unit ? Places(*part.unit) : 0;
    if (part.quantity.decimal && !part.quantity.ratio &&
        (part.unit == nullptr || part.unit->column == m_column)) {
        return Length::Decimal(*part.quantity.decimal, factor, places);
    }
    const auto ratio = RatioOf(part.quantity, part.unit);
    return ratio ? std::optional{Length::Exact(*ratio)} : std::nullopt;
}

// length -> part (joint part)*: each part's unit smaller than the one before. After feet, the
// inches need no mark ("5'6"), and a dash joins them ("5' - 6\""); after an inch mark, a
// fraction belongs to the inches ("5 pouces 1/4"); after metres, one or two digits are their
// centimetres ("2 m 40").
std::optional<Length> Reader::LengthAt(bool decimalOnly) {
    const auto first = PartAt(decimalOnly);
    if (!first) {
        return Fail<Length>(m_failure == Failure::None ? Failure::Unreadable : m_failure);
    }
    m_plain = m_plain && first->quantity.plain && first->unit == nullptr;
    m_shape = Shape{first->unit != nullptr, first->quantity.bareFraction,
                    first->unit == nullptr && first->quantity.decimal &&
                        first->quantity.decimal->fraction.empty() && !first->quantity.ratio};
    const Unit* previous = first->unit;
    std::optional<Ratio> sum;
    auto add = [&](const Quantity& quantity, const Unit* unit) {
        const auto ratio = RatioOf(quantity, unit);
        const auto total = !ratio ? std::nullopt : sum ? *sum + *ratio : ratio;
        if (!total) {
            return Fail<Ratio>(Failure::OutOfRange).has_value();
        }
        sum = total;
        return true;
    };
    bool more = false;
    // A further part, with the first one before it the first time.
    auto addFurther = [&](const Quantity& quantity, const Unit* unit) {
        if (!more && !add(first->quantity, first->unit)) {
            return false;
        }
        more = true;
        return add(quantity, unit);
    };
    while (previous != nullptr) {
        const std::size_t start = m_at;
        // The joint: blanks, a comma, "et" or "and", and after feet a dash.
        SkipBlank();
        if (IsFoot(previous) && (Is(TokenKind::Hyphen) || Is(TokenKind::Dash))) {
            Take();
            SkipBlank();
            if (AtEnd()) {
                return Fail<Length>(Failure::BeingTyped);
            }
        } else if (TakeIf(TokenKind::Comma)) {
            SkipBlank();
        } else if (m_at != start && Is(TokenKind::Word) &&
                   (IsWord(Peek().text, "et") || IsWord(Peek().text, "and")) &&
                   PeekAt(m_at + Peek().text.size()).kind == TokenKind::Blank) {
            Take();
            SkipBlank();
        }
        if (!(Is(TokenKind::Digits) || Is(TokenKind::Fraction) ||
              (Is(TokenKind::Point) && PeekAt(m_at + 1).kind == TokenKind::Digits) ||
              (Is(TokenKind::Slash) && IsFoot(previous)))) {
            m_at = start;
            break;
        }
        // Metres then one or two digits, and no unit after them: centimetres, as French says them.
        if (IsMetre(previous) && Is(TokenKind::Digits) && Peek().text.size() <= 2) {
            const std::size_t digitsAt = m_at;
            const Token digits = Take();
            // Nothing that would mark them follows: no unit, nor more digits of theirs.
            const std::size_t after = m_at;
            const bool foreign = m_foreign;
            const bool unmarked = !UnitAfter().value_or(nullptr) && !Is(TokenKind::Point) &&
                                  !Is(TokenKind::Comma) && !Is(TokenKind::Slash);
            m_at = after;
            m_foreign = foreign;
            if (unmarked && m_failure == Failure::None) {
                Quantity centimetres;
                ExactNumber digitsRead;
                digitsRead.integer = digits.text;
                digitsRead.point = static_cast<std::int64_t>(digits.text.size());
                centimetres.decimal = digitsRead;
                if (!addFurther(centimetres, &*std::ranges::find(Units, std::string_view{"cm"},
                                                                 &Unit::symbol))) {
                    return std::nullopt;
                }
                previous = nullptr;
                m_plain = false;
                m_shape = Shape{true};
                break;
            }
            m_at = digitsAt;
        }
        const auto part = PartAt(false);
        if (!part) {
            if (m_failure != Failure::None) {
                return std::nullopt;
            }
            m_at = start;
            break;
        }
        const Unit* unit = part->unit;
        if (unit == nullptr && IsFoot(previous)) {
            // Inches after feet need no mark, but a bare fraction there does: French reads
            // "5 pieds 1/2" as five and a half feet, a drawing as five feet and half an inch.
            if (part->quantity.bareFraction) {
                return Fail<Length>(Failure::Unreadable);
            }
            unit = &*std::ranges::find(Units, std::string_view{"in"}, &Unit::symbol);
        } else if (unit == nullptr && IsInch(previous) && part->quantity.bareFraction) {
            // "5 pouces 1/4": the fraction belongs to the inches.
            unit = previous;
            if (!addFurther(part->quantity, unit)) {
                return std::nullopt;
            }
            previous = nullptr;
            m_shape = Shape{true};
            break;
        }
        if (unit == nullptr || unit->column != previous->column || !Larger(*previous, *unit)) {
            return Fail<Length>(Failure::SeveralLengths);
        }
        if (!addFurther(part->quantity, unit)) {
            return std::nullopt;
        }
        previous = unit;
        m_shape = Shape{true};
        // A fraction after the inch mark of the last part belongs to its inches too.
        if (IsInch(unit)) {
            const std::size_t end = m_at;
            SkipBlank();
            const auto fraction = (Is(TokenKind::Digits) || Is(TokenKind::Fraction))
                                      ? Fraction(Ratio::OfWhole(0), false)
                                      : std::nullopt;
            if (fraction) {
                if (!add(*fraction, unit)) {
                    return std::nullopt;
                }
                previous = nullptr;
            } else if (m_failure != Failure::None) {
                return std::nullopt;
            } else {
                m_at = end;
            }
        }
    }
    if (!more) {
        if (IsInch(first->unit)) {
            // "5 pouces 1/4", "1 pouce 1/2".
            const std::size_t end = m_at;
            SkipBlank();
            if (Is(TokenKind::Digits) || Is(TokenKind::Fraction)) {
                if (const auto fraction = Fraction(Ratio::OfWhole(0), false)) {
                    if (!addFurther(*fraction, first->unit)) {
                        return std::nullopt;
                    }
                    m_plain = false;
                    m_shape = Shape{true};
                    return Length::Exact(*sum);
                }
                if (m_failure != Failure::None) {
                    return std::nullopt;
                }
            }
            m_at = end;
        }
        return LengthOf(*first);
    }
    m_plain = false;
    return Length::Exact(*sum);
}

// tolerance -> Blank? (PlusMinus | Plus Slash Hyphen) Blank? part
//            | Blank? Plus part (Slash | Blank) (Hyphen | Minus) part
std::optional<Tolerance> Reader::ToleranceAt() {
    const std::size_t start = m_at;
    SkipBlank();
    Tolerance tolerance;
    bool plusMinus = TakeIf(TokenKind::PlusMinus);
    if (!plusMinus && Is(TokenKind::Plus) && PeekAt(m_at + 1).kind == TokenKind::Slash &&
        (PeekAt(m_at + 2).kind == TokenKind::Hyphen || PeekAt(m_at + 2).kind == TokenKind::Minus)) {
        Take();
        Take();
        Take();
        plusMinus = true;
    }
    if (plusMinus) {
        SkipBlank();
        const auto part = PartAt(false);
        const auto length = part ? LengthOf(*part) : std::nullopt;
        if (!length) {
            m_at = start;
            return std::nullopt;
        }
        tolerance.plus = tolerance.minus = *length;
        return tolerance;
    }
    // Each sign against its number: "+0,1/-0,2", "+0,1 -0,2".
    if (!TakeIf(TokenKind::Plus) || Is(TokenKind::Blank)) {
        m_at = start;
        return std::nullopt;
    }
    const auto plus = PartAt(true);
    if (!plus || !(TakeIf(TokenKind::Slash) || SkipBlank()) ||
        !(TakeIf(TokenKind::Hyphen) || TakeIf(TokenKind::Minus))) {
        m_at = start;
        return std::nullopt;
    }
    const auto minus = PartAt(true);
    const auto plusLength = plus ? LengthOf(*plus) : std::nullopt;
    const auto minusLength = minus ? LengthOf(*minus) : std::nullopt;
    if (!plusLength || !minusLength) {
        m_at = start;
        return std::nullopt;
    }
    tolerance.twoSided = true;
    tolerance.plus = *plusLength;
    tolerance.minus = *minusLength;
    return tolerance;
}

// What is left after a length that is not part of it, as a reason.
Failure Reader::After() {
    const bool blank = SkipBlank();
    if (AtEnd()) {
        return Failure::None;
    }
    const Token next = Peek();
    const std::string_view rest = m_text.substr(m_at);
    const bool digitAfter = HoldsDigit(rest);
    if (next.kind == TokenKind::Word) {
        if (IsConjunction(next.text) && digitAfter) {
            return Failure::SeveralLengths;
        }
        const std::string_view word = next.text;
        m_at += word.size();
        const bool last = OnlyBlanksLeft() || Is(TokenKind::Point);
        if (last && (BeginsUnitWord(word, m_column) ||
                     BeginsUnitWord(word, m_column == Column::Inches ? Column::Millimetres
                                                                     : Column::Inches))) {
            return Failure::BeingTyped;
        }
        return Failure::UnknownUnit;
    }
    if (next.kind == TokenKind::Slash && OnlyBlanksLeftAfter(m_at + next.text.size())) {
        return Failure::BeingTyped;
    }
    // Right against the length, a point, a digit, or a sign after its point ("1..25", "1.-3/8")
    // is a typo in its number.
    const bool afterPoint = m_at > 0 && (m_text[m_at - 1] == '.' || m_text[m_at - 1] == ',');
    if (!blank && (next.kind == TokenKind::Point || next.kind == TokenKind::Comma ||
                   next.kind == TokenKind::Digits || afterPoint)) {
        return Failure::Unreadable;
    }
    for (std::size_t at = m_at; at < m_text.size();) {
        const Token token = PeekAt(at);
        if (token.kind == TokenKind::Other) {
            return Failure::Unreadable;
        }
        at += token.text.size();
    }
    return digitAfter ? Failure::SeveralLengths : Failure::Unreadable;
}

// Whether a tolerance that ends the entry starts here: "+0,1 -0,2" after a length is one, where
// "+ 0,1" is a sum.
bool Reader::ToleranceEnds() {
    const std::size_t start = m_at;
    SkipBlank();
    const bool sign = Is(TokenKind::Plus) || Is(TokenKind::PlusMinus);
    m_at = start;
    if (!sign) {
        return false;
    }
    const Failure failure = m_failure;
    const Shape shape = m_shape;
    const bool foreign = m_foreign;
    const bool ends = ToleranceAt().has_value() && OnlyBlanksLeft();
    m_at = start;
    m_failure = failure;
    m_shape = shape;
    m_foreign = foreign;
    return ends;
}

std::optional<Value> Reader::Combine(const Value& left, TokenKind operation, const Value& right) {
    const auto a = left.length.AsRatio();
    const auto b = right.length.AsRatio();
    if (!a || !b) {
        return Fail<Value>(Failure::OutOfRange);
    }
    std::optional<Ratio> result;
    switch (operation) {
    case TokenKind::Plus:
        result = *a + *b;
        break;
    case TokenKind::Hyphen:
        result = *a + -*b;
        break;
    case TokenKind::Star:
        if (left.marked && right.marked) {
            return Fail<Value>(Failure::ProductOfLengths);
        }
        result = *a * *b;
        break;
    default:
        if (right.marked) {
            return Fail<Value>(Failure::QuotientOfLengths);
        }
        if (b->Zero()) {
            return Fail<Value>(Failure::DivisionByZero);
        }
        result = *a / *b;
        break;
    }
    if (!result) {
        return Fail<Value>(Failure::OutOfRange);
    }
    return Value{Length::Exact(*result), left.marked || right.marked};
}

// expression -> term (("+" | Blank ("-" | "−") Blank) term)*
// An en or em dash between two lengths is a range, never a difference.
std::optional<Value> Reader::ExpressionAt() {
    auto value = TermAt();
    if (!value) {
        return std::nullopt;
    }
    for (bool first = true;; first = false) {
        const bool leftSingle = m_singleTerm;
        const Shape left = m_termShape;
        const std::size_t start = m_at;
        if (ToleranceEnds()) {
            break;
        }
        const bool blank = SkipBlank();
        const auto spaced = [&] {
            return PeekAt(m_at + Peek().text.size()).kind == TokenKind::Blank;
        };
        TokenKind operation = TokenKind::Plus;
        if (TakeIf(TokenKind::Plus)) {
        } else if (blank && (Is(TokenKind::Hyphen) || Is(TokenKind::Minus)) && spaced()) {
            Take();
            operation = TokenKind::Hyphen;
        } else if (blank && Is(TokenKind::Dash) && spaced()) {
            return Fail<Value>(Failure::SeveralLengths);
        } else {
            m_at = start;
            break;
        }
        SkipBlank();
        if (AtEnd()) {
            return Fail<Value>(Failure::BeingTyped);
        }
        auto right = TermAt();
        if (!right) {
            return std::nullopt;
        }
        if (operation == TokenKind::Hyphen && leftSingle && m_singleTerm) {
            // "1 - 3/8": a mixed number may have been meant; nothing is guessed.
            if (left.wholeNumber && m_termShape.bareFraction && !m_termShape.marked) {
                return Fail<Value>(Failure::SeveralLengths);
            }
            m_rangeLike = first && !left.marked && m_termShape.marked;
        }
        ++m_operators;
        value = Combine(*value, operation, *right);
        if (!value) {
            return std::nullopt;
        }
    }
    return value;
}

// term -> factor (("*" | "÷" | "/" after a parenthesis or a slash's divisor) factor)*
// Elsewhere a slash is a fraction's; a divisor has no unit mark.
std::optional<Value> Reader::TermAt() {
    bool parenthesized = false;
    auto value = FactorAt(parenthesized, false);
    if (!value) {
        return std::nullopt;
    }
    bool single = !parenthesized;
    const Shape shape = m_shape;
    bool slashDivides = parenthesized;
    for (;;) {
        const std::size_t start = m_at;
        SkipBlank();
        TokenKind operation = TokenKind::Star;
        bool bySlash = false;
        if (TakeIf(TokenKind::Star)) {
        } else if (TakeIf(TokenKind::Divide)) {
            operation = TokenKind::Divide;
        } else if (slashDivides && TakeIf(TokenKind::Slash)) {
            operation = TokenKind::Divide;
            bySlash = true;
        } else {
            m_at = start;
            break;
        }
        SkipBlank();
        if (AtEnd()) {
            return Fail<Value>(Failure::BeingTyped);
        }
        // After a slash that divides, the divisor is a number without a fraction of its own, so
        // that a further slash divides again: "(a + b) / 2 / 2".
        bool rightParenthesized = false;
        auto right = FactorAt(rightParenthesized, bySlash);
        if (!right) {
            return std::nullopt;
        }
        ++m_operators;
        single = false;
        value = Combine(*value, operation, *right);
        if (!value) {
            return std::nullopt;
        }
        slashDivides = rightParenthesized || bySlash;
    }
    m_singleTerm = single;
    m_termShape = shape;
    return value;
}

// factor -> sign? ("(" expression ")" | length)
// sign   -> ("-" | "−" | "–" | "—" | "+" | "moins") Blank?
std::optional<Value> Reader::FactorAt(bool& parenthesized, bool divisor) {
    bool negative = false;
    bool signed_ = false;
    if (Is(TokenKind::Hyphen) || Is(TokenKind::Minus) || Is(TokenKind::Dash) ||
        Is(TokenKind::Plus)) {
        negative = Take().kind != TokenKind::Plus;
        signed_ = true;
        SkipBlank();
    } else if (Is(TokenKind::Word) && IsWord(Peek().text, "moins") &&
               PeekAt(m_at + Peek().text.size()).kind == TokenKind::Blank) {
        Take();
        SkipBlank();
        negative = signed_ = true;
        m_plain = false;
    }
    std::optional<Value> value;
    if (Is(TokenKind::Open)) {
        if (m_depth >= MaxDepth) {
            return Fail<Value>(Failure::Unreadable);
        }
        Take();
        ++m_depth;
        ++m_operators;
        SkipBlank();
        if (AtEnd()) {
            return Fail<Value>(Failure::MissingParenthesis);
        }
        value = ExpressionAt();
        if (!value) {
            return std::nullopt;
        }
        SkipBlank();
        if (!TakeIf(TokenKind::Close)) {
            const Failure after = After();
            return Fail<Value>(after == Failure::None ? Failure::MissingParenthesis : after);
        }
        --m_depth;
        parenthesized = true;
        m_shape = Shape{value->marked};
    } else {
        m_joinedByPlus = false;
        const auto length = LengthAt(divisor);
        if (!length) {
            return Fail<Value>(m_failure == Failure::None ? Failure::Unreadable : m_failure);
        }
        // "-1 + 3/8" is a sum, not a negative mixed number: nothing is guessed.
        if (signed_ && m_joinedByPlus) {
            return Fail<Value>(Failure::SeveralLengths);
        }
        value = Value{*length, m_shape.marked};
    }
    if (negative) {
        value->length = value->length.Negated();
    }
    return value;
}

// entry  -> prefix* expression tolerance? End
// prefix -> (Ø | ø | ⌀ | ≈ | ~ | ± | "R" | "DIA" "."? | "dia" "."?) Blank?
void Reader::Entry(Reading& reading) {
    bool prefixed = false;
    for (;;) {
        if (Is(TokenKind::Prefix) || Is(TokenKind::PlusMinus)) {
            // A paste may repeat the same sign: its run is passed over at once.
            const std::string_view sign = Take().text;
            while (m_text.substr(m_at).starts_with(sign)) {
                m_at += sign.size();
            }
            prefixed = true;
        } else if (Is(TokenKind::Word) && (Peek().text == "R" || IsWord(Peek().text, "dia")) &&
                   PeekAt(m_at + Peek().text.size()).kind != TokenKind::Word) {
            Take();
            TakeIf(TokenKind::Point);
            prefixed = true;
        } else {
            break;
        }
        SkipBlank();
    }
    if (prefixed) {
        m_plain = false;
    }
    auto value = ExpressionAt();
    if (!value) {
        // No length to begin with ("x5"), or one that a rule gave up on, with its reason.
        reading.failure = m_failure == Failure::None ? Failure::Unreadable : m_failure;
        return;
    }
    if (m_rangeLike && m_operators == 1) {
        reading.failure = Failure::SeveralLengths;
        return;
    }
    if (ToleranceEnds()) {
        reading.tolerance = ToleranceAt();
        m_plain = false;
    }
    const std::size_t end = m_at;
    if (const Failure after = After(); after != Failure::None) {
        reading.failure = after == Failure::Unreadable && Is(TokenKind::Close)
                              ? Failure::MissingParenthesis
                              : after;
        if (after == Failure::UnknownUnit) {
            m_at = end;
            SkipBlank();
            reading.word = Peek().text;
        }
        return;
    }
    // A length alone with a mark of the other column's units is typed in the wrong column.
    if (m_operators == 0 && m_foreign) {
        reading.failure = m_column == Column::Inches ? Failure::MillimetresInInches
                                                     : Failure::InchesInMillimetres;
        return;
    }
    reading.expression = m_operators > 0;
    reading.plain = m_plain && !reading.expression;
    reading.length = value->length;
}

// Whether a point or a comma stands right before a slash, blanks between or not: "1./8".
bool PointBeforeSlash(std::string_view text) {
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos;
         slash = text.find('/', slash + 1)) {
        std::size_t before = slash;
        while (const std::size_t blank = BlankEndingAt(text.substr(0, before))) {
            before -= blank;
        }
        if (before > 0 && (text[before - 1] == '.' || text[before - 1] == ',')) {
            return true;
        }
    }
    return false;
}

// number -> ("-" | "+")? Digits? ((Point | Comma) Digits?)? exponent?, the whole entry: the
// rule that most keys meet, read straight from the bytes. False for any other entry, which the
// rules read.
bool PlainNumber(std::string_view text, Reading& reading) {
    ExactNumber number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        number.negative = text[at] == '-';
        ++at;
    }
    const std::size_t integerEnd = SkipDigits(text, at);
    number.integer = text.substr(at, integerEnd - at);
    at = integerEnd;
    if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        number.fraction = text.substr(at + 1, fractionEnd - at - 1);
        at = fractionEnd;
    }
    if (number.integer.empty() && number.fraction.empty()) {
        return false;
    }
    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t digits = at + 1;
        const bool negative = digits < text.size() && text[digits] == '-';
        if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) {
            ++digits;
        }
        const std::size_t end = SkipDigits(text, digits);
        if (end == digits) {
            return false;
        }
        for (std::size_t d = digits; d < end; ++d) {
            exponent = std::min(exponent * 10 + (text[d] - '0'), ExponentLimit);
        }
        exponent = negative ? -exponent : exponent;
        at = end;
    }
    if (at != text.size()) {
        return false;
    }
    number.point = static_cast<std::int64_t>(number.integer.size()) + exponent;
    reading.length = Length::Decimal(number, 1, 0);
    // "1,016" and "1.016" read as a decimal, where an English reader sees a thousand.
    reading.plain =
        !(number.fraction.size() == 3 && !number.integer.empty() && number.integer != "0");
    return true;
}

// fraction -> "-"? ((Digits? (Point | Comma) | Digits (" " | "-")) Digits)? Digits "/" Digits, the
// whole entry, each number of at most 18 digits and the denominator not zero: the inch entry's
// fractions as they are typed, read straight from the bytes. False for any other entry, which
// the rules read.
bool SimpleFraction(std::string_view text, Reading& reading) {
    constexpr std::size_t MaxFractionDigits = 18;
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    at += negative ? 1 : 0;
    // Up to three runs of digits, each with the character that follows it.
    std::array<std::uint64_t, 3> numbers{};
    std::array<char, 3> after{};
    std::size_t runs = 0;
    while (runs < numbers.size()) {
        const std::size_t end = SkipDigits(text, at);
        if (end - at > MaxFractionDigits) {
            return false;
        }
        for (std::size_t d = at; d < end; ++d) {
            numbers[runs] = numbers[runs] * 10 + static_cast<std::uint64_t>(text[d] - '0');
        }
        // Only the whole units before a point or comma may be left out.
        const char next = end < text.size() ? text[end] : '\0';
        if (end == at && !(runs == 0 && (next == '.' || next == ','))) {
            return false;
        }
        after[runs++] = next;
        at = end + 1;
        if (end >= text.size()) {
            break;
        }
    }
    if (at <= text.size()) {
        return false;
    }
    Ratio whole = Ratio::OfWhole(0);
    std::size_t numerator = 0;
    if (runs == 3) {
        if (after[0] != ' ' && after[0] != '-' && after[0] != '.' && after[0] != ',') {
            return false;
        }
        whole = Ratio::OfWhole(numbers[0]);
        numerator = 1;
    } else if (runs != 2) {
        return false;
    }
    if (after[numerator] != '/' || numbers[numerator + 1] == 0) {
        return false;
    }
    const auto sum =
        whole + *(Ratio::OfWhole(numbers[numerator]) / Ratio::OfWhole(numbers[numerator + 1]));
    if (!sum) {
        return false;
    }
    reading.length = Length::Exact(negative ? -*sum : *sum);
    return true;
}

} // namespace

namespace {
thread_local std::uint64_t entriesRead = 0;
} // namespace

std::uint64_t EntriesRead() {
    return entriesRead;
}

Reading ReadEntry(std::string_view entry, Column column, ReadingBuffers& buffers) {
    ++entriesRead;
    Reading reading;
    // Blanks typed after a number, before what follows it ("1 " of "1 3/8"), change nothing.
    std::string_view typed = entry;
    while (typed.ends_with(' ')) {
        typed.remove_suffix(1);
    }
    if (PlainNumber(typed, reading) ||
        (column == Column::Inches && SimpleFraction(typed, reading))) {
        return reading;
    }
    const std::string_view text = Unwrapped(Visible(entry, buffers.text));
    // An inch entry with a point right before a slash, anywhere, is rejected before it is read;
    // one that begins with a slash is rejected by the rules.
    if (column == Column::Inches && PointBeforeSlash(text)) {
        reading.failure = Failure::Rejected;
        return reading;
    }
    Reader{text, column, buffers.digits}.Entry(reading);
    // An entry without a digit has nothing to say.
    if (!reading.length && reading.failure != Failure::Rejected && !HoldsDigit(text)) {
        reading = Reading{};
        reading.failure = Failure::NoDigit;
    }
    return reading;
}

} // namespace conversion
