/*
 * Judges window and tooltip colours by lightness, then hands QToolTip a copy of the application
 * palette with at most two roles changed.
 */
#include "tooltip_palette.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace {

// Equal lightness gives false, so in a dark scheme tooltips with such colours are replaced too.
bool lightOnDark(const QColor& text, const QColor& background) {
    return text.lightnessF() > background.lightnessF();
}

} // namespace

void MatchToolTipsToPalette() {
    const QPalette palette = QApplication::palette();
    QPalette tips = palette;
    if (lightOnDark(palette.color(QPalette::WindowText), palette.color(QPalette::Window)) &&
        !lightOnDark(palette.color(QPalette::ToolTipText), palette.color(QPalette::ToolTipBase))) {
        // A palette keeps colours per group, so each group copies from its own.
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            tips.setColor(group, QPalette::ToolTipBase, palette.color(group, QPalette::Base));
            tips.setColor(group, QPalette::ToolTipText, palette.color(group, QPalette::Text));
        }
    }
    QToolTip::setPalette(tips);
}
