// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QMessageBox;
class QShortcut;
class QWidget;

// The window's error message: what happened and what to do, in a box beside the quiz that
// never takes the keyboard from the window, so the next key typed still counts. It stands
// over the log, left of the score column, so the scores stay in sight.
//
// A screen reader hears it twice over, in words without the marks on screen: the control
// that has the focus carries it as its description (its carrier), and the box's text is
// read out as a notification as the box appears (on Windows, announced). Esc closes it, and so does
// the window once the pupil moves on (close()); its carrier then gets its own words back.
class ErrorMessage : public QObject {
    Q_OBJECT

public:
    // The box belongs to window; it stands over log, left of scores.
    ErrorMessage(QWidget* window, const QWidget* log, const QWidget* scores);

    void show(const QString& message);
    // Closes the message, when one is open.
    void close();
    bool isOpen() const;

private:
    void make();
    void place();
    void announce();
    void restoreCarrier();

    QWidget* window_;
    const QWidget* log_;
    const QWidget* scores_;
    QMessageBox* box_ = nullptr;    // made when first needed
    QShortcut* closeKey_ = nullptr; // Esc, the window's while the message is open
    QPointer<QWidget> carrier_;
    QString carrierDescription_; // what the carrier said before
    QString spoken_;             // the message in words
};
