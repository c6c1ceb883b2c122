// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/number_text.h"
#include "text_helpers.h"

#include <QTest>

using namespace tallywick;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void integerText_data();
    void integerText();
    void singleText_data();
    void singleText();
    void doubleText_data();
    void doubleText();
};

void TestNumberText::integerText_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 15 << "15";
    QTest::newRow("negative") << -5 << "-5";
    QTest::newRow("top") << 32767 << "32767";
}

void TestNumberText::integerText() {
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(qs(tallywick::integerText(value)), expected);
}

void TestNumberText::singleText_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 10.0f << "10";
    QTest::newRow("hundred") << 100.0f << "100";
    QTest::newRow("negative") << -5.0f << "-5";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("minus zero") << -0.0f << "0";
    QTest::newRow("two decimals") << 0.67f << "0.67";
    QTest::newRow("stored below its text") << 0.12f << "0.12";
    QTest::newRow("one decimal") << 2.5f << "2.5";
    QTest::newRow("tenth") << 0.1f << "0.1";
    QTest::newRow("seven digits") << 1.234567f << "1.234567";
    QTest::newRow("eighth digit rounded") << 1.2345678f << "1.234568";
    QTest::newRow("large") << 1e7f << "1E+07";
    QTest::newRow("small") << 1e-5f << "1E-05";
}

void TestNumberText::singleText() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(qs(tallywick::singleText(value)), expected);
}

void TestNumberText::doubleText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("tenths") << 66.7 << "66.7";
    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("fifteen digits") << 1.0 / 3.0 << "0.333333333333333";
}

void TestNumberText::doubleText() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(qs(tallywick::doubleText(value)), expected);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
