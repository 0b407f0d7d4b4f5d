#include "feet.h"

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

// French counts below two in the singular: "1 pied", "1 pouce 1/2", "1/2 pouce".
std::string_view Unit(bool belowTwo, std::string_view singular, std::string_view plural) {
    return belowTwo ? singular : plural;
}

} // namespace

std::string FeetText(const conversion::FeetAndInches& length) {
    std::string text = length.negative ? "-" : "";
    text.append(std::to_string(length.feet)).append("' ").append(WholeInches(length));
    if (length.numerator != 0) {
        text.append(" ").append(Fraction(length));
    }
    return text.append("\"");
}

std::string SpokenFeet(const conversion::FeetAndInches& length) {
    std::string text = length.negative ? "moins " : "";
    text.append(std::to_string(length.feet))
        .append(" ")
        .append(Unit(length.feet < 2, "pied", "pieds"));
    if (length.inches != 0 || !length.decimals.empty()) {
        text.append(" ")
            .append(WholeInches(length))
            .append(" ")
            .append(Unit(length.inches < 2, "pouce", "pouces"));
        if (length.numerator != 0) {
            text.append(" ").append(Fraction(length));
        }
    } else if (length.numerator != 0) {
        text.append(" ").append(Fraction(length)).append(" pouce");
    }
    return text;
}

} // namespace words
