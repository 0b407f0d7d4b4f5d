#include "conversion/conversion.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <variant>

// Entries as people type and paste them, each with the result its whole text means. Every
// expected text was worked out apart from the engine, in exact rational arithmetic
// (reading_cases.py, which writes this file). The reason is the key of what an empty result
// says.

using namespace conversion;

namespace {

constexpr Column In = Column::Inches;
constexpr Column Mm = Column::Millimetres;

// The shown text of an inch entry that opens the error box.
constexpr std::string_view ErrorBox = "error box";

struct Row {
    Column column;
    std::string_view entry;
    std::string_view shown;
    std::string_view reason;
};

std::string Shown(Column column, std::string_view entry) {
    if (column == Mm) {
        return MmToInch(entry);
    }
    const auto result = InchToMm(entry);
    const auto* text = std::get_if<std::string>(&result);
    return text != nullptr ? *text : std::string{ErrorBox};
}

// The key of why an entry gives no result, as the table names it; "" for a result, or for an
// entry whose reason is the error box.
std::string_view ReasonKey(Column column, std::string_view entry) {
    ReadingBuffers buffers;
    const Reading reading = ReadEntry(entry, column, buffers);
    switch (reading.failure) {
    case Failure::None:
        return reading.length && Shown(column, entry).empty() ? "hors limites" : "";
    case Failure::NoDigit:
        return "sans chiffre";
    case Failure::BeingTyped:
        return "en cours";
    case Failure::Rejected:
        return "";
    case Failure::SeveralLengths:
        return "plusieurs longueurs";
    case Failure::UnknownUnit:
        return "unit\u00E9";
    case Failure::SlashInMillimetres:
    case Failure::FractionInMillimetres:
        return "fraction en millim\u00E8tres";
    case Failure::ProductOfLengths:
        return "produit";
    case Failure::QuotientOfLengths:
        return "quotient";
    case Failure::MissingParenthesis:
        return "parenth\u00E8se manquante";
    case Failure::MillimetresInInches:
        return "millim\u00E8tres en pouces";
    case Failure::InchesInMillimetres:
        return "pouces en millim\u00E8tres";
    case Failure::DivisionByZero:
        return "division par z\u00E9ro";
    case Failure::OutOfRange:
        return "hors limites";
    case Failure::Unreadable:
        return "nombre illisible";
    }
    return "?";
}

void Check(const Row& r) {
    EXPECT_EQ(r.shown, Shown(r.column, r.entry))
        << (r.column == In ? "inch" : "millimetre") << " entry \"" << r.entry << '"';
    EXPECT_EQ(r.reason, ReasonKey(r.column, r.entry))
        << (r.column == In ? "inch" : "millimetre") << " entry \"" << r.entry << '"';
}

// The whole entry read as one length, and the entries that give none.
constexpr Row Readings[] = {
    // The entries of the table of faults, as they were meant.
    {Mm, "1\u2009016", "40", ""},
    {Mm, "2\u2009m", "78.740157", ""},
    {In, "1 + 3/8", "34.925", ""},
    {In, "1 et 3/8", "34.925", ""},
    {In, "1 and 3/8", "34.925", ""},
    {Mm, "1,016.5", "40.019685", ""},
    {Mm, "1.016,5", "40.019685", ""},
    {In, "6\u2019\u2019", "152.4", ""},
    {In, "5' - 6\"", "1 676.4", ""},
    {In, "5 pieds et 6 pouces", "1 676.4", ""},
    {In, "5 pouces 1/4", "133.35", ""},
    {In, "7 pieds 6 pouces 35/64", "2 299.890625", ""},
    {In, "2 yds", "1 828.8", ""},
    {Mm, "5 cms", "1.968504", ""},
    {In, "32 \u00B5in", "0.000813", ""},
    {In, "3 yd 2 ft", "3 352.8", ""},
    {Mm, "2 m 40 cm 5 mm", "94.685039", ""},
    {Mm, "6-8 mm", "", "plusieurs longueurs"},
    {In, "10 16", "", "plusieurs longueurs"},
    {In, "1..25", "", "nombre illisible"},
    {Mm, "1..25", "", "nombre illisible"},
    {In, "1/2/3", "", "plusieurs longueurs"},
    // check: a trailing minus, read here as unreadable
    {In, "1.5-", "", "nombre illisible"},
    // check: a trailing minus, read here as unreadable
    {Mm, "1.5-", "", "nombre illisible"},
    {Mm, "1e15", "39370078740 157.5", ""},
    // The whole entry is one length: ranges, second numbers, typos, lists, words, signs, sizes.
    {Mm, "6 \u00E0 8 mm", "", "plusieurs longueurs"},
    {Mm, "6 to 8 mm", "", "plusieurs longueurs"},
    {In, "6 \u00E0 8 po", "", "plusieurs longueurs"},
    {Mm, "10 16", "", "plusieurs longueurs"},
    {In, "5 6", "", "plusieurs longueurs"},
    {In, "1 0160", "", "plusieurs longueurs"},
    {Mm, "1 0160", "", "plusieurs longueurs"},
    {Mm, "1 234 56", "", "plusieurs longueurs"},
    {In, "1 3", "", "plusieurs longueurs"},
    {In, "1.2.5", "", "nombre illisible"},
    {Mm, "1.2.5", "", "nombre illisible"},
    {Mm, "25.4.1", "", "nombre illisible"},
    // check: a letter after the digits: an unknown unit rather than a typo
    {In, "1o", "", "unit\u00E9"},
    {In, "1 3\\8", "", "nombre illisible"},
    {In, "3/8/16", "", "plusieurs longueurs"},
    {In, "1 1/2 1/4", "", "plusieurs longueurs"},
    {In, "372abc", "", "unit\u00E9"},
    {Mm, "372abc", "", "unit\u00E9"},
    {In, "2 pt", "", "unit\u00E9"},
    {Mm, "2 pt", "", "unit\u00E9"},
    // check: a sign inside a fraction: which reason?
    {In, "1.-3/8", "", "nombre illisible"},
    // check: a size: a product rather than an unknown unit
    {In, "4 by 8", "", "plusieurs longueurs"},
    // check: a size: a product rather than an unknown unit
    {Mm, "100 par 50", "", "plusieurs longueurs"},
    {In, "2 x 4", "", "plusieurs longueurs"},
    {Mm, "2 x 4", "", "plusieurs longueurs"},
    {In, "3\u00D75", "", "plusieurs longueurs"},
    {In, "2X .250", "", "plusieurs longueurs"},
    {In, "2\" x 4\"", "", "plusieurs longueurs"},
    {In, "-1 + 3/8", "", "plusieurs longueurs"},
    {In, "1..5", "", "nombre illisible"},
    // check: a fraction then a slash, read as a list
    {In, "1.3/8/2", "", "plusieurs longueurs"},
    // check: a point in a denominator: which reason?
    {In, "3/8.5", "", "nombre illisible"},
    // check: a point after a fraction: which reason?
    {In, "1/2.", "", "nombre illisible"},
    {In, "1.3/8abc", "", "unit\u00E9"},
    {In, "5 f", "", "en cours"},
    {In, "1. /8", ErrorBox, ""},
    // What stays: whole, point, fraction; a trailing point; a fraction being typed; the error box.
    {In, "1.3/8", "34.925", ""},
    {In, ".3/8", "9.525", ""},
    {In, "3/8", "9.525", ""},
    {In, "0.5/4", "31.75", ""},
    {In, "-1.3/8", "-34.925", ""},
    {In, "1.", "25.4", ""},
    {In, "25.", "635", ""},
    {Mm, "25.", "0.984252", ""},
    {Mm, "25,", "0.984252", ""},
    {In, "1.3/", "", "en cours"},
    {In, "1 3/", "", "en cours"},
    {In, "1./8", ErrorBox, ""},
    {In, "/8", ErrorBox, ""},
    {In, "1,/8", ErrorBox, ""},
    {In, "5'/8", ErrorBox, ""},
    {In, "abc", "", "sans chiffre"},
    {In, "-", "", "sans chiffre"},
    {In, ".", "", "sans chiffre"},
    {Mm, "abc", "", "sans chiffre"},
    {Mm, "-", "", "sans chiffre"},
    {In, "", "", "sans chiffre"},
    {Mm, "", "", "sans chiffre"},
    {In, "\u00B1.005", "0.127", ""},
    {Mm, "\u00B10,1", "0.003937", ""},
    // What stays: the forms of the table of what can be typed.
    {In, "1.25", "31.75", ""},
    {In, "1,25", "31.75", ""},
    {In, "1-3/8", "34.925", ""},
    {In, "-1 3/8", "-34.925", ""},
    {In, "12 5 / 16", "312.7375", ""},
    {Mm, "1 016,5", "40.019685", ""},
    {In, "2.5E-2", "0.635", ""},
    {Mm, "3.81e17", "15000000000000 000", ""},
    {In, "\u22121.5", "-38.1", ""},
    {Mm, "\u201325.4", "-1", ""},
    {In, "1 3\u22158", "34.925", ""},
    {In, "1\u215C", "34.925", ""},
    {In, "1-\u215C", "34.925", ""},
    {In, "-1\u215C", "-34.925", ""},
    {In, "\u00D8 1/2", "12.7", ""},
    {Mm, "\u2248 12,7", "1/2", ""},
    {In, "3/8''", "9.525", ""},
    {In, "3/8\u2033", "9.525", ""},
    {Mm, "12 millim\u00E8tres", "0.472441", ""},
    {Mm, "2,5 cm", "0.984252", ""},
    {Mm, "250 \u00B5m", "0.009843", ""},
    {Mm, "5 microns", "0.000197", ""},
    {Mm, "2 m 40", "94.488189", ""},
    {Mm, "1m5", "41.338583", ""},
    {Mm, "2 m 40 cm", "94.488189", ""},
    // More than two digits after a metre mark: a second number, not its centimetres.
    {Mm, "2 m 400", "", "plusieurs longueurs"},
    {In, "3 miles", "4828 032", ""},
    {In, "5'6\"", "1 676.4", ""},
    {In, "5' 6 1/2\"", "1 689.1", ""},
    {In, "5'-6 1/2\"", "1 689.1", ""},
    {In, "5 ft, 6 in", "1 676.4", ""},
    {In, "5 ft. 6 in.", "1 676.4", ""},
    {In, "5 pi 6 po", "1 676.4", ""},
    {In, "5\u20326\u2033", "1 676.4", ""},
    {In, "1 1/2'", "457.2", ""},
    {In, "-5'6\"", "-1 676.4", ""},
    {In, "5 mm", "", "millim\u00E8tres en pouces"},
    {Mm, "5\"", "", "pouces en millim\u00E8tres"},
    {Mm, "1 yd", "", "pouces en millim\u00E8tres"},
    {Mm, "3/8", "", "fraction en millim\u00E8tres"},
    {Mm, "1 3/8", "", "fraction en millim\u00E8tres"},
    {Mm, "12\u00BD", "", "fraction en millim\u00E8tres"},
    {In, "1/0", "", "division par z\u00E9ro"},
    {In, "3/0", "", "division par z\u00E9ro"},
    {In, "1e400", "", "hors limites"},
    {In, "1e307", "", "hors limites"},
    {Mm, "1e400", "", "hors limites"},
    // check: digits, but no length at the start
    {In, "x5", "", "nombre illisible"},
    // Every result exact: a decimal at any length; a fraction's numbers up to 19 digits.
    {In, "0.12345678901234567890123", "3.135802", ""},
    {Mm, "22390678.130843997", "881 522.761057", ""},
    {In, "1234567890123456789/64", "489969131392747 000", ""},
    {In, "12345678901234567890/64", "", "hors limites"},
    {In, "1 1/12345678901234567890", "", "hors limites"},
    {In, "1234567890123456789' 6\"", "376296292909630000 000", ""},
    {In, "12345678901234567890' 6\"", "", "hors limites"},
    {Mm, "1e30", "39370078740157500000000000 000", ""},
    {Mm, "1e300", "", "hors limites"},
    // Blanks: every Unicode space groups digits and parts; a tab parts but never groups.
    {Mm, "1\u00A0016", "40", ""},
    {Mm, "1\u1680016", "40", ""},
    {Mm, "1\u2000016", "40", ""},
    {Mm, "1\u2001016", "40", ""},
    {Mm, "1\u2002016", "40", ""},
    {Mm, "1\u2003016", "40", ""},
    {Mm, "1\u2004016", "40", ""},
    {Mm, "1\u2005016", "40", ""},
    {Mm, "1\u2006016", "40", ""},
    {Mm, "1\u2007016", "40", ""},
    {Mm, "1\u2008016", "40", ""},
    {Mm, "1\u2009016", "40", ""},
    {Mm, "1\u200A016", "40", ""},
    {Mm, "1\u202F016", "40", ""},
    {Mm, "1\u205F016", "40", ""},
    {Mm, "1\u3000016", "40", ""},
    {In, "1\u2009016", "25 806.4", ""},
    {In, "12\u202F345,5", "313 575.7", ""},
    {In, "1\u20093/8", "34.925", ""},
    {In, "1\u00A03/8\u00A0po", "34.925", ""},
    {Mm, "25,4\u3000mm", "1", ""},
    // check: a leading no-break space is a blank like a leading space
    {In, "\u00A05", "127", ""},
    {In, "1\t3/8", "34.925", ""},
    {Mm, "5\tmm", "0.19685", ""},
    {Mm, "5\t250", "", "plusieurs longueurs"},
    {In, "5\t250", "", "plusieurs longueurs"},
    // Invisible characters are dropped wherever they stand.
    {Mm, "25\u00AD.4", "1", ""},
    {Mm, "\u200E25.4", "1", ""},
    {In, "1.3/8\u200F", "34.925", ""},
    {Mm, "\u061C12.7", "1/2", ""},
    {Mm, "25\u200B.4", "1", ""},
    {In, "\uFEFF0.5", "12.7", ""},
    // Mixed numbers, and feet and inches, however they are joined.
    {In, "1+3/8", "34.925", ""},
    {In, "1 +3/8", "34.925", ""},
    {In, "12 + 5/16", "312.7375", ""},
    {In, "1 016/32", "38.1", ""},
    {In, "5'-6\"", "1 676.4", ""},
    {In, "5 ft - 6 in", "1 676.4", ""},
    {In, "5 feet and 6 inches", "1 676.4", ""},
    {In, "1 pouce 1/2", "38.1", ""},
    {In, "3 po 1/2", "88.9", ""},
    {In, "5 pi 6 po 1/2", "1 689.1", ""},
    // check: a bare fraction after feet: which reason?
    {In, "5 pieds 1/2", "", "nombre illisible"},
    // check: a bare fraction after feet: which reason?
    {In, "5' 1/2", "", "nombre illisible"},
    {In, "5' 1/2\"", "1 536.7", ""},
    {In, "moins 7 pieds 6 pouces 35/64", "-2 299.890625", ""},
    {Mm, "moins 25,4", "-1", ""},
    {In, "1 pied", "304.8", ""},
    {In, "8 pieds", "2 438.4", ""},
    {In, "1 pied 1 pouce 1/2", "342.9", ""},
    {In, "7 pieds 1/2 pouce", "2 146.3", ""},
    {In, "328 pieds 1 pouce 1/64", "100 000.196875", ""},
    {In, "moins 405 pieds 1/2 pouce", "-123 456.7", ""},
    {In, "5'-", "", "en cours"},
    {In, "2 p", "", "en cours"},
    {In, "2 pou", "", "en cours"},
    // Digit groups written with commas or points.
    {In, "1,016.5", "25 819.1", ""},
    {In, "1.016,5", "25 819.1", ""},
    {Mm, "1,234,567", "48 605", ""},
    {Mm, "1.234.567", "48 605", ""},
    {In, "1,234,567", "31358 001.8", ""},
    {Mm, "1.234.567,89", "48 605.035039", ""},
    {Mm, "1,234,567.89", "48 605.035039", ""},
    {Mm, "1,016", "0.04", ""},
    {Mm, "1.016", "0.04", ""},
    {In, "1,016", "25.8064", ""},
    {Mm, "1,23,456", "", "nombre illisible"},
    {Mm, "12,34.5", "", "nombre illisible"},
    {Mm, "1.0165,5", "", "nombre illisible"},
    {In, "1,2345,678", "", "nombre illisible"},
    // Marks people type: two single quotes of any kind, and the other primes.
    {In, "6''", "152.4", ""},
    {In, "6\u2018\u2018", "152.4", ""},
    {In, "6\u00B4\u00B4", "152.4", ""},
    {In, "5\u00B4", "1 524", ""},
    {In, "5\u2018", "1 524", ""},
    {In, "5\u02B9", "1 524", ""},
    {In, "6\u201C", "152.4", ""},
    {In, "6\u02BA", "152.4", ""},
    {In, "5\u00B46\u00B4\u00B4", "1 676.4", ""},
    {In, "5\u02B9 6\u02BA", "1 676.4", ""},
    // Units: plurals, microinches, nanometres, the micron sign, compound lengths.
    {Mm, "2 kms", "78 740.15748", ""},
    {Mm, "5 mms", "0.19685", ""},
    {In, "250 uin", "0.00635", ""},
    {In, "1000 microinches", "0.0254", ""},
    {In, "1 microinch", "0.000025", ""},
    {In, "500 micropouces", "0.0127", ""},
    {In, "40 micropouce", "0.001016", ""},
    {Mm, "25400000 nm", "1", ""},
    {Mm, "12700000 nanom\u00E8tres", "1/2", ""},
    {Mm, "5 \u00B5", "0.000197", ""},
    {In, "1 yd 6 in", "1 066.8", ""},
    {In, "3 yd 2 ft 6 in", "3 505.2", ""},
    {In, "1 mi 100 yd", "1700 784", ""},
    {Mm, "1 km 200 m", "47 244.094488", ""},
    {Mm, "2 m 4 mm", "78.897638", ""},
    {Mm, "2 m et 40 cm", "94.488189", ""},
    {Mm, "1 mm 500 \u00B5m", "0.059055", ""},
    // check: a unit no smaller than the one before
    {In, "5 ft 6 ft", "", "plusieurs longueurs"},
    // check: a unit no smaller than the one before
    {Mm, "1 cm 2 m", "", "plusieurs longueurs"},
    // Signs and pastes: a spaced minus, other dashes, spreadsheet prefixes, quotes, R and DIA.
    {Mm, "- 25.4", "-1", ""},
    {In, "- 1.5", "-38.1", ""},
    {Mm, "\u201025.4", "-1", ""},
    {Mm, "\u201125.4", "-1", ""},
    {Mm, "\u201425.4", "-1", ""},
    {In, "\u20141 3/8", "-34.925", ""},
    {Mm, "'25.4", "1", ""},
    {Mm, "=25,4", "1", ""},
    {In, "=1/2", "12.7", ""},
    {In, "'1/2", "12.7", ""},
    {In, "\"1.25\"", "31.75", ""},
    {In, "\u201C1.25\u201D", "31.75", ""},
    {In, "\u00AB1.25\u00BB", "31.75", ""},
    {Mm, "\"25,4\"", "1", ""},
    {Mm, "R12,7", "1/2", ""},
    {Mm, "R 5", "0.19685", ""},
    {In, "R 1/2", "12.7", ""},
    {Mm, "DIA 12.7", "1/2", ""},
    {In, "dia. 1/2\"", "12.7", ""},
    {Mm, "25.4 \u00B1 0.1", "1", ""},
    {Mm, "25.4 +/- 0.1", "1", ""},
    {Mm, "25,4 +0,1/-0,2", "1", ""},
    {Mm, "25,4 +0,1 -0,2", "1", ""},
    {In, "1.5 \u00B1 .005", "38.1", ""},
    {In, "0.3 \u00B1 0.005", "7.62", ""},
    {In, "5' 6\" \u00B1 1/8\"", "1 676.4", ""},
    // The readings that the reading line names.
    {In, "5 pieds 6 pouces 1/2", "1 689.1", ""},
    {In, "1 yd", "914.4", ""},
    {Mm, "25 \u00B5m", "0.000984", ""},
    // Fractions only for exact 64ths, a negative one with one minus.
    {Mm, "-12.7", "-1/2", ""},
    {Mm, "-9.525", "-3/8", ""},
    {Mm, "-0.396875", "-1/64", ""},
    {Mm, "-34.925", "-1.3/8", ""},
    {Mm, "-25409.525", "-1000.3/8", ""},
    {Mm, "25409.525", "1000.3/8", ""},
    {Mm, "50.403125", "1.63/64", ""},
    {Mm, "25.4", "1", ""},
    {Mm, "33101e10", "13031889763 779.5", ""},
    {Mm, "9.5250000000000001", "0.375", ""},
    {Mm, "0.3968750000000001", "0.015625", ""},
    // check: an exact 64th beyond 15 digits: a fraction, as the exact length is one
    {Mm, "25400000000.396875", "1000000000.1/64", ""},
};

// Sums, differences, products and quotients of lengths: these results come once expressions are
// read, after the readings above; until then they give none.
constexpr Row Expressions[] = {
    // The midpoint, and sums and differences of every form.
    {In, "(4'-8 3/8\" + 4'-7 1/2\") / 2", "1 420.8125", ""},
    {Mm, "2400 - 37,5", "93.011811", ""},
    {Mm, "2 m 40 + 37,5", "95.964567", ""},
    {In, "10' 6\" - 3 1/2\"", "3 111.5", ""},
    {In, "(12') - 3 1/2\"", "3 568.7", ""},
    {In, "12' 0\" - 3 1/2\"", "3 568.7", ""},
    {In, "1.5 + 3/8", "47.625", ""},
    {In, "1/2 + 1/4", "19.05", ""},
    {In, "1/3 + 2/3", "25.4", ""},
    {In, "2+3", "127", ""},
    {In, "1 - 2", "-25.4", ""},
    {Mm, "10 - 22.7", "-1/2", ""},
    {Mm, "0.1 + 0.2", "0.011811", ""},
    {Mm, "9 + 0.525", "3/8", ""},
    {Mm, "1 m + 3\"", "42.370079", ""},
    {In, "2 ft + 35 mm", "644.6", ""},
    // A dash after feet joins inches; the ranges; where a mixed number may have been meant.
    {In, "5' - 6\"", "1 676.4", ""},
    {In, "12' - 3 1/2\"", "3 746.5", ""},
    {Mm, "6 \u2013 8 mm", "", "plusieurs longueurs"},
    {Mm, "6 - 8 mm", "", "plusieurs longueurs"},
    {In, "10 - 12 po", "", "plusieurs longueurs"},
    {In, "1 - 3/8", "", "plusieurs longueurs"},
    {In, "-1 + 3/8", "", "plusieurs longueurs"},
    {In, "1 + 3/8", "34.925", ""},
    // Products and quotients; a slash divides only after a parenthesis.
    {In, "3 * 2 1/2\"", "190.5", ""},
    {In, "2 1/2\" * 3", "190.5", ""},
    {In, "2/3 * 3/8", "6.35", ""},
    {Mm, "3 * 12,5", "1.476378", ""},
    {In, "10 \u00F7 4", "63.5", ""},
    {Mm, "100 \u00F7 4", "0.984252", ""},
    {In, "(1 \u00F7 3) * 3", "25.4", ""},
    {Mm, "(10 \u00F7 3) * 3", "0.393701", ""},
    {Mm, "(25.4 + 12.7) / 2", "3/4", ""},
    {In, "(1 + 3) / 2 / 2", "25.4", ""},
    {Mm, "100 / 2", "", "fraction en millim\u00E8tres"},
    {In, "((1 + 2) * 2) + 1", "177.8", ""},
    {In, "(2 ft + 35 mm) * 2", "1 289.2", ""},
    {In, "((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))", "25.4", ""},
    {In, "(((((((((((((((((((((((((((((((((1)))))))))))))))))))))))))))))))))", "",
     "nombre illisible"},
    // Tolerances against sums; sizes; what cannot be computed.
    {Mm, "12 +0,1 -0,2", "0.472441", ""},
    {Mm, "12 +0,1/-0,2", "0.472441", ""},
    {Mm, "12 + 0,1", "0.476378", ""},
    {In, "2 x 4", "", "plusieurs longueurs"},
    {In, "2X .250", "", "plusieurs longueurs"},
    {In, "2\" * 3\"", "", "produit"},
    {In, "6\" \u00F7 2\"", "", "quotient"},
    {In, "1 \u00F7 0", "", "division par z\u00E9ro"},
    {Mm, "(1 + 2) / 0", "", "division par z\u00E9ro"},
    {In, "(1 + 2", "", "parenth\u00E8se manquante"},
    {Mm, "1 + 2)", "", "parenth\u00E8se manquante"},
};

} // namespace

TEST(reading_test, the_whole_entry_is_read_as_one_length) {
    for (const Row& r : Readings) {
        Check(r);
    }
}

TEST(reading_test, expressions_of_lengths) {
    for (const Row& r : Expressions) {
        Check(r);
    }
}

// A sign spelled in an overlong form of UTF-8, as a broken paste may hold it, is no sign.
TEST(reading_test, an_overlong_sign_is_no_sign) {
    for (const Column column : {In, Mm}) {
        EXPECT_EQ("", Shown(column, "9\xE0\x8A\xBA"));
        EXPECT_EQ("nombre illisible", ReasonKey(column, "9\xE0\x8A\xBA"));
    }
}

// Parentheses nest 32 deep at most, and a paste of a megabyte of them is read at once, without a
// recursion as deep as the paste.
TEST(reading_test, parentheses_nest_32_deep) {
    const std::string deep32 = std::string(32, '(') + "1" + std::string(32, ')');
    EXPECT_EQ("25.4", Shown(In, deep32));
    const std::string deep33 = std::string(33, '(') + "1" + std::string(33, ')');
    EXPECT_EQ("", Shown(In, deep33));
    EXPECT_EQ("nombre illisible", ReasonKey(In, deep33));
    const std::string paste(1 << 20, '(');
    for (const Column column : {In, Mm}) {
        EXPECT_EQ("", Shown(column, paste));
        EXPECT_EQ("sans chiffre", ReasonKey(column, paste));
        EXPECT_EQ("nombre illisible", ReasonKey(column, paste + "1"));
    }
}

// An invisible character that a copy carries changes no reading, wherever it stands. Every
// entry of up to six characters of digits, blanks, signs, points, commas and slashes, with a
// zero-width space after it, reads as it does without one: the entries that are read straight
// from their bytes read as the rules read them.
TEST(reading_test, an_invisible_character_changes_no_reading) {
    constexpr std::string_view Characters = "019 -.,/+";
    const auto same = [](Column column, const std::string& entry) {
        ReadingBuffers buffers;
        ReadingBuffers copyBuffers;
        const Reading reading = ReadEntry(entry, column, buffers);
        const Reading copy = ReadEntry(entry + "\u200B", column, copyBuffers);
        const bool inches = column == In;
        return reading.failure == copy.failure && reading.plain == copy.plain &&
               reading.expression == copy.expression &&
               reading.tolerance.has_value() == copy.tolerance.has_value() &&
               (inches ? MillimetresText(reading) == MillimetresText(copy)
                       : InchesText(reading) == InchesText(copy));
    };
    std::string entry;
    std::size_t differ = 0;
    const auto extend = [&](const auto& self, std::size_t length) -> void {
        for (const Column column : {In, Mm}) {
            if (!same(column, entry) && ++differ <= 10) {
                ADD_FAILURE() << (column == In ? "inch" : "millimetre") << " entry \"" << entry
                              << '"';
            }
        }
        if (length == 0) {
            return;
        }
        for (const char c : Characters) {
            entry.push_back(c);
            self(self, length - 1);
            entry.pop_back();
        }
    };
    extend(extend, 6);
    // Numbers of 18, 19 and 20 digits, where a fraction is no longer read from its bytes.
    for (const std::string_view number :
         {"999999999999999999", "1000000000000000000", "99999999999999999999"}) {
        for (const std::string& e :
             {std::string{number} + "/7", "1/" + std::string{number}, std::string{number} + " 1/2",
              "-" + std::string{number} + ".3/" + std::string{number}}) {
            entry = e;
            EXPECT_TRUE(same(In, entry)) << entry;
        }
    }
    EXPECT_EQ(0U, differ);
}
