#pragma once

// How the page's module hands a column's texts to JavaScript at once: their UTF-16 units in one
// run, which the page makes into one string with one decoder call, and where each text ends in
// it. A keystroke reads most of a column, and a decoder call costs more than the decoding of a
// short text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace web {

/// The UTF-16 units of a UTF-8 text appended to `units`; a byte that begins no character, or a
/// sequence that is not one (overlong, a surrogate, past U+10FFFF), is one U+FFFD a byte.
inline void AppendUtf16(std::u16string& units, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            units.push_back(lead);
            ++at;
            continue;
        }
        const std::size_t size = lead >= 0xF8   ? 0
                                 : lead >= 0xF0 ? 4
                                 : lead >= 0xE0 ? 3
                                 : lead >= 0xC0 ? 2
                                                : 0;
        char32_t value = lead & (0x3F >> (size == 0 ? 0 : size - 1));
        bool whole = size != 0 && at + size <= text.size();
        for (std::size_t next = 1; whole && next < size; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            whole = (byte & 0xC0) == 0x80;
            value = value << 6 | (byte & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!whole || value < Smallest[size] || (value >= 0xD800 && value <= 0xDFFF) ||
            value > 0x10FFFF) {
            units.push_back(u'\uFFFD');
            ++at;
            continue;
        }
        if (value >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(value));
        }
        at += size;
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
