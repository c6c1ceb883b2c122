#include "runtime/random_source.h"

#include <QTest>

#include <array>
#include <vector>

using namespace tallywick;

class TestRandomSource : public QObject {
    Q_OBJECT

private slots:
    void drawsStayInUnitInterval();
    void drawsSpreadEvenly();
    void reseedsStartDifferentSequences();
};

void TestRandomSource::drawsStayInUnitInterval() {
    ClockSeededRandom random;
    random.reseedFromClock();
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        QVERIFY2(r >= 0.0f && r < 1.0f, qPrintable(QString::number(double{r}, 'g', 9)));
    }
}

void TestRandomSource::drawsSpreadEvenly() {
    ClockSeededRandom random;
    random.reseedFromClock();
    std::array<int, 10> tenths{};
    constexpr int Draws = 100000;
    for (int i = 0; i < Draws; ++i)
        ++tenths.at(static_cast<std::size_t>(random.next() * 10.0f));
    // Each tenth expects 10000 draws with a standard deviation near 95: 600 is far out.
    for (int count : tenths)
        QVERIFY2(qAbs(count - Draws / 10) < 600, qPrintable(QString::number(count)));
}

void TestRandomSource::reseedsStartDifferentSequences() {
    ClockSeededRandom random;
    std::vector<std::array<float, 3>> firstDraws;
    for (int i = 0; i < 20; ++i) {
        random.reseedFromClock();
        firstDraws.push_back({random.next(), random.next(), random.next()});
    }
    int repeats = 0;
    for (std::size_t i = 1; i < firstDraws.size(); ++i)
        repeats += firstDraws[i] == firstDraws[i - 1] ? 1 : 0;
    QCOMPARE(repeats, 0);
}

QTEST_APPLESS_MAIN(TestRandomSource)
#include "tst_random_source.moc"
