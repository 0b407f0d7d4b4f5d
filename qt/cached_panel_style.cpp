#include "cached_panel_style.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>
#include <cmath>

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* given = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || given == nullptr || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Some styles (Adwaita, Breeze) draw a box whose font they judge too tall for its height
    // flat, without a frame, focused or not; yet the window's boxes are sized for their text. The
    // panel is drawn as for a font that fits, the same for every box whatever its font, so that
    // every box shows its frame and its focus, and one drawing serves boxes of different fonts.
    if (!m_fitting) {
        QFont font;
        font.setPixelSize(1);
        m_fitting.emplace(font);
    }
    QStyleOptionFrame fitted(*given);
    fitted.fontMetrics = *m_fitting;
    const QStyleOptionFrame* frame = &fitted;
    const QWidget* parent = widget != nullptr ? widget->parentWidget() : nullptr;
    if (parent != nullptr && widget->testAttribute(Qt::WA_OpaquePaintEvent)) {
        // One pixel wider all round: at a fractional scale the box's edge falls inside a device
        // pixel, which must be covered too; the painter's clip keeps the fill to the box.
        painter->fillRect(option->rect.adjusted(-1, -1, 1, 1),
                          parent->palette().brush(parent->backgroundRole()));
    }
    const qreal ratio = painter->device()->devicePixelRatioF();
    if (ratio != std::round(ratio)) {
        // At a fractional scale a copy would not meet the device pixels as the drawing does.
        QProxyStyle::drawPrimitive(element, frame, painter, widget);
        return;
    }

    const QString key = QStringLiteral("convertisseur-panel-%1-%2x%3-%4-%5-%6-%7")
                            .arg(static_cast<uint>(option->state))
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(option->palette.cacheKey())
                            .arg(ratio)
                            .arg(frame->lineWidth)
                            .arg(static_cast<uint>(frame->features));
    QPixmap panel;
    if (!QPixmapCache::find(key, &panel)) {
        panel = QPixmap(option->rect.size() * ratio);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QStyleOptionFrame atOrigin(*frame);
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter panelPainter(&panel);
        // Without the widget, which a style animates the frame of (Adwaita fades the focus in
        // and out): a copy of one moment of an animation would stay on every box of that state.
        QProxyStyle::drawPrimitive(element, &atOrigin, &panelPainter, nullptr);
        panelPainter.end();
        QPixmapCache::insert(key, panel);
    }
    painter->drawPixmap(option->rect.topLeft(), panel);
}
