#include "text.h"

namespace conversion {

std::size_t FindFirst(std::string_view text, std::string_view pattern) {
    const auto found = text.find(pattern);
    return found == std::string_view::npos ? 0 : found + 1;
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
