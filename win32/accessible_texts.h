#pragma once

// What a screen reader says of a control where its own text would say the wrong thing: its name
// and its description, set by Dynamic Annotation (IAccPropServices) and seen through both
// Microsoft Active Accessibility and UI Automation. Where Windows has no Dynamic Annotation, a
// control keeps what it would say anyway.

#include <string_view>
#include <windows.h>

struct IAccPropServices;

class AccessibleTexts {
public:
    /// Joins COM's single-threaded apartment on the calling thread, the window's, until the
    /// object ends.
    /// What is told of each description handed to SetDescription, before Dynamic Annotation
    /// keeps it: a test reads there what wine's Dynamic Annotation, which keeps nothing, would
    /// hold. nullptr tells nothing.
    using Watch = void (*)(HWND control, std::wstring_view description);
    static void WatchDescriptions(Watch watch);

    AccessibleTexts();
    ~AccessibleTexts();
    AccessibleTexts(const AccessibleTexts&) = delete;
    AccessibleTexts& operator=(const AccessibleTexts&) = delete;

    void SetName(HWND control, std::wstring_view name);
    void SetDescription(HWND control, std::wstring_view description);
    /// Drops what was set for `control`, before it is destroyed.
    void Clear(HWND control);

private:
    bool m_com = false;
    IAccPropServices* m_services = nullptr;
};
