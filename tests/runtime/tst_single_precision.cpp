// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_compare.h"
#include "runtime/runtime_error.h"
#include "runtime/single_precision.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace tallywick;

class TestSinglePrecision : public QObject {
    Q_OBJECT

private slots:
    void toSingle_data();
    void toSingle();
};

void TestSinglePrecision::toSingle_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("overflows");
    QTest::addColumn<float>("expected");

    QTest::newRow("exact") << 12.0 << false << 12.0f;
    QTest::newRow("nearest to 0.12") << 0.12 << false << 0.12f;
    QTest::newRow("1e38") << 1e38 << false << 1e38f;
    QTest::newRow("largest float") << double{FLT_MAX} << false << FLT_MAX;
    QTest::newRow("just under the rounding edge")
        << std::nextafter(0x1p128 - 0x1p103, 0.0) << false << FLT_MAX;
    QTest::newRow("rounding edge") << 0x1p128 - 0x1p103 << true << 0.0f;
    QTest::newRow("1e39") << 1e39 << true << 0.0f;
    QTest::newRow("-1e39") << -1e39 << true << 0.0f;
    QTest::newRow("infinity") << HUGE_VAL << true << 0.0f;
    QTest::newRow("underflow to zero") << 1e-50 << false << 0.0f;
}

void TestSinglePrecision::toSingle() {
    QFETCH(double, value);
    QFETCH(bool, overflows);
    QFETCH(float, expected);

    if (overflows)
        QVERIFY_THROWS_EXCEPTION(OverflowError, tallywick::toSingle(value));
    else
        COMPARE_EXACTLY(tallywick::toSingle(value), expected);
}

QTEST_APPLESS_MAIN(TestSinglePrecision)
#include "tst_single_precision.moc"
