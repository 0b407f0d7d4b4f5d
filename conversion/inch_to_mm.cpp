#include "apply_pattern.h"
#include "constants.h"
#include "conversion.h"
#include "digits.h"
#include "exact_result.h"
#include "normalise.h"
#include "number_to_text.h"
#include "ratio.h"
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

// The exact counterparts of Inches, FeetAndInches and InUnit: the length in inches as one
// decimal number of any length times a unit, or, for fractions, as a ratio. No value where a
// fraction's numbers are too long for a ratio (more than 19 significant digits, or exponents
// far apart): the double arithmetic above gives the result then.
class ExactInches {
public:
    static ExactInches Decimal(const ExactNumber& number, std::uint64_t factor) {
        ExactInches inches;
        inches.m_decimal = number;
        inches.m_factor = factor;
        return inches;
    }
    static ExactInches OfRatio(const Ratio& ratio) {
        ExactInches inches;
        inches.m_ratio = ratio;
        return inches;
    }

    bool Negative() const { return m_ratio ? m_ratio->Negative() : m_decimal.negative; }

    // The length as a ratio, when its number is short enough for one.
    std::optional<Ratio> AsRatio() const {
        if (m_ratio) {
            return m_ratio->Shifted(-m_places);
        }
        const auto ratio = Ratio::Of(m_decimal);
        const auto times = ratio ? ratio->Times(m_factor) : std::nullopt;
        return times ? std::optional{times->Shifted(-m_places)} : std::nullopt;
    }

    // The length divided by 10^places: thousandths of an inch.
    ExactInches Divided(std::int64_t places) const {
        ExactInches inches = *this;
        inches.m_places += places;
        return inches;
    }

    // floor(|millimetres| × 10^power): 25.4 mm an inch, so millimetres are inches × 254 / 10.
    std::optional<std::uint64_t> MillimetresFloor(std::int64_t power) const {
        if (m_ratio) {
            return m_ratio->Shifted(-m_places).Floor(MmPerInchTimesTen, power - 1);
        }
        return ScaledFloor(m_decimal, MmPerInchTimesTen * m_factor, power - 1 - m_places);
    }

private:
    static constexpr std::uint64_t MmPerInchTimesTen = 254;

    ExactNumber m_decimal;
    std::uint64_t m_factor = 1;
    std::int64_t m_places = 0;
    std::optional<Ratio> m_ratio;
};

std::optional<ExactInches> ExactFraction(std::string_view wholeText, std::string_view numeratorText,
                                         std::string_view denominatorText, std::uint64_t unit) {
    const auto whole = Ratio::Of(ReadExactNumber(wholeText));
    const auto numerator = Ratio::Of(ReadExactNumber(numeratorText));
    const auto denominator = Ratio::Of(ReadExactNumber(denominatorText));
    // Numbers near the ends of the double range are left to the double arithmetic, whose
    // readings of them (no result beyond it, a denominator below it read as 0) hold.
    if (!whole || !numerator || !denominator) {
        return std::nullopt;
    }
    const auto fraction = *numerator / *denominator;
    if (!fraction) {
        return std::nullopt;
    }
    // The sign of the whole units is the sign of the whole length, "-" alone included.
    const auto sum = (whole->Negative() ? -*whole : *whole) + *fraction;
    const auto length = sum ? (IsNegative(wholeText) ? -*sum : *sum).Times(unit) : std::nullopt;
    if (!length) {
        return std::nullopt;
    }
    return ExactInches::OfRatio(*length);
}

std::optional<ExactInches> ExactInchesOf(std::string_view entry, std::uint64_t unit) {
    const std::size_t dot = FindFirst(entry, ".");
    const std::size_t slash = FindFirst(entry, "/");
    if (slash > 0) {
        const std::string_view wholeText = dot > 1 ? LeftPart(entry, dot - 1) : std::string_view{};
        const std::string_view numeratorText = dot < Length(entry) && slash > dot
                                                   ? MidPart(entry, dot + 1, slash - dot)
                                                   : std::string_view{};
        return ExactFraction(wholeText, numeratorText, MidPart(entry, slash + 1), unit);
    }
    return ExactInches::Decimal(ReadExactNumber(entry), unit);
}

std::optional<ExactInches> ExactFeetAndInches(std::string_view feetText,
                                              std::string_view inchesText) {
    const auto feet = ExactInchesOf(feetText, InchesPerFoot);
    const auto inches = ExactInchesOf(inchesText, 1);
    const auto feetRatio = feet ? feet->AsRatio() : std::nullopt;
    const auto inchesRatio = inches ? inches->AsRatio() : std::nullopt;
    if (!feetRatio || !inchesRatio) {
        return std::nullopt;
    }
    const auto sum = IsNegative(feetText) ? *feetRatio + -*inchesRatio : *feetRatio + *inchesRatio;
    return sum ? std::optional{ExactInches::OfRatio(*sum)} : std::nullopt;
}

std::optional<ExactInches> ExactInUnit(std::string_view lengthText, std::string_view symbol) {
    const auto unit = std::ranges::find(Units, symbol, &Unit::symbol);
    if (unit == std::end(Units) || unit->column != Column::Inches) {
        return std::nullopt;
    }
    std::int64_t places = 0;
    for (int d = unit->divisor; d > 1; d /= 10) {
        ++places;
    }
    const auto inches = ExactInchesOf(lengthText, static_cast<std::uint64_t>(unit->factor));
    return inches ? std::optional{inches->Divided(places)} : std::nullopt;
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

    const auto exact = footMark == 0              ? ExactInchesOf(entry, 1)
                       : IsUnitSymbol(inchesText) ? ExactInUnit(feetText, inchesText)
                                                  : ExactFeetAndInches(feetText, inchesText);
    const auto floor = [&](std::int64_t power) { return exact->MillimetresFloor(power); };
    if (exact) {
        if (const auto shown = ShownBelowBillion(floor, exact->Negative())) {
            return ApplyPattern(*shown, ResultPattern);
        }
    }

    // A larger value, or one the exact road gives up, in double arithmetic: beyond the range of a
    // double, or a fraction that cannot be computed, it shows nothing.
    const auto inches = footMark == 0              ? Inches(entry, 1)
                        : IsUnitSymbol(inchesText) ? InUnit(feetText, inchesText)
                                                   : FeetAndInches(feetText, inchesText);
    const double mm = inches ? *inches * MmPerInch : 0.0;
    if (!inches || !std::isfinite(mm)) {
        return std::string{};
    }
    if (const auto shown = exact ? RoundShown(floor, exact->Negative(), mm) : std::nullopt) {
        return ApplyPattern(*shown, ResultPattern);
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
