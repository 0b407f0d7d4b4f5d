#pragma once

// The nearest-fraction hint of a millimetre entry in French words, as the window shows it in the
// inch result box's tooltip and accessible description and says it after the result.

#include "nearest_fraction.h"

#include <QString>
#include <vector>

/// One line per nearest fraction, with the precisions it answers and its gap:
/// "≈ 25/64 po au 1/64 près, 0.078 mm de moins". Empty when there is no hint.
QString FractionHintText(const std::vector<conversion::NearestFraction>& hint);

/// The nearest multiple of 1/64 inch as the inch entry reads it ("25/64", "1.3/8"), or an empty
/// text when the hint has none.
QString NearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint);

/// What a screen reader says after the result: ", ≈ 25/64 po, 0.078 mm de moins" for the
/// nearest 1/64, or an empty text when the hint has none.
QString SpokenSixtyFourth(const std::vector<conversion::NearestFraction>& hint);
