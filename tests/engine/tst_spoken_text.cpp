// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/limits.h"
#include "engine/spoken_text.h"
#include "quiz_fixtures.h"
#include "text_helpers.h"

#include <QTest>

#include <limits>

using namespace tallywick;

Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(QuizState)

// What a screen reader is given to say: words for every symbol a synthesiser would name.
class TestSpokenText : public QObject {
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void numbers_data();
    void numbers();
    void score_data();
    void score();
    void scoreAtTheCountLimit();
};

void TestSpokenText::result_data() {
    QTest::addColumn<QuizState>("state");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("add, right") << question(2, "+", 5, 7.0f) << "7" << Verdict::Right
                                << "2 加 5，你的答案 7，对";
    QTest::newRow("subtract, negative result")
        << question(3, "-", 8, -5.0f) << "5" << Verdict::Wrong
        << "3 减 8，你的答案 5，错，正确结果是 负5";
    QTest::newRow("multiply, wrong") << question(7, "*", 3, 21.0f) << "20" << Verdict::Wrong
                                     << "7 乘 3，你的答案 20，错，正确结果是 21";
    QTest::newRow("divide, two decimals") << question(10, "/", 3, 3.33f) << "3.3" << Verdict::Wrong
                                          << "10 除以 3，你的答案 3.3，错，正确结果是 3.33";
    QTest::newRow("nothing typed") << question(1, "+", 1, 2.0f) << "" << Verdict::Wrong
                                   << "1 加 1，你的答案 空，错，正确结果是 2";
    QTest::newRow("before the first question")
        << QuizState{} << "5" << Verdict::Wrong << "还没有题目，你的答案 5，错，正确结果是 0";
}

void TestSpokenText::result() {
    QFETCH(QuizState, state);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, spoken);
    QCOMPARE(qs(spokenResult(state, utf8(typed), verdict)), spoken);
}

void TestSpokenText::numbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("plain") << "12"
                           << "12";
    QTest::newRow("hyphen-minus") << "-2.5"
                                  << "负2.5";
    QTest::newRow("full-width minus") << "－3"
                                      << "负3";
    QTest::newRow("minus sign") << "−3"
                                << "负3";
    QTest::newRow("every minus") << "--1"
                                 << "负负1";
    QTest::newRow("letters as typed") << "abc"
                                      << "abc";
}

void TestSpokenText::numbers() {
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    QCOMPARE(qs(spokenNumber(utf8(typed))), spoken);
}

void TestSpokenText::score_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("half") << 1 << 1 << "答对 1 题，答错 1 题，正确率 百分之50";
    QTest::newRow("one decimal") << 2 << 1 << "答对 2 题，答错 1 题，正确率 百分之66.7";
    QTest::newRow("all wrong") << 0 << 3 << "答对 0 题，答错 3 题，正确率 百分之0";
}

void TestSpokenText::score() {
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, spoken);
    QuizState state;
    state.rightCount = static_cast<std::int16_t>(right);
    state.wrongCount = static_cast<std::int16_t>(wrong);
    QCOMPARE(qs(spokenScore(state)), spoken);
}

void TestSpokenText::scoreAtTheCountLimit() {
    QuizState state;
    state.rightCount = std::numeric_limits<std::int16_t>::max();
    state.wrongCount = 1;
    QVERIFY_THROWS_EXCEPTION(LimitReached, spokenScore(state));
}

QTEST_APPLESS_MAIN(TestSpokenText)
#include "tst_spoken_text.moc"
