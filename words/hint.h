#pragma once

// The nearest-fraction hint of a millimetre length in French words, as the inch result's tooltip
// and description show it and the announcement says it.

#include "conversion/nearest_fraction.h"

#include <string>
#include <vector>

namespace words {

/// One line per nearest fraction, with the precisions it answers and its gap, the lines joined
/// by "\n": "≈ 25/64 po au 1/64 près, 0.078 mm de moins". Empty when there is no hint.
std::string HintText(const std::vector<conversion::NearestFraction>& hint);

/// The nearest multiple of 1/64 inch as the inch entry reads it ("25/64", "1.3/8"); empty when
/// the hint has none.
std::string NearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint);

/// What is said after an inch result: ", ≈ 25/64 po, 0.078 mm de moins" for the nearest 1/64;
/// empty when the hint has none.
std::string SpokenSixtyFourth(const std::vector<conversion::NearestFraction>& hint);

} // namespace words
