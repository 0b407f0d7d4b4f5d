#pragma once

// A length in feet and inches as drawings write it and as speech reads it.

#include "conversion/feet_and_inches.h"

#include <string>
#include <string_view>

namespace words {

/// The drawing form, which the inch entry reads back as the same length: feet, a foot mark, a
/// blank, the whole inches (0 included), then a blank and the fraction or the decimals, and an
/// inch mark: "7' 6 35/64\"", "7' 0\"", "7' 6.551181\"", "-7' 6 9/16\"". `blank` is the one
/// inside the mixed number: a no-break space in a sentence, a space in what is copied.
std::string FeetText(const conversion::FeetAndInches& length, std::string_view blank = " ");

/// The same length as speech says it: "7 pieds 6 pouces et 35 soixante-quatrièmes", "1 pied",
/// "7 pieds et 1 demi-pouce", "7 pieds 6,551181 pouces", "moins 7 pieds 6 pouces et demi"; a unit
/// in the singular below two, and no "0 pouce".
std::string SpokenFeet(const conversion::FeetAndInches& length);

} // namespace words
