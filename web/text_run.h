#pragma once

// How the page's module hands a column's texts to JavaScript at once: their UTF-16 units in one
// run, which the page makes into one string with one decoder call, and where each text ends in
// it. A keystroke reads most of a column, and a decoder call costs more than the decoding of a
// short text.

#include "conversion/token.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace web {

/// The UTF-16 units of a UTF-8 text appended to `units`; a byte that begins no character, as the
/// engine reads characters, is one U+FFFD.
inline void AppendUtf16(std::u16string& units, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const conversion::CodePoint character =
            lead < 0x80 ? conversion::CodePoint{lead, 1} : conversion::CodePointAt(text.substr(at));
        if (character.size == 0) {
            units.push_back(u'\uFFFD');
            ++at;
        } else if (character.value >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((character.value - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((character.value - 0x10000) & 0x3FF)));
            at += character.size;
        } else {
            units.push_back(static_cast<char16_t>(character.value));
            at += character.size;
        }
    }
}

/// `Count` texts as one run: Hand gives a table of 32-bit words, the run's address then the end
/// of each text in it, in UTF-16 units, valid until the next call.
template <std::size_t Count> class TextRun {
public:
    const std::uint32_t* Hand(std::initializer_list<std::string_view> texts) {
        m_units.clear();
        std::size_t text = 0;
        for (const std::string_view each : texts) {
            AppendUtf16(m_units, each);
            m_table[1 + text++] = static_cast<std::uint32_t>(m_units.size());
        }
        m_table[0] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(m_units.data()));
        return m_table.data();
    }

private:
    std::u16string m_units;
    std::array<std::uint32_t, Count + 1> m_table{};
};

} // namespace web
