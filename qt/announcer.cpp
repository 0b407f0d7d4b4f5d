/*
 * Holds an announcement until a single-shot timer runs out, then publishes it as an accessibility
 * event and a signal; a copy is announced without that wait.
 */
#include "announcer.h"

#include "text.h"

#include <QAccessible>

Announcer::Announcer(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Annonce"));
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &Announcer::onPause);
}

void Announcer::announce(const QString& text) {
    if (m_waiting.change(text.toStdString())) {
        // A whole pause again from this key on.
        m_pause.start(words::AnnouncementPauseMs);
    } else {
        m_pause.stop();
    }
}

void Announcer::cancel() {
    m_waiting.cancel();
    m_pause.stop();
}

void Announcer::announceCopy(const QString& copiedSpoken) {
    // The waiting text leaves with the copy, so its timer must not fire afterwards.
    m_pause.stop();
    show(m_waiting.takeWithCopy(copiedSpoken.toStdString()));
}

void Announcer::onPause() {
    show(m_waiting.take());
}

void Announcer::show(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // Stored before the event, whose listeners read it back through text().
    m_text = fromUtf8(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(m_text);
}
