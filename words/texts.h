#pragma once

// Every fixed text that the converter shows or speaks, in French, written once for every front
// end. UTF-8; a front end converts them at its edge only.

#include <string_view>

namespace words {

/// The window's title.
inline constexpr std::string_view WindowTitle = "Convertisseur mm <> in";
/// The window as a screen reader names it: the title's signs read as "less than greater than".
inline constexpr std::string_view WindowName = "Convertisseur millimètres pouces";

/// The captions: the title over both columns (Label1), each column's (Label2, Label3) and the
/// credit mark (Label4) with its tooltip.
inline constexpr std::string_view Title = "Conversion ";
inline constexpr std::string_view InchCaption = "Pouces / Millimètres";
inline constexpr std::string_view MmCaption = "Millimètres / Pouces";
inline constexpr std::string_view Copyright = "©";
inline constexpr std::string_view Credit = "Convertisseur mm <> in, un outil libre pour l’atelier";

/// The inch entry's tooltip, blanks included, as the window has always shown it.
inline constexpr std::string_view InchEntryTooltip =
    " Entrée =  Pouce . fraction ou Pouce . décimal ";

/// The boxes as a screen reader names them, and the entries' descriptions.
inline constexpr std::string_view InchEntryName = "Pouces";
inline constexpr std::string_view MmEntryName = "Millimètres";
inline constexpr std::string_view MmResultName = "Millimètres, résultat";
inline constexpr std::string_view InchResultName = "Pouces, résultat";
// Spoken each time an entry takes the focus: in sentences that speech reads well, not the
// tooltip's spaced signs.
inline constexpr std::string_view InchEntryDescription =
    "Longueur en pouces : 1.25, 1.3/8, 1 3/8 ou 5 pi 6 po. La touche Entrée copie le résultat "
    "en millimètres.";
inline constexpr std::string_view MmEntryDescription =
    "Longueur en millimètres, centimètres ou mètres. La touche Entrée copie le résultat en "
    "pouces.";

/// The box that answers a rejected inch entry: its title and its two lines.
inline constexpr std::string_view ErrorTitle = "Erreur de saisie";
inline constexpr std::string_view ErrorPrompt = "Le format de saisie est : \r\nxx.yy/zz ou xx.yy";

/// A result box's context menu: the standard entries, then the ones that copy the nearest 1/64.
inline constexpr std::string_view Copy = "Copier";
inline constexpr std::string_view SelectAll = "Tout sélectionner";
inline constexpr std::string_view CopySixtyFourth = "Copier la fraction au 1/64 la plus proche";
/// The result's menu entry that copies the nearest 1/64 in feet and inches.
inline constexpr std::string_view CopyFeetAndInches = "Copier en pieds et pouces";

/// The buttons beside each result that copy it, where there is no context menu (the web page).
inline constexpr std::string_view CopyMmResult = "Copier le résultat en millimètres";
inline constexpr std::string_view CopyInchResult = "Copier le résultat en pouces";

/// French typography in the sentences that the converter adds to the window's: a no-break space
/// between a number and its unit, inside a mixed number ("17 23/32") and before a colon, which
/// ends a label ("Copié : ").
inline constexpr std::string_view NoBreakSpace = "\u00A0";
inline constexpr std::string_view LabelEnd = "\u00A0: ";

/// Said once Enter has copied a result, before the copied text.
inline constexpr std::string_view Copied = "Copié\u00A0: ";

/// The window's system-menu entry that keeps it over every other window, where the window
/// system offers none (Windows).
inline constexpr std::string_view AlwaysOnTop = "Toujours au premier plan";

/// The units after a spoken result.
inline constexpr std::string_view MmUnit = " mm";
inline constexpr std::string_view InchUnit = " po";

} // namespace words

// ---------------------------------------------------------------------------------------------
// The Windows program's installer and start-up. The build reads the installer's texts from here
// (win32/CMakeLists.txt hands them to makensis and windres): keep each one literal, without
// escapes.

namespace words {

/// Who makes the converter, as the metainfo names them.
inline constexpr std::string_view Publisher = "Les auteurs de Convertisseur";
/// Asked by the installer and the uninstaller while the converter runs from the folder they
/// change, with Retry and Cancel.
inline constexpr std::string_view InstallerCloseProgram =
    "Le convertisseur est ouvert. Fermez-le, puis choisissez Réessayer.";
/// Asked by the installer when a newer converter is installed, with Yes and No.
inline constexpr std::string_view InstallerDowngrade =
    "Un convertisseur plus récent est installé. Le remplacer par celui-ci ?";
/// Shown at start on a Windows older than Windows 10 1607 (the Anniversary Update).
inline constexpr std::string_view NeedsWindows1607 =
    "Le convertisseur demande Windows 10 1607 ou plus récent.";

} // namespace words
