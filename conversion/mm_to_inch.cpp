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

// The finest fraction written is 2^MaxSteps (1/64 inch).
constexpr int MaxSteps = 6;

// The 15-digit inch text of a millimetre text. The fraction search works on this text rather
// than on the quotient, so that 9.525 mm, 0.37500000000000006 in by division, is 3/8.
std::optional<ShortText> InchText(std::string_view mm) {
    const auto value = ReadNumber(mm);
    if (!value) {
        return std::nullopt;
    }
    return ShortText{TrimLeft(NumberToText(*value / MmPerInch))};
}

// "1.3/8", "-.3/8" or "3/8" when the fractional part of `inches` is a multiple of 1/64.
std::optional<std::string> FractionText(std::string_view inches) {
    const std::size_t dot = FindFirst(inches, ".");
    // An exponent form holds no fraction to find, and its point is not the units' point.
    if (dot == 0 || FindFirst(inches, "E") != 0) {
        return std::nullopt;
    }
    const auto fraction = ReadNumber(MidPart(inches, dot));
    if (!fraction) {
        return std::nullopt;
    }
    double doubled = *fraction;
    for (int step = 1; step <= MaxSteps; ++step) {
        doubled += doubled;
        if (std::floor(doubled) == doubled) {
            // Stopping at the first whole multiple leaves an odd numerator: lowest terms.
            std::string text{LeftPart(inches, dot)};
            text.append(WholeToText(doubled))
                .append("/")
                .append(WholeToText(std::ldexp(1.0, step)));
            if (text.starts_with('.')) {
                text.erase(0, 1);
            }
            return text;
        }
    }
    return std::nullopt;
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

std::string Convert(std::string_view entry) {
    if (entry.empty()) {
        return {};
    }
    const std::size_t dot = FindFirst(entry, ".");
    if (dot == Length(entry)) {
        // A trailing point is a decimal still being typed: no fraction is looked for yet.
        const auto inches = InchText(LeftPart(entry, dot - 1));
        return inches ? CleanUp(ApplyPattern(*inches, ResultPattern)) : std::string{};
    }
    const auto inches = InchText(entry);
    if (!inches) {
        return {};
    }
    if (auto fraction = FractionText(*inches)) {
        return CleanUp(std::move(*fraction));
    }
    return CleanUp(ApplyPattern(*inches, ResultPattern));
}

} // namespace

std::string MmToInch(std::string_view entry) {
    return Convert(NormaliseEntry(entry, Column::Millimetres));
}

} // namespace conversion
