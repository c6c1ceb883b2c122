#include "application_look.h"
#include "engine/question.h"
#include "form1.h"
#include "results_log_view.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Types text into a widget: plain characters as key presses, anything else (１０ from a
// Chinese input method, say) as the input method commits it.
void type(QWidget* widget, const QString& text) {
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

// Form1 shown and active, with quick access to its controls by their designed names.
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
    QString focus() { return QApplication::focusWidget()->objectName(); }
    QString log() { return get<ResultsLogView>("Picture1")->logText(); }
    int logLines() { return log().isEmpty() ? 0 : int(log().count(QLatin1Char('\n'))) + 1; }
    tallywick::QuizState& state() { return form.quizState(); }
    QTimer* timer() { return get<QTimer>("Timer1"); }
    QMessageBox* errorBox() { return form.findChild<QMessageBox*>(QStringLiteral("errorBox")); }
    bool errorShown() { return errorBox() && errorBox()->isVisible(); }
    // Dismisses the message; the window is active again, as after pressing OK.
    void dismissError() {
        errorBox()->close();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

    void click(const char* button) { QTest::mouseClick(get(button), Qt::LeftButton); }
    // Asks a question with "出题", then makes it num1 op num2 with its answer.
    void ask(int num1, const char* op, int num2, float answer) {
        click("cmdct");
        state().num1 = static_cast<std::int16_t>(num1);
        state().num2 = static_cast<std::int16_t>(num2);
        state().opText = op;
        state().answer = answer;
    }
    // Types into the focused widget and presses Enter, as a user would.
    void typeAndEnter(const QString& typed, Qt::Key enter = Qt::Key_Return) {
        type(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), enter);
    }

    Form1 form;
};

} // namespace

class TestForm1Behaviour : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyApplicationLook(); }
    void afterLoad();
    void askingAQuestion();
    void askingDropsTypedTextWithoutGrading();
    void typingSwitchesSubmitOn();
    void answers_data();
    void answers();
    void enterGradesEvenWhileSubmitIsOff();
    void keypadEnterGradesToo();
    void keyboardOnlyRound();
    void spaceClicksAFocusedButton();
    void clear_data();
    void clear();
    void automaticClearEverySixteenAnswers();
    void timerCountsFromTheFirstQuestion();
    void timerKeepsItsPhaseAtLaterQuestions();
    void tooLargeAnswerKeepsTheSession();
    void countAtItsLimit();
    void totalAboveItsLimit();
    void secondsAtTheirLimitReportedOnce();
    void exitEndsTheProgram();
    void closingTheWindowEndsTheProgram();
};

void TestForm1Behaviour::afterLoad() {
    Window w;
    QCOMPARE(w.text("lbltime"), QStringLiteral("0秒"));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("0"));
    QCOMPARE(w.text("lblfalse"), QStringLiteral("0"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("0.00%"));
    QCOMPARE(w.text("txtct"), QString());
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    QCOMPARE(w.state().opIndex, 0);
    QCOMPARE(w.state().answer, 0.0f);
}

void TestForm1Behaviour::askingAQuestion() {
    Window w;
    w.click("cmdct");
    QVERIFY(w.timer()->isActive());
    QCOMPARE(w.text("txtct"), QString::fromStdString(tallywick::questionText(w.state())));
    QVERIFY(w.state().num1 >= 1 && w.state().num1 <= 10);
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.focus(), QStringLiteral("txtinput"));
}

void TestForm1Behaviour::askingDropsTypedTextWithoutGrading() {
    Window w;
    w.click("cmdct");
    QTest::keyClicks(w.get("txtinput"), QStringLiteral("42"));
    QVERIFY(w.submitOn());
    w.click("cmdct");
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.state().rightCount + w.state().wrongCount, 0);
    QCOMPARE(w.logLines(), 0);
}

void TestForm1Behaviour::typingSwitchesSubmitOn() {
    Window w;
    w.click("cmdct");
    QTest::keyClick(w.get("txtinput"), Qt::Key_5);
    QVERIFY(w.submitOn());
    QTest::keyClick(w.get("txtinput"), Qt::Key_Backspace); // emptied by hand: stays on
    QVERIFY(w.submitOn());
    w.click("cmdtj"); // grades the empty text
    QCOMPARE(w.text("lblfalse"), QStringLiteral("1"));
}

void TestForm1Behaviour::answers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("line");

    QTest::newRow("right") << "10"
                           << "1"
                           << "0"
                           << "100%"
                           << "7+3=10 √";
    QTest::newRow("wrong") << "11"
                           << "0"
                           << "1"
                           << "0%"
                           << "7+3=11 × 正确结果为：10";
    QTest::newRow("trailing text") << "10abc"
                                   << "1"
                                   << "0"
                                   << "100%"
                                   << "7+3=10abc √";
    QTest::newRow("full width") << QStringLiteral("１０") << "1"
                                << "0"
                                << "100%" << QStringLiteral("7+3=１０ √");
}

void TestForm1Behaviour::answers() {
    QFETCH(QString, typed);

    Window w;
    w.ask(7, "+", 3, 10.0f);
    type(w.get("txtinput"), typed);
    w.click("cmdtj");
    QTEST(w.text("lbltrue"), "right");
    QTEST(w.text("lblfalse"), "wrong");
    QTEST(w.text("lblzql"), "accuracy");
    QTEST(w.log(), "line");
    QCOMPARE(w.text("txtct"), QString());
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    QCOMPARE(w.state().num1, 7); // the question stays after grading
}

void TestForm1Behaviour::enterGradesEvenWhileSubmitIsOff() {
    Window w;
    // Before any question, the empty box reads as 0, the initial answer.
    QTest::mouseClick(w.get("txtinput"), Qt::LeftButton);
    QVERIFY(!w.submitOn());
    QTest::keyClick(w.get("txtinput"), Qt::Key_Return);
    QCOMPARE(w.log(), QStringLiteral("00= √"));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
    QVERIFY(!w.timer()->isActive());

    // After an answer the box is empty and Submit off; Enter grades the same question again.
    w.ask(4, "+", 4, 8.0f);
    w.typeAndEnter(QStringLiteral("8"));
    QTest::mouseClick(w.get("txtinput"), Qt::LeftButton);
    QTest::keyClick(w.get("txtinput"), Qt::Key_Return);
    QCOMPARE(w.log().split(QLatin1Char('\n')).last(), QStringLiteral("4+4= × 正确结果为：8"));
}

void TestForm1Behaviour::keypadEnterGradesToo() {
    Window w;
    w.ask(2, "*", 3, 6.0f);
    QTest::keyClicks(w.get("txtinput"), QStringLiteral("6"));
    QTest::keyClick(w.get("txtinput"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
}

void TestForm1Behaviour::keyboardOnlyRound() {
    Window w;
    for (int round = 1; round <= 3; ++round) {
        QCOMPARE(w.focus(), QStringLiteral("cmdct"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // asks
        QCOMPARE(w.focus(), QStringLiteral("txtinput"));
        const QString right = QString::number(double{w.state().answer});
        w.typeAndEnter(round == 2 ? right + QStringLiteral("1") : right);
    }
    QCOMPARE(w.text("lbltrue"), QStringLiteral("2"));
    QCOMPARE(w.text("lblfalse"), QStringLiteral("1"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("66.7%"));
    QCOMPARE(w.logLines(), 3);
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
}

void TestForm1Behaviour::spaceClicksAFocusedButton() {
    Window w;
    QTest::keyClick(w.get("cmdct"), Qt::Key_Space);
    QVERIFY(!w.text("txtct").isEmpty());
    QTest::keyClicks(w.get("txtinput"), QStringLiteral("1"));
    w.get("cmdtj")->setFocus();
    QTest::keyClick(w.get("cmdtj"), Qt::Key_Space);
    QCOMPARE(w.state().rightCount + w.state().wrongCount, 1);
}

void TestForm1Behaviour::clear_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("submitAfter");

    QTest::newRow("answer box holds text") << "5" << true;
    QTest::newRow("answer box empty") << "" << false;
}

void TestForm1Behaviour::clear() {
    QFETCH(QString, typed);

    Window w;
    w.ask(7, "+", 3, 10.0f);
    w.typeAndEnter(QStringLiteral("10"));
    w.ask(5, "-", 5, 0.0f);
    QTest::keyClicks(w.get("txtinput"), typed);
    const QString time = w.text("lbltime");
    w.click("cmdclear");

    QCOMPARE(w.logLines(), 0);
    QCOMPARE(w.text("txtct"), QString());
    QCOMPARE(w.text("txtinput"), QString());
    QTEST(w.submitOn(), "submitAfter");
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
    QCOMPARE(w.text("lbltime"), time);
    QVERIFY(w.timer()->isActive());
    QCOMPARE(w.state().num1, 5); // the question stays, unseen: the empty text is right
    QTest::keyClick(w.get("txtinput"), Qt::Key_Return);
    QCOMPARE(w.text("lbltrue"), QStringLiteral("2"));
}

void TestForm1Behaviour::automaticClearEverySixteenAnswers() {
    Window w;
    for (int answer = 1; answer <= 5; ++answer) {
        w.ask(1, "+", 1, 2.0f);
        w.typeAndEnter(QStringLiteral("2"));
    }
    w.click("cmdclear"); // does not move the next automatic clear
    for (int answer = 6; answer <= 15; ++answer) {
        w.ask(1, "+", 1, 2.0f);
        w.typeAndEnter(QStringLiteral("3"));
    }
    QCOMPARE(w.logLines(), 10);

    w.ask(1, "+", 1, 2.0f);
    w.typeAndEnter(QStringLiteral("2")); // the 16th
    QCOMPARE(w.logLines(), 0);
    QCOMPARE(w.text("txtct"), QString());
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("37.5%"));

    w.ask(1, "+", 1, 2.0f);
    w.typeAndEnter(QStringLiteral("2"));
    QCOMPARE(w.log(), QStringLiteral("1+1=2 √"));
}

void TestForm1Behaviour::timerCountsFromTheFirstQuestion() {
    Window w;
    QVERIFY(!w.timer()->isActive());
    w.click("cmdct");
    QVERIFY(w.timer()->isActive());
    w.timer()->setInterval(20); // the same ticks, faster
    QTRY_VERIFY(w.state().elapsedSeconds >= 2);
    QCOMPARE(w.text("lbltime"), QStringLiteral("%1秒").arg(w.state().elapsedSeconds));

    w.timer()->stop();
    w.state().elapsedSeconds = 57;
    w.click("cmdct"); // a later question does not reset the count
    w.form.Timer1_Timer();
    QCOMPARE(w.text("lbltime"), QStringLiteral("58秒"));
}

void TestForm1Behaviour::timerKeepsItsPhaseAtLaterQuestions() {
    Window w;
    w.timer()->setInterval(60000); // a long period, so no tick falls between the clicks
    w.click("cmdct");
    QTest::qWait(50);
    const int remaining = w.timer()->remainingTime();
    QVERIFY(remaining < 60000);
    w.click("cmdct"); // a restart would give the whole period again
    QVERIFY(w.timer()->remainingTime() <= remaining);
}

void TestForm1Behaviour::tooLargeAnswerKeepsTheSession() {
    Window w;
    w.ask(7, "+", 3, 10.0f);
    const QString question = w.text("txtct");
    const QString fortyDigits(40, QLatin1Char('9'));
    w.typeAndEnter(fortyDigits);

    QVERIFY(w.errorShown());
    QVERIFY(!w.errorBox()->isModal());
    QVERIFY(w.errorBox()->text().contains(QStringLiteral("溢出")));
    QCOMPARE(w.logLines(), 0);
    QCOMPARE(w.text("lbltrue"), QStringLiteral("0"));
    QCOMPARE(w.text("lblfalse"), QStringLiteral("0"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("0.00%"));
    QCOMPARE(w.text("txtinput"), fortyDigits); // still there to correct
    QCOMPARE(w.text("txtct"), question);

    w.dismissError();
    w.get<QLineEdit>("txtinput")->setFocus();
    w.get<QLineEdit>("txtinput")->clear();
    w.typeAndEnter(QStringLiteral("10"));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
    QCOMPARE(w.log(), QStringLiteral("7+3=10 √"));
}

void TestForm1Behaviour::countAtItsLimit() {
    Window w;
    w.ask(7, "+", 3, 10.0f);
    w.state().rightCount = 32767;
    w.typeAndEnter(QStringLiteral("10"));

    QVERIFY(w.errorShown());
    QCOMPARE(w.log(), QStringLiteral("7+3=10 √")); // written before the count failed
    QCOMPARE(w.state().rightCount, 32767);
    QCOMPARE(w.text("lbltrue"), QStringLiteral("0"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("0.00%"));
    QCOMPARE(w.text("txtinput"), QStringLiteral("10"));

    w.click("cmdclear"); // the window goes on working
    QCOMPARE(w.logLines(), 0);
    w.click("cmdct");
    QVERIFY(!w.text("txtct").isEmpty());
}

void TestForm1Behaviour::totalAboveItsLimit() {
    Window w;
    w.ask(7, "+", 3, 10.0f);
    w.state().rightCount = 32000;
    w.state().wrongCount = 767;
    w.typeAndEnter(QStringLiteral("10"));

    QVERIFY(w.errorShown());
    QCOMPARE(w.text("lbltrue"), QStringLiteral("32001")); // counted and shown
    QCOMPARE(w.text("lblzql"), QStringLiteral("0.00%"));  // the accuracy could not be formed
    QCOMPARE(w.text("txtinput"), QStringLiteral("10"));
}

void TestForm1Behaviour::secondsAtTheirLimitReportedOnce() {
    Window w;
    w.click("cmdct");
    w.timer()->stop();
    w.state().elapsedSeconds = 32766;
    w.form.Timer1_Timer();
    QCOMPARE(w.text("lbltime"), QStringLiteral("32767秒"));

    w.timer()->setInterval(10);
    w.timer()->start();
    QTRY_VERIFY(w.errorShown());
    w.dismissError();
    QTest::qWait(100); // ten more ticks at the limit
    QVERIFY(!w.errorShown());
    QCOMPARE(w.text("lbltime"), QStringLiteral("32767秒"));
    QCOMPARE(w.state().elapsedSeconds, 32767);

    w.ask(1, "+", 1, 2.0f); // the quiz goes on
    w.typeAndEnter(QStringLiteral("2"));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
}

void TestForm1Behaviour::exitEndsTheProgram() {
    Window w;
    w.ask(1, "+", 1, 2.0f);
    QTimer::singleShot(0, &w.form, [&] { w.click("cmdexit"); });
    QCOMPARE(QApplication::exec(), 0);
}

void TestForm1Behaviour::closingTheWindowEndsTheProgram() {
    Window w;
    w.ask(1, "+", 1, 2.0f);
    w.typeAndEnter(QString(40, QLatin1Char('9'))); // a message stays open meanwhile
    QVERIFY(w.errorShown());
    QTimer::singleShot(0, &w.form, [&] { w.form.close(); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestForm1Behaviour)
#include "tst_form1_behaviour.moc"
