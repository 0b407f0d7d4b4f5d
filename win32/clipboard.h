#pragma once

#include <string_view>
#include <windows.h>

/// Puts `text` in the clipboard as Unicode text, on behalf of `owner`. An empty text leaves the
/// clipboard as it was. Gives false where the clipboard could not be had: held by another program
/// for longer than a fifth of a second.
bool CopyToClipboard(HWND owner, std::wstring_view text);
