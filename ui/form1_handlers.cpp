// SPDX-License-Identifier: GPL-3.0-or-later
// The window's eight handlers and how events reach them.
#include "command_button.h"
#include "engine/elapsed_time.h"
#include "engine/grading.h"
#include "engine/question.h"
#include "engine/results_log.h"
#include "form1.h"
#include "results_log_view.h"
#include "runtime/number_text.h"
#include "runtime/runtime_error.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

using namespace tallywick;

namespace {

QString qs(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace

void Form1::connectEvents() {
    connect(cmdct, &QPushButton::clicked, this, [this] { runEvent([this] { cmdct_Click(); }); });
    connect(cmdtj, &QPushButton::clicked, this, [this] { runEvent([this] { cmdtj_Click(); }); });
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
            int keyAscii = enter ? 13 : key->text().at(0).unicode();
            runEvent([&] { txtinput_KeyPress(keyAscii); });
        }
    }
    return QWidget::eventFilter(watched, event); // the box still handles every key
}

void Form1::runEvent(const std::function<void()>& handler, bool* reportOnce) {
    try {
        handler();
    } catch (const RuntimeError& error) {
        if (reportOnce && std::exchange(*reportOnce, true))
            return;
        showError(QString::fromUtf8(error.what()));
    }
}

void Form1::showError(const QString& message) {
    if (!errorBox_) {
        // A message beside the quiz, not in its way: no maximise button, and shown without
        // taking the keyboard from the window, so the next key typed still counts.
        errorBox_ =
            new QMessageBox(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
        errorBox_->setObjectName(QStringLiteral("errorBox"));
        errorBox_->setWindowModality(Qt::NonModal); // which resets the flags, so they come after
        errorBox_->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                  Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        errorBox_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    errorBox_->setText(message);
    errorBox_->adjustSize();
    placeErrorBox();
    errorBox_->show(); // never exec(): the handler that failed has already ended
    errorBox_->raise();
}

// Over the log, left of the score column, so the four score values stay in sight. The
// box's window frame is taken to be as wide as the window's own.
void Form1::placeErrorBox() {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize outer = errorBox_->size().grownBy(frame);
    const QPoint scoresLeft = mapToGlobal(QPoint(frmtime->x(), 0));
    const QRect log(Picture1->mapToGlobal(QPoint(0, 0)), Picture1->size());
    constexpr int gap = 8;
    errorBox_->move(std::min(log.left(), scoresLeft.x() - gap - outer.width()),
                    log.top() + (log.height() - outer.height()) / 2);
}

void Form1::Form_Load() {
    lbltime->setText(qs(secondsText(0)));
    lbltrue->setText(qs(integerText(0)));
    lblfalse->setText(qs(integerText(0)));
    lblzql->setText(QString::fromUtf8(InitialAccuracyText));
    Timer1->stop();
    cmdtj->setEnabled(false);
}

void Form1::cmdct_Click() {
    if (!Timer1->isActive())
        Timer1->start(); // a running timer keeps its phase
    txtinput->setText(QString());
    newQuestion(state_, random_);
    txtct->setText(qs(questionText(state_)));
    cmdtj->setEnabled(false);
    txtinput->setFocus();
}

void Form1::txtinput_Change() {
    cmdtj->setEnabled(true);
}

void Form1::txtinput_KeyPress(int& keyAscii) {
    if (keyAscii == 13)
        cmdtj_Click();
}

void Form1::cmdtj_Click() {
    const std::string typed = txtinput->text().toStdString();
    const Verdict verdict = gradeAnswer(state_, typed, [&](Verdict judged) {
        Picture1->changeLog([&](ResultsLog& log) { writeResultLine(log, state_, typed, judged); });
    });
    (verdict == Verdict::Right ? lbltrue : lblfalse)->setText(qs(countText(state_, verdict)));
    lblzql->setText(qs(accuracyText(state_)));
    txtct->setText(QString());
    txtinput->setText(QString());
    cmdtj->setEnabled(false);
    cmdct->setFocus();
    if (autoClearDue(state_))
        cmdclear_Click();
}

void Form1::cmdclear_Click() {
    Picture1->changeLog(clearLog);
    txtct->setText(QString());
    txtinput->setText(QString());
    cmdct->setFocus();
}

void Form1::Timer1_Timer() {
    lbltime->setText(qs(tickSecond(state_)));
}

void Form1::cmdexit_Click() {
    QApplication::exit(0);
}
