#pragma once

#include <QFontMetrics>
#include <QProxyStyle>
#include <optional>

// The application's style, but for the panel of a line edit, which it draws once for each size,
// state and palette and then copies: a box whose text changes on every key repaints its whole
// panel, and the style's antialiased frame is most of the cost of that repaint. For a box marked
// Qt::WA_OpaquePaintEvent the parent's background is laid under the panel's rounded corners, so
// that the box covers every pixel and nothing beneath it needs painting again. The panel is the
// same whatever the box's font.
class CachedPanelStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // The metrics of a font that fits any box, made once an application is there.
    mutable std::optional<QFontMetrics> m_fitting;
};
