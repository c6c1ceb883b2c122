// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_compare.h"
#include "runtime/checked_int16.h"
#include "runtime/rounding.h"
#include "runtime/runtime_error.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace tallywick;

using Operation = std::function<std::int16_t()>;
Q_DECLARE_METATYPE(Operation)

class TestCheckedArithmetic : public QObject {
    Q_OBJECT

private slots:
    void guardedOperations_data();
    void guardedOperations();
    void overflowCarriesNumberAndMessage();
    void floorToInt16_data();
    void floorToInt16();
    void roundedQuotient_data();
    void roundedQuotient();
};

void TestCheckedArithmetic::guardedOperations_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<int>("expected");

    QTest::newRow("add within") << Operation([] { return checkedAdd(7, 3); }) << false << 10;
    QTest::newRow("add to the top")
        << Operation([] { return checkedAdd(32760, 7); }) << false << 32767;
    QTest::newRow("add past the top")
        << Operation([] { return checkedAdd(32767, 1); }) << true << 0;
    QTest::newRow("add past the bottom")
        << Operation([] { return checkedAdd(-32768, -1); }) << true << 0;
    QTest::newRow("subtract to negative")
        << Operation([] { return checkedSubtract(3, 8); }) << false << -5;
    QTest::newRow("subtract to the bottom")
        << Operation([] { return checkedSubtract(-32767, 1); }) << false << -32768;
    QTest::newRow("subtract past the bottom")
        << Operation([] { return checkedSubtract(-32768, 1); }) << true << 0;
    QTest::newRow("subtract past the top")
        << Operation([] { return checkedSubtract(0, -32768); }) << true << 0;
    QTest::newRow("multiply within")
        << Operation([] { return checkedMultiply(10, 10); }) << false << 100;
    QTest::newRow("multiply past the top")
        << Operation([] { return checkedMultiply(182, 181); }) << true << 0;
    QTest::newRow("multiply to the bottom")
        << Operation([] { return checkedMultiply(-128, 256); }) << false << -32768;
    QTest::newRow("increment within")
        << Operation([] { return checkedIncrement(32766); }) << false << 32767;
    QTest::newRow("increment at the top")
        << Operation([] { return checkedIncrement(32767); }) << true << 0;
}

void TestCheckedArithmetic::guardedOperations() {
    QFETCH(Operation, operation);
    QFETCH(bool, overflows);
    QFETCH(int, expected);

    if (overflows)
        QVERIFY_THROWS_EXCEPTION(OverflowError, operation());
    else
        QCOMPARE(operation(), expected);
}

void TestCheckedArithmetic::overflowCarriesNumberAndMessage() {
    try {
        checkedIncrement(32767);
        QFAIL("no overflow");
    } catch (const RuntimeError& error) {
        QCOMPARE(error.number(), 6);
        QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("溢出")));
    }
}

void TestCheckedArithmetic::floorToInt16_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<int>("expected");

    QTest::newRow("just under 1 scaled") << 0.99999994 * 10.0 + 1.0 << false << 10;
    QTest::newRow("zero scaled") << 1.0 << false << 1;
    QTest::newRow("negative goes down") << -0.5 << false << -1;
    QTest::newRow("top") << 32767.9 << false << 32767;
    QTest::newRow("past the top") << 32768.0 << true << 0;
    QTest::newRow("bottom") << -32768.0 << false << -32768;
    QTest::newRow("past the bottom") << -32768.5 << true << 0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << true << 0;
}

void TestCheckedArithmetic::floorToInt16() {
    QFETCH(double, value);
    QFETCH(bool, overflows);
    QFETCH(int, expected);

    if (overflows)
        QVERIFY_THROWS_EXCEPTION(OverflowError, tallywick::floorToInt16(value));
    else
        QCOMPARE(tallywick::floorToInt16(value), expected);
}

void TestCheckedArithmetic::roundedQuotient_data() {
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("12.5 up") << qint64{100} << qint64{8} << qint64{13};
    QTest::newRow("37.5 up") << qint64{300} << qint64{8} << qint64{38};
    QTest::newRow("a half up") << qint64{1} << qint64{2} << qint64{1};
    QTest::newRow("just under a half") << qint64{2000} << qint64{4001} << qint64{0};
    QTest::newRow("just over a half") << qint64{2001} << qint64{4001} << qint64{1};
    QTest::newRow("66.67") << qint64{200} << qint64{3} << qint64{67};
    QTest::newRow("33.33") << qint64{100} << qint64{3} << qint64{33};
    QTest::newRow("whole") << qint64{900} << qint64{1} << qint64{900};
    QTest::newRow("zero") << qint64{0} << qint64{7} << qint64{0};
    QTest::newRow("a thousand times the largest count")
        << qint64{32767000} << qint64{32767} << qint64{1000};
}

void TestCheckedArithmetic::roundedQuotient() {
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QTEST(qint64{tallywick::roundedQuotient(numerator, denominator)}, "expected");
}

QTEST_APPLESS_MAIN(TestCheckedArithmetic)
#include "tst_checked_arithmetic.moc"
