/*
 * Turns a parsed entry into French sentences, each built twice side by side: as written on screen
 * and as spoken. ReadingLine and ReadValue both start from the length that was read and return
 * nothing for a plain number. Reason covers the entries left without a result. Inch lengths go
 * through InchesSaid, which chooses between a mixed number and a decimal, and ReadValue cuts its
 * copy out of that same written text, so a change to the layout there also changes what is copied.
 * An empty written text means that the length could not be rendered, and ReadingLine then drops
 * the whole line.
 */
#include "reading_line.h"

#include "conversion/apply_pattern.h"
#include "conversion/constants.h"
#include "conversion/conversion.h"
#include "conversion/exact_result.h"
#include "conversion/feet_and_inches.h"
#include "conversion/sixty_fourths.h"
#include "feet.h"
#include "reading_texts.h"
#include "speech.h"
#include "texts.h"

#include <algorithm>

namespace words {
namespace {

constexpr std::uint64_t SixtyFourthsPerFoot = 12 * conversion::SixtyFourthsPerInch;
// A reason quotes at most this many characters of an unknown unit.
constexpr std::size_t QuotedCharacters = 20;

// A number as the result box writes it, without its group blank: what speech and the feet read.
std::string Ungrouped(std::string text) {
    // Removes the ordinary space only, so "2 400" becomes "2400"; a no-break space would stay in
    // the number.
    std::erase(text, ' ');
    return text;
}

// A length of the inch column: a mixed number for a multiple of 1/64 inch ("66 1/2 po"), else a
// decimal as the result box writes one; from a foot on, its feet and inches after it.
Sentence InchesSaid(const conversion::Length& length) {
    Sentence said;
    const bool negative = length.Negative();
    // The count carries no sign, which is why the sign is read separately above. A length of 66
    // 1/2 inches is 4256 sixty-fourths, which reduce to whole 66, numerator 1, denominator 2.
    if (const auto sixtyFourths = conversion::SixtyFourths(length, conversion::Column::Inches)) {
        const auto [whole, numerator, denominator] = conversion::InLowestTerms(*sixtyFourths);
        std::string number = negative && *sixtyFourths != 0 ? "-" : "";
        // A zero whole part is left out before a fraction, giving "1/2" or "-1/2", but kept when
        // there is no fraction either, so that zero is still written "0".
        if (whole != 0 || numerator == 0) {
            number += std::to_string(whole);
        }
        if (numerator != 0) {
            number.append(whole != 0 ? NoBreakSpace : "")
                .append(std::to_string(numerator))
                .append("/")
                .append(std::to_string(denominator));
        }
        said.written = number.append(NoBreakSpace).append("po");
        // The sign is passed only for a nonzero count, as in the written form, so zero is never
        // said with a minus.
        said.spoken =
            SpokenInchFraction(negative && *sixtyFourths != 0, whole, numerator, denominator);
        if (*sixtyFourths >= SixtyFourthsPerFoot) {
            const auto feet = conversion::SixtyFourthsInFeet(negative, *sixtyFourths);
            said.written.append(" (").append(FeetText(feet, NoBreakSpace)).append(")");
            said.spoken.append(" (").append(SpokenFeet(feet)).append(")");
        }
        return said;
    }
    // Reached when the length is no multiple of 1/64 inch. If it cannot be rounded for display,
    // the sentence stays empty, which ReadingLine tests for.
    const auto shown = conversion::RoundShown(length, 1, 1, 0);
    if (!shown) {
        return said;
    }
    const std::string number = conversion::ApplyPattern(*shown, conversion::ResultPattern);
    said.written = number + std::string{NoBreakSpace} + "po";
    said.spoken = SpokenLength(number, SpokenUnit::Inch);
    const std::string plain = Ungrouped(number);
    const auto feet = conversion::SplitIntoFeet(plain);
    // Below a foot the split has zero feet, and the parenthesis would only repeat the inches.
    if (feet && (feet->feet != 0)) {
        said.written.append(" (").append(FeetText(*feet, NoBreakSpace)).append(")");
        said.spoken.append(" (").append(SpokenFeet(*feet)).append(")");
    }
    return said;
}

// A length of the millimetre column, as the millimetre result box writes one: "2 400 mm".
Sentence MillimetresSaid(const conversion::Length& length) {
    const auto shown = conversion::RoundShown(length, 1, 1, 0);
    if (!shown) {
        return {};
    }
    const std::string number = conversion::ApplyPattern(*shown, conversion::ResultPattern);
    return {number + std::string{NoBreakSpace} + "mm",
            SpokenLength(number, SpokenUnit::Millimetre)};
}

Sentence LengthSaid(const conversion::Length& length, conversion::Column column) {
    return column == conversion::Column::Inches ? InchesSaid(length) : MillimetresSaid(length);
}

// "(tolérance ± 0.005 po mise de côté)", "(tolérance +0.1/-0.2 mm mise de côté)".
Sentence ToleranceSaid(const conversion::Tolerance& tolerance, conversion::Column column) {
    const Sentence plus = LengthSaid(tolerance.plus, column);
    Sentence said{std::string{" ("}.append(ToleranceBefore).append(" "),
                  std::string{" ("}.append(ToleranceBefore).append(" ")};
    // A symmetric tolerance is stated from its plus side alone; the minus side is not looked at.
    if (!tolerance.twoSided) {
        said.written.append("\u00B1").append(NoBreakSpace).append(plus.written);
        said.spoken.append(PlusOrMinus).append(" ").append(plus.spoken);
    } else {
        const Sentence minus = LengthSaid(tolerance.minus, column);
        // The two sides share the unit, written once at the end.
        const std::string_view unit = NoBreakSpace;
        // Cuts at the last no-break space, the one before the unit, because a mixed number holds
        // an earlier one: "1 1/2 po" gives "1 1/2", where the first blank would leave "1".
        const std::string plusNumber = plus.written.substr(0, plus.written.rfind(unit));
        said.written.append("+").append(plusNumber).append("/-").append(minus.written);
        // Unlike the written form, speech keeps the unit on both sides, since each spoken length
        // is used whole.
        said.spoken.append(SpokenPlus)
            .append(" ")
            .append(plus.spoken)
            .append(" ")
            .append(SpokenMinusSign)
            .append(" ")
            .append(minus.spoken);
    }
    said.written.append(" ").append(ToleranceAfter).append(")");
    said.spoken.append(" ").append(ToleranceAfter).append(")");
    return said;
}

// The first `count` characters of a UTF-8 text, and "…" when there were more.
std::string Quoted(std::string_view text, std::size_t count) {
    // Steps over one lead byte, then over its continuation bytes (10xxxxxx), so the cut never
    // falls inside a character: "é" takes two bytes but counts once. The ellipsis comes on top of
    // the count.
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < count; ++characters) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
            ++at;
        }
    }
    return std::string{text.substr(0, at)}.append(at < text.size() ? "\u2026" : "");
}

Sentence Labelled(std::string_view label, const Sentence& rest) {
    return {LabelledSentence(label, rest.written), LabelledSentence(label, rest.spoken)};
}

} // namespace

Sentence ReadingLine(const conversion::Reading& reading, conversion::Column column) {
    if (!reading.length || reading.plain) {
        return {};
    }
    Sentence line = LengthSaid(*reading.length, column);
    if (line.written.empty()) {
        return {};
    }
    // The tolerance follows the length and its feet, inside the same labelled sentence.
    if (reading.tolerance) {
        const Sentence tolerance = ToleranceSaid(*reading.tolerance, column);
        line.written += tolerance.written;
        line.spoken += tolerance.spoken;
    }
    return Labelled(ReadAs, line);
}

std::string ReadValue(const conversion::Reading& reading, conversion::Column column) {
    if (!reading.length || reading.plain) {
        return {};
    }
    const conversion::Length& length = *reading.length;
    if (column == conversion::Column::Inches) {
        if (const auto sixtyFourths = conversion::SixtyFourths(length, column)) {
            // The mixed number with a plain blank, as copies are written.
            const std::string written = InchesSaid(length).written;
            // Cutting at the first blank followed by "po" drops the unit and the feet after it:
            // "66 1/2 po (5' 6 1/2")" gives "66 1/2". The blank inside the mixed number does not
            // match, as a digit follows it.
            std::string copy = written.substr(0, written.find(std::string{NoBreakSpace} + "po"));
            // Each pass replaces one no-break space with a plain one, so the search ends once none
            // is left.
            for (std::size_t at = copy.find(NoBreakSpace); at != std::string::npos;
                 at = copy.find(NoBreakSpace)) {
                copy.replace(at, NoBreakSpace.size(), " ");
            }
            return copy;
        }
    }
    // Millimetres, and inches that are no multiple of 1/64, are copied as a decimal: "2 437.5"
    // gives "2437.5". A tolerance is not part of the copy.
    const auto shown = conversion::RoundShown(length, 1, 1, 0);
    if (!shown) {
        return {};
    }
    return Ungrouped(conversion::ApplyPattern(*shown, conversion::ResultPattern));
}

Sentence Reason(const conversion::Reading& reading, bool hasResult) {
    using conversion::Failure;
    if (hasResult) {
        return {};
    }
    Sentence why;
    // There is no default case: a Failure value without its own case would yield the label with
    // nothing after it.
    switch (reading.failure) {
    case Failure::None:
        // A length that is read but cannot be computed: 10^300 or more in the other unit.
        if (!reading.length) {
            return {};
        }
        why.written = OutOfRange;
        break;
    case Failure::NoDigit:
    case Failure::BeingTyped:
    case Failure::Rejected:
        return {};
    case Failure::SeveralLengths:
        why.written = SeveralLengths;
        break;
    // The word comes from the entry and can have any length, hence the cut. Speech gets its own
    // wording without the guillemets.
    case Failure::UnknownUnit: {
        const std::string word = Quoted(reading.word, QuotedCharacters);
        why.written = std::string{UnknownUnitBefore} + word + std::string{UnknownUnitAfter};
        why.spoken =
            std::string{UnknownUnitSpokenBefore} + word + std::string{UnknownUnitSpokenAfter};
        break;
    }
    case Failure::FractionInMillimetres:
        why.written = FractionInMillimetres;
        break;
    case Failure::SlashInMillimetres:
        why.written = std::string{FractionInMillimetres} + std::string{HowToDivide};
        why.spoken = std::string{FractionInMillimetres} + std::string{HowToDivideSpoken};
        break;
    case Failure::ProductOfLengths:
        why.written = ProductOfLengths;
        break;
    case Failure::QuotientOfLengths:
        why.written = QuotientOfLengths;
        break;
    case Failure::MissingParenthesis:
        why.written = MissingParenthesis;
        break;
    case Failure::MillimetresInInches:
        why.written = MillimetresInInches;
        break;
    case Failure::InchesInMillimetres:
        why.written = InchesInMillimetres;
        break;
    case Failure::DivisionByZero:
        why.written = DivisionByZero;
        break;
    case Failure::OutOfRange:
        why.written = OutOfRange;
        break;
    case Failure::Unreadable:
        why.written = Unreadable;
        break;
    }
    // Cases that set only the written text are spoken with the same words; those that need another
    // wording have already filled it in.
    if (why.spoken.empty()) {
        why.spoken = why.written;
    }
    return Labelled(NoResult, why);
}

} // namespace words
