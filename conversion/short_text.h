#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace conversion {

/// A short text kept in place, without the heap: the number texts that the conversions build on
/// every keystroke. Appending past its capacity keeps what fits.
class ShortText {
public:
    static constexpr std::size_t Capacity = 40;

    constexpr ShortText() = default;
    constexpr explicit ShortText(std::string_view text) { append(text); }

    constexpr ShortText& append(std::string_view text) {
        for (const char c : text) {
            if (m_size == Capacity) {
                break;
            }
            m_chars[m_size++] = c;
        }
        return *this;
    }

    constexpr std::string_view view() const { return {m_chars.data(), m_size}; }
    constexpr operator std::string_view() const { return view(); }

private:
    std::array<char, Capacity> m_chars{};
    std::size_t m_size = 0;
};

} // namespace conversion
