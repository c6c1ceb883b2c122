// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class ResultsLogView;

// The log box as assistive technology meets it: a read-only multi-line text, one line per
// answer in words, with the caret on the line the pupil has moved to (the newest at first).
// A screen reader reads the caret's line when the box takes the focus and each line the
// arrow keys move to.
class ResultsLogAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultsLogAccessible(ResultsLogView* view);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    using QAccessibleWidget::text;

private:
    const ResultsLogView* view() const;
};
