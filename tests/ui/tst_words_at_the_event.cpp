// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"
#include "form1_window.h"
#include "platform_report.h"
#include "qt_chinese_texts.h"
#include "quiz_fixtures.h"

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// What assistive technology is told as it happens: at each focus event, and at each change of
// the focused control's name or words, what that control says at that moment. A screen reader
// may take a control's words with the event (UI Automation clients register for events with a
// cache request) or ask for them later (Orca): only the first hears what this records.
// Also a change of the text or caret of a control before the focus reaches it in the same
// step: Qt's AT-SPI bridge reports each text change with a caret move, and a screen reader
// that gets to it once the focus has moved takes it for the focus arriving, and then says
// nothing of the focus event itself (seen with Orca 48 on a busy machine).
class Told {
public:
    Told() {
        instance_ = this;
        previous_ = QAccessible::installUpdateHandler(&Told::record);
    }
    ~Told() {
        QAccessible::installUpdateHandler(previous_);
        instance_ = nullptr;
    }
    // What was told; of the text changes, those in a control the focus then reached.
    QStringList take() {
        QStringList told;
        for (auto entry = told_.cbegin(); entry != told_.cend(); ++entry) {
            const QString focusThere = QStringLiteral("focus %1:").arg(entry->mid(5));
            if (!entry->startsWith(QLatin1String("text ")) ||
                std::any_of(entry, told_.cend(),
                            [&](const QString& later) { return later.startsWith(focusThere); }))
                told << *entry;
        }
        told_.clear();
        return told;
    }

private:
    static void record(QAccessibleEvent* event) {
        const auto type = event->type();
        auto* control = qobject_cast<QWidget*>(event->object());
        if (!control)
            return;
        QAccessibleInterface* face = event->accessibleInterface();
        if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextInserted ||
             type == QAccessible::TextRemoved || type == QAccessible::TextUpdated) &&
            control != QApplication::focusWidget()) {
            instance_->told_ << QStringLiteral("text %1").arg(face->text(QAccessible::Name));
            return;
        }
        if (type != QAccessible::Focus && type != QAccessible::DescriptionChanged &&
            type != QAccessible::NameChanged)
            return;
        if (type != QAccessible::Focus && control != QApplication::focusWidget())
            return; // a control without the focus is not read out as it changes
        QString says = face->text(QAccessible::Description);
#ifdef Q_OS_WIN
        // Where UI Automation clients other than NVDA look: it must say the same.
        if (const QString help = face->text(QAccessible::Help); help != says)
            says += QStringLiteral(" [help text: %1]").arg(help);
#endif
        instance_->told_ << QStringLiteral("%1 %2: %3")
                                .arg(type == QAccessible::Focus ? QStringLiteral("focus")
                                                                : QStringLiteral("words"),
                                     face->text(QAccessible::Name), says);
    }

    static inline Told* instance_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QStringList told_;
};

} // namespace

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
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QStringList>("told");

    QTest::newRow("the first question") << "question" << QStringList{"focus 答案: 题目 七 加 三"};
    QTest::newRow("a right answer")
        << "right"
        << QStringList{
               "focus 出题: 七 加 三，你的答案 十，对，答对 一 题，答错 零 题，正确率 百分之一百"};
    QTest::newRow("a wrong answer, a decimal result")
        << "wrong"
        << QStringList{"focus 出题: 二 除以 三，你的答案 零点六，错，正确结果是 零点六七，"
                       "答对 零 题，答错 一 题，正确率 百分之零"};
    QTest::newRow("the sixteenth answer") << "sixteenth"
                                          << QStringList{"focus 出题: 一 加 一，你的答案 二，对，"
                                                         "答对 十一 题，答错 五 题，"
                                                         "正确率 百分之六十八点八，记录已清空"};
    QTest::newRow("清空") << "clear" << QStringList{"focus 出题: 记录已清空"};
    QTest::newRow("40 digits, then Esc")
        << "too large"
        << QStringList{
               "words 答案: 你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交",
               "words 答案: 题目 七 加 三"};
    QTest::newRow("40 digits, Enter twice, then Esc")
        << "too large twice"
        << QStringList{
               "words 答案: 你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交",
               "words 答案: 你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交",
               "words 答案: 题目 七 加 三"};
    QTest::newRow("the timer's limit")
        << "seconds"
        << QStringList{
               "words 答案: 用时已经到了上限 三万二千七百六十七 秒，不再计时，你可以接着答题"};
}

void TestWordsAtTheEvent::saidAsTheFocusArrives() {
    QFETCH(QString, moment);
    Window w;
    QCOMPARE(w.focus(), QStringLiteral("cmdct"));
    const auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    // Everything before the moment is untold.
    if (moment == QLatin1String("right") || moment.startsWith(QLatin1String("too large")) ||
        moment == QLatin1String("seconds"))
        w.ask(7, "+", 3);
    else if (moment == QLatin1String("wrong"))
        w.ask(2, "/", 3);
    else if (moment == QLatin1String("sixteenth")) {
        w.ask(1, "+", 1);
        w.state().rightCount = 10;
        w.state().wrongCount = 5;
    } else if (moment == QLatin1String("clear")) {
        w.ask(1, "+", 1);
        w.typeAndEnter(QStringLiteral("2"));
        w.get("cmdclear")->setFocus();
    }
    if (moment == QLatin1String("seconds")) {
        w.timer()->stop();
        w.state().elapsedSeconds = 32767;
        w.timer()->setInterval(10);
    }

    Told told;
    if (moment == QLatin1String("question")) {
        w.random.queueQuestion(7, "+", 3);
        press(Qt::Key_Return);
    } else if (moment == QLatin1String("right") || moment == QLatin1String("sixteenth")) {
        w.typeAndEnter(QString::number(w.state().num1 + w.state().num2));
    } else if (moment == QLatin1String("wrong")) {
        w.typeAndEnter(QStringLiteral("0.6"));
    } else if (moment == QLatin1String("clear")) {
        press(Qt::Key_Space);
    } else if (moment.startsWith(QLatin1String("too large"))) {
        w.typeAndEnter(fortyDigits());
        if (moment.endsWith(QLatin1String("twice")))
            press(Qt::Key_Return);
        QVERIFY(w.errorShown());
        press(Qt::Key_Escape);
        QVERIFY(!w.errorShown());
    } else if (moment == QLatin1String("seconds")) {
        w.timer()->start();
        QVERIFY(QTest::qWaitFor([&] { return w.errorShown(); }));
    }
    QTEST(told.take(), "told");
}

QTEST_MAIN(TestWordsAtTheEvent)
#include "tst_words_at_the_event.moc"
