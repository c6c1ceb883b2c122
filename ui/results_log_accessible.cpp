// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_log_accessible.h"

#include "results_log_view.h"

ResultsLogAccessible::ResultsLogAccessible(ResultsLogView* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

const ResultsLogView* ResultsLogAccessible::view() const {
    return static_cast<const ResultsLogView*>(object());
}

QAccessible::State ResultsLogAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.editable = false;
    return state;
}

void* ResultsLogAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ResultsLogAccessible::text(int startOffset, int endOffset) const {
    return view()->spokenText().mid(startOffset, endOffset - startOffset);
}

int ResultsLogAccessible::characterCount() const {
    return int(view()->spokenText().size());
}

int ResultsLogAccessible::cursorPosition() const {
    return view()->caretOffset();
}

void ResultsLogAccessible::setCursorPosition(int position) {
    static_cast<ResultsLogView*>(object())->moveCaretToOffset(position);
}

void ResultsLogAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

// Where the caret's line is drawn is not known character by character; the whole box
// stands for every character, which is enough for a magnifier to follow the focus.
QRect ResultsLogAccessible::characterRect(int) const {
    return rect();
}

int ResultsLogAccessible::offsetAtPoint(const QPoint&) const {
    return -1;
}

QString ResultsLogAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}
