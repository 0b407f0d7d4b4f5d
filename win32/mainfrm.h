#pragma once

// The converter's only window, a thin front end over words/: each change of an entry hands its
// text to words::ReadInchEntry or words::ReadMmEntry (Text1_Change, Text2_Change), and the window
// writes what they give into the result box, its tooltip and the announcer, or answers a
// rejected inch entry with the error box. Enter in an entry copies what words/ gives to copy
// (Text1_Return, Text2_Return). The window keeps nothing of its own beyond the texts of its
// boxes and what the result boxes' menus copy; every number and every word is words/'.
// Texts are UTF-8 up to this window and UTF-16 inside it (wide_text.h).

#include "layout.h"

#include <memory>
#include <string>
#include <windows.h>

class AccessibleTexts;
class Announcer;
namespace words {
struct AccessKey;
}

class Mainfrm {
public:
    /// The system-menu command that toggles always-on-top, the timer of the announcement, and
    /// the timer that makes what the first drawing does not need once it is done.
    static constexpr UINT AlwaysOnTopCommand = 0x0010;
    static constexpr UINT_PTR AnnouncementTimer = 1;
    static constexpr UINT_PTR LateStartTimer = 2;

    /// Makes the window, hidden, sized for the DPI of its monitor and centred on it. The window
    /// owns the object, which ends with it. nullptr where it could not be made.
    static Mainfrm* Create(HINSTANCE instance);

    HWND Window() const { return m_window; }

    void Text1_Change();
    void Text2_Change();
    void Text1_Return();
    void Text2_Return();

private:
    explicit Mainfrm(HWND window);
    ~Mainfrm();
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void MakeControls();
    void SetUpAccessibleTexts();
    void MakeTooltips();
    void LayOut(UINT dpi);
    void SetIcons(UINT dpi);
    void ReportFormatError();
    // What a result box shows beside its text, as words/ last gave it: its tooltip, its
    // accessible description (the tooltip as speech says it) and its grey placeholder.
    struct Hint {
        std::wstring shown;
        std::wstring description;
        std::wstring placeholder;
    };
    // A copy entry of a result box's menu: what it copies (empty while it is greyed or hidden),
    // its text with its access key, and what is said once it has copied.
    struct CopyOffer {
        std::wstring copied;
        std::wstring menu;
        std::string spoken;
    };
    static void Offer(CopyOffer& offer, const std::string& copied, const std::string& menu,
                      const std::string& spoken, words::AccessKey key);
    void ShowHint(HWND box, Hint& kept, const std::string& hint, const std::string& description,
                  const std::string& placeholder);
    void ShowResultMenu(HWND box, LPARAM where);
    void CopyAndSay(HWND box, const CopyOffer& offer);
    void ToggleAlwaysOnTop();
    HWND Control(ControlId id) const { return GetDlgItem(m_window, id); }

    HWND m_window = nullptr;
    HWND m_text1 = nullptr;
    HWND m_text2 = nullptr;
    HWND m_text3 = nullptr;
    HWND m_text4 = nullptr;
    HWND m_tooltip = nullptr;
    HWND m_focus = nullptr; // the control to give the focus back to when the window is active
    std::unique_ptr<WindowFonts> m_fonts;
    Layout m_layout;
    HICON m_smallIcon = nullptr; // the window's icons at its DPI
    HICON m_bigIcon = nullptr;
    std::unique_ptr<AccessibleTexts> m_accessible; // made when assistive technology first asks
    std::unique_ptr<Announcer> m_announcer;
    Hint m_hint3;           // the millimetre result's: how the inch entry was read, or why nothing
    Hint m_hint4;           // the inch result's: the nearest fractions, or why nothing
    CopyOffer m_readValue3; // each result's copy of the value its entry was read as
    CopyOffer m_readValue4;
    CopyOffer m_sixtyFourth; // the inch result's copies: the nearest 1/64, in feet and inches
    CopyOffer m_feetAndInches;
};
