#include "announcer.h"

#include "words/announcement.h"

#include <QAccessible>

Announcer::Announcer(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Annonce"));
    m_pause.setSingleShot(true);
    m_pause.setInterval(words::AnnouncementPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &Announcer::show);
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) {
        cancel();
        return;
    }
    m_pending = text;
    m_pause.start();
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
