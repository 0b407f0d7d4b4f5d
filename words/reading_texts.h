#pragma once

// How an entry was read, and why it gives nothing: the first line of its result's hint. UTF-8,
// as in texts.h, with French typography (a no-break space before a colon and inside « »).

#include <string_view>

namespace words {

/// Before the length an entry was read as: "Lu : 2 400 mm".
inline constexpr std::string_view ReadAs = "Lu";
/// A result box's menu entry that copies what the entry was read as: "Copier la valeur lue :
/// 55 15/16".
inline constexpr std::string_view CopyReadValue = "Copier la valeur lue";

/// Between an expression's value and its result, as it is announced: "55 pouces et 15
/// seizièmes, soit 1420,8125 millimètres".
inline constexpr std::string_view ThatIs = ", soit ";

/// A tolerance written after the length, named after it: "(tolérance ± 0.005 po mise de côté)".
inline constexpr std::string_view ToleranceBefore = "tolérance";
inline constexpr std::string_view ToleranceAfter = "mise de côté";

/// What speech says of a two-sided tolerance's signs: "plus 0,1 moins 0,2" (a symmetric one is
/// speech.h's PlusOrMinus).
inline constexpr std::string_view SpokenPlus = "plus";

/// An empty result box's placeholder, where the entry gives no result for a reason.
inline constexpr std::string_view NoResult = "Aucun résultat";

/// The reasons an entry with digits gives no result, after NoResult and a colon.
inline constexpr std::string_view SeveralLengths = "plusieurs longueurs";
/// "unité « pt » non reconnue": the word as typed between the two parts.
inline constexpr std::string_view UnknownUnitBefore = "unité «\u00A0";
inline constexpr std::string_view UnknownUnitAfter = "\u00A0» non reconnue";
/// What speech says in place of the guillemets: "unité pt non reconnue".
inline constexpr std::string_view UnknownUnitSpokenBefore = "unité ";
inline constexpr std::string_view UnknownUnitSpokenAfter = " non reconnue";
inline constexpr std::string_view FractionInMillimetres =
    "une fraction de pouce se tape dans la colonne Pouces";
inline constexpr std::string_view MillimetresInInches =
    "les millimètres se tapent dans la colonne Millimètres";
inline constexpr std::string_view InchesInMillimetres =
    "les pouces se tapent dans la colonne Pouces";
/// After FractionInMillimetres where a slash was typed: the millimetre entry's division sign.
inline constexpr std::string_view HowToDivide = " ; pour diviser : ÷";
/// What speech says of it.
inline constexpr std::string_view HowToDivideSpoken = ", pour diviser, le signe divisé";
inline constexpr std::string_view DivisionByZero = "division par zéro";
inline constexpr std::string_view ProductOfLengths =
    "le produit de deux longueurs n'est pas une longueur";
inline constexpr std::string_view QuotientOfLengths =
    "le quotient de deux longueurs n'est pas une longueur";
inline constexpr std::string_view MissingParenthesis = "parenthèse manquante";
inline constexpr std::string_view OutOfRange = "longueur hors limites";
inline constexpr std::string_view Unreadable = "nombre illisible";

} // namespace words
