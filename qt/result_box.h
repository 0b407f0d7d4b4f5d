#pragma once

#include <QLineEdit>

// A box that shows what the program wrote and takes nothing else: its text can be selected with
// the mouse, copied (Ctrl+C, the context menu, the X11 selection) and read by a screen reader,
// but typing, pasting, dropping, undo and cut leave it as it is. A click gives it the focus so
// that Ctrl+C works there, yet it stays out of the Tab chain: Tab, or a character typed while
// it has the focus, goes back to the entry of its column, the character typed there.
// The context menu is Qt's own for a read-only box, followed by the actions added to the box.
class ResultBox : public QLineEdit {
    Q_OBJECT

public:
    ResultBox(QLineEdit* entry, QWidget* parent);

    /// The entry whose result this box shows.
    QLineEdit* entry() const { return m_entry; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QLineEdit* m_entry = nullptr;
};
