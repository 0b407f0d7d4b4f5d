#pragma once

// The letter that picks each caption and menu entry from the keyboard: Alt and the letter moves to
// a caption's entry, the letter alone chooses an entry of an open menu. Each front end marks it
// its own way; Win32 and Qt both take an '&' before the letter, which MarkAccessKey writes.

#include "words/reading_texts.h"
#include "words/texts.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace words {

/// A fixed text and the byte at which its access key stands in it.
struct AccessKey {
    std::string_view text;
    std::size_t at;
};

/// Alt+P to the inch entry, Alt+M to the millimetre entry.
inline constexpr AccessKey InchCaptionKey{InchCaption, 0};
inline constexpr AccessKey MmCaptionKey{MmCaption, 0};
/// "Toujours au premier plan": the p of "plan".
inline constexpr AccessKey AlwaysOnTopKey{AlwaysOnTop, AlwaysOnTop.find("plan")};
/// A result box's menu, one letter each: Copier, Tout sélectionner, the fraction, the feet.
inline constexpr AccessKey CopyKey{Copy, 0};
inline constexpr AccessKey SelectAllKey{SelectAll, 0};
inline constexpr AccessKey CopySixtyFourthKey{CopySixtyFourth, CopySixtyFourth.find("fraction")};
inline constexpr AccessKey CopyFeetAndInchesKey{CopyFeetAndInches, CopyFeetAndInches.find("pieds")};
/// Either result box's copy of the value its entry was read as: the v of "valeur".
inline constexpr AccessKey CopyReadValueKey{CopyReadValue, CopyReadValue.find("valeur")};

static_assert(AlwaysOnTopKey.at < AlwaysOnTop.size());
static_assert(CopySixtyFourthKey.at < CopySixtyFourth.size());
static_assert(CopyFeetAndInchesKey.at < CopyFeetAndInches.size());
static_assert(CopyReadValueKey.at < CopyReadValue.size());

/// `text`, which begins with `key.text` (a menu entry may add what it copies), with an '&' before
/// its access key and every '&' of its own doubled, so that it is shown as it is.
inline std::string MarkAccessKey(std::string_view text, AccessKey key) {
    std::string marked;
    marked.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == key.at) {
            marked += '&';
        }
        if (text[i] == '&') {
            marked += '&';
        }
        marked += text[i];
    }
    return marked;
}

inline std::string MarkAccessKey(AccessKey key) {
    return MarkAccessKey(key.text, key);
}

} // namespace words
