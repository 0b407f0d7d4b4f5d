#pragma once

#include <optional>
#include <string_view>

namespace conversion {

/// The number at the start of `text`, past leading spaces and tabs: an optional sign, digits
/// with an optional "." and digits (at least one digit), and an optional exponent ("e" or "E",
/// an optional sign, digits). Reading stops at the first character that cannot continue the
/// number, so "3/" reads 3, and a text with no number reads 0. "." is the decimal point in
/// every locale. The value is the nearest double; a magnitude beyond the range of a double
/// gives no value, one too small for a double reads as the nearest double or 0.
std::optional<double> ReadNumber(std::string_view text);

} // namespace conversion
