#include "feet_and_inches.h"

#include "constants.h"
#include "conversion.h"
#include "digits.h"
#include "exact_length.h"
#include "sixty_fourths.h"

#include <algorithm>

namespace conversion {
namespace {

constexpr std::uint64_t InchesInFoot = InchesPerFoot;
constexpr std::uint64_t SixteenthsPerFoot = 16 * InchesInFoot;

// Past 18 digits a whole number could leave 64 bits; no result of a length within 2^53 inches
// has that many.
constexpr std::size_t MaxDigits = 18;

// The whole number that `digits` writes, blanks between groups skipped; an empty text is 0. No
// value for any other character or too many digits.
std::optional<std::uint64_t> WholeNumber(std::string_view digits) {
    std::uint64_t value = 0;
    std::size_t count = 0;
    for (const char c : digits) {
        if (c == ' ') {
            continue;
        }
        if (!IsDigit(c) || ++count > MaxDigits) {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

// "33.3/8", "1000.3/8", "3/8" or "-.3/8" without its sign, in 64ths of an inch.
std::optional<std::uint64_t> FractionSixtyFourths(std::string_view text, std::size_t slash) {
    const std::string_view left = text.substr(0, slash);
    const std::size_t dot = left.find('.');
    const std::string_view numeratorText = dot == left.npos ? left : left.substr(dot + 1);
    const std::string_view denominatorText = text.substr(slash + 1);
    const auto whole = WholeNumber(dot == left.npos ? std::string_view{} : left.substr(0, dot));
    const auto numerator = WholeNumber(numeratorText);
    const auto denominator = WholeNumber(denominatorText);
    if (!whole || !numerator || !denominator || numeratorText.empty() || denominatorText.empty() ||
        *denominator == 0 || SixtyFourthsPerInch % *denominator != 0 ||
        *numerator >= *denominator) {
        return std::nullopt;
    }
    return *whole * SixtyFourthsPerInch + *numerator * (SixtyFourthsPerInch / *denominator);
}

// The magnitude's nearest whole number of 64ths of an inch, a tie away from zero.
std::uint64_t NearestSixtyFourths(const ExactLength& length) {
    return length.sixteenths * (SixtyFourthsPerInch / 16) +
           (length.rest + UnitsPerSixtyFourth / 2) / UnitsPerSixtyFourth;
}

} // namespace

FeetAndInches SixtyFourthsInFeet(bool negative, std::uint64_t sixtyFourths) {
    const MixedInches mixed = InLowestTerms(sixtyFourths);
    FeetAndInches split;
    split.negative = negative;
    split.feet = mixed.whole / InchesInFoot;
    split.inches = mixed.whole % InchesInFoot;
    split.numerator = mixed.numerator;
    split.denominator = mixed.denominator;
    return split;
}

std::optional<FeetAndInches> SplitIntoFeet(std::string_view inchResult) {
    const bool negative = inchResult.starts_with('-');
    const std::string_view magnitude = negative ? inchResult.substr(1) : inchResult;
    if (magnitude.empty()) {
        return std::nullopt;
    }
    if (const std::size_t slash = magnitude.find('/'); slash != magnitude.npos) {
        const auto sixtyFourths = FractionSixtyFourths(magnitude, slash);
        return sixtyFourths ? std::optional{SixtyFourthsInFeet(negative, *sixtyFourths)}
                            : std::nullopt;
    }
    // A decimal: the feet and whole inches come from its whole part alone, so the inches left
    // over keep its decimals, all of them and no more.
    const std::size_t dot = std::min(magnitude.find('.'), magnitude.size());
    const std::string_view integer = magnitude.substr(0, dot);
    const std::string_view decimals = magnitude.substr(std::min(dot + 1, magnitude.size()));
    const auto whole = WholeNumber(integer);
    if (!whole || integer.empty() || integer.front() == ' ' ||
        !std::ranges::all_of(decimals, IsDigit) || (dot < magnitude.size() && decimals.empty())) {
        return std::nullopt;
    }
    FeetAndInches split;
    split.negative = negative;
    split.feet = *whole / InchesInFoot;
    split.inches = *whole % InchesInFoot;
    split.decimals = decimals;
    return split;
}

std::optional<ExactLength> InSixteenths(const Reading& reading, Column column) {
    // Units of 1/16000 mm: 16 000 a millimetre, 406 400 an inch.
    constexpr std::uint64_t UnitsPerMm = 16'000;
    constexpr std::uint64_t UnitsPerInch = 406'400;
    if (!reading.length) {
        return std::nullopt;
    }
    const auto units =
        reading.length->FloorOf(column == Column::Inches ? UnitsPerInch : UnitsPerMm, 0);
    return units ? InSixteenths(reading.length->Negative(), *units) : std::nullopt;
}

std::optional<LengthInFeet> FeetAndInchesOf(std::string_view millimetreEntry) {
    ReadingBuffers buffers;
    const Reading reading = ReadEntry(millimetreEntry, Column::Millimetres, buffers);
    return FeetAndInchesOf(reading, InchesText(reading));
}

std::optional<LengthInFeet> FeetAndInchesOf(const Reading& millimetres,
                                            std::string_view inchResult) {
    const auto length = InSixteenths(millimetres, Column::Millimetres);
    if (!length || length->sixteenths < SixteenthsPerFoot) {
        return std::nullopt;
    }
    const auto shown = SplitIntoFeet(inchResult);
    if (!shown) {
        return std::nullopt;
    }
    return LengthInFeet{*shown, SixtyFourthsInFeet(length->negative, NearestSixtyFourths(*length))};
}

} // namespace conversion
