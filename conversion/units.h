#pragma once

// The units a length may be marked with, one row each, and the reading of a mark.

#include "constants.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace conversion {

/// Which entry a text comes from: its unit is inches or millimetres.
enum class Column { Inches, Millimetres };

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
    // Two single quotes of any kind are an inch mark, as word processors write 6''.
    {Column::Inches, 1, 1, "in",
     "\";'';\u2033;\u201D;\u201C;\u02BA;\u2019\u2019;\u2018\u2018;\u00B4\u00B4;inch;inches;po;"
     "pouce;pouces"},
    {Column::Inches, InchesPerFoot, 1, "ft",
     "';\u2032;\u2019;\u00B4;\u2018;\u02B9;foot;feet;pi;pied;pieds"},
    {Column::Inches, InchesPerYard, 1, "yd", "yard;yards;yds"},
    {Column::Inches, InchesPerMile, 1, "mi", "mile;miles"},
    {Column::Inches, 1, 1000, "thou", "mil;mils"},
    {Column::Inches, 1, 1'000'000, "\u00B5in",
     "\u03BCin;uin;microinch;microinches;micropouce;micropouces"},
    {Column::Millimetres, 1, 1, "mm",
     "mms;millim\u00E8tre;millim\u00E8tres;millimeter;millimeters;millimetre;millimetres"},
    {Column::Millimetres, 10, 1, "cm",
     "cms;centim\u00E8tre;centim\u00E8tres;centimeter;centimeters;centimetre;centimetres"},
    {Column::Millimetres, 100, 1, "dm",
     "d\u00E9cim\u00E8tre;d\u00E9cim\u00E8tres;decimeter;decimeters;decimetre;decimetres"},
    {Column::Millimetres, 1000, 1, "m", "m\u00E8tre;m\u00E8tres;meter;meters;metre;metres"},
    {Column::Millimetres, 1'000'000, 1, "km",
     "kms;kilom\u00E8tre;kilom\u00E8tres;kilometer;kilometers;kilometre;kilometres"},
    // The micro sign and the Greek mu both start the symbol, "um" stands in for it, and the
    // sign alone is the micron.
    {Column::Millimetres, 1, 1000, "\u00B5m",
     "\u03BCm;um;\u00B5;\u03BC;microm\u00E8tre;microm\u00E8tres;micrometer;micrometers;"
     "micrometre;micrometres;micron;microns"},
    {Column::Millimetres, 1, 1'000'000, "nm",
     "nanom\u00E8tre;nanom\u00E8tres;nanometer;nanometers;nanometre;nanometres"},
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

/// Whether `word` is, in any case, the beginning of a word that spells a unit of `column`,
/// shorter than it: a unit word still being typed ("pou").
bool BeginsUnitWord(std::string_view word, Column column);

/// The unit mark that `text` begins with: a symbol (", '', ′...), or a whole word in any case
/// with an optional point after it ("in", "ft.", "Mètres"); nullopt when it begins with none.
std::optional<UnitMark> UnitMarkAt(std::string_view text);

} // namespace conversion
