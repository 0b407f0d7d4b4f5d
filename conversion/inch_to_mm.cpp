#include "apply_pattern.h"
#include "constants.h"
#include "conversion.h"
#include "exact_result.h"

namespace conversion {
namespace {

// A millimetre is a tenth of 254/10 of an inch: millimetres are inches × 254 / 10.
constexpr std::uint64_t MmPerInchTimesTen = 254;

// Nothing is computed for a length of 10^300 or more in either unit.
constexpr std::int64_t LimitPower = 300;

} // namespace

std::optional<ScaledInteger> ShownMillimetres(const Reading& inches) {
    if (!inches.length || inches.length->AtLeast(MmPerInchTimesTen, LimitPower + 1)) {
        return std::nullopt;
    }
    return RoundShown(*inches.length, MmPerInchTimesTen, 1, -1);
}

std::string MillimetresText(const Reading& inches) {
    const auto shown = ShownMillimetres(inches);
    return shown ? ApplyPattern(*shown, ResultPattern) : std::string{};
}

std::variant<std::string, FormatError> InchToMm(std::string_view entry) {
    ReadingBuffers buffers;
    const Reading reading = ReadEntry(entry, Column::Inches, buffers);
    if (reading.failure == Failure::Rejected) {
        return FormatError{};
    }
    return MillimetresText(reading);
}

} // namespace conversion
