// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/elapsed_time.h"
#include "engine/grading.h"
#include "engine/limits.h"
#include "text_helpers.h"

#include <QTest>

#include <functional>

using namespace tallywick;

Q_DECLARE_METATYPE(Limit)
Q_DECLARE_METATYPE(std::function<void(QuizState&)>)

// Each limit the quiz can reach is the overflow error (number 6), named for what ran out.
class TestLimits : public QObject {
    Q_OBJECT

private slots:
    void eachStepNamesItsLimit_data();
    void eachStepNamesItsLimit();
    void messagesSayWhatHappenedAndWhatToDo_data();
    void messagesSayWhatHappenedAndWhatToDo();
};

using Step = std::function<void(QuizState&)>;

void TestLimits::eachStepNamesItsLimit_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<Limit>("limit");

    QTest::newRow("40 digits typed")
        << Step([](QuizState& s) { judgeAnswer(s, std::string(40, '9')); }) << Limit::TypedNumber;
    QTest::newRow("right count full") << Step([](QuizState& s) {
        s.rightCount = 32767;
        countAnswer(s, Verdict::Right);
    }) << Limit::AnswerCount;
    QTest::newRow("wrong count full") << Step([](QuizState& s) {
        s.wrongCount = 32767;
        countAnswer(s, Verdict::Wrong);
    }) << Limit::AnswerCount;
    QTest::newRow("total above 32767") << Step([](QuizState& s) {
        s.rightCount = 32000;
        s.wrongCount = 768;
        accuracyText(s);
    }) << Limit::AnswerCount;
    QTest::newRow("seconds full") << Step([](QuizState& s) {
        s.elapsedSeconds = 32767;
        tickSecond(s);
    }) << Limit::Seconds;
}

void TestLimits::eachStepNamesItsLimit() {
    QFETCH(Step, step);
    QFETCH(Limit, limit);

    QuizState state;
    try {
        step(state);
        QFAIL("no error at the limit");
    } catch (const LimitReached& error) {
        QCOMPARE(error.limit(), limit);
        QCOMPARE(error.number(), OverflowError::Number);
    }
}

void TestLimits::messagesSayWhatHappenedAndWhatToDo_data() {
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<QString>("message");

    QTest::newRow("typed number") << Limit::TypedNumber
                                  << "你输入的数太大了，程序没法判断对错。\n"
                                     "请把答案改一改，再按回车或“提交”。";
    QTest::newRow("answer count") << Limit::AnswerCount
                                  << "答题数已经满了（最多 32767 道），这道题没有算进成绩。\n"
                                     "想接着练习，请关掉程序再重新打开。";
    QTest::newRow("seconds") << Limit::Seconds
                             << "用时已经到了上限 32767 秒，不再计时。\n"
                                "你可以接着答题。";
}

void TestLimits::messagesSayWhatHappenedAndWhatToDo() {
    QFETCH(Limit, limit);
    QTEST(qs(LimitReached(limit).what()), "message");
}

QTEST_APPLESS_MAIN(TestLimits)
#include "tst_limits.moc"
