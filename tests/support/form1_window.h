// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/results_log.h"
#include "form1.h"
#include "results_log_view.h"
#include "scripted_random.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// A window test's fixture: Form1 shown with its questions scripted, and how a user types.

// Types text into a widget: plain characters as key presses, anything else (１０ from a
// Chinese input method, say) as the input method commits it.
inline void type(QWidget* widget, const QString& text) {
    bool latin1 = true;
    for (QChar c : text)
        latin1 = latin1 && c.unicode() < 0x100;
    if (latin1) {
        QTest::keyClicks(widget, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(widget, &commit);
}

// Form1 shown and active, its questions scripted, with quick access to its controls by
// their designed names.
class Window {
public:
    Window() {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    template <typename Widget = QWidget>
    Widget* get(const char* name) {
        auto* widget = form.findChild<Widget*>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }

    QString text(const char* name) {
        if (auto* label = form.findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        return get<QLineEdit>(name)->text();
    }
    bool submitOn() { return get("cmdtj")->isEnabled(); }
    // What a screen reader is given beside a control's name, and a control's name. On
    // Windows the help text says it too: when it does not, what it says is added.
    QString described(const char* name) {
        QString said = get(name)->accessibleDescription();
#ifdef Q_OS_WIN
        const QString help =
            QAccessible::queryAccessibleInterface(get(name))->text(QAccessible::Help);
        if (help != said)
            said += QStringLiteral(" [help text: %1]").arg(help);
#endif
        return said;
    }
    QString named(const char* name) {
        return get(name)->accessibleName();
    }
    QString focus() {
        return QApplication::focusWidget()->objectName();
    }
    // The log's lines as a screen reader reads them, one per answer the log shows.
    QStringList heardLog() {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(get("Picture1"))->textInterface();
        const QString all = text->text(0, text->characterCount());
        return all.isEmpty() ? QStringList() : all.split(QLatin1Char('\n'));
    }
    int answersInLog() {
        return int(heardLog().size());
    }
    // The log box as shown, and as a box of its own shows the same answers written by the
    // engine: the window must pass each answer to the log as typed, with its verdict.
    QImage logShown() {
        return get("Picture1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage logShowing(const tallywick::QuizState& state, const QString& typed,
                      tallywick::Verdict verdict) {
        auto* shown = get<ResultsLogView>("Picture1");
        ResultsLogView expected;
        expected.setFont(shown->font());
        expected.setPalette(shown->palette());
        expected.resize(shown->size());
        expected.writeAnswer(state, typed.toStdString(), verdict);
        return expected.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    tallywick::QuizState& state() {
        return form.quizState();
    }
    QTimer* timer() {
        return get<QTimer>("Timer1");
    }
    QMessageBox* errorBox() {
        return form.findChild<QMessageBox*>(QStringLiteral("errorBox"));
    }
    bool errorShown() {
        return errorBox() && errorBox()->isVisible();
    }
    // Dismisses the message; the window is active again, as after pressing OK.
    void dismissError() {
        errorBox()->close();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    void click(const char* button) {
        QTest::mouseClick(get(button), Qt::LeftButton);
    }
    // Asks the question num1 op num2 with a click on "出题".
    void ask(int num1, const char* op, int num2) {
        random.queueQuestion(num1, op, num2);
        click("cmdct");
    }
    // Types into the focused widget and presses Enter, as a user would.
    void typeAndEnter(const QString& typed, Qt::Key enter = Qt::Key_Return) {
        type(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), enter);
    }

    ScriptedRandom random;
    Form1 form{random};
};
