#include "mainfrm.h"
#include "wide_text.h"
#include "windows_1607.h"
#include "words/texts.h"

#include <commctrl.h>
#include <string>

namespace {

// The name of the mutex held while the program runs, which the installer and the uninstaller
// look for before they replace or remove it: made of the program's own path, written as they
// write it (upper case, '/' for '\', which a mutex name may not hold), so that a copy that runs
// from another folder, a portable one, holds back neither.
std::wstring RunningMutexName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    for (wchar_t& c : path) {
        if (c == L'\\') {
            c = L'/';
        }
    }
    return L"Global\\Convertisseur " + path;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    if (!FindWindows1607Functions()) {
        MessageBoxW(nullptr, Wide(words::NeedsWindows1607).c_str(),
                    Wide(words::WindowTitle).c_str(), MB_OK | MB_ICONERROR);
        return 1;
    }
    // Held until the program ends; closed by Windows then.
    CreateMutexW(nullptr, FALSE, RunningMutexName().c_str());
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    Mainfrm* mainfrm = Mainfrm::Create(instance);
    if (mainfrm == nullptr) {
        return 1;
    }
    const HWND window = mainfrm->Window();
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab, Shift+Tab, Enter and the access keys as in a dialog.
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}
