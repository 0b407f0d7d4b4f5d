#pragma once

// A box that shows what the program wrote and takes nothing else: a read-only edit whose text
// can be selected with the mouse, copied (Ctrl+C, the context menu) and read by a screen reader.
// It is a stop of the Tab chain, so that its menu (Shift+F10, the menu key) and its screen
// reader's hint are reached from the keyboard too; a character typed while it has the focus
// goes to the entry of its column and is typed there. Its context menu is the window's
// (WM_CONTEXTMENU with the box as its wParam), so that the window can add its own entries.

#include <windows.h>

/// Makes the read-only edit `box` the result box of `entry`'s column.
void MakeResultBox(HWND box, HWND entry);
