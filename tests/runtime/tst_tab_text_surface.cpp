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
    void cellMovesRightByItsColumns();
    void tabToColumn_data();
    void tabToColumn();
    void endLineGoesToTheLeftEdgeOneLineDown();
    void clearForgetsTextAndPosition();
    void keepsOnlyWhatCanBeSeen();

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

// A cell is as wide as its columns, whatever the width of its text: "×" is 8 pixels in this
// font, the Chinese "对" 16.
void TestTabTextSurface::cellMovesRightByItsColumns() {
    TabTextSurface surface(metrics);
    surface.writeText("1");
    surface.writeCell("×", 2);
    surface.writeCell("对", 3);
    const std::vector<PlacedText> expected{{0, 0, "1"}, {C, 0, "×"}, {3 * C, 0, "对"}};
    QVERIFY(surface.pieces() == expected);
    QCOMPARE(surface.x(), 6 * C);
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

void TestTabTextSurface::keepsOnlyWhatCanBeSeen() {
    // A box 15 lines and 5 pixels high: the 16th line shows its top, the 17th nothing.
    TabTextSurface surface(metrics);
    surface.setVisibleHeight(15 * L + 5);
    for (int line = 0; line < 100000; ++line) {
        surface.writeText("7+3=10");
        surface.tabToColumn(13);
        surface.writeText("x");
        surface.endLine();
    }
    QCOMPARE(surface.pieces().size(), 2u * 16u);
    QCOMPARE(surface.pieces().back(), (PlacedText{12 * C, 15 * L, "x"}));
    QVERIFY(surface.y() <= 16 * L); // stays put below the edge

    surface.clear(); // and writes at the top again
    surface.writeText("1+1=2");
    QCOMPARE(surface.pieces(), (std::vector<PlacedText>{{0, 0, "1+1=2"}}));
}

QTEST_APPLESS_MAIN(TestTabTextSurface)
#include "tst_tab_text_surface.moc"
