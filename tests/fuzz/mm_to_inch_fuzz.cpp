// Every text reaches MmToInch: whatever it gives is empty, a number as results are written or a
// fraction of at most 64ths in lowest terms, and for a plain number it is the length that was
// typed. An entry that does not begin with a length shows nothing. A fraction is checked both by
// its own value and by InchToMm's reading of it, which must come back to the millimetres of the
// entry.

#include "conversion/conversion.h"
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
    const std::string result = conversion::MmToInch(entry);
    const std::string normalised = fuzz::PlainNumber(entry);
    if (!fuzz::HasLength(entry, normalised, result)) {
        return 0;
    }
    const auto mm = fuzz::ReadLength(normalised);
    if (!mm || std::fabs(*mm) >= 1e300) {
        fuzz::Require(result.empty(), "a length beyond the range of a double shows nothing", entry,
                      result);
        return 0;
    }
    fuzz::Require(!result.empty(), "a length in range shows a result", entry);
    const double expectedInches = *mm / 25.4;

    const auto fraction = fuzz::ReadFraction(result);
    if (!fraction) {
        fuzz::Require(fuzz::IsPatternNumber(result), "a result is a fraction or a pattern number",
                      entry, result);
        const auto inches = fuzz::ReadResult(result);
        fuzz::Require(inches && fuzz::SameLength(*inches, expectedInches),
                      "a decimal result is the length of the entry", entry, result);
        return 0;
    }

    const double inches =
        static_cast<double>(fraction->whole) +
        static_cast<double>(fraction->numerator) / static_cast<double>(fraction->denominator);
    const double written = (fraction->negative ? -inches : inches) * 25.4;
    fuzz::Require(fuzz::SameLength(written, *mm), "a fraction is the length of the entry", entry,
                  result);

    const auto back = conversion::InchToMm(result);
    const auto* backText = std::get_if<std::string>(&back);
    fuzz::Require(backText != nullptr, "a fraction is an inch entry", entry, result);
    const auto backMm = fuzz::ReadResult(*backText);
    fuzz::Require(backMm && fuzz::SameLength(*backMm, *mm),
                  "a fraction read back as inches gives the length of the entry", entry,
                  result + " -> " + *backText);
    return 0;
}
