#include "units.h"

#include <algorithm>
#include <array>

namespace conversion {
namespace {

// The lead byte of the two-byte UTF-8 letters of Latin-1 (À to ÿ): a word goes on through them.
constexpr unsigned char LatinLead = 0xC3;

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The micro sign and the Greek mu, the letters of micrometres that Latin-1 leaves out.
constexpr std::string_view MicroSign = "\u00B5";
constexpr std::string_view GreekMu = "\u03BC";

// Bytes of the word that `text` begins with: ASCII letters, accented Latin letters ("mètre") and
// the micro sign ("µm").
constexpr std::size_t WordLength(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (IsAsciiLetter(text[at])) {
            ++at;
        } else if (static_cast<unsigned char>(text[at]) == LatinLead && at + 1 < text.size() &&
                   (static_cast<unsigned char>(text[at + 1]) & 0xC0) == 0x80) {
            at += 2;
        } else if (rest.starts_with(MicroSign) || rest.starts_with(GreekMu)) {
            at += 2;
        } else {
            break;
        }
    }
    return at;
}

// Whether a spelling is a word, matched whole, rather than a symbol, matched as a prefix.
constexpr bool IsWord(std::string_view spelling) {
    return WordLength(spelling) == spelling.size();
}

// Whether `word` is the lower-case `spelling` in any case: A to Z, and the Latin-1 capitals
// (È is è, one bit apart in their second byte).
bool SameWord(std::string_view word, std::string_view spelling) {
    if (word.size() != spelling.size()) {
        return false;
    }
    for (std::size_t at = 0; at < word.size(); ++at) {
        auto c = static_cast<unsigned char>(word[at]);
        const bool latinCapital =
            at > 0 && static_cast<unsigned char>(word[at - 1]) == LatinLead && c <= 0x9E;
        if ((c >= 'A' && c <= 'Z') || latinCapital) {
            c |= 0x20;
        }
        if (c != static_cast<unsigned char>(spelling[at])) {
            return false;
        }
    }
    return true;
}

// Every spelling of every unit, in the order of the table, with whether it is a word: a mark is
// read on each keystroke, and the table is fixed.
struct Spelling {
    const Unit* unit;
    std::string_view text;
    bool word;
};

constexpr std::size_t SpellingCount = [] {
    std::size_t count = 0;
    for (const Unit& unit : Units) {
        ForEachSpelling(unit, [&](std::string_view) { ++count; });
    }
    return count;
}();

constexpr std::array<Spelling, SpellingCount> Spellings = [] {
    std::array<Spelling, SpellingCount> spellings{};
    std::size_t at = 0;
    for (const Unit& unit : Units) {
        ForEachSpelling(unit, [&](std::string_view spelling) {
            spellings[at++] = {&unit, spelling, IsWord(spelling)};
        });
    }
    return spellings;
}();

} // namespace

bool BeginsUnitWord(std::string_view word, Column column) {
    return std::ranges::any_of(Spellings, [&](const Spelling& spelling) {
        return spelling.word && spelling.unit->column == column &&
               spelling.text.size() > word.size() &&
               SameWord(word, spelling.text.substr(0, word.size()));
    });
}

std::optional<UnitMark> UnitMarkAt(std::string_view text) {
    if (text.empty() || !MayBeginUnitMark(text[0])) {
        return std::nullopt;
    }
    const std::size_t word = WordLength(text);
    const auto first = static_cast<unsigned char>(text[0] | (IsAsciiLetter(text[0]) ? 0x20 : 0));
    std::optional<UnitMark> found;
    for (const Spelling& spelling : Spellings) {
        // Every spelling begins with a lower-case letter or a symbol's own first byte.
        if (static_cast<unsigned char>(spelling.text[0]) != first) {
            continue;
        }
        if (spelling.word) {
            // Words are whole: at most one spelling is the word.
            if (SameWord(text.substr(0, word), spelling.text)) {
                const bool point = text.substr(word).starts_with('.');
                found = UnitMark{spelling.unit, word + (point ? 1 : 0)};
            }
        } else if (text.starts_with(spelling.text) &&
                   (!found || spelling.text.size() > found->length)) {
            // The longest symbol: '' is an inch mark before ' is a foot mark.
            found = UnitMark{spelling.unit, spelling.text.size()};
        }
    }
    return found;
}

} // namespace conversion
