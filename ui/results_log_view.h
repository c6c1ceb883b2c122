// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/results_log.h"
#include "log_marks.h"
#include "qt_text_metrics.h"

#include <QFrame>
#include <QImage>

#include <functional>

// The log box: a sunken frame that shows the background picture unscaled from its top-left
// corner and the results log's text over it. The log is kept, so the box paints it again
// whenever it has to, and assistive technology can read its lines.
class ResultsLogView : public QFrame {
    Q_OBJECT

public:
    explicit ResultsLogView(QWidget* parent = nullptr);

    const tallywick::ResultsLog& log() const { return log_; }
    // Writes to or clears the log with an engine operation, then shows the change.
    void changeLog(const std::function<void(tallywick::ResultsLog&)>& change);
    // The log's lines as text, pieces on one line joined by a space.
    QString logText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void logChanged();
    static QImage logBackground(QSize area, qreal pictureScale);

    QImage background_;
    LogMarks marks_;
    QtTextMetrics metrics_;
    tallywick::ResultsLog log_;
};
