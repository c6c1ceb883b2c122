// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/elapsed_time.h"
#include "engine/grading.h"
#include "engine/limits.h"
#include "engine/results_log.h"
#include "exact_compare.h"
#include "fixed_metrics.h"
#include "quiz_fixtures.h"
#include "text_helpers.h"

#include <QTest>

#include <functional>

using namespace tallywick;

Q_DECLARE_METATYPE(Limit)
Q_DECLARE_METATYPE(QuizState)
Q_DECLARE_METATYPE(std::function<void(QuizState&, bool&)>)

class TestLimits : public QObject {
    Q_OBJECT

private slots:
    void eachLimit_data();
    void eachLimit();
    void messagesSayWhatHappenedAndWhatToDo_data();
    void messagesSayWhatHappenedAndWhatToDo();
};

// One step of the quiz from a state: an answer taken as the window takes it (judged, its log
// line written, counted, then the accuracy formed), or a tick of the clock. It notes when it
// writes the log line.
using Step = std::function<void(QuizState&, bool& lineWritten)>;

Step answer(const std::string& typed) {
    return [typed](QuizState& state, bool& lineWritten) {
        FixedMetrics metrics;
        ResultsLog log(metrics);
        const Verdict verdict = judgeAnswer(state, typed);
        writeResultLine(log, state, typed, verdict);
        lineWritten = !log.pieces().empty();
        countAnswer(state, verdict);
        accuracyText(state);
    };
}

QuizState counted(int right, int wrong, int seconds = 0) {
    QuizState state = question(7, "+", 3, 10.0f);
    state.rightCount = static_cast<std::int16_t>(right);
    state.wrongCount = static_cast<std::int16_t>(wrong);
    state.elapsedSeconds = static_cast<std::int16_t>(seconds);
    return state;
}

void TestLimits::eachLimit_data() {
    QTest::addColumn<QuizState>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<bool>("lineWritten"); // before the limit stopped the step
    QTest::addColumn<QuizState>("after");

    // Too large to judge: nothing written, nothing counted.
    QTest::newRow("40 digits typed") << counted(0, 0) << answer(std::string(40, '9'))
                                     << Limit::TypedNumber << false << counted(0, 0);
    QTest::newRow("-1 and 39 zeros typed") << counted(0, 0) << answer("-1" + std::string(39, '0'))
                                           << Limit::TypedNumber << false << counted(0, 0);
    // A full counter: the line is written, the counter stays at its limit.
    QTest::newRow("right count full")
        << counted(32767, 0) << answer("10") << Limit::AnswerCount << true << counted(32767, 0);
    QTest::newRow("wrong count full")
        << counted(0, 32767) << answer("3") << Limit::AnswerCount << true << counted(0, 32767);
    // Both counters together past the limit: the answer is counted; only the accuracy fails.
    QTest::newRow("total above 32767")
        << counted(32000, 767) << answer("10") << Limit::AnswerCount << true << counted(32001, 767);
    QTest::newRow("seconds full") << counted(0, 0, 32767)
                                  << Step([](QuizState& state, bool&) { tickSecond(state); })
                                  << Limit::Seconds << false << counted(0, 0, 32767);
}

// Each limit the quiz can reach is the overflow error (number 6), named for what ran out,
// and leaves the quiz as the pupil can go on with it.
void TestLimits::eachLimit() {
    QFETCH(QuizState, before);
    QFETCH(Step, step);
    QFETCH(Limit, limit);
    QFETCH(bool, lineWritten);
    QFETCH(QuizState, after);

    QuizState state = before;
    bool written = false;
    try {
        step(state, written);
        QFAIL("no error at the limit");
    } catch (const LimitReached& error) {
        QCOMPARE(error.limit(), limit);
        QCOMPARE(error.number(), OverflowError::Number);
    }
    QCOMPARE(written, lineWritten);
    QCOMPARE(int{state.rightCount}, int{after.rightCount});
    QCOMPARE(int{state.wrongCount}, int{after.wrongCount});
    QCOMPARE(int{state.elapsedSeconds}, int{after.elapsedSeconds});
    COMPARE_EXACTLY(state.answer, after.answer); // the question stays to be answered again
}

void TestLimits::messagesSayWhatHappenedAndWhatToDo_data() {
    QTest::addColumn<Limit>("limit");
    QTest::addColumn<QString>("happened"); // words the first line must have
    QTest::addColumn<QString>("toDo");     // and the second

    QTest::newRow("typed number") << Limit::TypedNumber << "太大"
                                  << "“提交”";
    QTest::newRow("answer count") << Limit::AnswerCount << "32767 道"
                                  << "重新打开";
    QTest::newRow("seconds") << Limit::Seconds << "32767 秒"
                             << "接着答题";
}

// Two sentences for the pupil: what happened, then what to do; each message its own.
void TestLimits::messagesSayWhatHappenedAndWhatToDo() {
    QFETCH(Limit, limit);
    QFETCH(QString, happened);
    QFETCH(QString, toDo);
    const QStringList lines = qs(LimitReached(limit).what()).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].contains(happened) && lines[0].endsWith(QStringLiteral("。")),
             qPrintable(lines[0]));
    QVERIFY2(lines[1].contains(toDo) && lines[1].endsWith(QStringLiteral("。")),
             qPrintable(lines[1]));
    for (Limit other : {Limit::TypedNumber, Limit::AnswerCount, Limit::Seconds})
        QVERIFY(other == limit || qs(LimitReached(other).what()) != qs(LimitReached(limit).what()));
}

QTEST_APPLESS_MAIN(TestLimits)
#include "tst_limits.moc"
