// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_compare.h"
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
    QTest::newRow("every full-width digit")
        << QStringLiteral("９８７６５４３２１０") << 9876543210.0;
    QTest::newRow("minus sign") << QStringLiteral("\u22125") << -5.0;
    QTest::newRow("minus sign, full-width digit") << QStringLiteral("\u2212９") << -9.0;
    QTest::newRow("minus sign after digits ends it") << QStringLiteral("4\u2212") << 4.0;
    QTest::newRow("full-width sign and point") << QStringLiteral("－０．５") << -0.5;
    QTest::newRow("full-width plus") << QStringLiteral("＋７") << 7.0;
    QTest::newRow("ideographic full stop") << QStringLiteral("0。5") << 0.5;
    QTest::newRow("full-width digits, ideographic stop") << QStringLiteral("０。２５") << 0.25;
    QTest::newRow("ideographic stop leading") << QStringLiteral("。5") << 0.5;
    QTest::newRow("second ideographic stop ends it") << QStringLiteral("1。2。3") << 1.2;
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
    COMPARE_EXACTLY(readLeadingNumber(utf8(text)), expected);
}

void TestNumberReading::readsBeyondDoubleRange() {
    const std::string huge(400, '9');
    COMPARE_EXACTLY(readLeadingNumber(huge), HUGE_VAL);
    COMPARE_EXACTLY(readLeadingNumber("-" + huge), -HUGE_VAL);
    COMPARE_EXACTLY(readLeadingNumber("000" + huge + ".5"), HUGE_VAL);
}

QTEST_APPLESS_MAIN(TestNumberReading)
#include "tst_number_reading.moc"
