#pragma once

// Where the window's controls lie and which font each one draws with, at the DPI of the monitor
// that shows the window: the geometry of the Linux window in pixels at 96 dpi, scaled, with each
// caption widened about its centre where its text would not fit, as font sizes do not scale
// exactly with the DPI.

#include <string_view>
#include <windows.h>

/// The window's controls, by their control id, in the order in which they are made: the order
/// in which focus and a screen reader walk them.
enum ControlId : int {
    Label1 = 101,
    Text1,
    Text2,
    Text3,
    Text4,
    Label2,
    Label3,
    Label4,
};
inline constexpr ControlId Controls[] = {Label1, Text1,  Text2,  Text3,
                                         Text4,  Label2, Label3, Label4};

/// The window's four fonts, made for one DPI and deleted with it.
class WindowFonts {
public:
    explicit WindowFonts(UINT dpi);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    /// The font that `control` draws its text with.
    HFONT Of(ControlId control) const;

private:
    HFONT m_title = nullptr;    // Arial 14.25 pt
    HFONT m_small = nullptr;    // Arial 8.25 pt
    HFONT m_bold = nullptr;     // Arial 8.25 pt bold
    HFONT m_standard = nullptr; // Windows' message font, where the window names none
};

/// The size of the client area at `dpi`.
SIZE ClientSize(UINT dpi);

/// The size of `text` drawn in `font`.
SIZE MeasureText(HFONT font, std::wstring_view text);

/// The rectangle of `control` in the client area at `dpi`, for a text of size `text` in it.
RECT Place(ControlId control, UINT dpi, SIZE text);
