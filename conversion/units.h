#pragma once

// The units a length may be marked with, one row each, and the reading of a mark.

#include "constants.h"
#include "normalise.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace conversion {

/// A unit of one column: its size in the column's own unit (inches or millimetres), its symbol
/// and the other ways people write it, separated by ";". Word spellings are lower case.
struct Unit {
    Column column;
    int factor;
    std::string_view symbol;
    std::string_view synonyms;
};

inline constexpr Unit Units[] = {
    {Column::Inches, 1, "in", "\";'';\u2033;\u201D;inch;inches;po;pouce;pouces"},
    {Column::Inches, InchesPerFoot, "ft", "';\u2032;\u2019;foot;feet;pi;pied;pieds"},
    {Column::Millimetres, 1, "mm",
     "millim\u00E8tre;millim\u00E8tres;millimeter;millimeters;millimetre;millimetres"},
    {Column::Millimetres, 10, "cm",
     "centim\u00E8tre;centim\u00E8tres;centimeter;centimeters;centimetre;centimetres"},
    {Column::Millimetres, 1000, "m", "m\u00E8tre;m\u00E8tres;meter;meters;metre;metres"},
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

/// Whether `c` is the first byte of some spelling of a unit, in either case.
constexpr bool MayBeginUnitMark(char c) {
    bool found = false;
    for (const Unit& unit : Units) {
        ForEachSpelling(unit, [&](std::string_view spelling) {
            found =
                found || spelling[0] == c || (c >= 'A' && c <= 'Z' && spelling[0] == c - 'A' + 'a');
        });
    }
    return found;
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
