#pragma once

// The nearest-fraction hint of a millimetre length in French words, as the inch result's tooltip
// and description show it and the announcement says it. Its fractions are written as mixed
// numbers with a blank ("17 23/32"), as people, speech and other programs read them.

#include "conversion/nearest_fraction.h"

#include <string>
#include <vector>

namespace words {

/// One line per nearest fraction, with the precisions it answers and its gap, the lines joined
/// by "\n": "≈ 17 23/32 po au 1/32 et 1/64 près, 0.056 mm de plus". Empty when there is no hint.
std::string HintText(const std::vector<conversion::NearestFraction>& hint);

/// The nearest multiple of 1/64 inch as a mixed number that the inch entry reads back as the
/// same length ("25/64", "1 3/8", "-1/2"); empty when the hint has none.
std::string NearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint);

/// What is said after an inch result: ", ≈ 17 23/32 po, 0.056 mm de plus" for the nearest 1/64;
/// empty when the hint has none.
std::string SpokenSixtyFourth(const std::vector<conversion::NearestFraction>& hint);

} // namespace words
