#include "normalise.h"

#include "digits.h"
#include "units.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace conversion {
namespace {

constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view NarrowNoBreakSpace = "\u202F";

// Bytes of the digit-group blank that starts at `at`, 0 if none does.
std::size_t GroupBlankAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(' ')) {
        return 1;
    }
    if (rest.starts_with(NoBreakSpace)) {
        return NoBreakSpace.size();
    }
    return rest.starts_with(NarrowNoBreakSpace) ? NarrowNoBreakSpace.size() : 0;
}

// Bytes of the blank, a digit-group blank or a tab, that starts at `at`, 0 if none does.
std::size_t BlankAt(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] == '\t' ? 1 : GroupBlankAt(text, at);
}

// `text` from `at` on, past its blanks.
std::string_view SkipBlanks(std::string_view text, std::size_t at = 0) {
    while (const std::size_t blank = BlankAt(text, at)) {
        at += blank;
    }
    return text.substr(std::min(at, text.size()));
}

// The position past the spaces and tabs that `text` begins with: the blanks before a length.
std::size_t SkipSpacesAndTabs(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
        ++at;
    }
    return at;
}

// Bytes of the blank that ends just before `end`, 0 if none does.
std::size_t BlankEndingAt(std::string_view text, std::size_t end) {
    const std::string_view head = text.substr(0, end);
    if (head.ends_with(' ') || head.ends_with('\t')) {
        return 1;
    }
    if (head.ends_with(NoBreakSpace)) {
        return NoBreakSpace.size();
    }
    return head.ends_with(NarrowNoBreakSpace) ? NarrowNoBreakSpace.size() : 0;
}

// "1 3/8" and "1-3/8" as "1.3/8": the blanks or hyphen between whole inches and numerator.
void JoinMixedNumber(std::string& text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return;
    }
    const std::string_view head = std::string_view{text}.substr(0, slash);
    if (head.find('.') != std::string_view::npos) {
        return;
    }
    std::size_t numerator = slash;
    while (numerator > 0 && IsDigit(head[numerator - 1])) {
        --numerator;
    }
    if (numerator == slash) {
        return;
    }
    std::size_t separator = numerator;
    if (separator > 0 && head[separator - 1] == '-') {
        --separator;
    } else {
        while (const std::size_t blank = BlankEndingAt(head, separator)) {
            separator -= blank;
        }
    }
    if (separator == numerator || separator == 0 || !IsDigit(head[separator - 1])) {
        return;
    }
    text[separator] = '.';
    text.erase(separator + 1, numerator - separator - 1);
}

// "1 016" as "1016": drops the blanks that group digits by three. The text is compacted in
// place: every write lands at least two bytes behind the byte read, so the digit before a
// blank and the group after it are still the entry's own.
void UngroupDigits(std::string& text) {
    const std::string_view source = text;
    std::size_t kept = 0;
    for (std::size_t at = 0; at < source.size();) {
        // Only a space or the first byte of a no-break space can start a group blank: the other
        // bytes are kept without a look at their neighbours.
        const char c = source[at];
        const bool mayBeBlank = c == ' ' || c == NoBreakSpace[0] || c == NarrowNoBreakSpace[0];
        const std::size_t blank =
            mayBeBlank && at > 0 && IsDigit(source[at - 1]) ? GroupBlankAt(source, at) : 0;
        if (blank > 0) {
            const std::string_view group = source.substr(at + blank, 4);
            const bool threeDigits =
                group.size() >= 3 && std::all_of(group.begin(), group.begin() + 3, IsDigit);
            if (threeDigits && (group.size() == 3 || !IsDigit(group[3]))) {
                at += blank;
                continue;
            }
        }
        text[kept++] = source[at++];
    }
    text.resize(kept);
}

// Mends `text` in place: the decimal comma, the mixed number and the digit groups, in the order
// NormaliseEntry gives.
void Mend(std::string& text, Column column) {
    std::ranges::replace(text, ',', '.');
    if (column == Column::Inches) {
        JoinMixedNumber(text);
    }
    UngroupDigits(text);
}

// `part` mended in `buffer`, which it must not lie in.
std::string_view MendInto(std::string& buffer, std::string_view part, Column column) {
    buffer.assign(part);
    Mend(buffer, column);
    return buffer;
}

// Signs, slashes and fractions written as characters of their own, and what they read as.
struct CharacterReading {
    std::string_view character;
    std::string_view reading;
};

constexpr CharacterReading SignsAndSlashes[] = {
    {"\u2212", "-"}, // minus sign
    {"\u2013", "-"}, // en dash
    {"\u2044", "/"}, // fraction slash
    {"\u2215", "/"}, // division slash
    {"\u00D7", "x"}, // multiplication sign
    // Invisible characters that copies from PDFs and web pages carry: read as nothing.
    {"\u200B", ""}, // zero-width space
    {"\u200C", ""}, // zero-width non-joiner
    {"\u200D", ""}, // zero-width joiner
    {"\u2060", ""}, // word joiner
    {"\uFEFF", ""}, // byte-order mark, or zero-width no-break space
};

constexpr CharacterReading FractionCharacters[] = {
    {"\u00BC", "1/4"},  {"\u00BD", "1/2"}, {"\u00BE", "3/4"}, {"\u2150", "1/7"}, {"\u2151", "1/9"},
    {"\u2152", "1/10"}, {"\u2153", "1/3"}, {"\u2154", "2/3"}, {"\u2155", "1/5"}, {"\u2156", "2/5"},
    {"\u2157", "3/5"},  {"\u2158", "4/5"}, {"\u2159", "1/6"}, {"\u215A", "5/6"}, {"\u215B", "1/8"},
    {"\u215C", "3/8"},  {"\u215D", "5/8"}, {"\u215E", "7/8"},
};

const CharacterReading* ReadingAt(std::span<const CharacterReading> table, std::string_view text) {
    const auto found = std::ranges::find_if(
        table, [&](const CharacterReading& c) { return text.starts_with(c.character); });
    return found == table.end() ? nullptr : &*found;
}

// The characters of both rules read as ASCII: the text itself when it holds none, else the read
// text in `out`. A fraction character becomes its N/D, after a blank where a digit stands before
// it, so that "1⅜" is the mixed number "1 3/8". The millimetre entry reads no fraction: a text
// that holds one is no length (nullopt).
std::optional<std::string_view> ReadSignsAndFractions(std::string_view text, Column column,
                                                      std::string& out) {
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Every character read here is two or three bytes, its lead byte at least 0xC2.
        if (static_cast<unsigned char>(text[at]) < 0xC2) {
            continue;
        }
        const std::string_view rest = text.substr(at);
        const CharacterReading* sign = ReadingAt(SignsAndSlashes, rest);
        const CharacterReading* fraction = sign ? nullptr : ReadingAt(FractionCharacters, rest);
        if (sign == nullptr && fraction == nullptr) {
            continue;
        }
        if (fraction != nullptr && column == Column::Millimetres) {
            return std::nullopt;
        }
        out.append(text.substr(copied, at - copied));
        if (fraction != nullptr && !out.empty() && IsDigit(out.back())) {
            out += ' ';
        }
        const CharacterReading& read = sign ? *sign : *fraction;
        out += read.reading;
        copied = at + read.character.size();
        at = copied - 1;
    }
    if (copied == 0) {
        return text;
    }
    out.append(text.substr(copied));
    return std::string_view{out};
}

// The text without the blanks between a digit and a slash and between a slash and a digit, so
// that "12 5 / 16" reads as "12 5/16": the text itself when it holds none, else the joined text
// in `out`, which it must not lie in. A blank after a point stays ("1. /8").
std::string_view JoinSlashes(std::string_view text, std::string& out) {
    std::size_t copied = 0;
    for (std::size_t slash = text.find('/'); slash != std::string_view::npos;
         slash = text.find('/', slash + 1)) {
        std::size_t before = slash;
        while (const std::size_t blank = BlankEndingAt(text, before)) {
            before -= blank;
        }
        std::size_t after = slash + 1;
        while (const std::size_t blank = BlankAt(text, after)) {
            after += blank;
        }
        const bool dropBefore = before < slash && before > copied && IsDigit(text[before - 1]);
        const bool dropAfter = after > slash + 1 && after < text.size() && IsDigit(text[after]);
        if (!dropBefore && !dropAfter) {
            continue;
        }
        out.append(text.substr(copied, (dropBefore ? before : slash) - copied)).append("/");
        copied = dropAfter ? after : slash + 1;
    }
    if (copied == 0) {
        return text;
    }
    out.append(text.substr(copied));
    return out;
}

// Signs before a length that are no part of it: the diameter (Ø, ø, ⌀), approximation (≈, ~)
// and tolerance (±).
constexpr std::string_view LeadingSigns[] = {"\u00D8", "\u00F8", "\u2300", "\u2248", "~", "\u00B1"};

// The text past a leading sign of LeadingSigns and the blanks after it: "Ø 12,7" is "12,7".
std::string_view SkipLeadingSign(std::string_view text) {
    const std::string_view start = text.substr(SkipSpacesAndTabs(text));
    for (const std::string_view sign : LeadingSigns) {
        if (start.starts_with(sign)) {
            return SkipBlanks(start, sign.size());
        }
    }
    return text;
}

// A point of the length, as written or as a decimal comma.
constexpr bool IsPoint(char c) {
    return c == '.' || c == ',';
}

// Where a length begins: past the spaces and tabs and one sign.
std::size_t LengthStart(std::string_view text) {
    std::size_t at = SkipSpacesAndTabs(text);
    return at < text.size() && (text[at] == '-' || text[at] == '+') ? at + 1 : at;
}

// Whether `text` begins with a length: past the spaces and tabs and one sign, a digit, or a point
// and a digit. Any other entry has no result.
bool BeginsWithLength(std::string_view text) {
    std::size_t at = LengthStart(text);
    if (at < text.size() && IsPoint(text[at])) {
        ++at;
    }
    return at < text.size() && IsDigit(text[at]);
}

// Whether the inch conversion rejects the entry: a point right before a slash, or a slash first.
// One loop rather than three searches, which cost more than the rest on a short entry.
bool IsRejected(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '/' && (at == 0 || IsPoint(text[at - 1]))) {
            return true;
        }
    }
    return false;
}

// The position past the length whose digits start at `at`, as written before any mending:
// digits, points, commas and slashes, an exponent, and the blanks or the hyphen of digit groups
// and mixed numbers, between a digit and a digit.
std::size_t LengthEnd(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const char c = text[at];
        if (IsDigit(c) || IsPoint(c) || c == '/') {
            ++at;
            continue;
        }
        const bool afterDigit = at > 0 && IsDigit(text[at - 1]);
        std::size_t next = at;
        if ((c == 'e' || c == 'E') && at > 0 && (IsDigit(text[at - 1]) || IsPoint(text[at - 1]))) {
            next = at + 1;
            if (next < text.size() && (text[next] == '+' || text[next] == '-')) {
                ++next;
            }
        } else if (afterDigit && c == '-') {
            next = at + 1;
        } else if (afterDigit) {
            while (const std::size_t blank = BlankAt(text, next)) {
                next += blank;
            }
        }
        if (next == at || next >= text.size() || !IsDigit(text[next])) {
            break;
        }
        at = next;
    }
    return at;
}

// A length as written and the unit mark after it, if any, with the blanks between them.
struct MarkedLength {
    std::string_view length; // from the start of the text, its blanks and sign included
    std::optional<UnitMark> mark;
    std::string_view rest; // what follows the mark
};

MarkedLength ReadMarkedLength(std::string_view text, std::size_t start) {
    const std::size_t end = LengthEnd(text, start);
    const std::string_view after = SkipBlanks(text, end);
    const auto mark = UnitMarkAt(after);
    return {text.substr(0, end), mark, mark ? after.substr(mark->length) : after};
}

// What follows a foot mark, up to the inches: a hyphen or a comma right after it separates, as
// do blanks ("5'-6", "5 ft, 6 in").
std::string_view SkipFootSeparator(std::string_view rest) {
    if (rest.starts_with('-') || rest.starts_with(',')) {
        rest.remove_prefix(1);
    }
    return SkipBlanks(rest);
}

// The places a power of ten moves the point: 3 for 1000, -3 for 1/1000.
int Places(const Unit& unit) {
    int places = 0;
    for (int f = unit.factor; f > 1; f /= 10) {
        ++places;
    }
    for (int d = unit.divisor; d > 1; d /= 10) {
        --places;
    }
    return places;
}

// "2.5" as "25" for centimetres: the point of the leading number moved by `places` (right when
// positive), so that a length in a unit of the metric system is read as millimetres exactly.
std::string MovePoint(std::string_view number, int places) {
    const std::size_t start = LengthStart(number);
    const std::size_t integerEnd = SkipDigits(number, start);
    std::size_t end = integerEnd;
    std::string digits{number.substr(start, integerEnd - start)};
    if (end < number.size() && number[end] == '.') {
        end = SkipDigits(number, integerEnd + 1);
        digits.append(number.substr(integerEnd + 1, end - integerEnd - 1));
    }
    // The point falls after `point` digits, zeros added where it falls outside them.
    const auto point = static_cast<std::ptrdiff_t>(integerEnd - start) + places;
    if (point <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    } else if (static_cast<std::size_t>(point) > digits.size()) {
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    }
    const std::size_t integerDigits = point <= 0 ? 1 : static_cast<std::size_t>(point);
    if (integerDigits < digits.size()) {
        digits.insert(integerDigits, 1, '.');
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), integerDigits - 1));

    return std::string{number.substr(0, start)}.append(digits).append(number.substr(end));
}

// Whether `rest`, what follows a length and its mark, makes it one side of a multiplication:
// "x", "X" (or "×", read as "x") and a length, with or without blanks ("2 x 4", "2X .250").
bool IsMultiplication(std::string_view rest) {
    rest = SkipBlanks(rest);
    if (!rest.starts_with('x') && !rest.starts_with('X')) {
        return false;
    }
    const std::string_view other = SkipBlanks(rest, 1);
    return !other.empty() && (IsDigit(other[0]) || IsPoint(other[0]));
}

// The centimetres after a metre mark, as French writes lengths ("2 m 40", "1m5", "2 m 40 cm"):
// one or two digits; nullopt for any other length there, which is no reading of the entry.
// Empty when no length follows the mark.
std::optional<std::string_view> CentimetresAfterMetres(std::string_view rest) {
    const MarkedLength cm = ReadMarkedLength(SkipBlanks(rest), 0);
    if (cm.length.empty()) {
        return cm.length;
    }
    const bool centimetres =
        !cm.mark || (cm.mark->unit->column == Column::Millimetres && cm.mark->unit->factor == 10);
    if (!centimetres || cm.length.size() > 2 || SkipDigits(cm.length, 0) != cm.length.size()) {
        return std::nullopt;
    }
    return cm.length;
}

// What a byte can do to the reading: be read or mended by some step (a comma, a blank, a byte
// of a character beyond ASCII, the first byte of a unit mark or a leading sign), be a slash, or
// be a tab or hyphen that could join a mixed number (a blank already counts as mending).
constexpr unsigned char Mends = 1;
constexpr unsigned char Slash = 2;
constexpr unsigned char Joiner = 4;
constexpr std::array<unsigned char, 256> ByteRoles = [] {
    std::array<unsigned char, 256> roles{};
    for (int byte = 0x80; byte < 0x100; ++byte) {
        roles[static_cast<std::size_t>(byte)] = Mends;
    }
    for (const char c : {',', ' ', '~', 'x', 'X'}) {
        roles[static_cast<unsigned char>(c)] = Mends;
    }
    for (int byte = 0; byte < 0x80; ++byte) {
        if (MayBeginUnitMark(static_cast<char>(byte))) {
            roles[static_cast<std::size_t>(byte)] = Mends;
        }
    }
    roles['/'] = Slash;
    roles['\t'] = Joiner;
    roles['-'] = Joiner;
    return roles;
}();

// Whether some step could change `entry`: one look-up a byte, without a branch, so that a
// pasted megabyte is gone through at the speed of memory.
bool MayNeedMending(std::string_view entry, Column column) {
    unsigned char seen = 0;
    for (const char c : entry) {
        seen |= ByteRoles[static_cast<unsigned char>(c)];
    }
    if (column == Column::Millimetres) {
        return (seen & (Mends | Slash)) != 0;
    }
    return (seen & Mends) != 0 || (seen & (Slash | Joiner)) == (Slash | Joiner);
}

// An entry as the inch conversion reads it, once its characters are read: a length in inches,
// its inch mark dropped, or feet and inches as "5'6.1/2", each side mended as an entry of its
// own, or a length in yards, miles or thousandths as "2'yd", "1'mi", "5'thou". The length goes to
// the text's first apostrophe that is no foot mark, so that the one apostrophe the result may
// hold is the foot mark or the one before a unit.
std::string_view ReadInches(std::string_view text, bool inEntry, std::string& buffer) {
    const MarkedLength feet = ReadMarkedLength(text, LengthStart(text));
    if (IsMultiplication(feet.rest)) {
        return {};
    }
    if (!feet.mark) {
        const std::string_view length =
            text.substr(0, std::ranges::find(text, '\'') - text.begin());
        if (inEntry && !MayNeedMending(length, Column::Inches)) {
            return length;
        }
        return MendInto(buffer, length, Column::Inches);
    }
    const Unit& unit = *feet.mark->unit;
    if (unit.column != Column::Inches) {
        return {};
    }
    if (unit.factor == 1 && unit.divisor == 1) {
        return MendInto(buffer, feet.length, Column::Inches);
    }
    if (unit.factor != InchesPerFoot) {
        MendInto(buffer, feet.length, Column::Inches);
        return buffer.append("'").append(unit.symbol);
    }
    const MarkedLength inches = ReadMarkedLength(SkipFootSeparator(feet.rest), 0);
    const bool inchesOrFeet = !inches.mark || (inches.mark->unit->column == Column::Inches &&
                                               inches.mark->unit->divisor == 1 &&
                                               inches.mark->unit->factor <= InchesPerFoot);
    if (IsMultiplication(inches.rest) || !inchesOrFeet) {
        return {};
    }
    std::string mendedInches;
    MendInto(mendedInches, inches.length, Column::Inches);
    MendInto(buffer, feet.length, Column::Inches);
    return buffer.append("'").append(mendedInches);
}

// An entry as the millimetre conversion reads it, once its characters are read: a number text
// of millimetres, its unit mark dropped, the point moved for the other units of the metric
// system, and the centimetres after metres added.
std::string_view ReadMillimetres(std::string_view text, bool inEntry, std::string& buffer) {
    const MarkedLength mm = ReadMarkedLength(text, LengthStart(text));
    if (IsMultiplication(mm.rest)) {
        return {};
    }
    if (!mm.mark) {
        if (inEntry && !MayNeedMending(text, Column::Millimetres)) {
            return text;
        }
        return MendInto(buffer, text, Column::Millimetres);
    }
    const Unit& unit = *mm.mark->unit;
    if (unit.column != Column::Millimetres) {
        return {};
    }
    MendInto(buffer, mm.length, Column::Millimetres);
    if (unit.factor == 1000 && unit.divisor == 1) {
        const auto centimetres = CentimetresAfterMetres(mm.rest);
        if (!centimetres) {
            return {};
        }
        if (!centimetres->empty()) {
            // Whole metres only: "2.5 m 40" is no length.
            if (buffer.find_first_of(".e") != std::string::npos) {
                return {};
            }
            buffer.append(centimetres->size() == 1 ? ".0" : ".").append(*centimetres);
        }
    }
    if (const int places = Places(unit); places != 0) {
        buffer = MovePoint(buffer, places);
    }
    return buffer;
}

} // namespace

std::string NormaliseEntry(std::string_view entry, Column column) {
    std::string buffer;
    return std::string{NormaliseEntry(entry, column, buffer)};
}

std::string_view NormaliseEntry(std::string_view entry, Column column, std::string& buffer) {
    if (!MayNeedMending(entry, column)) {
        const bool kept =
            BeginsWithLength(entry) || (column == Column::Inches && IsRejected(entry));
        return kept ? entry : std::string_view{};
    }
    std::string characters;
    const auto read = ReadSignsAndFractions(entry, column, characters);
    if (!read || (column == Column::Millimetres && read->find('/') != std::string_view::npos)) {
        // A slash in millimetres can only be an inch fraction typed in the wrong box.
        return {};
    }
    std::string joined;
    const std::string_view slashesJoined = JoinSlashes(*read, joined);
    const std::string_view text = SkipLeadingSign(slashesJoined);
    const bool inEntry = slashesJoined.data() == entry.data();
    if (column == Column::Inches && IsRejected(text)) {
        // The rejections come before every other reading, as the entry was typed.
        return MendInto(buffer, text, Column::Inches);
    }
    if (!BeginsWithLength(text)) {
        return {};
    }
    return column == Column::Inches ? ReadInches(text, inEntry, buffer)
                                    : ReadMillimetres(text, inEntry, buffer);
}

} // namespace conversion
