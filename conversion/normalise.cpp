#include "normalise.h"

#include "digits.h"

#include <algorithm>
#include <array>
#include <cstddef>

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

// Mends `text` in place, in the order NormaliseEntry gives.
void Mend(std::string& text, Column column) {
    std::ranges::replace(text, ',', '.');
    if (column == Column::Inches) {
        JoinMixedNumber(text);
    }
    UngroupDigits(text);
}

// What a byte can do to the mending: start a comma or a group blank, be a slash, or be a tab or
// hyphen that could join a mixed number (a blank already counts as mending).
constexpr unsigned char Mends = 1;
constexpr unsigned char Slash = 2;
constexpr unsigned char Joiner = 4;
constexpr std::array<unsigned char, 256> ByteRoles = [] {
    std::array<unsigned char, 256> roles{};
    for (const char c : {',', ' ', NoBreakSpace[0], NarrowNoBreakSpace[0]}) {
        roles[static_cast<unsigned char>(c)] = Mends;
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

} // namespace

std::string NormaliseEntry(std::string_view entry, Column column) {
    std::string buffer;
    return std::string{NormaliseEntry(entry, column, buffer)};
}

std::string_view NormaliseEntry(std::string_view entry, Column column, std::string& buffer) {
    if (!MayNeedMending(entry, column)) {
        return entry;
    }
    buffer.assign(entry);
    Mend(buffer, column);
    return buffer;
}

} // namespace conversion
