#pragma once

// The nearest-fraction hint of a millimetre length in French words, as the inch result's tooltip
// and description show it and the announcement says it. Its fractions are written as mixed
// numbers with a blank ("17 23/32"), as people, speech and other programs read them.

#include "conversion/feet_and_inches.h"
#include "conversion/nearest_fraction.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace words {

/// One line per nearest fraction, with the precisions it answers and its gap, the lines joined
/// by "\n": "≈ 17 23/32 po au 1/32 et 1/64 près, 0.056 mm de plus". For a length of a foot or
/// more, a first line gives the length itself in feet and inches, "= 7' 6.551181\"", and each
/// fraction is also given in feet and inches: "≈ 90 9/16 po (7' 6 9/16\") au 1/16 et 1/32 près,
/// 0.288 mm de plus". A no-break space keeps each mixed number and each number and its unit
/// together. Empty when there is no hint and no foot.
std::string HintText(const std::vector<conversion::NearestFraction>& hint,
                     const std::optional<conversion::LengthInFeet>& feet);

/// The same lines as speech is to say them, the result box's description: "soit 7 pieds
/// 6,551181 pouces", "environ 90 pouces et 9 seizièmes, soit 7 pieds 6 pouces et 9 seizièmes, au
/// seizième et au trente-deuxième près, 0,288 millimètre de plus".
std::string SpokenHint(const std::vector<conversion::NearestFraction>& hint,
                       const std::optional<conversion::LengthInFeet>& feet);

/// The nearest multiple of 1/64 inch as a mixed number that the inch entry reads back as the
/// same length ("25/64", "1 3/8", "-1/2"), `blank` between its whole inches and its fraction;
/// empty when the hint has none.
std::string NearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint,
                               std::string_view blank = " ");

/// The same as speech says it: "25 soixante-quatrièmes de pouce"; empty when the hint has none.
std::string SpokenNearestSixtyFourth(const std::vector<conversion::NearestFraction>& hint);

/// What is said after an inch result: ", environ 17 pouces et 23 trente-deuxièmes, 0,056
/// millimètre de plus" for the nearest 1/64; empty when the hint has none.
std::string SpokenSixtyFourth(const std::vector<conversion::NearestFraction>& hint);

/// What ends the announcement of a length of a foot or more: its nearest 1/64 in feet and inches
/// in words, ", soit 7 pieds 6 pouces et 35 soixante-quatrièmes"; empty below a foot.
std::string SpokenFeetAndInches(const std::optional<conversion::LengthInFeet>& feet);

} // namespace words
