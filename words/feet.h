#pragma once

// A length in feet and inches as drawings write it and as speech reads it.

#include "conversion/feet_and_inches.h"

#include <string>

namespace words {

/// The drawing form, which the inch entry reads back as the same length: feet, a foot mark, a
/// blank, the whole inches (0 included), then a blank and the fraction or the decimals, and an
/// inch mark: "7' 6 35/64\"", "7' 0\"", "7' 6.551181\"", "-7' 6 9/16\"".
std::string FeetText(const conversion::FeetAndInches& length);

/// The same length in words: "7 pieds 6 pouces 35/64", "1 pied", "7 pieds 1/2 pouce",
/// "moins 7 pieds 6 pouces 35/64"; a unit in the singular below two, and no "0 pouce".
std::string SpokenFeet(const conversion::FeetAndInches& length);

} // namespace words
