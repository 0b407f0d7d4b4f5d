// Every text reaches NearestFractions: it gives no hint where the inch result box shows nothing
// or a fraction; otherwise each line is a fraction of an inch that the inch entry reads back, the
// nearest at its precisions, with its gap to the entry's length to the thousandth of a
// millimetre, and the lines' precisions run 16, 32, 64 with only the coarsest ones left out.

#include "conversion/conversion.h"
#include "conversion/nearest_fraction.h"
#include "conversion/normalise.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view entry{reinterpret_cast<const char*>(data), size};
    const std::vector<conversion::NearestFraction> lines = conversion::NearestFractions(entry);
    const std::string shown = conversion::MmToInch(entry);
    if (shown.empty() || shown.find('/') != std::string::npos) {
        fuzz::Require(lines.empty(), "no hint beside an empty or fraction result", entry, shown);
        return 0;
    }
    if (lines.empty()) {
        return 0;
    }
    const auto mm =
        fuzz::ReadLength(conversion::NormaliseEntry(entry, conversion::Column::Millimetres));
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
