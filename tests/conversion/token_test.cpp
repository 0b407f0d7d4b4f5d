#include "conversion/token.h"

#include <gtest/gtest.h>
#include <string_view>

using conversion::CodePointAt;

namespace {

struct CodePointCase {
    std::string_view bytes;
    char32_t value;
    std::size_t size;
};

// UTF-8 as the engine reads it: a character's code point and bytes, or none (size 0) for bytes
// that no character is spelled with.
constexpr CodePointCase CodePoints[] = {
    {"\xC3\xA9", U'é', 2},
    {"\xE2\x82\xAC", U'€', 3},
    {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
    {"\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
    {"\x80", 0, 0},             // a continuation byte alone
    {"\xC0\xAF", 0, 0},         // an overlong slash
    {"\xE0\x80\xAF", 0, 0},     // another
    {"\xED\xA0\x80", 0, 0},     // a surrogate
    {"\xF4\x90\x80\x80", 0, 0}, // past U+10FFFF
    {"\xF8\x90\x80\x80", 0, 0}, // a byte that begins no sequence
    {"\xFB\xA0\x80\x81", 0, 0}, // another, where it would spell U+E0001
    {"\xFF", 0, 0},
    {"\xE2\x82", 0, 0},     // cut short
    {"\xE2\x41\xAC", 0, 0}, // broken by ASCII
};

} // namespace

TEST(token_test, reads_a_character_beyond_ascii_or_none) {
    for (const CodePointCase& c : CodePoints) {
        const conversion::CodePoint character = CodePointAt(c.bytes);
        EXPECT_EQ(c.size, character.size) << testing::PrintToString(c.bytes);
        EXPECT_EQ(c.value, character.size == 0 ? 0 : character.value)
            << testing::PrintToString(c.bytes);
    }
}
