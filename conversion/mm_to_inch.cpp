#include "apply_pattern.h"
#include "constants.h"
#include "conversion.h"
#include "normalise.h"
#include "number_to_text.h"
#include "read_number.h"
#include "text.h"

#include <cmath>
#include <cstdint>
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

// "1.3/8", "1000.3/8", "-.3/8" or "3/8" when the fractional part of `inches` is a multiple of
// 1/64.
std::optional<std::string> FractionText(std::string_view inches) {
    const std::size_t dot = FindFirst(inches, ".");
    // An exponent form holds no fraction to find, and its point is not the units' point.
    if (dot == 0 || FindFirst(inches, "E") != 0) {
        return std::nullopt;
    }
    // The fractional digits over their power of ten, in whole numbers: exact, like the double
    // they would read as, without a second read of the text. The text has no trailing zeros and
    // 1/2^n has n decimals, so a multiple of 1/64 has at most MaxSteps of them.
    const std::string_view digits = MidPart(inches, dot + 1);
    if (Length(digits) > MaxSteps) {
        return std::nullopt;
    }
    std::int64_t doubled = 0;
    std::int64_t one = 1;
    for (const char c : digits) {
        doubled = doubled * 10 + (c - '0');
        one *= 10;
    }
    for (int step = 1; step <= MaxSteps; ++step) {
        doubled += doubled;
        if (doubled % one == 0) {
            // Stopping at the first whole multiple leaves an odd numerator: lowest terms. The
            // whole inches are written as the entry form has them, ungrouped ("1000.3/8"); below
            // one inch, only a negative fraction keeps its point ("-.3/8").
            std::string text{LeftPart(inches, dot)};
            if (text == ".") {
                text.clear();
            }
            return text.append(WholeToText(static_cast<double>(doubled / one)))
                .append("/")
                .append(WholeToText(std::ldexp(1.0, step)));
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
    std::string mended;
    return Convert(NormaliseEntry(entry, Column::Millimetres, mended));
}

} // namespace conversion
