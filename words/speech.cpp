#include "speech.h"

#include "texts.h"

#include <array>
#include <charconv>

namespace words {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks that a written number may hold between its digit groups: a space, U+00A0, U+202F.
std::size_t BlankAt(std::string_view text, std::size_t at) {
    if (text.substr(at, 1) == " ") {
        return 1;
    }
    for (const std::string_view blank : {std::string_view{"\u00A0"}, std::string_view{"\u202F"}}) {
        if (text.substr(at).starts_with(blank)) {
            return blank.size();
        }
    }
    return 0;
}

// A written minus: "-" or U+2212.
std::size_t MinusAt(std::string_view text) {
    if (text.starts_with('-')) {
        return 1;
    }
    return text.starts_with("\u2212") ? std::string_view{"\u2212"}.size() : 0;
}

// The words of a fraction of an inch, in the singular and the plural, as French names the
// parts: a half, a third, a quarter, then the ordinals.
struct FractionWord {
    std::uint64_t denominator;
    std::string_view singular;
    std::string_view plural;
};

constexpr std::array<FractionWord, 13> FractionWords{{
    {2, "demi", "demis"},
    {3, "tiers", "tiers"},
    {4, "quart", "quarts"},
    {5, "cinquième", "cinquièmes"},
    {6, "sixième", "sixièmes"},
    {7, "septième", "septièmes"},
    {8, "huitième", "huitièmes"},
    {9, "neuvième", "neuvièmes"},
    {10, "dixième", "dixièmes"},
    {12, "douzième", "douzièmes"},
    {16, "seizième", "seizièmes"},
    {32, "trente-deuxième", "trente-deuxièmes"},
    {64, "soixante-quatrième", "soixante-quatrièmes"},
}};

const FractionWord* WordOf(std::uint64_t denominator) {
    for (const FractionWord& word : FractionWords) {
        if (word.denominator == denominator) {
            return &word;
        }
    }
    return nullptr;
}

// A count and the word it counts, kept together: "3 huitièmes", "17 pouces".
std::string Counted(std::uint64_t count, std::string_view word) {
    return std::to_string(count).append(NoBreakSpace).append(word);
}

// "3 huitièmes", "1 seizième"; a denominator with no word of its own is said "5 sur 7".
std::string SpokenParts(std::uint64_t numerator, std::uint64_t denominator) {
    const FractionWord* word = WordOf(denominator);
    if (word == nullptr) {
        return std::to_string(numerator).append(" sur ").append(std::to_string(denominator));
    }
    return Counted(numerator, numerator < 2 ? word->singular : word->plural);
}

std::string_view InchWord(std::uint64_t count) {
    return count < 2 ? "pouce" : "pouces";
}

// A fraction of an inch in the box's form ("-17.23/32", "-.1/2", "3/8") or as a mixed number
// ("17 23/32"), read into its values.
struct InchFraction {
    bool negative = false;
    std::uint64_t whole = 0;
    std::uint64_t numerator = 0;
    std::uint64_t denominator = 0;
};

bool ReadWhole(std::string_view digits, std::uint64_t& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size();
}

bool ReadInchFraction(std::string_view text, InchFraction& fraction) {
    const std::size_t minus = MinusAt(text);
    fraction.negative = minus > 0;
    text.remove_prefix(minus);
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    const std::string_view head = text.substr(0, slash);
    std::size_t wholeEnd = 0;
    while (wholeEnd < head.size() && IsDigit(head[wholeEnd])) {
        ++wholeEnd;
    }
    std::string_view numerator = head;
    if (wholeEnd < head.size()) {
        // Whole inches, then a point (the box's form, the whole inches possibly left out) or
        // the blank of a mixed number.
        const std::size_t separator = head[wholeEnd] == '.' ? 1 : BlankAt(head, wholeEnd);
        if (separator == 0 || (separator > 1 && wholeEnd == 0) ||
            (wholeEnd > 0 && !ReadWhole(head.substr(0, wholeEnd), fraction.whole))) {
            return false;
        }
        numerator = head.substr(wholeEnd + separator);
    }
    return ReadWhole(numerator, fraction.numerator) &&
           ReadWhole(text.substr(slash + 1), fraction.denominator) && fraction.denominator != 0;
}

} // namespace

std::string SpokenNumber(std::string_view number) {
    std::string spoken;
    const std::size_t minus = MinusAt(number);
    if (minus > 0) {
        spoken = std::string{SpokenMinusSign} + " ";
        number.remove_prefix(minus);
    }
    for (std::size_t at = 0; at < number.size();) {
        if (const std::size_t blank = BlankAt(number, at);
            blank > 0 && at > 0 && IsDigit(number[at - 1]) && at + blank < number.size() &&
            IsDigit(number[at + blank])) {
            at += blank; // a group blank: one number is said
            continue;
        }
        spoken += number[at] == '.' ? ',' : number[at];
        ++at;
    }
    return spoken;
}

std::string_view UnitWord(std::string_view number, SpokenUnit unit) {
    number.remove_prefix(MinusAt(number));
    // Below 2 is one integer digit, 0 or 1, whatever follows it but a group's digits.
    const std::size_t blank = number.size() > 1 ? BlankAt(number, 1) : 0;
    const bool belowTwo = !number.empty() && (number[0] == '0' || number[0] == '1') &&
                          (number.size() == 1 || !IsDigit(number[1])) &&
                          !(blank > 0 && number.size() > 1 + blank && IsDigit(number[1 + blank]));
    switch (unit) {
    case SpokenUnit::Millimetre:
        return belowTwo ? "millimètre" : "millimètres";
    case SpokenUnit::Inch:
        return belowTwo ? "pouce" : "pouces";
    case SpokenUnit::Foot:
        break;
    }
    return belowTwo ? "pied" : "pieds";
}

std::string SpokenLength(std::string_view number, SpokenUnit unit) {
    InchFraction fraction;
    if (unit == SpokenUnit::Inch && ReadInchFraction(number, fraction)) {
        return SpokenInchFraction(fraction.negative, fraction.whole, fraction.numerator,
                                  fraction.denominator);
    }
    return SpokenNumber(number).append(NoBreakSpace).append(UnitWord(number, unit));
}

std::string SpokenInchFraction(bool negative, std::uint64_t whole, std::uint64_t numerator,
                               std::uint64_t denominator) {
    std::string spoken = negative ? std::string{SpokenMinusSign} + " " : std::string{};
    if (numerator == 0) {
        return spoken.append(Counted(whole, InchWord(whole)));
    }
    if (whole == 0) {
        return spoken.append(SpokenFractionOfInch(numerator, denominator));
    }
    spoken.append(Counted(whole, InchWord(whole))).append(" et ");
    // "2 pouces et demi", "1 pouce et quart": a half and a quarter without their count.
    if (numerator == 1 && (denominator == 2 || denominator == 4)) {
        return spoken.append(WordOf(denominator)->singular);
    }
    return spoken.append(SpokenParts(numerator, denominator));
}

std::string SpokenFractionOfInch(std::uint64_t numerator, std::uint64_t denominator) {
    if (numerator == 1 && denominator == 2) {
        return Counted(1, "demi-pouce");
    }
    return SpokenParts(numerator, denominator).append(" de pouce");
}

std::string SpokenPrecision(int denominator) {
    const FractionWord* word = WordOf(static_cast<std::uint64_t>(denominator));
    return word == nullptr ? "au 1 sur " + std::to_string(denominator)
                           : std::string{"au "}.append(word->singular);
}

std::string LabelledSentence(std::string_view label, std::string_view rest) {
    return std::string{label}.append(LabelEnd).append(rest);
}

} // namespace words
