// SPDX-License-Identifier: GPL-3.0-or-later
// The window's eight handlers and how events reach them.
#include "command_button.h"
#include "engine/elapsed_time.h"
#include "engine/grading.h"
#include "engine/question.h"
#include "engine/results_log.h"
#include "engine/spoken_text.h"
#include "error_message.h"
#include "form1.h"
#include "results_log_view.h"
#include "runtime/number_text.h"
#include "runtime/runtime_error.h"
#include "spoken_words.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace tallywick;

namespace {

QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

void Form1::connectEvents() {
    // A question or an answer that goes through closes the error message: the pupil has
    // moved on.
    connect(cmdct, &QPushButton::clicked, this, [this] {
        if (runEvent([this] { cmdct_Click(); }))
            errorMessage_->close();
    });
    connect(cmdtj, &QPushButton::clicked, this, [this] {
        if (runEvent([this] { cmdtj_Click(); }))
            errorMessage_->close();
    });
    connect(cmdclear, &QPushButton::clicked, this,
            [this] { runEvent([this] { cmdclear_Click(); }); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { cmdexit_Click(); });
    // Also when a handler assigns the text: the change handler runs inside the assignment.
    connect(txtinput, &QLineEdit::textChanged, this, [this] { txtinput_Change(); });
    txtinput->installEventFilter(this); // key presses, see eventFilter()
    // At its limit the count fails on every tick; the user hears of it once.
    connect(Timer1, &QTimer::timeout, this,
            [this] { runEvent([this] { Timer1_Timer(); }, &timeLimitReported_); });
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtinput && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter || !key->text().isEmpty()) {
            const int keyAscii = enter ? 13 : key->text().at(0).unicode();
            if (runEvent([&] { txtinput_KeyPress(keyAscii); }) && enter)
                errorMessage_->close(); // the answer went through
        }
    }
    return QWidget::eventFilter(watched, event); // the box still handles every key
}

bool Form1::runEvent(const std::function<void()>& handler, bool* reportOnce) {
    try {
        handler();
        return true;
    } catch (const RuntimeError& error) {
        if (!reportOnce || !std::exchange(*reportOnce, true))
            errorMessage_->show(QString::fromUtf8(error.what()));
        return false;
    }
}

void Form1::showScore(QLabel* label, const std::string& shown) {
    label->setText(qs(shown));
    const auto* frame = static_cast<const QGroupBox*>(label->parentWidget());
    label->setAccessibleName(qs(spokenScoreLabel(frame->title().toStdString(), shown)));
}

void Form1::showQuestion() {
    txtct->setText(qs(questionText(state_)));
    describe(txtct, qs(spokenQuestion(state_)));
}

// Without a question the answer box says what its tooltip says, without the colon a
// screen reader would name.
void Form1::clearQuestion() {
    txtct->setText(QString());
    describe(txtct, QString());
    giveWords(txtinput, qs(spokenMessage(txtinput->toolTip().toStdString())));
}

// Only a box that holds text: Qt reports even an empty box emptied as a text change with a
// caret move, which a screen reader that gets to it late takes for the focus arriving there,
// and then says nothing of the focus event that follows.
void Form1::emptyAnswerBox() {
    if (!txtinput->text().isEmpty())
        txtinput->setText(QString()); // raises its Change (txtinput_Change)
}

// The words first: a screen reader may read them at the focus event. (The control that had
// the focus is given new words only once it has lost it, so it says nothing more.)
void Form1::moveFocus(QWidget* control, const QString& spoken) {
    giveWords(control, spoken);
    control->setFocus();
}

void Form1::Form_Load() {
    showScore(lbltime, secondsText(0));
    showScore(lbltrue, integerText(0));
    showScore(lblfalse, integerText(0));
    showScore(lblzql, InitialAccuracyText);
    clearQuestion();
    Timer1->stop(); // not started yet: it waits for the first question
    cmdtj->setEnabled(false);
}

void Form1::cmdct_Click() {
    if (!Timer1->isActive())
        Timer1->start(); // a running timer keeps its phase
    emptyAnswerBox();    // may switch 提交 on (txtinput_Change); off below
    newQuestion(state_, random_);
    showQuestion();
    cmdtj->setEnabled(false);
    moveFocus(txtinput, qs(spokenQuestionPrompt(state_)));
    giveWords(cmdct, QString()); // how the last answer went is old news
}

void Form1::txtinput_Change() {
    cmdtj->setEnabled(true);
}

void Form1::txtinput_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        cmdtj_Click();
}

void Form1::cmdtj_Click() {
    const std::string typed = txtinput->text().toStdString();
    const Verdict verdict = judgeAnswer(state_, typed);
    Picture1->writeAnswer(state_, typed, verdict);
    countAnswer(state_, verdict);
    showScore(verdict == Verdict::Right ? lbltrue : lblfalse, countText(state_, verdict));
    showScore(lblzql, accuracyText(state_));
    emptyAnswerBox();         // runs txtinput_Change, which switches 提交 on...
    cmdtj->setEnabled(false); // ...and off again here
    // 出题 says how the answer went and the score, and that the log is cleared when this
    // answer clears it.
    moveFocus(cmdct, qs(spokenAfterAnswer(state_, typed, verdict)));
    clearQuestion(); // the answer box's words too, now that it has lost the focus
    if (autoClearDue(state_))
        clearLogAndBoxes(); // what 清空 does; 出题 has the focus and has said so
}

void Form1::cmdclear_Click() {
    clearLogAndBoxes();
    moveFocus(cmdct, QString::fromUtf8(SpokenLogCleared));
}

void Form1::clearLogAndBoxes() {
    Picture1->clear();
    clearQuestion();
    emptyAnswerBox(); // may switch 提交 on (txtinput_Change), and it stays on
}

void Form1::Timer1_Timer() {
    showScore(lbltime, tickSecond(state_));
}

void Form1::cmdexit_Click() {
    QApplication::exit(0);
}
