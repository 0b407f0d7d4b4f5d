#pragma once

// The values that the fuzz targets compare, read with the standard library rather than with the
// engine's own reader, so that a fault in that reader shows up as a wrong length.

#include "result_shape.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

/// The length at the start of a normalised entry, read the way an entry reads: past spaces and
/// tabs, one optional sign, then what std::from_chars takes as a decimal. Nothing there reads 0,
/// and so does a value too small for a double; one too large for a double is no length.
inline std::optional<double> ReadLength(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    text.remove_prefix(start == std::string_view::npos ? text.size() : start);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // from_chars would take a second sign, "inf" and "nan", none of which is a length.
    if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Which way the range was left: strtod says so by its result, on the very same digits.
        const std::string digits{text.data(), end};
        if (std::isinf(std::strtod(digits.c_str(), nullptr))) {
            return std::nullopt;
        }
        value = 0.0;
    } else if (ec != std::errc{}) {
        return 0.0;
    }
    return negative ? -value : value;
}

/// The value of a result number, without its digit-group blank.
inline std::optional<double> ReadResult(std::string text) {
    std::erase(text, ' ');
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// Whether a shown length is the expected one: the results keep six decimals and the
/// arithmetic fifteen significant digits.
inline bool SameLength(double shown, double expected) {
    const double error = std::fabs(shown - expected);
    return error <= 1e-6 || error <= 1e-9 * std::fabs(expected);
}

} // namespace fuzz
