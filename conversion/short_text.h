#pragma once

#include <algorithm>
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

    // One copy of what fits rather than a byte at a time: stores of chars may alias m_size, so
    // a loop over them would write the size back and read it again for every byte.
    constexpr ShortText& append(std::string_view text) {
        const std::size_t count = std::min(text.size(), Capacity - m_size);
        std::copy_n(text.data(), count, m_chars.data() + m_size);
        m_size += count;
        return *this;
    }

    constexpr std::string_view view() const { return {m_chars.data(), m_size}; }
    constexpr operator std::string_view() const { return view(); }

private:
    std::array<char, Capacity> m_chars{};
    std::size_t m_size = 0;
};

} // namespace conversion
