// Every text reaches InchToMm: it is rejected exactly when a side of its normalised form (the
// feet before its "'" and the inches after it, or the whole of it) holds "./" or begins with
// "/"; whatever it gives otherwise is empty or a number as results are written; an entry that
// does not begin with a length shows nothing, and an entry without a fraction, in inches or in
// feet and inches, shows its own length.

#include "conversion/conversion.h"
#include "conversion/normalise.h"
#include "lengths.h"
#include "require.h"
#include "result_shape.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

// "Begins with" is the first byte: a blank before the slash makes it no rejection.
bool IsRejection(std::string_view side) {
    return side.find("./") != std::string_view::npos || side.starts_with('/');
}

// The inches in the unit whose symbol follows a "'" ("2'yd"), 0 for inches after feet.
double UnitSize(std::string_view symbol) {
    if (symbol == "yd") {
        return 36;
    }
    if (symbol == "mi") {
        return 63360;
    }
    return symbol == "thou" ? 0.001 : 0.0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry{reinterpret_cast<const char*>(data), size};
    const auto outcome = conversion::InchToMm(entry);

    const std::string normalised = conversion::NormaliseEntry(entry, conversion::Column::Inches);
    const std::size_t footMark = normalised.find('\'');
    const bool inFeet = footMark != std::string::npos;
    const std::string_view feet = inFeet ? std::string_view{normalised}.substr(0, footMark) : "";
    const std::string_view inches =
        inFeet ? std::string_view{normalised}.substr(footMark + 1) : normalised;
    const bool rejected = IsRejection(feet) || IsRejection(inches);
    fuzz::Require(rejected == std::holds_alternative<conversion::FormatError>(outcome),
                  rejected ? "an entry with \"./\" or a leading \"/\" is rejected"
                           : "only an entry with \"./\" or a leading \"/\" is rejected",
                  entry);
    if (rejected) {
        return 0;
    }

    const std::string& result = std::get<std::string>(outcome);
    fuzz::Require(result.empty() || fuzz::IsPatternNumber(result),
                  "a result is empty or a pattern number", entry, result);
    if (!fuzz::HasLength(entry, normalised, result)) {
        return 0;
    }
    if (normalised.find('/') != std::string::npos) {
        return 0;
    }

    // Feet are twelve inches, and their sign is the sign of the whole length; a unit's symbol
    // after the "'" gives the size of the length before it instead.
    const double unit = UnitSize(inches);
    const auto feetValue = fuzz::ReadLength(feet);
    const auto inchesValue = unit != 0.0 ? std::optional<double>{0.0} : fuzz::ReadLength(inches);
    const bool negativeFeet = feet.find_first_not_of(" \t") != std::string_view::npos &&
                              feet[feet.find_first_not_of(" \t")] == '-';
    const double length =
        feetValue && inchesValue
            ? (unit != 0.0 ? unit : 12) * *feetValue + (negativeFeet ? -*inchesValue : *inchesValue)
            : 0.0;
    const double expected = length * 25.4;
    if (!feetValue || !inchesValue || !std::isfinite(expected)) {
        fuzz::Require(result.empty(), "a length beyond the range of a double shows nothing", entry,
                      result);
        return 0;
    }
    fuzz::Require(!result.empty(), "a length in range shows a result", entry);
    const auto mm = fuzz::ReadResult(result);
    fuzz::Require(mm && fuzz::SameLength(*mm, expected),
                  inFeet ? "a feet result is the length of the entry"
                         : "a decimal result is the length of the entry",
                  entry, result);
    return 0;
}
