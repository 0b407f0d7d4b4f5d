// Every text reaches InchToMm: it is rejected exactly when its normalised form holds "./" or
// begins with "/", whatever it gives otherwise is empty or a number as results are written, and
// an entry without a fraction shows its own length.

#include "conversion/conversion.h"
#include "conversion/normalise.h"
#include "lengths.h"
#include "require.h"
#include "result_shape.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry{reinterpret_cast<const char*>(data), size};
    const auto outcome = conversion::InchToMm(entry);

    // "Begins with" is the first byte: a blank before the slash makes it no rejection.
    const std::string normalised = conversion::NormaliseEntry(entry, conversion::Column::Inches);
    const bool rejected = normalised.find("./") != std::string::npos || normalised.starts_with('/');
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
    if (normalised.find('/') != std::string::npos) {
        return 0;
    }

    const auto inches = fuzz::ReadLength(normalised);
    const double expected = inches ? *inches * 25.4 : 0.0;
    if (!inches || !std::isfinite(expected)) {
        fuzz::Require(result.empty(), "a length beyond the range of a double shows nothing", entry,
                      result);
        return 0;
    }
    fuzz::Require(!result.empty() || entry.empty(), "a length in range shows a result", entry);
    if (!result.empty()) {
        const auto mm = fuzz::ReadResult(result);
        fuzz::Require(mm && fuzz::SameLength(*mm, expected),
                      "a decimal result is the length of the entry", entry, result);
    }
    return 0;
}
