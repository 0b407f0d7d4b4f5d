#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Tells a screen reader of a new result while the user stays in the entry. Screen readers speak
// a text change only in the box that has the focus, and a result box never has it while the
// user types; what they do speak is a notification being shown, in full. The announcement waits
// for a short pause, so that a burst of keys is spoken once, with its last result; while no
// assistive technology listens, Qt drops it.
class Announcer : public QObject {
    Q_OBJECT

public:
    explicit Announcer(QObject* parent);

    /// Announces `text` after the pause, in place of an announcement still waiting; an empty
    /// text only drops the one waiting.
    void announce(const QString& text);
    /// Drops an announcement still waiting.
    void cancel();
    /// What was announced last, the notification's text.
    QString text() const { return m_text; }
    /// The timer of the pause, which a test drives in place of the clock.
    QTimer& pause() { return m_pause; }

signals:
    /// An announcement was made.
    void announced(const QString& text);

private:
    void show();

    QTimer m_pause;
    QString m_pending;
    QString m_text;
};
