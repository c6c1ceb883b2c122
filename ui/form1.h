// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/quiz_state.h"
#include "runtime/random_source.h"

#include <QWidget>

#include <functional>
#include <string>

class CommandButton;
class ErrorMessage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class ResultsLogView;

// Tallywick's one window: the question frame, the results log, the four score frames and
// the buttons. It owns the quiz state (the log box keeps the log), and its eight handlers
// run the quiz engine's operations and show what they give; the log box (ResultsLogView)
// and the error message (ErrorMessage) show and say what the handlers pass them.
//
// The controls' names follow one scheme: a lower-case prefix for their kind (cmd button,
// txt text box, lbl label, frm frame) and the pinyin initials of their Chinese caption, as in cmdtj
// from 提交 (tí jiāo) and lblzql from 正确率 (zhèng què lǜ). Label1, Label3, Picture1, Image1 and
// Timer1 keep their default names.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // Questions draw from random, which the window does not own: the program gives it the
    // clock-seeded source, tests a scripted one.
    explicit Form1(tallywick::RandomSource& random, QWidget* parent = nullptr);

    // The handlers, each named after its control and event. One handler may run another,
    // which then does all its steps inside the caller.
    void Form_Load();
    void cmdct_Click();
    void cmdtj_Click();
    void cmdclear_Click();
    void cmdexit_Click();
    void txtinput_Change();
    void txtinput_KeyPress(int keyAscii); // the character code of the key, 13 for Enter
    void Timer1_Timer();

    // The quiz as it stands, for tests and tools that look inside the window.
    tallywick::QuizState& quizState() { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QFont windowFont(double points, QFont::Weight weight = QFont::Bold) const;
    void createControls();
    void applyDeviceScale();
    void applyTabOrder();
    void connectEvents();
    void centreOnScreen();
    // The window's icon, taken from the application icon once the window is first painted.
    static QIcon applicationIcon();
    // Runs an event's handler and says whether it went through. An error stops the handler
    // at the failing step; the window stays open and says what happened and what to do,
    // without waiting for an answer. With reportOnce, only the first error is shown.
    bool runEvent(const std::function<void()>& handler, bool* reportOnce = nullptr);

    // What the pupil hears: a score value's accessible name is its frame's title and the
    // value in words; the question box and the answer box carry the question in words.
    static void showScore(QLabel* label, const std::string& shown);
    void showQuestion();
    void clearQuestion();
    // Moves the focus to control, which then says spoken.
    static void moveFocus(QWidget* control, const QString& spoken);
    // What 清空 does before it moves the focus: the log erased, both boxes emptied.
    void clearLogAndBoxes();
    void emptyAnswerBox();

    tallywick::QuizState state_;
    tallywick::RandomSource& random_;
    bool timeLimitReported_ = false;
    bool iconPending_ = true;
    bool frameCentred_ = false;
    ErrorMessage* errorMessage_;

    // The controls, in the order they are created, under their designed names.
    QTimer* Timer1;
    QGroupBox* frmtime;
    QLabel* lbltime;
    CommandButton* cmdclear;
    CommandButton* cmdexit;
    QGroupBox* frmzql;
    QLabel* lblzql;
    QGroupBox* frmfalse;
    QLabel* lblfalse;
    QGroupBox* frmtrue;
    QLabel* lbltrue;
    QGroupBox* frmct;
    CommandButton* cmdtj;
    CommandButton* cmdct;
    QLineEdit* txtinput;
    QLineEdit* txtct;
    QLabel* Label1;
    ResultsLogView* Picture1;
    QLabel* Image1;
    QLabel* Label3;
};
