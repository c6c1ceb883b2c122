#include "runtime/number_reading.h"
#include "runtime/runtime_error.h"
#include "text_helpers.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace tallywick;

class TestNumberReading : public QObject {
    Q_OBJECT

private slots:
    void readsLeadingNumber_data();
    void readsLeadingNumber();
    void readsBeyondDoubleRange();
    void toSingle_data();
    void toSingle();
};

void TestNumberReading::readsLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << "12" << 12.0;
    QTest::newRow("decimal") << "0.33" << 0.33;
    QTest::newRow("leading point") << ".33" << 0.33;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    QTest::newRow("minus") << "-4" << -4.0;
    QTest::newRow("plus") << "+4" << 4.0;
    QTest::newRow("minus point") << "-.5" << -0.5;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("slash ends it") << "1/3" << 1.0;
    QTest::newRow("trailing sign") << "4-" << 4.0;
    QTest::newRow("comma ends it") << "0,33" << 0.0;
    QTest::newRow("comma after whole") << "1,5" << 1.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("letters first") << "abc12" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("two signs") << "--4" << 0.0;
    QTest::newRow("leading blanks") << " \t12" << 12.0;
    QTest::newRow("leading ideographic space") << QStringLiteral("\u300012") << 12.0;
    QTest::newRow("blank inside ends it") << "1 2" << 1.0;
    QTest::newRow("blank after sign ends it") << "- 4" << 0.0;
    QTest::newRow("no exponent") << "1e5" << 1.0;
    QTest::newRow("no hexadecimal") << "&H10" << 0.0;
    QTest::newRow("full-width digits") << QStringLiteral("１２") << 12.0;
    QTest::newRow("full-width sign and point") << QStringLiteral("－０．５") << -0.5;
    QTest::newRow("full-width plus") << QStringLiteral("＋７") << 7.0;
    QTest::newRow("mixed widths") << QStringLiteral("1２.５") << 12.5;
    QTest::newRow("Chinese text first") << QStringLiteral("十二") << 0.0;
    QTest::newRow("Chinese after digits") << QStringLiteral("12个") << 12.0;
    QTest::newRow("correctly rounded") << "0.1" << 0.1;
    QTest::newRow("38 digits") << QString(38, QLatin1Char('9')) << 1e38;
    QTest::newRow("many zero decimals")
        << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << 0.0;
}

void TestNumberReading::readsLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(readLeadingNumber(utf8(text)), expected);
}

void TestNumberReading::readsBeyondDoubleRange() {
    const std::string huge(400, '9');
    QCOMPARE(readLeadingNumber(huge), HUGE_VAL);
    QCOMPARE(readLeadingNumber("-" + huge), -HUGE_VAL);
    QCOMPARE(readLeadingNumber("000" + huge + ".5"), HUGE_VAL);
}

void TestNumberReading::toSingle_data() {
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

void TestNumberReading::toSingle() {
    QFETCH(double, value);
    QFETCH(bool, overflows);
    QFETCH(float, expected);

    if (overflows)
        QVERIFY_THROWS_EXCEPTION(OverflowError, tallywick::toSingle(value));
    else
        QCOMPARE(tallywick::toSingle(value), expected);
}

QTEST_APPLESS_MAIN(TestNumberReading)
#include "tst_number_reading.moc"
