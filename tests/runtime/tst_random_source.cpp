// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_compare.h"
#include "runtime/random_source.h"
#include "stepping_clock.h"

#include <QTest>

#include <array>
#include <set>

using namespace tallywick;

// The clock-seeded source with ticks the test chooses: every verdict below is the same on
// every run.
class TestRandomSource : public QObject {
    Q_OBJECT

private slots:
    void drawsStayInUnitInterval();
    void drawsSpreadEvenly();
    void sameTicksGiveTheSameSequence();
    void reseedsOneTickApartStartDifferentSequences();
    void reseedRestartsTheSequence();
    void programSourceSeedsFromTheClock();
};

void TestRandomSource::drawsStayInUnitInterval() {
    ClockSeededRandom random{SteppingClock()};
    random.reseedFromClock();
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(double{r}, 'g', 9)));
    }
}

void TestRandomSource::drawsSpreadEvenly() {
    ClockSeededRandom random{SteppingClock()};
    random.reseedFromClock();
    std::array<int, 10> tenths{};
    constexpr int Draws = 100000;
    for (int i = 0; i < Draws; ++i)
        ++tenths.at(static_cast<std::size_t>(random.next() * 10.0f));
    // Each tenth expects 10000 draws with a standard deviation near 95.
    for (int count : tenths)
        QVERIFY2(qAbs(count - Draws / 10) < 400, qPrintable(QString::number(count)));
}

void TestRandomSource::sameTicksGiveTheSameSequence() {
    ClockSeededRandom first{SteppingClock(42)};
    ClockSeededRandom second{SteppingClock(42)};
    first.reseedFromClock();
    second.reseedFromClock();
    for (int i = 0; i < 100; ++i)
        COMPARE_EXACTLY(first.next(), second.next());
}

void TestRandomSource::reseedsOneTickApartStartDifferentSequences() {
    ClockSeededRandom random{SteppingClock()};
    std::set<std::array<float, 3>> firstDraws;
    for (int i = 0; i < 1000; ++i) {
        random.reseedFromClock();
        firstDraws.insert({random.next(), random.next(), random.next()});
    }
    QCOMPARE(firstDraws.size(), 1000u);
}

// The same reading twice starts the same sequence again, wherever the draws had got to.
void TestRandomSource::reseedRestartsTheSequence() {
    ClockSeededRandom random{[] { return std::uint64_t{7}; }};
    random.reseedFromClock();
    const std::array<float, 3> first{random.next(), random.next(), random.next()};
    random.reseedFromClock();
    const std::array<float, 3> again{random.next(), random.next(), random.next()};
    QVERIFY(first == again);
}

// The program's own source, on the real clock: two starts at two readings of the clock ask
// different questions.
void TestRandomSource::programSourceSeedsFromTheClock() {
    ClockSeededRandom random;
    const std::uint64_t before = highResolutionTicks();
    random.reseedFromClock();
    const std::array<float, 3> first{random.next(), random.next(), random.next()};
    QVERIFY(QTest::qWaitFor([&] { return highResolutionTicks() != before; }));
    random.reseedFromClock();
    const std::array<float, 3> later{random.next(), random.next(), random.next()};
    QVERIFY(first != later);
}

QTEST_APPLESS_MAIN(TestRandomSource)
#include "tst_random_source.moc"
