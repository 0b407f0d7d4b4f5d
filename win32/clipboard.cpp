#include "clipboard.h"

#include <cstring>

namespace {

// Clipboard managers and remote sessions open the clipboard for a moment after each change: it is
// asked for again for a little while, which nobody notices after Enter.
constexpr int OpenTries = 20;
constexpr DWORD OpenPauseMs = 10;

bool OpenClipboardSoon(HWND owner) {
    for (int tries = 1; !OpenClipboard(owner); ++tries) {
        if (tries == OpenTries) {
            return false;
        }
        Sleep(OpenPauseMs);
    }
    return true;
}

} // namespace

bool CopyToClipboard(HWND owner, std::wstring_view text) {
    if (text.empty()) {
        return true;
    }
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        return false;
    }
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    std::memcpy(copy, text.data(), text.size() * sizeof(wchar_t));
    copy[text.size()] = L'\0';
    GlobalUnlock(memory);
    if (!OpenClipboardSoon(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // Once set, the memory is the clipboard's.
    const bool copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!copied) {
        GlobalFree(memory);
    }
    return copied;
}
