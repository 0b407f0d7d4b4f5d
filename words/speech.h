#pragma once

// Lengths, numbers and sentences as a French voice is to say them. A speech synthesiser reads a
// point as a thousands separator (34.925 as "trente-quatre mille neuf cent vingt-cinq"), a minus
// not at all and a fraction as two numbers (3/8 as "trois huit"), so what is spoken is built
// from the values in words: a decimal comma, "moins", the fraction words French uses, and units
// in full. What is shown and copied keeps its written form.

#include <cstdint>
#include <string>
#include <string_view>

namespace words {

/// The signs of a written length in words: "≈ 17 23/32 po" is said "environ 17 pouces et 23
/// trente-deuxièmes", "± 0.1 mm" "plus ou moins 0,1 millimètre".
inline constexpr std::string_view Approximately = "environ";
inline constexpr std::string_view PlusOrMinus = "plus ou moins";
/// A minus sign as speech says it, before a negative number or length.
inline constexpr std::string_view SpokenMinusSign = "moins";

/// The units a spoken length ends with.
enum class SpokenUnit { Millimetre, Inch, Foot };

/// A number as a result, a gap or a copy writes it ("1 016.508", "-34.925", "0.056", "1016,5")
/// as speech reads it: a decimal comma, no group blanks, a minus as "moins" ("1016,508",
/// "moins 34,925", "0,056"). Any other character is kept.
std::string SpokenNumber(std::string_view number);

/// The unit's word after a number of this written form: singular for an absolute value below 2
/// ("1 millimètre", "0,056 millimètre", "1,5 pouce"), plural from 2 on ("2 pieds").
std::string_view UnitWord(std::string_view number, SpokenUnit unit);

/// A length of a number and a unit: "34,925 millimètres", "moins 12,7 millimètres",
/// "0,393701 pouce", the unit after a no-break space. In inches, a fraction of the result box's
/// form ("1.3/8", "-.1/2") or a mixed number ("1 3/8", "3/8") is said as SpokenInchFraction says
/// it.
std::string SpokenLength(std::string_view number, SpokenUnit unit);

/// Whole inches and a fraction of an inch as French says them: "1 pouce et 3 huitièmes",
/// "17 pouces et 23 trente-deuxièmes", "2 pouces et demi", "1 pouce et quart", "1 pouce et
/// 3 quarts"; the fraction alone, "3 huitièmes de pouce", "1 demi-pouce", "1 quart de pouce",
/// "25 soixante-quatrièmes de pouce"; "moins" first for a negative length. A numerator of 0 gives
/// the whole inches alone ("2 pouces").
std::string SpokenInchFraction(bool negative, std::uint64_t whole, std::uint64_t numerator,
                               std::uint64_t denominator);

/// A fraction alone after whole feet, as French says it: "1 demi-pouce", "3 huitièmes de pouce".
std::string SpokenFractionOfInch(std::uint64_t numerator, std::uint64_t denominator);

/// "au seizième", "au trente-deuxième", "au soixante-quatrième": the precision of a nearest
/// fraction, as "au 1/16 près" is said.
std::string SpokenPrecision(int denominator);

/// A sentence of a label and what it names, with French typography: "Copié : 1,375", a
/// no-break space before the colon.
std::string LabelledSentence(std::string_view label, std::string_view rest);

} // namespace words
