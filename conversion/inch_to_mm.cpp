#include "apply_pattern.h"
#include "constants.h"
#include "conversion.h"
#include "normalise.h"
#include "number_to_text.h"
#include "read_number.h"
#include "text.h"

#include <cmath>
#include <optional>

namespace conversion {
namespace {

// Millimetres of whole inches and a fraction. The sign of the whole inches is the sign of the
// whole length, so that -1.3/8 is minus one and three eighths.
std::optional<double> FractionToMm(std::string_view wholeText, std::string_view numeratorText,
                                   std::string_view denominatorText) {
    const auto whole = ReadNumber(wholeText);
    const auto numerator = ReadNumber(numeratorText);
    const auto denominator = ReadNumber(denominatorText);
    if (!whole || !numerator || !denominator || *denominator == 0.0) {
        return std::nullopt;
    }
    const std::size_t sign = wholeText.find_first_not_of(" \t");
    if (sign != std::string_view::npos && wholeText[sign] == '-') {
        return -((std::fabs(*whole) + *numerator / *denominator) * MmPerInch);
    }
    return (*whole + *numerator / *denominator) * MmPerInch;
}

std::optional<double> DecimalToMm(std::string_view entry) {
    const auto inches = ReadNumber(entry);
    if (!inches) {
        return std::nullopt;
    }
    return *inches * MmPerInch;
}

std::variant<std::string, FormatError> Convert(std::string_view entry) {
    const std::size_t dot = FindFirst(entry, ".");
    const std::size_t slash = FindFirst(entry, "/");
    if (FindFirst(entry, "./") != 0 || slash == 1) {
        return FormatError{};
    }
    if (entry.empty()) {
        return std::string{};
    }

    std::optional<double> mm;
    if (slash > 0) {
        const std::string_view denominatorText = MidPart(entry, slash + 1);
        if (denominatorText.empty()) {
            // The entry stops at its slash: a fraction still being typed, with nothing to show.
            return ApplyPattern(entry, ResultPattern);
        }
        const std::string_view wholeText = dot > 1 ? LeftPart(entry, dot - 1) : std::string_view{};
        const std::string_view numeratorText = dot < Length(entry) && slash > dot
                                                   ? MidPart(entry, dot + 1, slash - dot)
                                                   : std::string_view{};
        mm = FractionToMm(wholeText, numeratorText, denominatorText);
    } else {
        mm = DecimalToMm(dot == Length(entry) ? LeftPart(entry, dot - 1) : entry);
    }
    if (!mm || !std::isfinite(*mm)) {
        return std::string{};
    }

    const ShortText text = NumberToText(*mm);
    const std::string_view number = TrimLeft(text);
    if (number.starts_with('.')) {
        return ApplyPattern(ShortText{"0"}.append(number), ResultPattern);
    }
    return ApplyPattern(number, ResultPattern);
}

} // namespace

std::variant<std::string, FormatError> InchToMm(std::string_view entry) {
    std::string mended;
    return Convert(NormaliseEntry(entry, Column::Inches, mended));
}

} // namespace conversion
