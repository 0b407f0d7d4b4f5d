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

// Signs before a length that are no part of it: the diameter (Ø, ø, ⌀) and approximation (≈, ~).
constexpr std::string_view LeadingSigns[] = {"\u00D8", "\u00F8", "\u2300", "\u2248", "~"};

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

// "2.5" as "25" for a factor of 10: the point of the leading number moved right by the digits of
// `factor`, a power of ten, so that centimetres and metres are read as millimetres exactly.
std::string MovePoint(std::string_view number, int factor) {
    const std::size_t start = LengthStart(number);
    const std::size_t integerEnd = SkipDigits(number, start);
    std::size_t end = integerEnd;
    std::string_view fraction;
    if (end < number.size() && number[end] == '.') {
        end = SkipDigits(number, integerEnd + 1);
        fraction = number.substr(integerEnd + 1, end - integerEnd - 1);
    }
    std::size_t places = 0;
    for (int f = factor; f > 1; f /= 10) {
        ++places;
    }
    std::string digits{number.substr(start, integerEnd - start)};
    digits.append(fraction.substr(0, places));
    digits.append(places - std::min(places, fraction.size()), '0');
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));

    std::string moved{number.substr(0, start)};
    moved.append(digits);
    if (fraction.size() > places) {
        moved.append(".").append(fraction.substr(places));
    }
    return moved.append(number.substr(end));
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
    for (const char c : {',', ' ', '~'}) {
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
    return (seen & Mends) != 0 ||
           (column == Column::Inches && (seen & (Slash | Joiner)) == (Slash | Joiner));
}

// An entry as the inch conversion reads it, once its characters are read: a length in inches,
// its inch mark dropped, or feet and inches as "5'6.1/2", each side mended as an entry of its
// own. The length goes to the text's first apostrophe that is no foot mark, so that the one
// apostrophe the result may hold is the foot mark.
std::string_view ReadInches(std::string_view text, bool inEntry, std::string& buffer) {
    const MarkedLength feet = ReadMarkedLength(text, LengthStart(text));
    if (!feet.mark) {
        const std::string_view length =
            text.substr(0, std::ranges::find(text, '\'') - text.begin());
        if (inEntry && !MayNeedMending(length, Column::Inches)) {
            return length;
        }
        return MendInto(buffer, length, Column::Inches);
    }
    if (feet.mark->unit->column != Column::Inches) {
        return {};
    }
    if (feet.mark->unit->factor != InchesPerFoot) {
        return MendInto(buffer, feet.length, Column::Inches);
    }
    const MarkedLength inches = ReadMarkedLength(SkipFootSeparator(feet.rest), 0);
    if (inches.mark && inches.mark->unit->column != Column::Inches) {
        return {};
    }
    std::string mendedInches;
    MendInto(mendedInches, inches.length, Column::Inches);
    MendInto(buffer, feet.length, Column::Inches);
    return buffer.append("'").append(mendedInches);
}

// An entry as the millimetre conversion reads it, once its characters are read: a number text
// of millimetres, its unit mark dropped, the point moved for centimetres and metres.
std::string_view ReadMillimetres(std::string_view text, bool inEntry, std::string& buffer) {
    const MarkedLength mm = ReadMarkedLength(text, LengthStart(text));
    if (!mm.mark) {
        if (inEntry && !MayNeedMending(text, Column::Millimetres)) {
            return text;
        }
        return MendInto(buffer, text, Column::Millimetres);
    }
    if (mm.mark->unit->column != Column::Millimetres) {
        return {};
    }
    MendInto(buffer, mm.length, Column::Millimetres);
    if (mm.mark->unit->factor != 1) {
        buffer = MovePoint(buffer, mm.mark->unit->factor);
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
    if (!read) {
        return {};
    }
    const std::string_view text = SkipLeadingSign(*read);
    const bool inEntry = read->data() == entry.data();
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
