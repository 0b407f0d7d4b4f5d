#pragma once

// Tells a screen reader of a new result while the user stays in the entry: Narrator and NVDA
// speak a text change only in the control that has the focus, and a result box never has it
// while the user types; what they do speak is a UI Automation notification. The announcement
// waits for words::Announcement's pause, so that a burst of keys is spoken once, with its last
// result; what Enter copied is said at once.

#include "words/announcement.h"

#include <string>
#include <string_view>
#include <windows.h>

class Announcer {
public:
    /// What makes the announcement, on behalf of `source`: UI Automation's notification event
    /// where Windows has it (Windows 10 1709 and later), else nothing.
    using Raise = void (*)(HWND source, const std::wstring& text);

    /// Puts `raise` in place of UI Automation, for a test; nullptr puts UI Automation back.
    static void ReplaceRaise(Raise raise);

    /// An announcer whose pause is timer `timer` of `window`; the window hands that timer's
    /// WM_TIMER to OnTimer().
    Announcer(HWND window, UINT_PTR timer);

    /// Announces `text` (UTF-8) on behalf of `source` after the pause, in place of an
    /// announcement still waiting; an empty text only drops the one waiting.
    void Announce(HWND source, std::string_view text);
    /// Drops an announcement still waiting.
    void Cancel();
    /// Announces at once, on behalf of `source`, what Enter copied, said as `copiedSpoken`,
    /// after the announcement still waiting; nothing when neither is there.
    void AnnounceCopy(HWND source, std::string_view copiedSpoken);
    /// The pause is over: makes the announcement waiting, if any.
    void OnTimer();

private:
    HWND m_window = nullptr;
    UINT_PTR m_timer = 0;
    HWND m_source = nullptr;
    words::Announcement m_waiting;
};
