/*
 * Writes and speaks one length from parts that are already computed, so no rounding or carrying
 * between feet and inches happens here. Both forms put the sign once, before the feet, and it
 * covers the whole length.
 */
#include "feet.h"

#include "speech.h"
#include "texts.h"

namespace words {
namespace {

// "6.551181", "6" or "0".
std::string WholeInches(const conversion::FeetAndInches& length) {
    std::string inches = std::to_string(length.inches);
    if (!length.decimals.empty()) {
        inches.append(".").append(length.decimals);
    }
    return inches;
}

// "35/64"; empty without a fraction.
std::string Fraction(const conversion::FeetAndInches& length) {
    return length.numerator == 0
               ? std::string{}
               : std::to_string(length.numerator) + "/" + std::to_string(length.denominator);
}

} // namespace

std::string FeetText(const conversion::FeetAndInches& length, std::string_view blank) {
    std::string text = length.negative ? "-" : "";
    text.append(std::to_string(length.feet)).append("' ").append(WholeInches(length));
    if (length.numerator != 0) {
        text.append(blank).append(Fraction(length));
    }
    return text.append("\"");
}

std::string SpokenFeet(const conversion::FeetAndInches& length) {
    std::string text = length.negative ? "moins " : "";
    const std::string feet = std::to_string(length.feet);
    text.append(feet).append(NoBreakSpace).append(UnitWord(feet, SpokenUnit::Foot));
    // Decimals take the place of a fraction: this returns before the numerator is looked at.
    if (!length.decimals.empty()) {
        return text.append(" ").append(SpokenLength(WholeInches(length), SpokenUnit::Inch));
    }
    if (length.inches != 0) {
        // The sign is passed as false because "moins" already stands before the feet.
        return text.append(" ").append(
            SpokenInchFraction(false, length.inches, length.numerator, length.denominator));
    }
    // Reached only with zero whole inches, which are left unsaid; with no numerator either, the
    // text ends after the feet.
    if (length.numerator != 0) {
        text.append(" et ").append(SpokenFractionOfInch(length.numerator, length.denominator));
    }
    return text;
}

} // namespace words
