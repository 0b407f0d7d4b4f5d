#pragma once

// The texts that only the web page shows: what it says while its engine loads or when it cannot
// run, its sharing and copies, the 1/64 chart, and how it describes itself to search engines,
// link previews and the phone's list of applications. UTF-8, as in texts.h.

#include <string_view>

namespace words {

/// Where the results are, while the engine is still loading after a moment.
inline constexpr std::string_view PageLoading = "Chargement du convertisseur…";
/// Where the results are, when the engine could not load (a missing or broken file, a browser
/// without WebAssembly).
inline constexpr std::string_view PageLoadFailed =
    "Le convertisseur n’a pas pu se charger : rechargez la page, ou essayez un autre navigateur.";
/// Where the results are, when the browser runs no script.
inline constexpr std::string_view PageNoScript =
    "Le convertisseur a besoin de JavaScript, qui est désactivé dans ce navigateur.";

/// The button that shares a link to the page with both entries in it.
inline constexpr std::string_view Share = "Partager";
/// Shown, then the text, when the clipboard refused a copy: the text is selected beside it.
inline constexpr std::string_view CopyFailed =
    "Copie impossible : copiez vous-même le texte sélectionné : ";

/// The chart of every 64th of an inch: its section's title, the table's caption and its three
/// column headings.
inline constexpr std::string_view ChartTitle = "Fractions de pouce";
inline constexpr std::string_view ChartCaption =
    "Chaque 1/64 de pouce, de 1/64 à 1 pouce, en décimal et en millimètres";
inline constexpr std::string_view ChartFraction = "Fraction";
inline constexpr std::string_view ChartDecimal = "Pouces, décimal";
inline constexpr std::string_view ChartMillimetres = "Millimètres";

/// The page as search engines, link previews and the installed application describe it.
inline constexpr std::string_view PageDescription =
    "Convertit les pouces en millimètres et les millimètres en pouces, fractions au 1/64 et "
    "pieds compris, sur téléphone comme sur ordinateur, même hors ligne.";

} // namespace words
