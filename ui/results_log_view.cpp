// SPDX-License-Identifier: GPL-3.0-or-later
#include "results_log_view.h"

#include "crisp_text.h"
#include "engine/spoken_text.h"
#include "pictures.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

ResultsLogView::ResultsLogView(QWidget* parent)
    : QFrame(parent)
    , metrics_(*this)
    , log_(metrics_) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // 2 pixels on each side
    setFocusPolicy(Qt::StrongFocus);
}

void ResultsLogView::writeAnswer(const tallywick::QuizState& state, std::string_view typed,
                                 tallywick::Verdict verdict) {
    const QString before = spokenText();
    const std::size_t piecesBefore = log_.pieces().size();
    tallywick::writeResultLine(log_, state, typed, verdict);
    if (log_.pieces().size() > piecesBefore) // else the full log does not show it
        spokenLines_ << nulAsSymbol(
            QString::fromStdString(tallywick::spokenResult(state, typed, verdict)));
    showChange(before);
}

void ResultsLogView::clear() {
    const QString before = spokenText();
    tallywick::clearLog(log_);
    spokenLines_.clear();
    showChange(before);
}

void ResultsLogView::showChange(const QString& before) {
    if (spokenText() != before) {
        QAccessibleTextUpdateEvent event(this, 0, before, spokenText());
        QAccessible::updateAccessibility(&event);
    }
    moveCaretToLine(spokenLines_.size() - 1); // the newest line, reachable at once
    update();
}

int ResultsLogView::caretOffset() const {
    qsizetype offset = 0;
    for (qsizetype line = 0; line < caretLine_; ++line)
        offset += spokenLines_[line].size() + 1;
    return int(offset);
}

void ResultsLogView::moveCaretToOffset(int offset) {
    qsizetype line = 0;
    for (qsizetype end = 0; line < spokenLines_.size(); ++line) {
        end += spokenLines_[line].size() + 1; // the line and its newline
        if (offset < end)
            break;
    }
    moveCaretToLine(line);
}

void ResultsLogView::moveCaretToLine(qsizetype line) {
    line = std::clamp<qsizetype>(line, 0, std::max<qsizetype>(spokenLines_.size() - 1, 0));
    if (line == caretLine_)
        return;
    caretLine_ = line;
    QAccessibleTextCursorEvent event(this, caretOffset());
    QAccessible::updateAccessibility(&event);
}

// Up and Down go from line to line, Home and End to the first and the newest.
void ResultsLogView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        moveCaretToLine(caretLine_ - 1);
        break;
    case Qt::Key_Down:
        moveCaretToLine(caretLine_ + 1);
        break;
    case Qt::Key_Home:
        moveCaretToLine(0);
        break;
    case Qt::Key_End:
        moveCaretToLine(spokenLines_.size() - 1);
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

void ResultsLogView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    log_.setVisibleHeight(contentsRect().height());
}

void ResultsLogView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const QRect area = contentsRect();

    QPainter painter(this);
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), pictures::load(u"log_background", pictures::LogBackgroundSize,
                                                     deviceScale(*this)));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setLayoutDirection(Qt::LeftToRight);
    const QFontMetrics metrics = fontMetrics();
    const int cellWidth = tallywick::MarkColumns * metrics_.columnWidth();
    for (const tallywick::PlacedText& piece : log_.pieces()) {
        const QPoint topLeft = area.topLeft() + QPoint(piece.x, piece.y);
        const QString text = QString::fromStdString(piece.text);
        if (tallywick::isMark(piece.text)) {
            // A free row above every mark keeps a column of ticks apart. The tick may reach
            // into the next column, which on its line stays empty; the cross may not, since
            // the correct result follows it there.
            const bool tick = piece.text == tallywick::RightMark;
            const QSizeF room(tick ? cellWidth * 3 / 2 : cellWidth - 2, metrics.height() - 1);
            marks_.draw(painter, QRect(topLeft, QSize(cellWidth, metrics.height())), room, text,
                        font(), palette().color(QPalette::WindowText));
        } else {
            drawOverstruck(painter, [&] {
                painter.drawText(topLeft + QPoint(0, metrics.ascent()), nulAsSymbol(asTyped(text)));
            });
        }
    }

    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = area;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
