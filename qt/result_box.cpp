#include "result_box.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

ResultBox::ResultBox(QLineEdit* entry, QWidget* parent) : QLineEdit(parent), m_entry(entry) {
    setReadOnly(true);
    setAcceptDrops(false);
}

void ResultBox::keyPressEvent(QKeyEvent* event) {
    constexpr Qt::KeyboardModifiers Command =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    if (!text.isEmpty() && text.front().isPrint() && (event->modifiers() & Command) == 0) {
        m_entry->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_entry, event);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ResultBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->popup(event->globalPos());
}
