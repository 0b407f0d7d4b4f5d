#pragma once

// The units a length may be marked with, one row each, and the reading of a mark.

#include "constants.h"
#include "normalise.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace conversion {

/// A unit of one column: its size in the column's own unit (inches or millimetres), factor /
/// divisor exactly, its symbol and the other ways people write it, separated by ";". Word
/// spellings are lower case. The lists are closed: a mark that no row spells is no unit.
struct Unit {
    Column column;
    int factor;
    int divisor;
    std::string_view symbol;
    std::string_view synonyms;
};

inline constexpr Unit Units[] = {
    {Column::Inches, 1, 1, "in", "\";'';\u2033;\u201D;inch;inches;po;pouce;pouces"},
    {Column::Inches, InchesPerFoot, 1, "ft", "';\u2032;\u2019;foot;feet;pi;pied;pieds"},
    {Column::Inches, InchesPerYard, 1, "yd", "yard;yards"},
    {Column::Inches, InchesPerMile, 1, "mi", "mile;miles"},
    {Column::Inches, 1, 1000, "thou", "mil;mils"},
    {Column::Millimetres, 1, 1, "mm",
     "millim\u00E8tre;millim\u00E8tres;millimeter;millimeters;millimetre;millimetres"},
    {Column::Millimetres, 10, 1, "cm",
     "centim\u00E8tre;centim\u00E8tres;centimeter;centimeters;centimetre;centimetres"},
    {Column::Millimetres, 100, 1, "dm",
     "d\u00E9cim\u00E8tre;d\u00E9cim\u00E8tres;decimeter;decimeters;decimetre;decimetres"},
    {Column::Millimetres, 1000, 1, "m", "m\u00E8tre;m\u00E8tres;meter;meters;metre;metres"},
    {Column::Millimetres, 1'000'000, 1, "km",
     "kilom\u00E8tre;kilom\u00E8tres;kilometer;kilometers;kilometre;kilometres"},
    // The micro sign and the Greek mu both start the symbol, and "um" stands in for it.
    {Column::Millimetres, 1, 1000, "\u00B5m",
     "\u03BCm;um;microm\u00E8tre;microm\u00E8tres;micrometer;micrometers;micrometre;micrometres;"
     "micron;microns"},
};

/// Calls `visit` with the symbol of `unit`, then with each of its synonyms.
template <typename Visit> constexpr void ForEachSpelling(const Unit& unit, Visit visit) {
    visit(unit.symbol);
    for (std::string_view rest = unit.synonyms; !rest.empty();) {
        const std::size_t end = rest.find(';');
        visit(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
}

/// For each byte, whether it is the first byte of some spelling of a unit, in either case.
inline constexpr std::array<bool, 256> BeginsUnitMark = [] {
    std::array<bool, 256> begins{};
    for (const Unit& unit : Units) {
        ForEachSpelling(unit, [&](std::string_view spelling) {
            const auto first = static_cast<unsigned char>(spelling[0]);
            begins[first] = true;
            if (first >= 'a' && first <= 'z') {
                begins[first - 'a' + 'A'] = true;
            }
        });
    }
    return begins;
}();

/// Whether `c` is the first byte of some spelling of a unit, in either case.
constexpr bool MayBeginUnitMark(char c) {
    return BeginsUnitMark[static_cast<unsigned char>(c)];
}

/// A unit mark and the bytes it takes.
struct UnitMark {
    const Unit* unit = nullptr;
    std::size_t length = 0;
};

/// The unit mark that `text` begins with: a symbol (", '', ′...), or a whole word in any case
/// with an optional point after it ("in", "ft.", "Mètres"); nullopt when it begins with none.
std::optional<UnitMark> UnitMarkAt(std::string_view text);

} // namespace conversion
