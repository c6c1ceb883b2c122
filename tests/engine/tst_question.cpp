// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/question.h"
#include "exact_compare.h"
#include "runtime/random_source.h"
#include "scripted_random.h"
#include "stepping_clock.h"
#include "text_helpers.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace tallywick;

// The largest float below 1: the top of what a random source may return.
const float AlmostOne = std::nextafter(1.0f, 0.0f);

class TestQuestion : public QObject {
    Q_OBJECT

private slots:
    void drawsMapToOperandsAndOperators_data();
    void drawsMapToOperandsAndOperators();
    void answers_data();
    void answers();
    void reseedsOnceAndDrawsThreeTimes();
    void replacesQuestionAndKeepsCounters();
    void realSourceCoversEveryValue();
    void quickSuccessionVaries();
};

void TestQuestion::drawsMapToOperandsAndOperators_data() {
    QTest::addColumn<float>("r1");
    QTest::addColumn<float>("r2");
    QTest::addColumn<float>("r3");
    QTest::addColumn<int>("num1");
    QTest::addColumn<int>("num2");
    QTest::addColumn<int>("opIndex");
    QTest::addColumn<QString>("opText");

    QTest::newRow("all zero") << 0.0f << 0.0f << 0.0f << 1 << 1 << 1 << "+";
    QTest::newRow("all almost one") << AlmostOne << AlmostOne << AlmostOne << 10 << 10 << 4 << "/";
    QTest::newRow("just under a tenth")
        << std::nextafter(0.1f, 0.0f) << 0.1f << 0.25f << 1 << 2 << 2 << "-";
    QTest::newRow("operator edges")
        << 0.5f << 0.95f << std::nextafter(0.75f, 0.0f) << 6 << 10 << 3 << "*";
    QTest::newRow("three quarters") << 0.05f << 0.95f << 0.75f << 1 << 10 << 4 << "/";
}

void TestQuestion::drawsMapToOperandsAndOperators() {
    QFETCH(float, r1);
    QFETCH(float, r2);
    QFETCH(float, r3);

    QuizState state;
    ScriptedRandom random{r1, r2, r3};
    newQuestion(state, random);

    QTEST(int{state.num1}, "num1");
    QTEST(int{state.num2}, "num2");
    QTEST(int{state.opIndex}, "opIndex");
    QTEST(qs(state.opText), "opText");
}

void TestQuestion::answers_data() {
    QTest::addColumn<int>("num1");
    QTest::addColumn<int>("num2");
    QTest::addColumn<int>("opIndex");
    QTest::addColumn<float>("answer");
    QTest::addColumn<QString>("text");

    QTest::newRow("7+3") << 7 << 3 << 1 << 10.0f << "7+3";
    QTest::newRow("10+10") << 10 << 10 << 1 << 20.0f << "10+10";
    QTest::newRow("3-8") << 3 << 8 << 2 << -5.0f << "3-8";
    QTest::newRow("4-4") << 4 << 4 << 2 << 0.0f << "4-4";
    QTest::newRow("10*10") << 10 << 10 << 3 << 100.0f << "10*10";
    QTest::newRow("1/8 half up") << 1 << 8 << 4 << 0.13f << "1/8";
    QTest::newRow("3/8 half up") << 3 << 8 << 4 << 0.38f << "3/8";
    QTest::newRow("5/8 half up") << 5 << 8 << 4 << 0.63f << "5/8";
    QTest::newRow("7/8 half up") << 7 << 8 << 4 << 0.88f << "7/8";
    QTest::newRow("9/8 half up") << 9 << 8 << 4 << 1.13f << "9/8";
    QTest::newRow("10/3") << 10 << 3 << 4 << 3.33f << "10/3";
    QTest::newRow("2/3") << 2 << 3 << 4 << 0.67f << "2/3";
    QTest::newRow("1/3") << 1 << 3 << 4 << 0.33f << "1/3";
    QTest::newRow("9/7") << 9 << 7 << 4 << 1.29f << "9/7";
    QTest::newRow("10/7") << 10 << 7 << 4 << 1.43f << "10/7";
    QTest::newRow("5/6") << 5 << 6 << 4 << 0.83f << "5/6";
    QTest::newRow("1/10") << 1 << 10 << 4 << 0.1f << "1/10";
    QTest::newRow("9/1") << 9 << 1 << 4 << 9.0f << "9/1";
    QTest::newRow("6/6") << 6 << 6 << 4 << 1.0f << "6/6";
}

void TestQuestion::answers() {
    QFETCH(int, num1);
    QFETCH(int, num2);
    QFETCH(int, opIndex);

    QuizState state;
    ScriptedRandom random{operandDraw(num1), operandDraw(num2), operatorDraw(opIndex)};
    newQuestion(state, random);

    QCOMPARE(int{state.num1}, num1);
    QCOMPARE(int{state.num2}, num2);
    QFETCH(float, answer);
    COMPARE_EXACTLY(state.answer, answer);
    QTEST(qs(questionText(state)), "text");
}

void TestQuestion::reseedsOnceAndDrawsThreeTimes() {
    QuizState state;
    ScriptedRandom random{0.2f, 0.3f, 0.4f};
    newQuestion(state, random);
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.exhausted());
}

void TestQuestion::replacesQuestionAndKeepsCounters() {
    QuizState state;
    state.rightCount = 5;
    state.wrongCount = 2;
    state.elapsedSeconds = 57;
    ScriptedRandom random{operandDraw(1), operandDraw(8), operatorDraw(4),
                          operandDraw(3), operandDraw(8), operatorDraw(2)};
    newQuestion(state, random);
    newQuestion(state, random);

    QCOMPARE(qs(questionText(state)), QStringLiteral("3-8"));
    COMPARE_EXACTLY(state.answer, -5.0f);
    QCOMPARE(state.rightCount, 5);
    QCOMPARE(state.wrongCount, 2);
    QCOMPARE(state.elapsedSeconds, 57);
}

void TestQuestion::realSourceCoversEveryValue() {
    ClockSeededRandom random{SteppingClock()};
    QuizState state;
    std::set<int> firsts, seconds;
    std::set<std::string> operators;
    for (int i = 0; i < 2000; ++i) {
        newQuestion(state, random);
        QVERIFY(state.num1 >= 1 && state.num1 <= 10);
        QVERIFY(state.num2 >= 1 && state.num2 <= 10);
        QVERIFY(state.opIndex >= 1 && state.opIndex <= 4);
        QVERIFY(state.answer >= -9.0f && state.answer <= 100.0f);
        firsts.insert(state.num1);
        seconds.insert(state.num2);
        operators.insert(state.opText);
    }
    QCOMPARE(firsts.size(), 10u);
    QCOMPARE(seconds.size(), 10u);
    QVERIFY((operators == std::set<std::string>{"+", "-", "*", "/"}));
}

void TestQuestion::quickSuccessionVaries() {
    ClockSeededRandom random{SteppingClock()}; // questions a nanosecond apart
    QuizState state;
    std::set<std::string> texts;
    for (int i = 0; i < 10; ++i) {
        newQuestion(state, random);
        texts.insert(questionText(state));
    }
    QVERIFY(texts.size() > 1);
}

QTEST_APPLESS_MAIN(TestQuestion)
#include "tst_question.moc"
