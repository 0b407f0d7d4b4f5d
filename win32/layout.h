#pragma once

// Where the window's controls lie and which font each one draws with, at the DPI of the monitor
// that shows the window: the geometry of the Linux window in pixels at 96 dpi, scaled, then fitted
// to the fonts. Font sizes do not scale exactly with the DPI, and the entry that takes Windows'
// message font follows the user's choice of it: each caption is widened about its centre where
// its text would not fit, each row of boxes is as high as its fonts' lines need, and the rows
// below move down and the window grows with them. Nothing overlaps.

#include <array>
#include <cstddef>
#include <string_view>
#include <windows.h>

/// The window's controls, by their control id, in the order in which they are made: the order
/// in which focus and a screen reader walk them, each caption just before the entry it names (its
/// access key moves to the next control that takes the focus).
enum ControlId : int {
    Label1 = 101,
    Label2,
    Text1,
    Label3,
    Text2,
    Text3,
    Text4,
    Label4,
};
inline constexpr ControlId Controls[] = {Label1, Label2, Text1, Label3,
                                         Text2,  Text3,  Text4, Label4};
inline constexpr std::size_t ControlCount = std::size(Controls);

constexpr std::size_t IndexOf(ControlId control) {
    return static_cast<std::size_t>(control - Label1);
}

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

/// The size of `text` drawn in `font`.
SIZE MeasureText(HFONT font, std::wstring_view text);

/// The height of one line of `font`, as an edit control draws it.
int LineHeight(HFONT font);

/// Where every control lies, and the client area that holds them.
struct Layout {
    std::array<RECT, ControlCount> places{};
    SIZE client{};

    const RECT& Of(ControlId control) const { return places[IndexOf(control)]; }
};

/// The layout at `dpi` for the texts of the controls: the size of each caption's text in its
/// font, and for each box {0, the height of a line of its font}.
Layout Arrange(UINT dpi, const std::array<SIZE, ControlCount>& texts);
