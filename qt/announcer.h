#pragma once

#include "words/announcement.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Tells a screen reader of a new result while the user stays in the entry. Screen readers speak
// a text change only in the box that has the focus, and a result box does not have it while the
// user types; what they do speak is a notification being shown, in full. The announcement waits
// for words::Announcement's pause, so that a burst of keys is spoken once, with its last result;
// while no assistive technology listens, Qt drops it.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QObject* parent);

    /// Announces `text` after the pause, in place of an announcement still waiting; an empty
    /// text only drops the one waiting.
    void announce(const QString& text);
    /// Drops an announcement still waiting.
    void cancel();
    /// Announces at once what Enter copied, said as `copiedSpoken`, after the announcement still
    /// waiting; nothing when neither is there.
    void announceCopy(const QString& copiedSpoken);
    /// What was announced last, the notification's text.
    QString text() const { return m_text; }
    /// An announcement waits for its pause.
    bool waiting() const { return m_waiting.waiting(); }
    /// The timer of the pause, which a test drives in place of the clock.
    QTimer& pause() { return m_pause; }

signals:
    /// An announcement was made.
    void announced(const QString& text);

private:
    void onPause();
    void show(const std::string& text);

    words::Announcement m_waiting;
    QTimer m_pause;
    QString m_text;
};
