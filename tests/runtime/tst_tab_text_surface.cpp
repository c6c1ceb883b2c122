// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixed_metrics.h"
#include "runtime/tab_text_surface.h"

#include <QTest>

using namespace tallywick;

constexpr int C = FixedMetrics::Column;
constexpr int L = FixedMetrics::Line;

class TestTabTextSurface : public QObject {
    Q_OBJECT

private slots:
    void textMovesRightOnTheSameLine();
    void tabToColumn_data();
    void tabToColumn();
    void endLineGoesToTheLeftEdgeOneLineDown();
    void clearForgetsTextAndPosition();

private:
    FixedMetrics metrics;
};

void TestTabTextSurface::textMovesRightOnTheSameLine() {
    TabTextSurface surface(metrics);
    surface.writeText("7+3");
    surface.writeText("=10");
    const std::vector<PlacedText> expected{{0, 0, "7+3"}, {3 * C, 0, "=10"}};
    QVERIFY(surface.pieces() == expected);
    QCOMPARE(surface.x(), 6 * C);
    QCOMPARE(surface.y(), 0);
}

void TestTabTextSurface::tabToColumn_data() {
    QTest::addColumn<int>("charactersWritten");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("expectedX");
    QTest::addColumn<int>("expectedY");

    QTest::newRow("from the left edge") << 0 << 13 << 12 * C << 0;
    QTest::newRow("before the column") << 5 << 13 << 12 * C << 0;
    QTest::newRow("exactly at the column") << 12 << 13 << 12 * C << 0;
    QTest::newRow("one past the column") << 13 << 13 << 12 * C << L;
    QTest::newRow("far past the column") << 40 << 13 << 12 * C << L;
    QTest::newRow("column 1 at the edge") << 0 << 1 << 0 << 0;
    QTest::newRow("column 1 past it") << 1 << 1 << 0 << L;
}

void TestTabTextSurface::tabToColumn() {
    QFETCH(int, charactersWritten);
    QFETCH(int, column);
    QFETCH(int, expectedX);
    QFETCH(int, expectedY);

    TabTextSurface surface(metrics);
    surface.writeText(std::string(static_cast<std::size_t>(charactersWritten), 'x'));
    surface.tabToColumn(column);
    QCOMPARE(surface.x(), expectedX);
    QCOMPARE(surface.y(), expectedY);
}

void TestTabTextSurface::endLineGoesToTheLeftEdgeOneLineDown() {
    TabTextSurface surface(metrics);
    surface.writeText("abc");
    surface.endLine();
    surface.endLine();
    surface.writeText("d");
    QCOMPARE(surface.pieces().back(), (PlacedText{0, 2 * L, "d"}));
}

void TestTabTextSurface::clearForgetsTextAndPosition() {
    TabTextSurface surface(metrics);
    surface.writeText("abc");
    surface.endLine();
    surface.clear();
    QVERIFY(surface.pieces().empty());
    QCOMPARE(surface.x(), 0);
    QCOMPARE(surface.y(), 0);
    surface.writeText("x");
    QCOMPARE(surface.pieces().front(), (PlacedText{0, 0, "x"}));
}

QTEST_APPLESS_MAIN(TestTabTextSurface)
#include "tst_tab_text_surface.moc"
