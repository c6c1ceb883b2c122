// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grading.h"
#include "engine/results_log.h"
#include "fixed_metrics.h"
#include "quiz_fixtures.h"
#include "text_helpers.h"

#include <QTest>

using namespace tallywick;

Q_DECLARE_METATYPE(Verdict)

constexpr int C = FixedMetrics::Column;
constexpr int L = FixedMetrics::Line;
constexpr int Mark = (MarkColumn - 1) * C;
constexpr int Result = (ResultColumn - 1) * C;

// The log's pieces as "x,y:text" lines, which print readably when a comparison fails.
QStringList layout(const ResultsLog& log) {
    QStringList lines;
    for (const PlacedText& piece : log.pieces())
        lines << QStringLiteral("%1,%2:%3").arg(piece.x).arg(piece.y).arg(qs(piece.text));
    return lines;
}

QString at(int x, int y, const QString& text) {
    return QStringLiteral("%1,%2:%3").arg(x).arg(y).arg(text);
}

class TestResultsLog : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void nextLineStartsOneLineLower();
    void clearEmptiesAndReturnsToTopLeft();
    void autoClearDue_data();
    void autoClearDue();
    void autoClearEverySixteenAnswersDespiteManualClear();

private:
    FixedMetrics metrics;
};

void TestResultsLog::lines_data() {
    QTest::addColumn<int>("num1");
    QTest::addColumn<QString>("opText");
    QTest::addColumn<int>("num2");
    QTest::addColumn<float>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("right 7+3") << 7 << "+" << 3 << 10.0f << "10" << Verdict::Right
                               << QStringList{at(0, 0, "7+3=10"), at(Mark, 0, "√")};
    QTest::newRow("wrong 2/3") << 2 << "/" << 3 << 0.67f << "0.6" << Verdict::Wrong
                               << QStringList{at(0, 0, "2/3=0.6"), at(Mark, 0, "×"),
                                              at(Result, 0, "正确结果为：0.67")};
    QTest::newRow("wrong 3-8 shows -5")
        << 3 << "-" << 8 << -5.0f << "5" << Verdict::Wrong
        << QStringList{at(0, 0, "3-8=5"), at(Mark, 0, "×"), at(Result, 0, "正确结果为：-5")};
    QTest::newRow("wrong 10*10 shows 100")
        << 10 << "*" << 10 << 100.0f << "10" << Verdict::Wrong
        << QStringList{at(0, 0, "10*10=10"), at(Mark, 0, "×"), at(Result, 0, "正确结果为：100")};
    QTest::newRow("wrong 1/10 shows 0.1")
        << 1 << "/" << 10 << 0.1f << "1" << Verdict::Wrong
        << QStringList{at(0, 0, "1/10=1"), at(Mark, 0, "×"), at(Result, 0, "正确结果为：0.1")};
    QTest::newRow("wrong 7+3 shows 10, empty typed")
        << 7 << "+" << 3 << 10.0f << "" << Verdict::Wrong
        << QStringList{at(0, 0, "7+3="), at(Mark, 0, "×"), at(Result, 0, "正确结果为：10")};
    QTest::newRow("typed text shown raw") << 1 << "/" << 3 << 0.33f << ".33" << Verdict::Right
                                          << QStringList{at(0, 0, "1/3=.33"), at(Mark, 0, "√")};
    QTest::newRow("trailing letters shown raw")
        << 7 << "+" << 5 << 12.0f << "12abc" << Verdict::Right
        << QStringList{at(0, 0, "7+5=12abc"), at(Mark, 0, "√")};
    QTest::newRow("before any question, empty") << 0 << "" << 0 << 0.0f << "" << Verdict::Right
                                                << QStringList{at(0, 0, "00="), at(Mark, 0, "√")};
    QTest::newRow("before any question, 5")
        << 0 << "" << 0 << 0.0f << "5" << Verdict::Wrong
        << QStringList{at(0, 0, "00=5"), at(Mark, 0, "×"), at(Result, 0, "正确结果为：0")};
    // "10*10=" is 6 characters: 6 more end exactly where column 13 begins.
    QTest::newRow("prefix ends at column 13")
        << 10 << "*" << 10 << 100.0f << "100000" << Verdict::Wrong
        << QStringList{at(0, 0, "10*10=100000"), at(Mark, 0, "×"),
                       at(Result, 0, "正确结果为：100")};
    QTest::newRow("prefix ends past column 13")
        << 10 << "*" << 10 << 100.0f << "1000000" << Verdict::Wrong
        << QStringList{at(0, 0, "10*10=1000000"), at(Mark, L, "×"),
                       at(Result, L, "正确结果为：100")};
    QTest::newRow("wide Chinese mark pushes nothing")
        << 7 << "+" << 3 << 10.0f << QStringLiteral("十") << Verdict::Wrong
        << QStringList{at(0, 0, QStringLiteral("7+3=十")), at(Mark, 0, "×"),
                       at(Result, 0, "正确结果为：10")};
}

void TestResultsLog::lines() {
    QFETCH(int, num1);
    QFETCH(QString, opText);
    QFETCH(int, num2);
    QFETCH(float, answer);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);

    const std::string op = utf8(opText);
    const QuizState state = question(num1, op.c_str(), num2, answer);
    ResultsLog log(metrics);
    writeResultLine(log, state, utf8(typed), verdict);
    QTEST(layout(log), "expected");
    QCOMPARE(log.x(), 0);
}

void TestResultsLog::nextLineStartsOneLineLower() {
    ResultsLog log(metrics);
    const QuizState state = question(10, "*", 10, 100.0f);
    writeResultLine(log, state, "100", Verdict::Right);
    writeResultLine(log, state, "1000000", Verdict::Wrong); // takes two lines
    writeResultLine(log, state, "100", Verdict::Right);
    QCOMPARE(layout(log).last(), at(Mark, 3 * L, "√"));
    QCOMPARE(log.y(), 4 * L);
}

void TestResultsLog::clearEmptiesAndReturnsToTopLeft() {
    ResultsLog log(metrics);
    const QuizState state = question(7, "+", 3, 10.0f);
    writeResultLine(log, state, "10", Verdict::Right);
    clearLog(log);
    QVERIFY(log.pieces().empty());
    QCOMPARE(log.y(), 0);
    writeResultLine(log, state, "10", Verdict::Right);
    QCOMPARE(layout(log).first(), at(0, 0, "7+3=10"));
}

void TestResultsLog::autoClearDue_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<bool>("due");

    QTest::newRow("15") << 10 << 5 << false;
    QTest::newRow("16") << 10 << 6 << true;
    QTest::newRow("17") << 17 << 0 << false;
    QTest::newRow("32") << 0 << 32 << true;
    QTest::newRow("48") << 20 << 28 << true;
    QTest::newRow("32752") << 32752 << 0 << true;
}

void TestResultsLog::autoClearDue() {
    QFETCH(int, right);
    QFETCH(int, wrong);
    QuizState state;
    state.rightCount = static_cast<std::int16_t>(right);
    state.wrongCount = static_cast<std::int16_t>(wrong);
    QTEST(tallywick::autoClearDue(state), "due");
}

void TestResultsLog::autoClearEverySixteenAnswersDespiteManualClear() {
    // What the answer step does with the log, answer after answer: write, count, and
    // clear when due. The user clears by hand after the fifth answer.
    ResultsLog log(metrics);
    QuizState state = question(7, "+", 3, 10.0f);
    std::vector<std::size_t> linesBeforeAutoClear;
    std::vector<std::size_t> linesAfter;
    for (int answer = 1; answer <= 33; ++answer) {
        const Verdict verdict = judgeAnswer(state, "10");
        writeResultLine(log, state, "10", verdict);
        countAnswer(state, verdict);
        if (answer == 5)
            clearLog(log);
        if (tallywick::autoClearDue(state)) {
            linesBeforeAutoClear.push_back(log.pieces().size() / 2);
            clearLog(log);
        }
        linesAfter.push_back(log.pieces().size() / 2);
    }
    QVERIFY((linesBeforeAutoClear == std::vector<std::size_t>{11, 16}));
    QCOMPARE(linesAfter[14], 15u - 5u); // 15 answers, 5 of them cleared by hand
    QCOMPARE(linesAfter[15], 0u);
    QCOMPARE(linesAfter[16], 1u);
    QCOMPARE(linesAfter[30], 15u);
    QCOMPARE(linesAfter[31], 0u);
    QCOMPARE(log.pieces().front().y, 0);
}

QTEST_APPLESS_MAIN(TestResultsLog)
#include "tst_results_log.moc"
