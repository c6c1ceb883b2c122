// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grading.h"
#include "exact_compare.h"
#include "runtime/runtime_error.h"
#include "text_helpers.h"

#include <QTest>

using namespace tallywick;

Q_DECLARE_METATYPE(Verdict)

QuizState stateWithAnswer(float answer) {
    QuizState state;
    state.answer = answer;
    return state;
}

class TestGrading : public QObject {
    Q_OBJECT

private slots:
    void judgment_data();
    void judgment();
    void judgingThenCounting();
    void countText();
    void accuracyText_data();
    void accuracyText();
};

void TestGrading::judgment_data() {
    QTest::addColumn<float>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");

    QTest::newRow("right whole") << 10.0f << "10" << Verdict::Right;
    QTest::newRow("wrong whole") << 10.0f << "11" << Verdict::Wrong;
    QTest::newRow("empty vs 10") << 10.0f << "" << Verdict::Wrong;
    QTest::newRow("empty vs 0") << 0.0f << "" << Verdict::Right;
    QTest::newRow("letters vs 0") << 0.0f << "abc" << Verdict::Right;
    QTest::newRow("minus zero vs 0") << 0.0f << "-0" << Verdict::Right;
    QTest::newRow("0.0 vs 0") << 0.0f << "0.0" << Verdict::Right;
    QTest::newRow("5 before any question") << 0.0f << "5" << Verdict::Wrong;
    QTest::newRow("trailing letters") << 12.0f << "12abc" << Verdict::Right;
    QTest::newRow("fraction typed") << 1.0f << "1/3" << Verdict::Right;
    QTest::newRow("trailing minus") << 4.0f << "4-" << Verdict::Right;
    QTest::newRow("comma 0,33") << 0.33f << "0,33" << Verdict::Wrong;
    QTest::newRow("comma 1,5") << 1.5f << "1,5" << Verdict::Wrong;
    QTest::newRow("0.33 for 1/3") << 0.33f << "0.33" << Verdict::Right;
    QTest::newRow(".33 for 1/3") << 0.33f << ".33" << Verdict::Right;
    QTest::newRow("0.333 for 1/3") << 0.33f << "0.333" << Verdict::Wrong;
    QTest::newRow("0.13 for 1/8") << 0.13f << "0.13" << Verdict::Right;
    QTest::newRow("0.125 for 1/8") << 0.13f << "0.125" << Verdict::Wrong;
    QTest::newRow("0.63 for 5/8") << 0.63f << "0.63" << Verdict::Right;
    QTest::newRow("0.62 for 5/8") << 0.63f << "0.62" << Verdict::Wrong;
    QTest::newRow("negative") << -4.0f << "-4" << Verdict::Right;
    QTest::newRow("plus sign") << 4.0f << "+4" << Verdict::Right;
    QTest::newRow("same single above") << 12.0f << "12.0000001" << Verdict::Right;
    QTest::newRow("next single above") << 12.0f << "12.000001" << Verdict::Wrong;
    QTest::newRow("same single 0.33") << 0.33f << "0.33000001" << Verdict::Right;
    QTest::newRow("next single 0.33") << 0.33f << "0.3300001" << Verdict::Wrong;
    QTest::newRow("full width") << 12.0f << QStringLiteral("１２") << Verdict::Right;
    QTest::newRow("38 digits") << 10.0f << QString(38, QLatin1Char('9')) << Verdict::Wrong;
    QTest::newRow("40 digits behind zeros")
        << 10.0f << QStringLiteral("000") + QString(37, QLatin1Char('1')) << Verdict::Wrong;
}

void TestGrading::judgment() {
    QFETCH(float, answer);
    QFETCH(QString, typed);
    const QuizState state = stateWithAnswer(answer);
    QTEST(judgeAnswer(state, utf8(typed)), "verdict");
}

// Judging changes nothing; counting adds one to the verdict's counter; the question stays
// for the next answer.
void TestGrading::judgingThenCounting() {
    QuizState state = stateWithAnswer(10.0f);
    const Verdict right = judgeAnswer(state, "10");
    QCOMPARE(right, Verdict::Right);
    QCOMPARE(state.rightCount, 0); // judged, not yet counted
    countAnswer(state, right);
    QCOMPARE(state.rightCount, 1);
    QCOMPARE(state.wrongCount, 0);

    const Verdict nothingTyped = judgeAnswer(state, "");
    QCOMPARE(nothingTyped, Verdict::Wrong);
    countAnswer(state, nothingTyped);
    QCOMPARE(state.rightCount, 1);
    QCOMPARE(state.wrongCount, 1);
    COMPARE_EXACTLY(state.answer, 10.0f); // the question is not consumed
}

void TestGrading::countText() {
    QuizState state;
    state.rightCount = 7;
    state.wrongCount = 15;
    QCOMPARE(qs(tallywick::countText(state, Verdict::Right)), QStringLiteral("7"));
    QCOMPARE(qs(tallywick::countText(state, Verdict::Wrong)), QStringLiteral("15"));
    QCOMPARE(QString::fromUtf8(InitialAccuracyText), QStringLiteral("0.00%"));
}

void TestGrading::accuracyText_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2 of 3") << 2 << 1 << "66.7%";
    // An exact half of a tenth goes up, as pupils round at school.
    QTest::newRow("1 of 16, half up") << 1 << 15 << "6.3%";
    QTest::newRow("3 of 16, half up") << 3 << 13 << "18.8%";
    QTest::newRow("1 of 80, half up") << 1 << 79 << "1.3%";
    QTest::newRow("3 of 80, half up") << 3 << 77 << "3.8%";
    QTest::newRow("1 of 2000, not 0%") << 1 << 1999 << "0.1%";
    QTest::newRow("3 of 2000") << 3 << 1997 << "0.2%";
    QTest::newRow("201 of 400, a half a double misses") << 201 << 199 << "50.3%";
    QTest::newRow("16383 of 32767") << 16383 << 16384 << "50%";
    QTest::newRow("1 of 3") << 1 << 2 << "33.3%";
    QTest::newRow("half") << 1 << 1 << "50%";
    QTest::newRow("all right") << 1 << 0 << "100%";
    QTest::newRow("none right") << 0 << 1 << "0%";
    QTest::newRow("1 of 159") << 1 << 158 << "0.6%";
    QTest::newRow("at the total limit") << 32766 << 1 << "100%";
}

void TestGrading::accuracyText() {
    QFETCH(int, right);
    QFETCH(int, wrong);
    QuizState state;
    state.rightCount = static_cast<std::int16_t>(right);
    state.wrongCount = static_cast<std::int16_t>(wrong);
    QTEST(qs(tallywick::accuracyText(state)), "expected");
}

QTEST_APPLESS_MAIN(TestGrading)
#include "tst_grading.moc"
