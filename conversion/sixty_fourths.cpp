/*
 * Splits an unsigned count of 64ths into whole inches and a reduced fraction, then spells it as
 * text; the sign travels separately as a flag.
 */
#include "sixty_fourths.h"

namespace conversion {

MixedInches InLowestTerms(std::uint64_t sixtyFourths) {
    MixedInches mixed{sixtyFourths / SixtyFourthsPerInch, sixtyFourths % SixtyFourthsPerInch,
                      SixtyFourthsPerInch};
    if (mixed.numerator == 0) {
        mixed.denominator = 1;
    }
    // 64 is a power of two, so halving alone reaches lowest terms: 1126 splits into 17 and 38/64,
    // which one pass turns into 19/32.
    while (mixed.numerator % 2 == 0 && mixed.denominator > 1) {
        mixed.numerator /= 2;
        mixed.denominator /= 2;
    }
    return mixed;
}

std::string FractionText(bool negative, std::uint64_t sixtyFourths) {
    const MixedInches mixed = InLowestTerms(sixtyFourths);
    std::string text = negative ? "-" : "";
    if (mixed.whole != 0) {
        text += std::to_string(mixed.whole);
    }
    if (mixed.numerator != 0) {
        // Whole inches and their fraction are joined by a point.
        if (mixed.whole != 0) {
            text += '.';
        }
        text.append(std::to_string(mixed.numerator))
            .append("/")
            .append(std::to_string(mixed.denominator));
    }
    return text;
}

} // namespace conversion
