#include "apply_pattern.h"
#include "constants.h"
#include "conversion.h"
#include "exact_result.h"
#include "normalise.h"
#include "read_number.h"
#include "text.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace conversion {
namespace {

// The finest fraction written is 2^MaxSteps (1/64 inch).
constexpr int MaxSteps = 6;

// The decimals of a shown value below 10^9 inches.
constexpr std::int64_t SixDecimals = 6;

// The 15-digit value of the inches, rounded once from their exact value, where it is `shown`:
// the fraction search works on it, as the result box writes a length whose 15 digits are a
// multiple of 1/64 inch (9.525 mm is 3/8) as that fraction. From ten integer digits on, `shown`
// is those 15 digits; below, it has six decimals and is the 15 digits of a fraction only if
// they round to it too.
bool FifteenDigitsAre(const ScaledInteger& shown, const ExactNumber& mm) {
    if (shown.exponent != -SixDecimals) {
        return true;
    }
    // A fraction is far from every power of ten, so its integer digits are the value's.
    const std::int64_t integerDigits = DigitCount(shown.digits) - SixDecimals;
    const auto sixteen = InchesFloor(mm, 16 - integerDigits);
    return sixteen && (*sixteen + 5) / 10 ==
                          shown.digits * PowersOfTen[static_cast<std::size_t>(9 - integerDigits)];
}

// "1.3/8", "1000.3/8", "-.3/8" or "3/8" when the fractional part of the inches the result shows
// is a multiple of 1/64 other than 0.
std::optional<std::string> FractionText(const ScaledInteger& shown, const ExactNumber& mm) {
    // A value written with an exponent holds no fraction to find: 10^15 inches and more.
    const std::int64_t decimals = -shown.exponent;
    if (decimals <= 0 || decimals > SixDecimals) {
        return std::nullopt;
    }
    const std::uint64_t one = PowersOfTen[static_cast<std::size_t>(decimals)];
    const std::uint64_t fraction = shown.digits % one;
    if (fraction == 0 || fraction * (std::uint64_t{1} << MaxSteps) % one != 0 ||
        !FifteenDigitsAre(shown, mm)) {
        return std::nullopt;
    }
    std::uint64_t doubled = fraction;
    int step = 0;
    while (doubled % one != 0) {
        doubled += doubled;
        ++step;
    }
    // Stopping at the first whole multiple leaves an odd numerator: lowest terms. The whole
    // inches are written as the entry form has them, ungrouped ("1000.3/8"); below one inch,
    // only a negative fraction keeps its point ("-.3/8").
    std::string text = shown.negative ? "-" : "";
    if (const std::uint64_t whole = shown.digits / one; whole != 0) {
        text += std::to_string(whole);
    }
    if (!text.empty()) {
        text += '.';
    }
    return text.append(std::to_string(doubled / one))
        .append("/")
        .append(std::to_string(std::uint64_t{1} << step));
}

// The inch value the result box shows, rounded once from the exact millimetres.
std::optional<ScaledInteger> Shown(std::string_view mm) {
    const ExactNumber exact = ReadExactNumber(mm);
    const auto floor = [&](std::int64_t power) { return InchesFloor(exact, power); };
    if (auto shown = ShownBelowBillion(floor, exact.negative)) {
        return shown;
    }
    // A larger value may be beyond the range of a double, which shows nothing.
    const auto value = ReadNumber(mm);
    if (!value) {
        return std::nullopt;
    }
    return RoundShown(floor, exact.negative, *value / MmPerInch);
}

// A result never starts with a bare point nor ends with one.
std::string CleanUp(std::string result) {
    if (result.starts_with('.')) {
        result.insert(0, 1, '0');
    }
    if (!result.empty() && FindFirst(result, ".") == Length(result)) {
        result.pop_back();
    }
    return result;
}

// The millimetre text as the inches are read from it: a trailing point is a decimal still being
// typed, read without it.
std::string_view MillimetreText(std::string_view entry) {
    const std::size_t dot = FindFirst(entry, ".");
    return dot != 0 && dot == Length(entry) ? LeftPart(entry, dot - 1) : entry;
}

std::string Convert(std::string_view entry) {
    if (entry.empty()) {
        return {};
    }
    const std::string_view mm = MillimetreText(entry);
    const auto shown = Shown(mm);
    if (!shown) {
        return {};
    }
    // A decimal still being typed looks for no fraction yet.
    if (mm.size() == entry.size()) {
        if (auto fraction = FractionText(*shown, ReadExactNumber(mm))) {
            return CleanUp(std::move(*fraction));
        }
    }
    return CleanUp(ApplyPattern(*shown, ResultPattern));
}

} // namespace

std::string MmToInch(std::string_view entry) {
    std::string mended;
    return Convert(NormaliseEntry(entry, Column::Millimetres, mended));
}

std::optional<ScaledInteger> ShownInches(std::string_view millimetreEntry) {
    std::string mended;
    const std::string_view entry = NormaliseEntry(millimetreEntry, Column::Millimetres, mended);
    if (entry.empty()) {
        return std::nullopt;
    }
    return Shown(MillimetreText(entry));
}

} // namespace conversion
