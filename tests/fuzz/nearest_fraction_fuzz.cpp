// Every text reaches NearestFractions: it gives no hint where the inch result box shows nothing
// or a fraction; otherwise each line is a fraction of an inch that the inch entry reads back, the
// nearest at its precisions, with its gap to the entry's length to the thousandth of a
// millimetre, and the lines' precisions run 16, 32, 64 with only the coarsest ones left out. A
// length of a foot or more, and no other, also has feet and inches: the result box's value split
// exactly, and the nearest 1/64, which the inch entry reads back in the form drawings write.

#include "conversion/conversion.h"
#include "conversion/feet_and_inches.h"
#include "conversion/nearest_fraction.h"
#include "lengths.h"
#include "require.h"
#include "result_shape.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The inches of a hint's fraction, which is a fraction result or whole inches alone; with the
// largest denominator it may have.
std::optional<double> FractionInches(std::string_view text, int& denominator) {
    if (const auto fraction = fuzz::ReadFraction(text)) {
        denominator = static_cast<int>(fraction->denominator);
        const double inches =
            static_cast<double>(fraction->whole) +
            static_cast<double>(fraction->numerator) / static_cast<double>(fraction->denominator);
        return fraction->negative ? -inches : inches;
    }
    denominator = 1;
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    std::uint64_t whole = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    if (digits.empty() || digits[0] == '0' || ec != std::errc{} ||
        end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
}

// "0.000", or a sign and a gap of three decimals.
std::optional<double> GapMillimetres(std::string_view text) {
    if (text == "0.000") {
        return 0.0;
    }
    if (!(text.starts_with('+') || text.starts_with('-')) || text.size() < 6 ||
        text[text.size() - 4] != '.') {
        return std::nullopt;
    }
    return fuzz::ReadResult(std::string{text.starts_with('+') ? text.substr(1) : text});
}

constexpr double Foot = 304.8;
constexpr double Farthest = 228782861070421196.8; // 2^53 inches

// A split's inches below 12, and a fraction in lowest terms or decimals, never both.
bool WellFormed(const conversion::FeetAndInches& split) {
    const std::uint64_t d = split.denominator;
    const bool lowest = split.numerator == 0 ? d == 1
                                             : split.numerator % 2 == 1 && split.numerator < d &&
                                                   d <= 64 && (d & (d - 1)) == 0;
    return split.inches < 12 && lowest && (split.decimals.empty() || split.numerator == 0) &&
           fuzz::AllDigits(split.decimals);
}

// "7' 6 35/64\"", written here from the drawing form rather than by the words.
std::string DrawingForm(const conversion::FeetAndInches& split) {
    std::string text = (split.negative ? "-" : "") + std::to_string(split.feet) + "' " +
                       std::to_string(split.inches);
    if (split.numerator != 0) {
        text += " " + std::to_string(split.numerator) + "/" + std::to_string(split.denominator);
    }
    return text + "\"";
}

void CheckFeet(std::string_view entry, const std::string& shown, std::optional<double> mm) {
    const auto feet = conversion::FeetAndInchesOf(entry);
    const double magnitude = mm ? std::fabs(*mm) : 0.0;
    // The double of the entry may lie a rounding off the exact length at either bound.
    const bool clearlyIn = !shown.empty() && mm && magnitude > Foot * (1 + 1e-12) &&
                           magnitude < Farthest * (1 - 1e-12);
    const bool clearlyOut = shown.empty() || !mm || magnitude < Foot * (1 - 1e-12) ||
                            magnitude > Farthest * (1 + 1e-12);
    fuzz::Require(!clearlyIn || feet.has_value(), "a length of a foot or more has feet", entry,
                  shown);
    fuzz::Require(!clearlyOut || !feet.has_value(), "only a length of a foot or more has feet",
                  entry, shown);
    if (!feet) {
        return;
    }
    for (const auto* split : {&feet->shown, &feet->sixtyFourth}) {
        fuzz::Require(WellFormed(*split) && split->negative == (*mm < 0),
                      "feet and inches below 12 inches, in lowest terms, with the length's sign",
                      entry, DrawingForm(*split));
    }

    // The result box's value, digit for digit.
    const conversion::FeetAndInches& split = feet->shown;
    const std::uint64_t inches = split.feet * 12 + split.inches;
    if (const auto fraction = fuzz::ReadFraction(shown)) {
        fuzz::Require(fraction->whole == inches && fraction->numerator == split.numerator &&
                          fraction->denominator == split.denominator,
                      "the feet of a fraction result are its value", entry, DrawingForm(split));
    } else {
        std::string plain = shown;
        std::erase(plain, ' ');
        const std::string value = (split.negative ? "-" : "") + std::to_string(inches) +
                                  (split.decimals.empty() ? "" : "." + split.decimals);
        fuzz::Require(split.numerator == 0 && value == plain,
                      "the feet of a decimal result are its value", entry, value);
    }

    // The nearest 1/64, and the inch entry reads it back.
    const conversion::FeetAndInches& near = feet->sixtyFourth;
    const double nearInches =
        static_cast<double>(near.feet * 12 + near.inches) +
        static_cast<double>(near.numerator) / static_cast<double>(near.denominator);
    const double slack = 1e-9 + 1e-15 * magnitude;
    fuzz::Require(std::fabs(nearInches * 25.4 - magnitude) <= 25.4 / 128 + slack,
                  "the feet's 64th is the nearest", entry, DrawingForm(near));
    const std::string written = DrawingForm(near);
    const auto back = conversion::InchToMm(written);
    const auto* backText = std::get_if<std::string>(&back);
    const auto backMm = backText ? fuzz::ReadResult(*backText) : std::nullopt;
    fuzz::Require(backMm && fuzz::SameLength(*backMm, (near.negative ? -25.4 : 25.4) * nearInches),
                  "the inch entry reads the feet and inches back", entry, written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry{reinterpret_cast<const char*>(data), size};
    const std::vector<conversion::NearestFraction> lines = conversion::NearestFractions(entry);
    const std::string shown = conversion::MmToInch(entry);
    if (shown.empty() || shown.find('/') != std::string::npos) {
        fuzz::Require(lines.empty(), "no hint beside an empty or fraction result", entry, shown);
    }
    // The lengths are checked where the fuzzer reads them apart from the engine: plain numbers.
    const std::string plain = fuzz::PlainNumber(entry);
    if (plain.empty()) {
        return 0;
    }
    const auto mm = fuzz::ReadLength(plain);
    CheckFeet(entry, shown, mm);
    if (shown.empty() || shown.find('/') != std::string::npos) {
        return 0;
    }
    if (lines.empty()) {
        return 0;
    }
    fuzz::Require(mm.has_value(), "a hint is of a length in range", entry, shown);

    // The precisions, over all lines, are the finest ones of 16, 32, 64, each once, in order.
    std::vector<int> precisions;
    for (const auto& line : lines) {
        fuzz::Require(!line.precisions.empty(), "a line names its precisions", entry,
                      line.fraction);
        precisions.insert(precisions.end(), line.precisions.begin(), line.precisions.end());
    }
    const std::vector<int> all{16, 32, 64};
    fuzz::Require(precisions.size() <= all.size() &&
                      std::equal(precisions.rbegin(), precisions.rend(), all.rbegin()),
                  "the lines' precisions run 16, 32, 64, coarsest left out first", entry, shown);

    for (const auto& line : lines) {
        int denominator = 0;
        const auto inches = FractionInches(line.fraction, denominator);
        fuzz::Require(inches.has_value(), "a hint's fraction is written as results are", entry,
                      line.fraction);
        fuzz::Require(line.precisions.front() % denominator == 0,
                      "a fraction is a multiple of its coarsest precision", entry, line.fraction);
        const conversion::FeetAndInches& feet = line.feet;
        fuzz::Require(WellFormed(feet) && feet.decimals.empty() && feet.negative == (*inches < 0) &&
                          static_cast<double>(feet.feet * 12 + feet.inches) +
                                  static_cast<double>(feet.numerator) /
                                      static_cast<double>(feet.denominator) ==
                              std::fabs(*inches),
                      "a fraction's feet and inches are the fraction", entry, DrawingForm(feet));
        const auto back = conversion::InchToMm(line.fraction);
        const auto* backText = std::get_if<std::string>(&back);
        fuzz::Require(backText != nullptr && !backText->empty(),
                      "a hint's fraction is an inch entry", entry, line.fraction);

        const auto gap = GapMillimetres(line.gap);
        fuzz::Require(gap.has_value(), "a gap is signed with three decimals", entry, line.gap);
        // Fraction minus length, to the thousandth; the doubles add their own rounding.
        const double exact = *inches * 25.4 - *mm;
        const double slack = 1e-9 + 1e-15 * std::fabs(*mm);
        fuzz::Require(std::fabs(exact - *gap) <= 0.0005 + slack,
                      "a gap is the fraction minus the length", entry,
                      line.fraction + " " + line.gap);
        fuzz::Require(std::fabs(exact) <= 25.4 / 2 / line.precisions.back() + slack,
                      "a fraction is the nearest at its precisions", entry, line.fraction);
    }
    return 0;
}
