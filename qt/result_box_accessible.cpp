/*
 * Presents a result box to assistive technology by reading the live widget on each call, with no
 * copy of its text or selection. Queries about role, state and relations extend the answers of the
 * base class, and the text interface is reached through interface_cast. Offsets count QString's
 * UTF-16 units from the start of the text.
 */
#include "result_box_accessible.h"

#include "result_box.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

ResultBoxAccessible::ResultBoxAccessible(ResultBox* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

// The cast holds because the constructor accepts nothing but a ResultBox.
ResultBox* ResultBoxAccessible::box() const {
    return static_cast<ResultBox*>(widget());
}

QAccessible::State ResultBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = false;
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

QString ResultBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return box()->text();
    }
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ResultBoxAccessible::relations(QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    if (match & QAccessible::Controller) {
        if (QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(box()->entry())) {
            related.append({entry, QAccessible::Controller});
        }
    }
    return related;
}

// The cast to the text interface must come before the conversion to void*: that base lies at
// another address in the object than the first one, and the caller casts the pointer straight back
// to it.
void* ResultBoxAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

void ResultBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has one selection at most, so index 0 is the one that can exist; another index,
    // or no selection, gives 0 and 0.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int ResultBoxAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

// With a single selection to hold, adding one replaces the current one.
void ResultBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void ResultBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        box()->deselect();
    }
}

void ResultBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length: offsets 2 and 5 become start 2, length 3.
        box()->setSelection(startOffset, endOffset - startOffset);
    }
}

int ResultBoxAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void ResultBoxAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString ResultBoxAccessible::text(int startOffset, int endOffset) const {
    // Without this test, offsets 5 and 4 would ask mid() for a length of -1, which means
    // everything up to the end.
    if (startOffset > endOffset) {
        return {};
    }
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int ResultBoxAccessible::characterCount() const {
    return static_cast<int>(box()->text().size());
}

QRect ResultBoxAccessible::characterRect(int offset) const {
    const QString text = box()->text();
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    // The box shows its text from its first character, left-aligned in the contents rectangle.
    QStyleOptionFrame option;
    option.initFrom(box());
    option.lineWidth = box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box());
    const QRect contents =
        box()->style()->subElementRect(QStyle::SE_LineEditContents, &option, box());
    const QFontMetrics metrics(box()->font());
    // The character starts after the width of the text before it: for offset 2 in "9.92", that of
    // "9.".
    const int left = contents.left() + box()->textMargins().left() +
                     metrics.horizontalAdvance(text.left(offset));
    const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)),
                      contents.height());
    // The corner alone is mapped, as the interface works in screen coordinates and the size stays
    // the same.
    return {box()->mapToGlobal(local.topLeft()), local.size()};
}

int ResultBoxAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

// Moving the cursor makes the line edit scroll it into view; it also drops the selection.
void ResultBoxAccessible::scrollToSubstring(int startIndex, int /*endIndex*/) {
    box()->setCursorPosition(startIndex);
}

QString ResultBoxAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
