/*
 * Resolves four DPI functions of user32.dll into file-wide pointers, through which the wrappers
 * below pass their arguments unchanged. FindWindows1607Functions fills the pointers and must
 * succeed first, as the wrappers call through them without a check.
 */
#include "windows_1607.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFunction = BOOL(WINAPI*)(UINT, UINT, void*, UINT, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

GetDpiForWindowFunction getDpiForWindow = nullptr;
AdjustWindowRectExForDpiFunction adjustWindowRectExForDpi = nullptr;
SystemParametersInfoForDpiFunction systemParametersInfoForDpi = nullptr;
GetSystemMetricsForDpiFunction getSystemMetricsForDpi = nullptr;

// Function is deduced from the pointer passed in, so the cast takes its signature from that
// variable's declaration; the compiler cannot check it against the name.
template <typename Function> bool Find(HMODULE user32, const char* name, Function& function) {
    // GetProcAddress gives every function as one type; the name says which it is.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
    return function != nullptr;
}

} // namespace

bool FindWindows1607Functions() {
    // GetModuleHandleW adds no reference to the module, so there is nothing to free.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    // The chain stops at the first failure: without AdjustWindowRectExForDpi, getDpiForWindow is
    // set and the last two pointers stay null.
    return user32 != nullptr && Find(user32, "GetDpiForWindow", getDpiForWindow) &&
           Find(user32, "AdjustWindowRectExForDpi", adjustWindowRectExForDpi) &&
           Find(user32, "SystemParametersInfoForDpi", systemParametersInfoForDpi) &&
           Find(user32, "GetSystemMetricsForDpi", getSystemMetricsForDpi);
}

UINT DpiForWindow(HWND window) {
    return getDpiForWindow(window);
}

// Rewrites rect in place, from the wanted client area to the whole window's rectangle.
BOOL AdjustWindowRectForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi) {
    return adjustWindowRectExForDpi(rect, style, menu, exStyle, dpi);
}

BOOL SystemParametersForDpi(UINT action, UINT parameter, void* value, UINT winIni, UINT dpi) {
    return systemParametersInfoForDpi(action, parameter, value, winIni, dpi);
}

int SystemMetricForDpi(int index, UINT dpi) {
    return getSystemMetricsForDpi(index, dpi);
}
