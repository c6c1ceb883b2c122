// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/elapsed_time.h"
#include "runtime/runtime_error.h"
#include "text_helpers.h"

#include <QTest>

using namespace tallywick;

class TestElapsedTime : public QObject {
    Q_OBJECT

private slots:
    void ticks_data();
    void ticks();
    void beforeTheFirstTick();
    void stopsAtTheLimit();
};

void TestElapsedTime::ticks_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("shown");

    QTest::newRow("first tick") << 0 << QStringLiteral("1秒");
    QTest::newRow("no minutes") << 74 << QStringLiteral("75秒");
    QTest::newRow("last tick") << 32766 << QStringLiteral("32767秒");
}

void TestElapsedTime::ticks() {
    QFETCH(int, before);
    QuizState state;
    state.elapsedSeconds = static_cast<std::int16_t>(before);
    QTEST(qs(tickSecond(state)), "shown");
    QCOMPARE(int{state.elapsedSeconds}, before + 1);
}

void TestElapsedTime::beforeTheFirstTick() {
    QCOMPARE(qs(secondsText(0)), QStringLiteral("0秒"));
}

void TestElapsedTime::stopsAtTheLimit() {
    QuizState state;
    state.elapsedSeconds = 32767;
    QVERIFY_THROWS_EXCEPTION(OverflowError, tickSecond(state));
    QCOMPARE(state.elapsedSeconds, 32767);
    QVERIFY_THROWS_EXCEPTION(OverflowError, tickSecond(state));
    QCOMPARE(state.elapsedSeconds, 32767);
}

QTEST_APPLESS_MAIN(TestElapsedTime)
#include "tst_elapsed_time.moc"
