// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "crisp_text.h"
#include "engine/results_log.h"
#include "qt_text_metrics.h"

#include <QFrame>

#include <string_view>

// The log box: a sunken frame that shows the background picture unscaled from its top-left
// corner and the results log's text over it. The log is kept, so the box paints it again
// whenever it has to. Beside it the box keeps each line in words, which assistive technology
// reads as a text (see ResultsLogAccessible); the arrow keys move a caret between them.
class ResultsLogView : public QFrame {
    Q_OBJECT

public:
    explicit ResultsLogView(QWidget* parent = nullptr);

    // Writes an answer's line into the log and shows it, the answer as typed with its
    // verdict. What a screen reader says for the line is kept for as long as the log shows
    // some of it: none once the log is full.
    void writeAnswer(const tallywick::QuizState& state, std::string_view typed,
                     tallywick::Verdict verdict);
    // Erases the log.
    void clear();
    // The log's lines in words, one per answer, joined by newlines.
    QString spokenText() const { return spokenLines_.join(QLatin1Char('\n')); }
    // Where the caret stands in spokenText(): at the start of its line.
    int caretOffset() const;
    void moveCaretToOffset(int offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tells assistive technology the text changed from before, puts the caret on the newest
    // line and repaints.
    void showChange(const QString& before);
    void moveCaretToLine(qsizetype line);

    LogMarks marks_;
    QtTextMetrics metrics_;
    tallywick::ResultsLog log_;
    QStringList spokenLines_;
    qsizetype caretLine_ = 0;
};
