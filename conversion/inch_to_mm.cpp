#include "apply_pattern.h"
#include "constants.h"
#include "conversion.h"
#include "digits.h"
#include "normalise.h"
#include "number_to_text.h"
#include "read_number.h"
#include "text.h"
#include "units.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace conversion {
namespace {

// Whether `text` is negative as a whole: its first character past the blanks is "-".
bool IsNegative(std::string_view text) {
    const std::size_t sign = text.find_first_not_of(" \t");
    return sign != std::string_view::npos && text[sign] == '-';
}

// Inches of whole units and a fraction of one, each unit `unit` inches (1, or 12 for feet). The
// sign of the whole units is the sign of the whole length, so that -1.3/8 is minus one and three
// eighths.
std::optional<double> FractionToInches(std::string_view wholeText, std::string_view numeratorText,
                                       std::string_view denominatorText, double unit) {
    const auto whole = ReadNumber(wholeText);
    const auto numerator = ReadNumber(numeratorText);
    const auto denominator = ReadNumber(denominatorText);
    if (!whole || !numerator || !denominator || *denominator == 0.0) {
        return std::nullopt;
    }
    if (IsNegative(wholeText)) {
        return -(unit * std::fabs(*whole) + unit * *numerator / *denominator);
    }
    return unit * *whole + unit * *numerator / *denominator;
}

// The inch conversion rejects an entry with a point right before a slash or a slash first.
bool IsRejected(std::string_view entry) {
    return entry.starts_with('/') || FindFirst(entry, "./") != 0;
}

// Inches of an entry in either form, each unit `unit` inches, an empty text reading 0. Nothing
// when the entry ends at its slash, a fraction still being typed, or when it cannot be computed.
std::optional<double> Inches(std::string_view entry, double unit) {
    const std::size_t dot = FindFirst(entry, ".");
    const std::size_t slash = FindFirst(entry, "/");
    if (slash > 0) {
        const std::string_view denominatorText = MidPart(entry, slash + 1);
        if (denominatorText.empty()) {
            return std::nullopt;
        }
        const std::string_view wholeText = dot > 1 ? LeftPart(entry, dot - 1) : std::string_view{};
        const std::string_view numeratorText = dot < Length(entry) && slash > dot
                                                   ? MidPart(entry, dot + 1, slash - dot)
                                                   : std::string_view{};
        return FractionToInches(wholeText, numeratorText, denominatorText, unit);
    }
    const auto value = ReadNumber(dot == Length(entry) ? LeftPart(entry, dot - 1) : entry);
    if (!value) {
        return std::nullopt;
    }
    return *value * unit;
}

// Feet and inches, the sign of the feet being the sign of the whole length: -5'6 is -66 inches.
std::optional<double> FeetAndInches(std::string_view feetText, std::string_view inchesText) {
    const auto feet = Inches(feetText, InchesPerFoot);
    const auto inches = Inches(inchesText, 1);
    if (!feet || !inches) {
        return std::nullopt;
    }
    return IsNegative(feetText) ? *feet - *inches : *feet + *inches;
}

// Whether the text after an apostrophe names the unit of the length before it ("2'yd"), rather
// than being inches after feet.
bool IsUnitSymbol(std::string_view text) {
    return !text.empty() && !IsDigit(text[0]) && text[0] != '.' && text[0] != '-' && text[0] != '+';
}

// Inches of a length in yards, miles or thousandths of an inch, its unit named by `symbol`.
std::optional<double> InUnit(std::string_view lengthText, std::string_view symbol) {
    const auto unit = std::ranges::find(Units, symbol, &Unit::symbol);
    if (unit == std::end(Units) || unit->column != Column::Inches) {
        return std::nullopt;
    }
    const auto inches = Inches(lengthText, unit->factor);
    if (!inches) {
        return std::nullopt;
    }
    return *inches / unit->divisor;
}

std::variant<std::string, FormatError> Convert(std::string_view entry) {
    // Feet and inches come as "5'6.1/2", each side an entry of its own; the inches are the whole
    // entry when there are no feet.
    const std::size_t footMark = FindFirst(entry, "'");
    const std::string_view feetText = LeftPart(entry, footMark == 0 ? 0 : footMark - 1);
    const std::string_view inchesText = MidPart(entry, footMark + 1);
    if (IsRejected(feetText) || IsRejected(inchesText)) {
        return FormatError{};
    }
    if (entry.empty()) {
        return std::string{};
    }

    const auto inches = footMark == 0              ? Inches(entry, 1)
                        : IsUnitSymbol(inchesText) ? InUnit(feetText, inchesText)
                                                   : FeetAndInches(feetText, inchesText);
    const double mm = inches ? *inches * MmPerInch : 0.0;
    if (!inches || !std::isfinite(mm)) {
        return std::string{};
    }

    const ShortText text = NumberToText(mm);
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
