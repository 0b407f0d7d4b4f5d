#include "layout.h"

#include "windows_1607.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT DesignDpi = 96;
constexpr int DesignWidth = 249;

// The geometry at 96 dpi, left, top, width and height. The rows below the title are placed one
// under the other from these heights and gaps, each row at least as high as here.
// The title stays centred over the window, clear of the credit mark at its right.
constexpr RECT Title{17, 8, 215, 25};
constexpr RECT Credit{232, 8, 17, 17};
constexpr RECT InchCaption{16, 0, 97, 16};
constexpr RECT MmCaption{136, 0, 97, 16};
constexpr RECT InchBox{8, 0, 113, 19};
constexpr RECT MmBox{128, 0, 113, 19};
constexpr int CaptionGap = 7; // from the title down to the captions
constexpr int RowGap = 5;     // from the entries down to the results
constexpr int BottomMargin = 6;
// A pixel between a box's line of text and its border, above and below.
constexpr int TextMargin = 1;

constexpr double TitlePoints = 14.25;
constexpr double SmallPoints = 8.25;

int Scale(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(dpi), DesignDpi);
}

HFONT Arial(double points, UINT dpi, bool bold) {
    LOGFONTW font{};
    font.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72.0));
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    // The user's choice of font smoothing, ClearType or not.
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, L"Arial", LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

HFONT MessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// A centred caption at `top`, widened on both sides where its text needs it, so that it stays
// over its column.
// Each edge is scaled on its own, so that edges that meet at 96 dpi meet at every DPI.
RECT Caption(const RECT& design, int top, int height, UINT dpi, SIZE text) {
    int left = Scale(design.left, dpi);
    int right = Scale(design.left + design.right, dpi);
    if (text.cx > right - left) {
        left -= (text.cx - (right - left) + 1) / 2;
        right = left + text.cx;
    }
    return {left, top, right, top + std::max<int>(height, text.cy)};
}

RECT Box(const RECT& design, int top, int height, UINT dpi) {
    return {Scale(design.left, dpi), top, Scale(design.left + design.right, dpi), top + height};
}

// The height of a row of boxes: a line of the taller font within the boxes' sunken borders.
int BoxHeight(int line, UINT dpi) {
    const int border = 2 * SystemMetricForDpi(SM_CYEDGE, dpi);
    return line + border + 2 * Scale(TextMargin, dpi);
}

} // namespace

WindowFonts::WindowFonts(UINT dpi)
    : m_title(Arial(TitlePoints, dpi, false)), m_small(Arial(SmallPoints, dpi, false)),
      m_bold(Arial(SmallPoints, dpi, true)), m_standard(MessageFont(dpi)) {}

WindowFonts::~WindowFonts() {
    for (HFONT font : {m_title, m_small, m_bold, m_standard}) {
        DeleteObject(font);
    }
}

HFONT WindowFonts::Of(ControlId control) const {
    switch (control) {
    case Label1:
        return m_title;
    case Label2:
    case Label3:
    case Text2:
        return m_small;
    case Text3:
    case Text4:
        return m_bold;
    case Text1:
    case Label4:
        break;
    }
    return m_standard;
}

SIZE MeasureText(HFONT font, std::wstring_view text) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size;
}

int LineHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight;
}

Layout Arrange(UINT dpi, const std::array<SIZE, ControlCount>& texts) {
    const auto text = [&](ControlId control) { return texts[IndexOf(control)]; };
    Layout layout;
    auto& place = layout.places;
    place[IndexOf(Label1)] =
        Caption(Title, Scale(Title.top, dpi), Scale(Title.bottom, dpi), dpi, text(Label1));
    place[IndexOf(Label4)] =
        Caption(Credit, Scale(Credit.top, dpi), Scale(Credit.bottom, dpi), dpi, text(Label4));
    // A credit mark widened by a large message font narrows the title on both sides, which
    // keeps it centred.
    RECT& title = place[IndexOf(Label1)];
    if (const int over = title.right - layout.Of(Label4).left; over > 0) {
        title.left += over;
        title.right -= over;
    }

    const int captionsTop =
        std::max(layout.Of(Label1).bottom, layout.Of(Label4).bottom) + Scale(CaptionGap, dpi);
    const int captionHeight = std::max<int>(
        {static_cast<int>(Scale(InchCaption.bottom, dpi)), text(Label2).cy, text(Label3).cy});
    place[IndexOf(Label2)] = Caption(InchCaption, captionsTop, captionHeight, dpi, text(Label2));
    place[IndexOf(Label3)] = Caption(MmCaption, captionsTop, captionHeight, dpi, text(Label3));

    const auto rowHeight = [&](ControlId left, ControlId right) {
        return std::max(Scale(InchBox.bottom, dpi),
                        BoxHeight(std::max(text(left).cy, text(right).cy), dpi));
    };
    const int entriesTop = captionsTop + captionHeight;
    const int entryHeight = rowHeight(Text1, Text2);
    place[IndexOf(Text1)] = Box(InchBox, entriesTop, entryHeight, dpi);
    place[IndexOf(Text2)] = Box(MmBox, entriesTop, entryHeight, dpi);
    const int resultsTop = entriesTop + entryHeight + Scale(RowGap, dpi);
    const int resultHeight = rowHeight(Text3, Text4);
    place[IndexOf(Text3)] = Box(InchBox, resultsTop, resultHeight, dpi);
    place[IndexOf(Text4)] = Box(MmBox, resultsTop, resultHeight, dpi);

    layout.client = {Scale(DesignWidth, dpi), resultsTop + resultHeight + Scale(BottomMargin, dpi)};
    return layout;
}
