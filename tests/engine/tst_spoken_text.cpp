// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/limits.h"
#include "engine/spoken_number.h"
#include "engine/spoken_text.h"
#include "quiz_fixtures.h"
#include "text_helpers.h"

#include <QTest>

#include <limits>

using namespace tallywick;

Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(QuizState)

namespace {

// The message the error box shows at a limit.
std::string limitMessage(Limit limit) {
    return LimitReached(limit).what();
}

} // namespace

// What a screen reader is given to say: numbers as a Chinese teacher reads them, words for
// every symbol a synthesiser or a Chinese screen reader would name.
class TestSpokenText : public QObject {
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void result_data();
    void result();
    void afterAnswer_data();
    void afterAnswer();
    void scoreAtTheCountLimit();
    void scoreLabels_data();
    void scoreLabels();
    void messages_data();
    void messages();
    void noNamedMarks();
};

void TestSpokenText::numbers_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");
    const QList<std::pair<const char*, const char*>> rows = {
        {"0", "零"},
        {"7", "七"},
        {"10", "十"},
        {"12", "十二"},
        {"20", "二十"},
        {"21", "二十一"},
        {"100", "一百"},
        {"101", "一百零一"},
        {"110", "一百一十"},
        {"1005", "一千零五"},
        {"1011", "一千零一十一"},
        {"1050", "一千零五十"},
        {"10010", "一万零一十"},
        {"32767", "三万二千七百六十七"},
        {"100000001", "一亿零一"},
        {"100001000", "一亿零一千"},
        {"999999999999", "九千九百九十九亿九千九百九十九万九千九百九十九"},
        {"1000000000000", "一零零零零零零零零零零零零"}, // past 亿: digit by digit
        {"0.5", "零点五"},
        {"0.44", "零点四四"},
        {"1.5", "一点五"},
        {"3.33", "三点三三"},
        {"66.7", "六十六点七"},
        {"0.00", "零点零零"},
        {".5", "点五"},
        {"-6", "负六"},
        {"-0.5", "负零点五"},
        {"－3", "负三"},   // full-width minus
        {"−3", "负三"},    // minus sign
        {"--1", "负负一"}, // every minus sign is said
        {"--12", "负负十二"},
        {"８１", "八十一"},
        {"４９", "四十九"},
        {"０．５", "零点五"},
        {"0。5", "零点五"}, // the point a Chinese input method types
        {" 10 ", "十"},
        {"　10", "十"}, // the ideographic blank of a Chinese input method
        {"10　", "十"},
        {"007", "零零七"},
        {"05", "零五"},
        {"1.2.3", "一点二点三"},
        {"5.", "五点"},
        {"12.", "一二点"},
        {"1-2", "一负二"},
        {"1a", "一a"},
        {"ｐ", "ｐ"}, // full-width letters that end in the bytes of ０ and ９
        {"ｙ", "ｙ"},
        {"1ｐ", "一ｐ"},
        {"abc", "abc"},
        {"", "空"},
    };
    for (const auto& [typed, spoken] : rows)
        QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(spoken);
}

void TestSpokenText::numbers() {
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    QCOMPARE(qs(numberInWords(utf8(typed))), spoken);
}

void TestSpokenText::result_data() {
    QTest::addColumn<QuizState>("state");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("add, right") << question(2, "+", 5, 7.0f) << "7" << Verdict::Right
                                << "二 加 五，你的答案 七，对";
    QTest::newRow("subtract, negative result")
        << question(3, "-", 8, -5.0f) << "5" << Verdict::Wrong
        << "三 减 八，你的答案 五，错，正确结果是 负五";
    QTest::newRow("multiply, wrong") << question(7, "*", 3, 21.0f) << "20" << Verdict::Wrong
                                     << "七 乘 三，你的答案 二十，错，正确结果是 二十一";
    QTest::newRow("divide, two decimals") << question(10, "/", 3, 3.33f) << "3.3" << Verdict::Wrong
                                          << "十 除以 三，你的答案 三点三，错，正确结果是 三点三三";
    QTest::newRow("divide, below one") << question(4, "/", 9, 0.44f) << "0.44" << Verdict::Right
                                       << "四 除以 九，你的答案 零点四四，对";
    QTest::newRow("nothing typed") << question(1, "+", 1, 2.0f) << "" << Verdict::Wrong
                                   << "一 加 一，你的答案 空，错，正确结果是 二";
    QTest::newRow("before the first question")
        << QuizState{} << "5" << Verdict::Wrong << "还没有题目，你的答案 五，错，正确结果是 零";
}

void TestSpokenText::result() {
    QFETCH(QuizState, state);
    QFETCH(QString, typed);
    QFETCH(Verdict, verdict);
    QFETCH(QString, spoken);
    QCOMPARE(qs(spokenResult(state, utf8(typed), verdict)), spoken);
}

// 出题's words once an answer is counted: the result, the score, and the clear every
// sixteenth answer brings.
void TestSpokenText::afterAnswer_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("half")
        << 1 << 1 << "七 乘 三，你的答案 二十一，对，答对 一 题，答错 一 题，正确率 百分之五十";
    QTest::newRow("one decimal")
        << 2 << 1
        << "七 乘 三，你的答案 二十一，对，答对 二 题，答错 一 题，正确率 百分之六十六点七";
    QTest::newRow("all right")
        << 3 << 0 << "七 乘 三，你的答案 二十一，对，答对 三 题，答错 零 题，正确率 百分之一百";
    QTest::newRow("sixteenth, log cleared") << 10 << 6
                                            << "七 乘 三，你的答案 二十一，对，答对 十 题，答错 六 "
                                               "题，正确率 百分之六十二点五，记录已清空";
}

void TestSpokenText::afterAnswer() {
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(QString, spoken);
    QuizState state = question(7, "*", 3, 21.0f);
    state.rightCount = static_cast<std::int16_t>(right);
    state.wrongCount = static_cast<std::int16_t>(wrong);
    QCOMPARE(qs(spokenAfterAnswer(state, "21", Verdict::Right)), spoken);
}

void TestSpokenText::scoreAtTheCountLimit() {
    QuizState state;
    state.rightCount = std::numeric_limits<std::int16_t>::max();
    state.wrongCount = 1;
    QVERIFY_THROWS_EXCEPTION(LimitReached, spokenScore(state));
}

void TestSpokenText::scoreLabels_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("count") << "答对题数"
                           << "15"
                           << "答对题数 十五";
    QTest::newRow("percent, before any answer") << "正确率"
                                                << "0.00%"
                                                << "正确率 百分之零点零零";
    QTest::newRow("percent, whole") << "正确率"
                                    << "100%"
                                    << "正确率 百分之一百";
    QTest::newRow("percent, decimals") << "正确率"
                                       << "62.5%"
                                       << "正确率 百分之六十二点五";
    QTest::newRow("seconds") << "用时"
                             << "125秒"
                             << "用时 一百二十五秒";
}

void TestSpokenText::scoreLabels() {
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(qs(spokenScoreLabel(utf8(title), utf8(shown))), spoken);
}

// Each limit's message as the box shows it, and as it is read out.
void TestSpokenText::messages_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("answer too large")
        << qs(limitMessage(Limit::TypedNumber))
        << "你输入的数太大了，程序没法判断对错，请把答案改一改，再按回车或提交";
    QTest::newRow("answer count")
        << qs(limitMessage(Limit::AnswerCount))
        << "答题数已经满了，最多 三万二千七百六十七 道，这道题没有算进成绩，"
           "想接着练习，请关掉程序再重新打开";
    QTest::newRow("seconds") << qs(limitMessage(Limit::Seconds))
                             << "用时已经到了上限 三万二千七百六十七 秒，不再计时，你可以接着答题";
    QTest::newRow("a tooltip") << "请输入您的答案："
                               << "请输入您的答案";
    QTest::newRow("numbers as numbers read them") << "答对 ４９ 题，用时 2.5 秒。0。5"
                                                  << "答对 四十九 题，用时 二点五 秒，零，五";
}

void TestSpokenText::messages() {
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(qs(spokenMessage(utf8(shown))), spoken);
}

// No spoken text carries a mark a Chinese screen reader names, nor digits or symbols a
// voice reads its own way.
void TestSpokenText::noNamedMarks() {
    QuizState state = question(9, "/", 7, 1.29f);
    state.rightCount = 2;
    state.wrongCount = 1;
    const QStringList spoken = {
        qs(spokenAfterAnswer(state, "1.3", Verdict::Wrong)),
        qs(spokenQuestionPrompt(state)),
        qs(spokenMessage(limitMessage(Limit::TypedNumber))),
        qs(spokenMessage(limitMessage(Limit::AnswerCount))),
        qs(spokenMessage(limitMessage(Limit::Seconds))),
    };
    for (const QString& text : spoken) {
        for (QChar mark : QStringLiteral("。.“”\"（）()：:%-－−*/0123456789\n"))
            QVERIFY2(!text.contains(mark), qPrintable(text + QStringLiteral(" says ") + mark));
    }
}

QTEST_APPLESS_MAIN(TestSpokenText)
#include "tst_spoken_text.moc"
