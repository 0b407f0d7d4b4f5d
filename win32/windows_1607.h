#pragma once

// The functions of Windows 10 version 1607 that the window needs for per-monitor DPI, looked up
// when the program starts rather than imported: an older Windows would refuse to start a program
// that imports them, with a missing entry point and no word of what it needs.

#include <windows.h>

/// Looks the functions up; false where this Windows lacks any of them. Every call below needs it
/// to have given true.
bool FindWindows1607Functions();

UINT DpiForWindow(HWND window);
BOOL AdjustWindowRectForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi);
BOOL SystemParametersForDpi(UINT action, UINT parameter, void* value, UINT winIni, UINT dpi);
int SystemMetricForDpi(int index, UINT dpi);
