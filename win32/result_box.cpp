#include "result_box.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR ResultBoxSubclass = 1;

LRESULT CALLBACK ResultBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                               UINT_PTR /*id*/, DWORD_PTR data) {
    const auto entry = reinterpret_cast<HWND>(data);
    switch (message) {
    case WM_CHAR:
        // Control characters (Ctrl+C among them) stay with the box.
        if (wParam >= L' ' && wParam != 0x7F) {
            SetFocus(entry);
            return SendMessageW(entry, WM_CHAR, wParam, lParam);
        }
        if (wParam == L'\t') {
            return 0;
        }
        // Ctrl+A, which the context menu names: not every edit control of Windows has it.
        if (wParam == 0x01) {
            SendMessageW(box, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_KEYUP:
        // The menu key opens the box's menu as it is released. Windows' default handling does
        // so, wine's does not.
        if (wParam == VK_APPS) {
            SendMessageW(GetParent(box), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box), -1);
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        return SendMessageW(GetParent(box), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(box), lParam);
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, ResultBoxProc, ResultBoxSubclass);
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

} // namespace

void MakeResultBox(HWND box, HWND entry) {
    SetWindowSubclass(box, ResultBoxProc, ResultBoxSubclass, reinterpret_cast<DWORD_PTR>(entry));
}
