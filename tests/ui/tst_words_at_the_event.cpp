// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility_told.h"
#include "application_look.h"
#include "form1_window.h"
#include "platform_report.h"
#include "qt_chinese_texts.h"
#include "quiz_fixtures.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// What a control says as the focus arrives, after its own name: on AT-SPI the words follow
// the name in the name itself; on Windows they are its description (and help text).
QString atFocus(const char* own, const char* words) {
#ifdef Q_OS_WIN
    return QStringLiteral("focus %1: %2").arg(QString::fromUtf8(own), QString::fromUtf8(words));
#else
    return QStringLiteral("focus %1，%2").arg(QString::fromUtf8(own), QString::fromUtf8(words));
#endif
}

void press(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

// A step of a row: what happens before the moment, untold, and the moment itself.
using Step = void (*)(Window&);

void nothing(Window&) {}

void askSevenPlusThree(Window& w) {
    w.ask(7, "+", 3);
}

void tooLarge(Window& w) {
    w.typeAndEnter(fortyDigits());
    QVERIFY(w.errorShown());
}

void closeTheMessage(Window& w) {
    press(Qt::Key_Escape);
    QVERIFY(!w.errorShown());
}

void answerRight(Window& w) {
    w.typeAndEnter(QString::number(w.state().num1 + w.state().num2));
}

} // namespace

Q_DECLARE_METATYPE(Step)

// Every handler gives a control its words before the focus moves to it, and says each thing
// once. Needs the platform's accessibility switched on, as a screen reader switches it on:
// without it Qt sends no accessibility events at all. On X that is Qt's AT-SPI bridge,
// which with_accessibility.py switches on; on Windows, UI Automation's first request.
class TestWordsAtTheEvent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(runsWhereClaimed());
        QVERIFY(loadQtChineseTexts(*qApp));
        applyApplicationLook();
#ifdef Q_OS_WIN
        // What a UI Automation client's first request for a window's element sends it.
        constexpr LPARAM UiaRootObjectId = -25; // uiautomationcoreapi.h
        QWidget window;
        window.show();
        SendMessageW(HWND(window.winId()), WM_GETOBJECT, 0, UiaRootObjectId);
#endif
        // The bridge switches itself on once it has found the accessibility bus.
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }),
                 "the platform's accessibility stays off: no events to see");
    }
    void saidAsTheFocusArrives_data();
    void saidAsTheFocusArrives();
};

void TestWordsAtTheEvent::saidAsTheFocusArrives_data() {
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("moment");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("the first question") << Step(nothing) << Step([](Window& w) {
        w.random.queueQuestion(7, "+", 3);
        press(Qt::Key_Return);
    }) << QStringList{atFocus("答案", "题目 七 加 三")};
    QTest::newRow("a right answer")
        << Step(askSevenPlusThree) << Step(answerRight)
        << QStringList{atFocus(
               "出题", "七 加 三，你的答案 十，对，答对 一 题，答错 零 题，正确率 百分之一百")};
    QTest::newRow("a wrong answer, a decimal result")
        << Step([](Window& w) { w.ask(2, "/", 3); })
        << Step([](Window& w) { w.typeAndEnter(QStringLiteral("0.6")); })
        << QStringList{atFocus("出题", "二 除以 三，你的答案 零点六，错，正确结果是 零点六七，"
                                       "答对 零 题，答错 一 题，正确率 百分之零")};
    QTest::newRow("the sixteenth answer")
        << Step([](Window& w) {
               w.ask(1, "+", 1);
               w.state().rightCount = 10;
               w.state().wrongCount = 5;
           })
        << Step(answerRight)
        << QStringList{atFocus("出题", "一 加 一，你的答案 二，对，答对 十一 题，答错 五 题，"
                                       "正确率 百分之六十八点八，记录已清空")};
    QTest::newRow("清空") << Step([](Window& w) {
        w.ask(1, "+", 1);
        w.typeAndEnter(QStringLiteral("2"));
        w.get("cmdclear")->setFocus();
    }) << Step([](Window&) { press(Qt::Key_Space); })
                          << QStringList{atFocus("出题", "记录已清空")};
    QTest::newRow("40 digits, then Esc")
        << Step(askSevenPlusThree) << Step([](Window& w) {
               tooLarge(w);
               closeTheMessage(w);
           })
        << QStringList{
               "words 答案: 你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交",
               "words 答案: 题目 七 加 三"};
    QTest::newRow("40 digits, Enter twice, then Esc")
        << Step(askSevenPlusThree) << Step([](Window& w) {
               tooLarge(w);
               press(Qt::Key_Return);
               closeTheMessage(w);
           })
        << QStringList{
               "words 答案: 你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交",
               "words 答案: 你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交",
               "words 答案: 题目 七 加 三"};
    QTest::newRow("the timer's limit")
        << Step([](Window& w) {
               w.ask(7, "+", 3);
               w.timer()->stop();
               w.state().elapsedSeconds = 32767;
               w.timer()->setInterval(10);
           })
        << Step([](Window& w) {
               w.timer()->start();
               QVERIFY(QTest::qWaitFor([&] { return w.errorShown(); }));
           })
        << QStringList{
               "words 答案: 用时已经到了上限 三万二千七百六十七 秒，不再计时，你可以接着答题"};
}

// Everything before the moment is untold.
void TestWordsAtTheEvent::saidAsTheFocusArrives() {
    QFETCH(Step, before);
    QFETCH(Step, moment);
    Window w;
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    before(w);
    Told told;
    moment(w);
    QTEST(told.take(), "told");
}

QTEST_MAIN(TestWordsAtTheEvent)
#include "tst_words_at_the_event.moc"
