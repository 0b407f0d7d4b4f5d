#include "result_box.h"

#include "text.h"
#include "words/access_keys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Qt's own Copy and Select All with the letters that words/ gives them, so that every entry of
// the menu has a letter of its own; the shortcut that Qt writes after a tab stays. Qt names
// neither action: each is known by its text, which Qt's translation of QLineEdit gives.
void markStandardEntries(QMenu* menu) {
    const std::pair<QString, words::AccessKey> entries[] = {
        {QLineEdit::tr("&Copy"), words::CopyKey},
        {QLineEdit::tr("Select All"), words::SelectAllKey}};
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        for (const auto& [standard, key] : entries) {
            if (text.left(tab) == standard) {
                action->setText(fromUtf8(words::MarkAccessKey(key)) +
                                (tab < 0 ? QString() : text.mid(tab)));
            }
        }
    }
}

} // namespace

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
    markStandardEntries(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    menu->popup(event->globalPos());
}
