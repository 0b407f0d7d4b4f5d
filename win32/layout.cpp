#include "layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT DesignDpi = 96;
constexpr SIZE DesignClient{249, 105};

struct Design {
    ControlId control;
    RECT box; // left, top, width, height at 96 dpi
};
constexpr Design Geometry[] = {
    {Label1, {8, 8, 233, 25}},   {Label4, {232, 8, 17, 17}},  {Label2, {16, 40, 97, 17}},
    {Label3, {136, 40, 97, 17}}, {Text1, {8, 56, 113, 19}},   {Text2, {128, 56, 113, 19}},
    {Text3, {8, 80, 113, 19}},   {Text4, {128, 80, 113, 19}},
};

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
    font.lfQuality = CLEARTYPE_QUALITY;
    lstrcpynW(font.lfFaceName, L"Arial", LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

HFONT MessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

bool IsCaption(ControlId control) {
    return control == Label1 || control == Label2 || control == Label3 || control == Label4;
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

SIZE ClientSize(UINT dpi) {
    return {Scale(DesignClient.cx, dpi), Scale(DesignClient.cy, dpi)};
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

RECT Place(ControlId control, UINT dpi, SIZE text) {
    const auto* design = std::find_if(std::begin(Geometry), std::end(Geometry),
                                      [control](const Design& d) { return d.control == control; });
    const RECT& box = design->box;
    int left = Scale(box.left, dpi);
    int width = Scale(box.right, dpi);
    const int top = Scale(box.top, dpi);
    int height = Scale(box.bottom, dpi);
    if (IsCaption(control)) {
        // Centred captions grow on both sides, so that they stay over their column.
        if (text.cx > width) {
            left -= (text.cx - width + 1) / 2;
            width = text.cx;
        }
        height = std::max<int>(height, text.cy);
    }
    return {left, top, left + width, top + height};
}
