#pragma once

// The values that the fuzz targets compare, read with the standard library rather than with the
// engine's own reader, so that a fault in that reader shows up as a wrong length.

#include "require.h"
#include "result_shape.h"

#include <algorithm>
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

/// Whether an entry plainly holds no length: no digit at all, and no byte beyond ASCII, where a
/// fraction character may stand.
inline bool PlainlyNoLength(std::string_view entry) {
    return std::ranges::none_of(
        entry, [](char c) { return IsDigit(c) || static_cast<unsigned char>(c) >= 0x80; });
}

/// Whether a normalised entry begins with a length: past spaces and tabs and one sign, a digit or
/// a point and a digit.
inline bool BeginsWithLength(std::string_view text) {
    std::size_t at = std::min(text.find_first_not_of(" \t"), text.size());
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
    }
    return at < text.size() && IsDigit(text[at]);
}

/// A plain number, as the fuzz targets read it apart from the engine: an optional sign, digits
/// with at most one point or comma, an optional exponent, and nothing else. The number text with
/// a point (a trailing one dropped), or an empty text for any other entry.
inline std::string PlainNumber(std::string_view entry) {
    std::string text{entry};
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    const std::size_t digitsStart = at;
    bool point = false;
    std::size_t digits = 0;
    for (; at < text.size(); ++at) {
        if (IsDigit(text[at])) {
            ++digits;
        } else if ((text[at] == '.' || text[at] == ',') && !point) {
            point = true;
            text[at] = '.';
        } else {
            break;
        }
    }
    if (digits == 0 || at == digitsStart) {
        return {};
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '-' || text[exponent] == '+')) {
            ++exponent;
        }
        const std::size_t end = text.find_first_not_of("0123456789", exponent);
        if (exponent == text.size() || end == exponent || end != std::string::npos) {
            return {};
        }
        return text;
    }
    if (at != text.size()) {
        return {};
    }
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

/// Whether an entry has a length to check against its plain number (`normalised`, from
/// PlainNumber): an entry that plainly has none must show nothing.
inline bool HasLength(std::string_view entry, std::string_view normalised,
                      std::string_view result) {
    if (PlainlyNoLength(entry)) {
        Require(result.empty(), "an entry that does not begin with a length shows nothing", entry,
                result);
        return false;
    }
    if (normalised.empty()) {
        return false;
    }
    Require(BeginsWithLength(normalised), "a normalised entry begins with a length", entry,
            normalised);
    return true;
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
