#pragma once

// How the page's modules hand texts to JavaScript: each as an (address, length) pair of 32-bit
// words in the module's memory, its bytes UTF-8; and how they name what they export.

#include <array>
#include <cstdint>
#include <string_view>

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace web {

using Pair = std::array<std::uint32_t, 2>;

inline Pair Words(std::string_view text) {
    return {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(text.data())),
            static_cast<std::uint32_t>(text.size())};
}

} // namespace web
