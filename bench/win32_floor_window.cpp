// The floor that the Windows program's start-up is measured against: a bare Win32 window of the
// same size holding four plain edits and four plain static captions, with no logic, no chosen
// font, no icon, no tooltip and no accessibility, built like the program (static, with its
// manifest: common controls 6 and per-monitor DPI). Its controls lie where the program's lie at
// 96 dpi with wine's fonts, where the program's window needs no more room than this.

#include <utility>
#include <windows.h>

namespace {

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
    windowClass.lpszClassName = L"Floor";
    RegisterClassExW(&windowClass);
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    RECT frame{0, 0, 249, 105};
    AdjustWindowRectEx(&frame, Style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"Floor", L"Floor", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    for (const RECT& box : {RECT{8, 56, 113, 19}, RECT{128, 56, 113, 19}, RECT{8, 80, 113, 19},
                            RECT{128, 80, 113, 19}}) {
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                        box.left, box.top, box.right, box.bottom, window, nullptr, instance,
                        nullptr);
    }
    const std::pair<const wchar_t*, RECT> captions[] = {
        {L"Conversion ", {17, 8, 215, 25}},
        {L"Pouces / Millim\u00e8tres", {16, 40, 97, 16}},
        {L"Millim\u00e8tres / Pouces", {136, 40, 97, 16}},
        {L"\u00a9", {232, 8, 17, 17}},
    };
    for (const auto& [caption, box] : captions) {
        CreateWindowExW(0, L"STATIC", caption, WS_CHILD | WS_VISIBLE, box.left, box.top, box.right,
                        box.bottom, window, nullptr, instance, nullptr);
    }
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return 0;
}
