// Every text reaches InchToMm: a rejected entry holds a slash; whatever it gives otherwise is
// empty or a number as results are written; an entry that does not begin with a length shows
// nothing, and a plain number shows its own length.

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
    const auto outcome = conversion::InchToMm(entry);
    if (std::holds_alternative<conversion::FormatError>(outcome)) {
        // The invisible characters of copies are dropped wherever they stand, even inside a
        // slash written as a character of its own.
        std::string visible{entry};
        for (const std::string_view invisible : {"\u200B", "\u200C", "\u200D", "\u2060", "\uFEFF",
                                                 "\u00AD", "\u200E", "\u200F", "\u061C"}) {
            for (std::size_t at = visible.find(invisible); at != std::string::npos;
                 at = visible.find(invisible)) {
                visible.erase(at, invisible.size());
            }
        }
        fuzz::Require(visible.find('/') != std::string::npos ||
                          visible.find("\u2044") != std::string::npos ||
                          visible.find("\u2215") != std::string::npos,
                      "only an entry with a slash is rejected", entry);
        return 0;
    }
    const std::string& result = std::get<std::string>(outcome);
    fuzz::Require(result.empty() || fuzz::IsPatternNumber(result),
                  "a result is empty or a pattern number", entry, result);
    const std::string normalised = fuzz::PlainNumber(entry);
    if (!fuzz::HasLength(entry, normalised, result)) {
        return 0;
    }
    const auto inches = fuzz::ReadLength(normalised);
    const double expected = inches ? *inches * 25.4 : 0.0;
    if (!inches || !std::isfinite(expected) || std::fabs(expected) >= 1e300) {
        fuzz::Require(result.empty(), "a length beyond the range shows nothing", entry, result);
        return 0;
    }
    fuzz::Require(!result.empty(), "a length in range shows a result", entry);
    const auto mm = fuzz::ReadResult(result);
    fuzz::Require(mm && fuzz::SameLength(*mm, expected),
                  "a decimal result is the length of the entry", entry, result);
    return 0;
}
