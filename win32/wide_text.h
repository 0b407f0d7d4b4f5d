#pragma once

// The program's edge between the UTF-8 of the engine and of words/ and the UTF-16 of Windows.

#include <string>
#include <string_view>

/// `text` in UTF-16, for Windows. Bytes that are no UTF-8 become U+FFFD.
std::wstring Wide(std::string_view text);

/// `text` in UTF-8, for the engine. A lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view text);
