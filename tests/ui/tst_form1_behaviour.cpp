// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"
#include "engine/limits.h"
#include "exact_compare.h"
#include "form1_window.h"
#include "platform_report.h"
#include "qt_chinese_texts.h"
#include "quiz_fixtures.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

QString message(tallywick::Limit limit) {
    return QString::fromUtf8(tallywick::LimitReached(limit).what());
}

// Whether any of the four score frames lies under a rectangle of the screen.
bool coversScores(Form1& form, const QRect& onScreen) {
    for (const char* name : {"frmtime", "frmtrue", "frmfalse", "frmzql"}) {
        const auto* frame = form.findChild<QWidget*>(QLatin1String(name));
        if (QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size()).intersects(onScreen))
            return true;
    }
    return false;
}

} // namespace

class TestForm1Behaviour : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(runsWhereClaimed());
        QVERIFY(loadQtChineseTexts(*qApp));
        applyApplicationLook();
    }
    void afterLoad();
    void askingAQuestion();
    void askingDropsTypedTextWithoutGrading();
    void typingSwitchesSubmitOn();
    void emptiedAnswerBoxHasNothingToUndo_data();
    void emptiedAnswerBoxHasNothingToUndo();
    void answers_data();
    void answers();
    void answerShowsInTheLogOnScreen();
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
    void errorMessageStaysOutOfTheWay_data();
    void errorMessageStaysOutOfTheWay();
    void qtTextsAreChinese();
    void screenReaderHearsTheRound();
    void logReadsAsTextLineByLine();
    void logSaysOnlyWhatItShows();
    void errorMessageClosesWhenThePupilMovesOn_data();
    void errorMessageClosesWhenThePupilMovesOn();
    void messageAtAnotherControlGivesTheFirstItsWordsBack();
    void messageAfterNewWordsGivesBackTheNewOnes();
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
    COMPARE_EXACTLY(w.state().answer, 0.0f);
}

void TestForm1Behaviour::askingAQuestion() {
    Window w;
    w.ask(10, "/", 3);
    QVERIFY(w.timer()->isActive());
    QCOMPARE(w.text("txtct"), QStringLiteral("10/3"));
    QCOMPARE(w.random.reseeds, 1);
    QVERIFY(w.random.exhausted()); // three draws
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.focus(), QStringLiteral("txtinput"));
}

void TestForm1Behaviour::askingDropsTypedTextWithoutGrading() {
    Window w;
    w.ask(6, "*", 7);
    QTest::keyClicks(w.get("txtinput"), QStringLiteral("42"));
    QVERIFY(w.submitOn());
    w.ask(2, "+", 2);
    QCOMPARE(w.text("txtct"), QStringLiteral("2+2"));
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.state().rightCount + w.state().wrongCount, 0);
    QCOMPARE(w.answersInLog(), 0);
}

void TestForm1Behaviour::typingSwitchesSubmitOn() {
    Window w;
    w.ask(7, "+", 3);
    QTest::keyClick(w.get("txtinput"), Qt::Key_5);
    QVERIFY(w.submitOn());
    QTest::keyClick(w.get("txtinput"), Qt::Key_Backspace); // emptied by hand: stays on
    QVERIFY(w.submitOn());
    w.click("cmdtj"); // grades the empty text
    QCOMPARE(w.text("lblfalse"), QStringLiteral("1"));
}

void TestForm1Behaviour::emptiedAnswerBoxHasNothingToUndo_data() {
    QTest::addColumn<QByteArray>("emptiedBy");
    QTest::newRow("an answer") << QByteArray("cmdtj");
    QTest::newRow("a new question") << QByteArray("cmdct");
    QTest::newRow("清空") << QByteArray("cmdclear");
}

// Ctrl+Z in the emptied answer box brings back no earlier answer, and leaves 提交 as it was.
void TestForm1Behaviour::emptiedAnswerBoxHasNothingToUndo() {
    QFETCH(QByteArray, emptiedBy);
    Window w;
    w.ask(7, "+", 3);
    QTest::keyClicks(w.get("txtinput"), QStringLiteral("10"));
    w.random.queueQuestion(2, "+", 2);
    w.click(emptiedBy.constData());
    const bool submitOn = w.submitOn();
    w.get("txtinput")->setFocus();
    QTest::keyClick(w.get("txtinput"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.text("txtinput"), QString());
    QCOMPARE(w.submitOn(), submitOn);
}

void TestForm1Behaviour::answers_data() {
    QTest::addColumn<int>("num1");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("num2");
    QTest::addColumn<QString>("typed"); // logged as typed
    QTest::addColumn<bool>("right");

    QTest::newRow("right") << 7 << "+" << 3 << "10" << true;
    QTest::newRow("wrong") << 7 << "+" << 3 << "11" << false;
    QTest::newRow("trailing text") << 7 << "+" << 3 << "10abc" << true;
    QTest::newRow("full width") << 7 << "+" << 3 << "１０" << true;
    QTest::newRow("a half rounded up") << 1 << "/" << 8 << "0.13" << true;
    QTest::newRow("not to the even neighbour") << 1 << "/" << 8 << "0.12" << false;
    QTest::newRow("5/8 rounded up") << 5 << "/" << 8 << "0.63" << true;
    QTest::newRow("5/8 not down") << 5 << "/" << 8 << "0.62" << false;
    QTest::newRow("ideographic full stop") << 1 << "/" << 2 << "0。5" << true;
    QTest::newRow("full width, ideographic stop") << 2 << "/" << 3 << "０。６７" << true;
    QTest::newRow("negative") << 3 << "-" << 8 << "-5" << true;
    QTest::newRow("blanks logged as typed") << 7 << "+" << 3 << " 10 " << true;
    QTest::newRow("every full-width digit") << 9 << "*" << 9 << "８１" << true;
}

void TestForm1Behaviour::answers() {
    QFETCH(int, num1);
    QFETCH(QString, op);
    QFETCH(int, num2);
    QFETCH(QString, typed);
    QFETCH(bool, right);

    Window w;
    w.ask(num1, qPrintable(op), num2);
    type(w.get("txtinput"), typed);
    w.click("cmdtj");
    QCOMPARE(w.text("lbltrue"), right ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(w.text("lblfalse"), right ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(w.text("lblzql"), right ? QStringLiteral("100%") : QStringLiteral("0%"));
    const tallywick::QuizState asked = w.state();
    QCOMPARE(
        w.logShown(),
        w.logShowing(asked, typed, right ? tallywick::Verdict::Right : tallywick::Verdict::Wrong));
    QCOMPARE(w.text("txtct"), QString());
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    QCOMPARE(w.state().num1, num1); // the question stays after grading
}

// The log's new line reaches the screen by itself, with nothing but the event loop running:
// what the window system shows is read back, not painted anew for the test.
void TestForm1Behaviour::answerShowsInTheLogOnScreen() {
    Window w;
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    const auto* log = w.get("Picture1");
    const auto logOnScreen = [&] {
        QCoreApplication::processEvents();
        const QPixmap window = w.form.screen()->grabWindow(w.form.winId());
        const qreal scale = window.devicePixelRatio();
        const QRect area(log->geometry().topLeft() * scale, log->size() * scale);
        return window.toImage().copy(area);
    };
    const QImage before = logOnScreen();
    w.ask(7, "+", 3);
    w.typeAndEnter(QStringLiteral("10"));
    QCOMPARE(w.answersInLog(), 1);
    QVERIFY(logOnScreen() != before);
}

void TestForm1Behaviour::enterGradesEvenWhileSubmitIsOff() {
    Window w;
    // Before any question, the empty box reads as 0, the initial answer.
    QTest::mouseClick(w.get("txtinput"), Qt::LeftButton);
    QVERIFY(!w.submitOn());
    QTest::keyClick(w.get("txtinput"), Qt::Key_Return);
    QCOMPARE(w.heardLog(), QStringList{QStringLiteral("还没有题目，你的答案 空，对")});
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
    QVERIFY(!w.timer()->isActive());

    // After an answer the box is empty and Submit off; Enter grades the same question again.
    w.ask(4, "+", 4);
    w.typeAndEnter(QStringLiteral("8"));
    QTest::mouseClick(w.get("txtinput"), Qt::LeftButton);
    QTest::keyClick(w.get("txtinput"), Qt::Key_Return);
    QCOMPARE(w.heardLog().last(), QStringLiteral("四 加 四，你的答案 空，错，正确结果是 八"));
}

void TestForm1Behaviour::keypadEnterGradesToo() {
    Window w;
    w.ask(2, "*", 3);
    QTest::keyClicks(w.get("txtinput"), QStringLiteral("6"));
    QTest::keyClick(w.get("txtinput"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
    // On a focused button too, as Enter does.
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    w.random.queueQuestion(5, "+", 4);
    QTest::keyClick(w.get("cmdct"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.text("txtct"), QStringLiteral("5+4"));
}

void TestForm1Behaviour::keyboardOnlyRound() {
    Window w;
    w.random.queueQuestion(7, "+", 3);
    w.random.queueQuestion(2, "/", 3);
    w.random.queueQuestion(3, "-", 8);
    for (const char* typed : {"10", "0.6", "-5"}) {
        QCOMPARE(w.focus(), QStringLiteral("cmdct"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // asks
        QCOMPARE(w.focus(), QStringLiteral("txtinput"));
        w.typeAndEnter(QLatin1String(typed));
    }
    QCOMPARE(w.text("lbltrue"), QStringLiteral("2"));
    QCOMPARE(w.text("lblfalse"), QStringLiteral("1"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("66.7%"));
    QCOMPARE(w.heardLog(),
             (QStringList{QStringLiteral("七 加 三，你的答案 十，对"),
                          QStringLiteral("二 除以 三，你的答案 零点六，错，正确结果是 零点六七"),
                          QStringLiteral("三 减 八，你的答案 负五，对")}));
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
}

void TestForm1Behaviour::spaceClicksAFocusedButton() {
    Window w;
    w.random.queueQuestion(1, "*", 1);
    QTest::keyClick(w.get("cmdct"), Qt::Key_Space);
    QCOMPARE(w.text("txtct"), QStringLiteral("1*1"));
    QTest::keyClicks(w.get("txtinput"), QStringLiteral("1"));
    w.get("cmdtj")->setFocus();
    QTest::keyClick(w.get("cmdtj"), Qt::Key_Space);
    QCOMPARE(w.heardLog(), QStringList{QStringLiteral("一 乘 一，你的答案 一，对")});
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
    w.ask(7, "+", 3);
    w.typeAndEnter(QStringLiteral("10"));
    w.ask(5, "-", 5);
    QTest::keyClicks(w.get("txtinput"), typed);
    const QString time = w.text("lbltime");
    w.click("cmdclear");

    QCOMPARE(w.answersInLog(), 0);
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
        w.ask(1, "+", 1);
        w.typeAndEnter(QStringLiteral("2"));
    }
    w.click("cmdclear"); // does not move the next automatic clear
    for (int answer = 6; answer <= 15; ++answer) {
        w.ask(1, "+", 1);
        w.typeAndEnter(QStringLiteral("3"));
    }
    QCOMPARE(w.answersInLog(), 10);

    w.ask(1, "+", 1);
    w.typeAndEnter(QStringLiteral("2")); // the 16th
    QCOMPARE(w.answersInLog(), 0);
    QCOMPARE(w.text("txtct"), QString());
    QCOMPARE(w.text("txtinput"), QString());
    QVERIFY(!w.submitOn());
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("37.5%"));
    QCOMPARE(w.described("cmdct"),
             QStringLiteral("一 加 一，你的答案 二，对，答对 六 题，答错 十 题，"
                            "正确率 百分之三十七点五，记录已清空"));
    QCOMPARE(w.get<ResultsLogView>("Picture1")->spokenText(), QString());

    w.ask(1, "+", 1);
    w.typeAndEnter(QStringLiteral("2"));
    QCOMPARE(w.heardLog(), QStringList{QStringLiteral("一 加 一，你的答案 二，对")});
}

void TestForm1Behaviour::timerCountsFromTheFirstQuestion() {
    Window w;
    QVERIFY(!w.timer()->isActive());
    w.ask(1, "+", 2);
    QVERIFY(w.timer()->isActive());
    w.timer()->setInterval(20); // the same ticks, faster
    QVERIFY(QTest::qWaitFor([&] { return w.state().elapsedSeconds >= 2; }));
    QCOMPARE(w.text("lbltime"), QStringLiteral("%1秒").arg(w.state().elapsedSeconds));

    w.timer()->stop();
    w.state().elapsedSeconds = 57;
    w.ask(2, "+", 3); // a later question does not reset the count
    w.form.Timer1_Timer();
    QCOMPARE(w.text("lbltime"), QStringLiteral("58秒"));
}

void TestForm1Behaviour::timerKeepsItsPhaseAtLaterQuestions() {
    Window w;
    w.timer()->setInterval(60000); // a long period, so no tick falls between the clicks
    w.ask(1, "+", 2);
    QTest::qWait(50);
    const int remaining = w.timer()->remainingTime();
    QVERIFY(remaining < 60000);
    w.ask(2, "+", 3); // a restart would give the whole period again
    QVERIFY(w.timer()->remainingTime() <= remaining);
}

void TestForm1Behaviour::tooLargeAnswerKeepsTheSession() {
    Window w;
    w.ask(7, "+", 3);
    const QString question = w.text("txtct");
    w.typeAndEnter(fortyDigits());

    QVERIFY(w.errorShown());
    QCOMPARE(w.errorBox()->text(), message(tallywick::Limit::TypedNumber));
    // Heard at once, in words without the marks on screen: from the focused box, and from
    // the message itself, which a screen reader reads as a notification.
    const QString spoken =
        QStringLiteral("你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交");
    QCOMPARE(w.described("txtinput"), spoken);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(w.errorBox());
    QStringList boxSays;
    for (int child = 0; child < box->childCount(); ++child)
        boxSays << box->child(child)->text(QAccessible::Name);
    QVERIFY2(boxSays.contains(spoken), qPrintable(boxSays.join(QLatin1Char('|'))));
    QCOMPARE(w.answersInLog(), 0);
    QCOMPARE(w.text("lbltrue"), QStringLiteral("0"));
    QCOMPARE(w.text("lblfalse"), QStringLiteral("0"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("0.00%"));
    QCOMPARE(w.text("txtinput"), fortyDigits()); // still there to correct
    QCOMPARE(w.text("txtct"), question);

    w.dismissError();
    w.get<QLineEdit>("txtinput")->setFocus();
    w.get<QLineEdit>("txtinput")->clear();
    w.typeAndEnter(QStringLiteral("10"));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
    QCOMPARE(w.heardLog(), QStringList{QStringLiteral("七 加 三，你的答案 十，对")});
}

void TestForm1Behaviour::errorMessageStaysOutOfTheWay_data() {
    QTest::addColumn<int>("rightCount");
    QTest::addColumn<QString>("typed");
    QTest::newRow("a number too large") << 0 << fortyDigits();
    QTest::newRow("the answer count full, a wide message") << 32767 << QStringLiteral("10");
}

void TestForm1Behaviour::errorMessageStaysOutOfTheWay() {
    QFETCH(int, rightCount);
    QFETCH(QString, typed);
    Window w;
    w.ask(7, "+", 3);
    w.state().rightCount = static_cast<std::int16_t>(rightCount);
    w.typeAndEnter(typed);
    QVERIFY(w.errorShown());
    QMessageBox* box = w.errorBox();

    QVERIFY(!box->isModal());
    // A warning, under the program's name, which a screen reader says with it; its title bar
    // is ours to say, and says a close button and no maximise button.
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
             QStringLiteral("Tallywick"));
    QVERIFY(box->windowFlags() & Qt::CustomizeWindowHint);
    QVERIFY(box->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(box->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!coversScores(w.form, box->frameGeometry()));
    // Beside the score column, a small gap apart, and no further left than it must be: over
    // the log, level with its middle (both to a few pixels: the box's frame is taken to be the
    // window's, which on Windows is a little thicker).
    const auto* scores = w.get("frmtime");
    const int scoresLeft = scores->mapToGlobal(QPoint(0, 0)).x();
    const auto* log = w.get("Picture1");
    const QRect logOnScreen(log->mapToGlobal(QPoint(0, 0)), log->size());
    const QRect boxOnScreen = box->frameGeometry();
    const int gap = scoresLeft - (boxOnScreen.right() + 1);
    const int expectedGap = std::max(8, scoresLeft - logOnScreen.left() - boxOnScreen.width());
    QVERIFY2(
        gap >= expectedGap && gap <= expectedGap + 4,
        qPrintable(QStringLiteral("%1 pixels from the scores, not %2").arg(gap).arg(expectedGap)));
    QVERIFY2(qAbs(boxOnScreen.center().y() - logOnScreen.center().y()) <= 4,
             qPrintable(QStringLiteral("box %1 to %2, log %3 to %4")
                            .arg(boxOnScreen.top())
                            .arg(boxOnScreen.bottom())
                            .arg(logOnScreen.top())
                            .arg(logOnScreen.bottom())));
    // Whether it takes the keyboard is the window manager's to decide: the end-to-end test
    // checks that under one.
    QVERIFY(box->testAttribute(Qt::WA_ShowWithoutActivating));
    // So a screen reader reads it out as it appears, although it never has the focus.
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::Notification);
}

void TestForm1Behaviour::qtTextsAreChinese() {
    Window w;
    w.ask(7, "+", 3);
    w.typeAndEnter(fortyDigits());
    QCOMPARE(w.errorBox()->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));

    // The answer box's own menu: undo, redo, cut, copy, paste, delete, select all.
    auto* menu = w.get<QLineEdit>("txtinput")->createStandardContextMenu();
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts
                << action->text().section(QLatin1Char('\t'), 0, 0).section(QLatin1Char('('), 0, 0);
    delete menu;
    QCOMPARE(texts, (QStringList{"撤消", "重做", "剪切", "复制", "粘贴", "删除", "全选"}));
}

// What a screen reader says as the focus arrives: the question at the answer box, how the
// answer went and the score at 出题. Each score value is named with its frame's title.
void TestForm1Behaviour::screenReaderHearsTheRound() {
    Window w;
    QCOMPARE(w.named("lbltime"), QStringLiteral("用时 零秒"));
    QCOMPARE(w.named("lblzql"), QStringLiteral("正确率 百分之零点零零"));
    // Before a question the answer box says its tooltip, without the colon on screen.
    const QString prompt = QStringLiteral("请输入您的答案");
    QCOMPARE(w.described("txtinput"), prompt);

    w.ask(7, "*", 3);
    QCOMPARE(w.focus(), QStringLiteral("txtinput"));
    QCOMPARE(w.described("txtinput"), QStringLiteral("题目 七 乘 三"));
    QCOMPARE(w.described("txtct"), QStringLiteral("七 乘 三"));
    w.typeAndEnter(QStringLiteral("20"));
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    QCOMPARE(w.described("cmdct"), QStringLiteral("七 乘 三，你的答案 二十，错，正确结果是 二十一，"
                                                  "答对 零 题，答错 一 题，正确率 百分之零"));
    QCOMPARE(w.named("lblfalse"), QStringLiteral("答错题数 一"));
    // Words for the ear only: Shift+F1 shows them in no "What's This" bubble.
    QTest::keyClick(w.get("cmdct"), Qt::Key_F1, Qt::ShiftModifier);
    for (const QWidget* shown : QApplication::topLevelWidgets())
        QVERIFY2(!shown->isVisible() || !shown->inherits("QWhatsThat"),
                 "a What's This bubble shows at Shift+F1");
    // The question has gone from the screen, and from what the boxes say.
    QCOMPARE(w.described("txtinput"), prompt);
    QCOMPARE(w.described("txtct"), QString());

    w.ask(3, "-", 8);
    QCOMPARE(w.described("txtinput"), QStringLiteral("题目 三 减 八"));
    QCOMPARE(w.described("cmdct"), QString());
    w.typeAndEnter(QStringLiteral("-5"));
    QCOMPARE(w.described("cmdct"), QStringLiteral("三 减 八，你的答案 负五，对，"
                                                  "答对 一 题，答错 一 题，正确率 百分之五十"));
    QCOMPARE(w.named("lbltrue"), QStringLiteral("答对题数 一"));
    QCOMPARE(w.named("lblzql"), QStringLiteral("正确率 百分之五十"));

    w.state().elapsedSeconds = 41;
    w.form.Timer1_Timer();
    QCOMPARE(w.named("lbltime"), QStringLiteral("用时 四十二秒"));

    w.get("cmdclear")->setFocus();
    w.click("cmdclear");
    QCOMPARE(w.described("cmdct"), QStringLiteral("记录已清空"));
}

// The log box reads as a read-only text, one line in words per answer, the caret on the
// newest; the arrow keys move it line by line.
void TestForm1Behaviour::logReadsAsTextLineByLine() {
    Window w;
    w.ask(2, "/", 3);
    w.typeAndEnter(QStringLiteral("0.6"));
    w.ask(10, "+", 1);
    w.typeAndEnter(QStringLiteral("11"));

    QWidget* view = w.get("Picture1");
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(log->role(), QAccessible::EditableText);
    QCOMPARE(log->text(QAccessible::Name), QStringLiteral("答题记录"));
    QVERIFY(log->state().readOnly && log->state().multiLine && !log->state().editable);
    QAccessibleTextInterface* text = log->textInterface();
    QVERIFY(text);
    const QString first = QStringLiteral("二 除以 三，你的答案 零点六，错，正确结果是 零点六七");
    const QString second = QStringLiteral("十 加 一，你的答案 十一，对");
    QCOMPARE(text->text(0, text->characterCount()), first + QLatin1Char('\n') + second);
    const auto caretLine = [&] {
        int start = 0, end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
            .trimmed();
    };
    QCOMPARE(caretLine(), second);

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(caretLine(), first);
    QTest::keyClick(view, Qt::Key_Up); // stays on the first line
    QCOMPARE(caretLine(), first);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(caretLine(), second);
    text->setCursorPosition(3);
    QCOMPARE(caretLine(), first);
    // Wherever the caret is set in a line, from its first character to its newline, it
    // stands on that line; and a range of offsets reads exactly those characters.
    const int secondStart = int(first.size()) + 1;
    for (int offset : {0, int(first.size()) - 1, int(first.size())}) {
        text->setCursorPosition(offset);
        QCOMPARE(caretLine(), first);
    }
    for (int offset : {secondStart, secondStart + int(second.size()) - 1}) {
        text->setCursorPosition(offset);
        QCOMPARE(caretLine(), second);
    }
    QCOMPARE(text->text(secondStart, secondStart + 2), second.left(2));
    // A magnifier follows the caret to the box.
    QCOMPARE(text->characterRect(secondStart), log->rect());
    QVERIFY(!log->rect().isEmpty());

    // A pasted NUL is read as the symbol for null, so the rest of the line is read too.
    w.ask(1, "+", 1);
    w.get<QLineEdit>("txtinput")->setText(QString::fromUtf16(u"2\u00005", 3));
    QTest::keyClick(w.get("txtinput"), Qt::Key_Return);
    QCOMPARE(caretLine(), QStringLiteral("一 加 一，你的答案 二\u2400五，对"));
}

// The log reads out the answers it shows, no more: answers too long for one line take two,
// so eight fill the box, and a ninth is written where nothing of it can be seen.
void TestForm1Behaviour::logSaysOnlyWhatItShows() {
    Window w;
    QImage shown;
    for (int answer = 1; answer <= 9; ++answer) {
        w.ask(7, "+", 3);
        w.typeAndEnter(QStringLiteral("10 and some more"));
        QCOMPARE(w.heardLog().size(), std::min(answer, 8));
        QVERIFY(answer < 9 || w.logShown() == shown); // the ninth shows nothing
        shown = w.logShown();
    }
}

void TestForm1Behaviour::errorMessageClosesWhenThePupilMovesOn_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("确定") << "ok";
    QTest::newRow("its close button") << "close";
    QTest::newRow("an answer goes through by Enter") << "answer";
    QTest::newRow("an answer goes through by 提交") << "submit";
    QTest::newRow("a question") << "question";
}

// The message never waits for a mouse: Esc closes it, and so does the next answer or
// question that goes through. The answer box then says the question again.
void TestForm1Behaviour::errorMessageClosesWhenThePupilMovesOn() {
    QFETCH(QString, step);
    Window w;
    w.ask(7, "+", 3);
    w.typeAndEnter(fortyDigits());
    QVERIFY(w.errorShown());
    QCOMPARE(w.focus(), QStringLiteral("txtinput"));

    QTest::keyClick(w.get("txtinput"), Qt::Key_A); // other keys leave it open
    QVERIFY(w.errorShown());
    if (step == QLatin1String("Esc")) {
        QTest::keyClick(w.get("txtinput"), Qt::Key_Escape);
        QCOMPARE(w.described("txtinput"), QStringLiteral("题目 七 加 三"));
    } else if (step == QLatin1String("ok")) {
        QTest::mouseClick(w.errorBox()->button(QMessageBox::Ok), Qt::LeftButton);
        QCOMPARE(w.described("txtinput"), QStringLiteral("题目 七 加 三"));
    } else if (step == QLatin1String("close")) {
        w.errorBox()->close(); // as the close button in its title bar does
        QCOMPARE(w.described("txtinput"), QStringLiteral("题目 七 加 三"));
    } else if (step == QLatin1String("submit")) {
        w.get<QLineEdit>("txtinput")->setText(QStringLiteral("10"));
        w.click("cmdtj");
        QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
    } else if (step == QLatin1String("answer")) {
        w.get<QLineEdit>("txtinput")->setText(QStringLiteral("10"));
        QTest::keyClick(w.get("txtinput"), Qt::Key_Return);
        QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
        QCOMPARE(w.described("txtinput"), QStringLiteral("请输入您的答案"));
    } else {
        w.ask(1, "+", 2);
        QCOMPARE(w.described("txtinput"), QStringLiteral("题目 一 加 二"));
    }
    QVERIFY(!w.errorShown());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // nothing left to close
    QVERIFY(!w.errorShown());
}

// The message moves from the answer box to 提交: the answer box says its question again.
void TestForm1Behaviour::messageAtAnotherControlGivesTheFirstItsWordsBack() {
    Window w;
    w.ask(7, "+", 3);
    w.typeAndEnter(fortyDigits());
    QVERIFY(w.errorShown());
    QTest::keyClick(w.get("txtinput"), Qt::Key_Tab);
    QCOMPARE(w.focus(), QStringLiteral("cmdtj"));
    QTest::keyClick(w.get("cmdtj"), Qt::Key_Space); // the same answer, the same message
    QVERIFY(w.errorShown());
    QCOMPARE(w.described("txtinput"), QStringLiteral("题目 七 加 三"));
    QTest::keyClick(w.get("cmdtj"), Qt::Key_Escape);
    QCOMPARE(w.described("txtinput"), QStringLiteral("题目 七 加 三"));
    QVERIFY(w.described("cmdtj") != w.described("txtinput"));
}

// 清空 gives the answer box new words while its message is open; a second message there
// gives back those, not the question 清空 took away.
void TestForm1Behaviour::messageAfterNewWordsGivesBackTheNewOnes() {
    Window w;
    w.ask(7, "+", 3);
    w.typeAndEnter(fortyDigits());
    QVERIFY(w.errorShown());
    w.click("cmdclear");
    QCOMPARE(w.text("txtct"), QString());
    w.get("txtinput")->setFocus();
    w.typeAndEnter(fortyDigits());
    QVERIFY(w.errorShown());
    QTest::keyClick(w.get("txtinput"), Qt::Key_Escape);
    QCOMPARE(w.described("txtinput"), QStringLiteral("请输入您的答案"));
}

void TestForm1Behaviour::countAtItsLimit() {
    Window w;
    w.ask(7, "+", 3);
    w.state().rightCount = 32767;
    w.typeAndEnter(QStringLiteral("10"));

    QVERIFY(w.errorShown());
    QCOMPARE(w.errorBox()->text(), message(tallywick::Limit::AnswerCount));
    // written before the count failed
    QCOMPARE(w.heardLog(), QStringList{QStringLiteral("七 加 三，你的答案 十，对")});
    QCOMPARE(w.state().rightCount, 32767);
    QCOMPARE(w.text("lbltrue"), QStringLiteral("0"));
    QCOMPARE(w.text("lblzql"), QStringLiteral("0.00%"));
    QCOMPARE(w.text("txtinput"), QStringLiteral("10"));

    w.click("cmdclear"); // the window goes on working
    QCOMPARE(w.answersInLog(), 0);
    w.ask(9, "-", 4);
    QCOMPARE(w.text("txtct"), QStringLiteral("9-4"));

    // From now on no answer is counted, so no automatic clear comes: the log keeps what
    // can be seen, 15 lines and the top of a 16th, and forgets the rest.
    w.dismissError();
    for (int answer = 0; answer < 100; ++answer) {
        w.get<QLineEdit>("txtinput")->setFocus();
        w.typeAndEnter(QStringLiteral("5"));
    }
    // The answer box keeps each uncounted answer, so the typed text grows and wraps: the
    // sixteen lines show twelve answers, which are what a screen reader reads, and one more
    // shows nothing.
    QCOMPARE(w.heardLog().size(), 12);
    const QImage full = w.logShown();
    w.get<QLineEdit>("txtinput")->setFocus();
    w.typeAndEnter(QStringLiteral("5"));
    QCOMPARE(w.logShown(), full);
    QCOMPARE(w.heardLog().size(), 12);
    QCOMPARE(w.state().rightCount, 32767);
}

void TestForm1Behaviour::totalAboveItsLimit() {
    Window w;
    w.ask(7, "+", 3);
    w.state().rightCount = 32000;
    w.state().wrongCount = 767;
    w.typeAndEnter(QStringLiteral("10"));

    QVERIFY(w.errorShown());
    QCOMPARE(w.errorBox()->text(), message(tallywick::Limit::AnswerCount));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("32001")); // counted and shown
    QCOMPARE(w.text("lblzql"), QStringLiteral("0.00%"));  // the accuracy could not be formed
    QCOMPARE(w.text("txtinput"), QStringLiteral("10"));
}

void TestForm1Behaviour::secondsAtTheirLimitReportedOnce() {
    Window w;
    w.ask(1, "+", 2);
    w.timer()->stop();
    w.state().elapsedSeconds = 32766;
    w.form.Timer1_Timer();
    QCOMPARE(w.text("lbltime"), QStringLiteral("32767秒"));

    w.timer()->setInterval(10);
    w.timer()->start();
    QVERIFY(QTest::qWaitFor([&] { return w.errorShown(); }));
    QCOMPARE(w.errorBox()->text(), message(tallywick::Limit::Seconds));
    w.dismissError();
    QTest::qWait(100); // ten more ticks at the limit
    QVERIFY(!w.errorShown());
    QCOMPARE(w.text("lbltime"), QStringLiteral("32767秒"));
    QCOMPARE(w.state().elapsedSeconds, 32767);

    w.ask(1, "+", 1); // the quiz goes on
    w.typeAndEnter(QStringLiteral("2"));
    QCOMPARE(w.text("lbltrue"), QStringLiteral("1"));
}

void TestForm1Behaviour::exitEndsTheProgram() {
    Window w;
    w.ask(1, "+", 1);
    QTimer::singleShot(0, &w.form, [&] { w.click("cmdexit"); });
    QCOMPARE(QApplication::exec(), 0);
}

void TestForm1Behaviour::closingTheWindowEndsTheProgram() {
    Window w;
    w.ask(1, "+", 1);
    w.typeAndEnter(fortyDigits()); // a message stays open meanwhile
    QVERIFY(w.errorShown());
    QTimer::singleShot(0, &w.form, [&] { w.form.close(); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestForm1Behaviour)
#include "tst_form1_behaviour.moc"
