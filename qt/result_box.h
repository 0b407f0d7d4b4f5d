#pragma once

#include <QLineEdit>

// A box that shows what the program wrote and takes nothing else: its text can be selected with
// the mouse, copied (Ctrl+C, the context menu, the X11 selection) and read by a screen reader,
// but typing, pasting, dropping, undo and cut leave it as it is. Tab and a click give it the
// focus, so that a screen reader reads it there and Ctrl+C copies from it; a character typed
// while it has the focus goes to the entry of its column and is typed there.
// The context menu is Qt's own for a read-only box, followed by the actions added to the box.
class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    ResultBox(QLineEdit* entry, QWidget* parent);

    /// The entry whose result this box shows.
    QLineEdit* entry() const { return m_entry; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QLineEdit* m_entry = nullptr;
};
