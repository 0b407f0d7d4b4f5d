#include "announcer.h"

#include "words/announcement.h"

#include <QAccessible>

Announcer::Announcer(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Annonce"));
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &Announcer::show);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) {
        cancel();
        return;
    }
    m_pending = text;
    // A whole pause again from this key on.
    m_pause.start(words::AnnouncementPauseMs);
}

void Announcer::cancel() {
    m_pause.stop();
}

void Announcer::show() {
    m_text = m_pending;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(m_text);
}
