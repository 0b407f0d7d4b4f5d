#include "text.h"

namespace conversion {

namespace {

// Below this length a plain loop has found a character before a call to memchr would have
// returned; entries as typed are this short.
constexpr std::size_t ShortScan = 64;

} // namespace

std::size_t FindFirst(std::string_view text, std::string_view pattern) {
    if (pattern.size() == 1) {
        if (text.size() <= ShortScan) {
            for (std::size_t at = 0; at < text.size(); ++at) {
                if (text[at] == pattern[0]) {
                    return at + 1;
                }
            }
            return 0;
        }
        const auto found = text.find(pattern[0]);
        return found == std::string_view::npos ? 0 : found + 1;
    }
    if (pattern.empty()) {
        return 1;
    }
    // A loop rather than find, which calls memchr and memcmp again at every occurrence of the
    // first character: a text of points alone would cost two calls a byte.
    for (std::size_t at = 0; at + pattern.size() <= text.size(); ++at) {
        std::size_t matched = 0;
        while (matched < pattern.size() && text[at + matched] == pattern[matched]) {
            ++matched;
        }
        if (matched == pattern.size()) {
            return at + 1;
        }
    }
    return 0;
}

std::size_t Length(std::string_view text) {
    return text.size();
}

std::string_view LeftPart(std::string_view text, std::size_t n) {
    return text.substr(0, n);
}

std::string_view MidPart(std::string_view text, std::size_t p) {
    return MidPart(text, p, std::string_view::npos);
}

std::string_view MidPart(std::string_view text, std::size_t p, std::size_t n) {
    // Position 0 is read as 1, as the first character is the earliest a text can start at.
    const std::size_t start = p == 0 ? 0 : p - 1;
    return start >= text.size() ? std::string_view{} : text.substr(start, n);
}

std::string_view TrimLeft(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

} // namespace conversion
