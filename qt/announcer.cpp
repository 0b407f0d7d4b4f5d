#include "announcer.h"

#include "text.h"

#include <QAccessible>
#include <algorithm>

Announcer::Announcer(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("Annonce"));
    m_steady.start();
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &Announcer::onWake);
}

std::int64_t Announcer::now() const {
    return m_clock ? m_clock() : m_steady.elapsed();
}

void Announcer::announce(const QString& text) {
    // One whose pause has passed though the timer has not yet woken is told first.
    const std::string due = m_waiting.take(now());
    if (!due.empty()) {
        show(fromUtf8(due));
    }
    m_waiting.change(text.toStdString(), now());
    wakeAtDue();
}

void Announcer::cancel() {
    m_waiting.cancel();
    m_wake.stop();
}

void Announcer::announceCopy(const QString& copiedSpoken) {
    const std::string text = m_waiting.takeWithCopy(copiedSpoken.toStdString());
    m_wake.stop();
    if (!text.empty()) {
        show(fromUtf8(text));
    }
}

void Announcer::wakeAtDue() {
    if (const auto due = m_waiting.due()) {
        m_wake.start(static_cast<int>(std::max<std::int64_t>(0, *due - now())));
    } else {
        m_wake.stop();
    }
}

void Announcer::onWake() {
    const std::string due = m_waiting.take(now());
    if (due.empty()) {
        wakeAtDue();
        return;
    }
    show(fromUtf8(due));
}

void Announcer::show(const QString& text) {
    m_text = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(m_text);
}
