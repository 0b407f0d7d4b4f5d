#pragma once

// Text functions the conversions are written in. Positions count from 1 and 0 means "not
// found"; they count the bytes of the UTF-8 text, which is the same as counting characters for
// the ASCII characters that the conversions look for.

#include <cstddef>
#include <string_view>

namespace conversion {

/// Position of the first occurrence of `pattern` in `text`, 0 if there is none.
std::size_t FindFirst(std::string_view text, std::string_view pattern);

/// Number of characters of `text`.
std::size_t Length(std::string_view text);

/// The first `n` characters of `text` (all of it when it is shorter).
std::string_view LeftPart(std::string_view text, std::size_t n);

/// `text` from position `p` to its end; empty past the end.
std::string_view MidPart(std::string_view text, std::size_t p);

/// At most `n` characters of `text` from position `p`; empty past the end.
std::string_view MidPart(std::string_view text, std::size_t p, std::size_t n);

/// `text` without its leading blanks.
std::string_view TrimLeft(std::string_view text);

} // namespace conversion
