#pragma once

// How an entry was read, and why it gives nothing, as a sentence shown in its result's hint and
// as a French voice says it.

#include "conversion/reading.h"

#include <string>

namespace words {

/// A sentence as shown and as spoken.
struct Sentence {
    std::string written;
    std::string spoken;
};

/// What an entry that gives a result was read as, in its column's unit, where it is not a plain
/// number of that unit: "Lu : 66 1/2 po (5' 6 1/2\")" for "5 pieds 6 pouces 1/2", "Lu : 2 400 mm"
/// for "2 m 40", "Lu : 0.3 po (tolérance ± 0.005 po mise de côté)". Empty for a plain number and
/// for no result.
Sentence ReadingLine(const conversion::Reading& reading, conversion::Column column);

/// The value that the reading line states, as a copy gives it: a mixed number for a multiple of
/// 1/64 inch ("55 15/16"), else a plain decimal without group blanks ("2437.5"), which the entry
/// reads back as the same value. Empty where there is no reading line.
std::string ReadValue(const conversion::Reading& reading, conversion::Column column);

/// Why an entry with digits gives no result: "Aucun résultat : plusieurs longueurs". Empty for
/// an entry that gives a result (`hasResult`), has no digit, is still being typed, or is rejected
/// by the error box.
Sentence Reason(const conversion::Reading& reading, bool hasResult);

} // namespace words
