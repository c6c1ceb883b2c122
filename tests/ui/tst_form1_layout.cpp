// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_look.h"
#include "crisp_text.h"
#include "engine/results_log.h"
#include "form1.h"
#include "ink.h"
#include "platform_report.h"
#include "quiz_fixtures.h"
#include "results_log_view.h"
#include "scripted_random.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {

QString shownText(const QWidget* widget) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return frame->title();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return box->text();
    return {};
}

int alignmentOf(const QWidget* widget) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        return int(frame->alignment());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return int(label->alignment());
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        return int(box->alignment());
    return 0;
}

// Purple log text, antialiased or not, against the pale background.
bool isLogText(QRgb pixel) {
    return qRed(pixel) > 120 && qGreen(pixel) < 110 && qBlue(pixel) > 120;
}

bool hasLogText(const QImage& image, QRect area) {
    return !inkBox(image, area, isLogText).isEmpty();
}

// A widget as it shows on screen, in device pixels.
QImage shot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A rectangle of logical pixels in an image of device pixels.
QRect devicePixels(const QRect& logical, qreal scale) {
    return QRect((QPointF(logical.topLeft()) * scale).toPoint(),
                 (QSizeF(logical.size()) * scale).toSize());
}

// How many pixels in an area have exactly a colour.
int pixelsOfColour(const QImage& image, QRect area, QColor colour) {
    int count = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
    return count;
}

// The box around the log text in an area, in device pixels.
QRect logInk(const QImage& image, QRect area) {
    return inkBox(image, area, isLogText);
}

} // namespace

class TestForm1Layout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(runsWhereClaimed());
        applyApplicationLook();
    }
    void window();
    void controls_data();
    void controls();
    void pictures();
    void timerAndSubmitAfterLoad();
    void tabOrder_data();
    void tabOrder();
    void logPaintsKeptLinesInColumns();
    void marksStandInsideTheirLines();
    void typedTextShowsLeftToRight_data();
    void typedTextShowsLeftToRight();
    void textIsCrispAndInItsColours_data();
    void textIsCrispAndInItsColours();
    void sunkenBordersInTheirColours_data();
    void sunkenBordersInTheirColours();
    void focusedLogShowsItsFocus();
    void assistiveTechnologyReadsWhatIsShown();
    void messagesInTheWindowsFace();

private:
    ScriptedRandom noQuestions; // nothing here asks a question
};

void TestForm1Layout::window() {
    Form1 form(noQuestions);
    QCOMPARE(form.windowTitle(), QStringLiteral("Tallywick"));
    // Etched frames, sunken boxes: the classic Windows style, mended for dense screens.
    QCOMPARE(qobject_cast<QProxyStyle*>(form.style())->baseStyle()->name(),
             QStringLiteral("windows"));
    QCOMPARE(form.size(), QSize(468, 521));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(QFontInfo(form.font()).pixelSize(), 12);
    QVERIFY(!form.font().bold());

    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The icon comes once the first frame is on screen.
    QVERIFY(QTest::qWaitFor(
        [&] { return form.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey(); }));
    const QList<QSize> iconSizes = form.windowIcon().availableSizes();
    QCOMPARE(iconSizes, (QList<QSize>{{64, 64}, {48, 48}, {32, 32}, {24, 24}, {16, 16}}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdct"));
    QCOMPARE(form.size(), QSize(468, 521)); // logical pixels, whatever the scale
}

void TestForm1Layout::controls_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize"); // 12: the window's default 9-point font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour"); // invalid: the platform's colour
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<bool>("takesFocus");

    const int left = Qt::AlignLeft;
    const int centre = Qt::AlignCenter;
    const int centreTop = Qt::AlignHCenter | Qt::AlignTop;
    const int leftTop = Qt::AlignLeft | Qt::AlignTop;
    const QColor platform;
    // clang-format off
    QTest::newRow("frmtime")  << "Form1" << QRect(352, 120, 113, 57) << "用时" << 12 << false << platform << left << 13 << false;
    QTest::newRow("lbltime")  << "frmtime" << QRect(8, 16, 89, 33) << "0秒" << 21 << true << QColor(0xFF8000) << centreTop << 14 << false;
    QTest::newRow("cmdclear") << "Form1" << QRect(368, 392, 81, 33) << "清空" << 12 << false << platform << 0 << 12 << true;
    QTest::newRow("cmdexit")  << "Form1" << QRect(368, 448, 81, 33) << "退出" << 12 << false << platform << 0 << 3 << true;
    QTest::newRow("frmzql")   << "Form1" << QRect(352, 312, 113, 57) << "正确率" << 12 << false << platform << left << 8 << false;
    QTest::newRow("lblzql")   << "frmzql" << QRect(8, 16, 97, 33) << "0.00%" << 19 << true << QColor(0x00C000) << centreTop << 17 << false;
    QTest::newRow("frmfalse") << "Form1" << QRect(352, 248, 113, 57) << "答错题数" << 12 << false << platform << left << 7 << false;
    QTest::newRow("lblfalse") << "frmfalse" << QRect(8, 16, 89, 33) << "0" << 19 << true << QColor(0xFF0000) << centreTop << 16 << false;
    QTest::newRow("frmtrue")  << "Form1" << QRect(352, 184, 113, 57) << "答对题数" << 12 << false << platform << left << 6 << false;
    QTest::newRow("lbltrue")  << "frmtrue" << QRect(8, 16, 89, 33) << "0" << 19 << true << QColor(0x0000FF) << centreTop << 15 << false;
    QTest::newRow("frmct")    << "Form1" << QRect(8, 376, 329, 121) << "出题栏" << 12 << false << platform << left << 5 << false;
    QTest::newRow("cmdtj")    << "frmct" << QRect(200, 72, 81, 33) << "提交" << 12 << false << platform << 0 << 2 << true;
    QTest::newRow("cmdct")    << "frmct" << QRect(32, 72, 73, 33) << "出题" << 12 << false << platform << 0 << 0 << true;
    QTest::newRow("txtinput") << "frmct" << QRect(184, 24, 105, 33) << "" << 19 << true << platform << centre << 1 << true;
    QTest::newRow("txtct")    << "frmct" << QRect(8, 24, 137, 33) << "" << 16 << true << platform << centre << 9 << true;
    QTest::newRow("Label1")   << "frmct" << QRect(144, 24, 33, 17) << "=" << 24 << true << platform << centreTop << 10 << false;
    QTest::newRow("Picture1") << "Form1" << QRect(8, 120, 331, 249) << "" << 16 << true << QColor(0xC000C0) << 0 << 4 << true;
    QTest::newRow("Image1")   << "Form1" << QRect(0, 0, 502, 111) << "" << 12 << false << platform << int(Qt::AlignLeft | Qt::AlignVCenter) << -1 << false;
    QTest::newRow("Label3")   << "Form1" << QRect(8, 504, 449, 17)
        << "制作者: Snowdrift Softworks 2009.10.20 邮箱: tallywick-support@example.org"
        << 12 << false << QColor(0x00C000) << leftTop << 11 << false;
    // clang-format on
}

void TestForm1Layout::controls() {
    QFETCH(QString, container);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    QFETCH(int, tabIndex);
    QFETCH(bool, takesFocus);

    Form1 form(noQuestions);
    const QWidget* control = form.findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QTEST(control->geometry(), "geometry");
    QTEST(shownText(control), "text");
    QCOMPARE(QFontInfo(control->font()).pixelSize(), pixelSize);
    QTEST(control->font().bold(), "bold");
    const QStringList songFaces{"宋体", "SimSun", "NSimSun", "AR PL UMing CN"};
    QVERIFY2(songFaces.contains(QFontInfo(control->font()).family()),
             qPrintable(QFontInfo(control->font()).family()));
    if (colour.isValid())
        QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    QTEST(alignmentOf(control), "alignment");
    QCOMPARE(control->property("tabIndex").isValid() ? control->property("tabIndex").toInt() : -1,
             tabIndex);
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), takesFocus);
}

void TestForm1Layout::pictures() {
    Form1 form(noQuestions);
    const auto* banner = form.findChild<QLabel*>(QStringLiteral("Image1"));
    // At its natural size, not scaled: drawn at twice the size on a screen with the pixels.
    const int scale = qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1;
    QCOMPARE(banner->pixmap().size(), QSize(502, 111) * scale);
    QCOMPARE(banner->pixmap().deviceIndependentSize().toSize(), QSize(502, 111));
    QVERIFY(!banner->hasScaledContents());

    const auto* txtinput = form.findChild<QLineEdit*>(QStringLiteral("txtinput"));
    QCOMPARE(txtinput->toolTip(), QStringLiteral("请输入您的答案："));
    QVERIFY(!txtinput->isReadOnly());
    QVERIFY(txtinput->maxLength() > 1000000);
    QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("txtct"))->isReadOnly());
}

void TestForm1Layout::timerAndSubmitAfterLoad() {
    Form1 form(noQuestions);
    const auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(!timer->isActive());
    QVERIFY(!form.findChild<QWidget*>(QStringLiteral("cmdtj"))->isEnabled());
}

void TestForm1Layout::tabOrder_data() {
    QTest::addColumn<bool>("submitOn");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("submit off") << false << QStringList{"txtinput", "cmdexit",  "Picture1",
                                                        "txtct",    "cmdclear", "cmdct"};
    QTest::newRow("submit on") << true << QStringList{"txtinput", "cmdtj",    "cmdexit", "Picture1",
                                                      "txtct",    "cmdclear", "cmdct"};
}

void TestForm1Layout::tabOrder() {
    QFETCH(bool, submitOn);
    QFETCH(QStringList, order);

    Form1 form(noQuestions);
    form.findChild<QWidget*>(QStringLiteral("cmdtj"))->setEnabled(submitOn);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

void TestForm1Layout::logPaintsKeptLinesInColumns() {
    Form1 form(noQuestions);
    auto* picture = form.findChild<ResultsLogView*>(QStringLiteral("Picture1"));
    QCOMPARE(picture->contentsRect().size(), QSize(327, 245));
    const int line = picture->fontMetrics().height();
    const int column = picture->fontMetrics().averageCharWidth();
    QCOMPARE(line, 16); // the column follows from the face: 8 pixels here, 9 on Windows
    QCOMPARE(picture->contentsRect().height() / line, 15); // 15 whole lines fit

    const tallywick::QuizState state = question(7, "+", 3, 10.0f);
    for (int i = 0; i < 16; ++i)
        picture->writeAnswer(state, "10", tallywick::Verdict::Right);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    for (int pass = 0; pass < 2; ++pass) { // and again after the box is painted anew
        picture->repaint();
        const QPixmap grabbed = picture->grab();
        const qreal scale = grabbed.devicePixelRatio();
        const QImage image = grabbed.toImage();
        const QPoint origin = picture->contentsRect().topLeft();
        auto cell = [&](int x, int y, int width) {
            const QRect logical(origin + QPoint(x, y + 2), QSize(width, line - 4));
            return QRect((QRectF(logical).topLeft() * scale).toPoint(),
                         (QSizeF(logical.size()) * scale).toSize());
        };
        for (int row = 0; row < 15; ++row) {
            QVERIFY2(hasLogText(image, cell(0, row * line, 6 * column)),
                     qPrintable(QString::number(row)));
            QVERIFY2(hasLogText(image, cell(12 * column, row * line, 2 * column)),
                     qPrintable(QString::number(row)));
            // nothing between the prefix and the mark
            QVERIFY(!hasLogText(image, cell(7 * column, row * line, 4 * column)));
        }
    }

    picture->clear();
    const QImage cleared = picture->grab().toImage();
    QVERIFY(!hasLogText(cleared, QRect(QPoint(0, 0), cleared.size())));
}

void TestForm1Layout::marksStandInsideTheirLines() {
    Form1 form(noQuestions);
    auto* picture = form.findChild<ResultsLogView*>(QStringLiteral("Picture1"));
    const int line = picture->fontMetrics().height();
    const int column = picture->fontMetrics().averageCharWidth();
    for (int i = 0; i < 14; ++i)
        picture->writeAnswer(question(7, "+", 3, 10.0f), i % 7 == 6 ? "9" : "10",
                             i % 7 == 6 ? tallywick::Verdict::Wrong : tallywick::Verdict::Right);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage image = shot(picture);
    const qreal scale = picture->devicePixelRatioF();
    const QPoint origin = picture->contentsRect().topLeft();

    QRect tickInk, crossInk;
    for (int row = 0; row < 14; ++row) {
        const QRect cell(origin + QPoint(12 * column, row * line), QSize(2 * column, line));
        const QRect ink = logInk(image, devicePixels(cell, scale));
        // Wholly inside its own line, below a free top row, so ticks never join up.
        QVERIFY2(devicePixels(cell.adjusted(0, 1, 0, 0), scale).contains(ink),
                 qPrintable(QStringLiteral("row %1").arg(row)));
        if (row == 0)
            tickInk = ink;
        // The cross reads as clearly as the tick: most of a Chinese character's height.
        if (row % 7 == 6)
            QVERIFY2(
                ink.width() >= 9 * scale && ink.height() >= 9 * scale,
                qPrintable(QStringLiteral("cross of %1x%2").arg(ink.width()).arg(ink.height())));
        if (row == 6) {
            crossInk = ink;
            // Centred in its two columns, to the device pixel.
            const QRect deviceCell = devicePixels(cell, scale);
            const int leftMargin = ink.left() - deviceCell.left();
            const int rightMargin = deviceCell.right() - ink.right();
            QVERIFY2(qAbs(leftMargin - rightMargin) <= 1,
                     qPrintable(QStringLiteral("%1 and %2").arg(leftMargin).arg(rightMargin)));
        }
    }
    // The tick, free to reach into the empty column beside it, stands as tall as its line
    // allows; the cross, which the correct result follows, stays inside its own two columns.
    QVERIFY2(tickInk.height() >= (line - 2) * scale, qPrintable(QString::number(tickInk.height())));
    QVERIFY(crossInk.width() <= (2 * column - 2) * scale);
}

void TestForm1Layout::typedTextShowsLeftToRight_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // what the line looks like: the text without marks

    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F10") << "10";
    QTest::newRow("right-to-left mark, negative") << QStringLiteral("\u200F-5") << "-5";
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E10") << "10";
    QTest::newRow("right-to-left isolate") << QStringLiteral("\u2067-5\u2069") << "-5";
    // A pasted NUL, which would otherwise show as nothing at all, shows as the symbol for
    // null, as a screen reader reads it.
    QTest::newRow("NUL") << QString::fromUtf16(u"2\u00005", 3) << QStringLiteral("2\u24005");
}

void TestForm1Layout::typedTextShowsLeftToRight() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    // Invisible direction marks pasted with the digits turn nothing round: the line looks
    // exactly as if only the digits had been typed.
    const auto firstLine = [this](const std::string& text) {
        Form1 form(noQuestions);
        auto* picture = form.findChild<ResultsLogView*>(QStringLiteral("Picture1"));
        picture->writeAnswer(question(7, "+", 3, 10.0f), text, tallywick::Verdict::Right);
        const QRect line(picture->contentsRect().topLeft(),
                         QSize(96, picture->fontMetrics().height()));
        return shot(picture).copy(devicePixels(line, picture->devicePixelRatioF()));
    };
    QCOMPARE(firstLine(typed.toStdString()), firstLine(shown.toStdString()));
}

void TestForm1Layout::textIsCrispAndInItsColours_data() {
    QTest::addColumn<QColor>("colour"); // invalid: the platform's text colour

    for (const char* caption : {"cmdct", "cmdclear", "cmdexit", "frmtime", "frmtrue"})
        QTest::newRow(caption) << QColor();
    QTest::newRow("lbltime") << QColor(0xFF8000);
    QTest::newRow("lbltrue") << QColor(0x0000FF);
    QTest::newRow("lblfalse") << QColor(0xFF0000);
    QTest::newRow("lblzql") << QColor(0x00C000);
    QTest::newRow("Label3") << QColor(0x00C000);
}

void TestForm1Layout::textIsCrispAndInItsColours() {
    QFETCH(QColor, colour);

    Form1 form(noQuestions);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* control = form.findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    if (!colour.isValid())
        colour = control->palette().color(
            qobject_cast<QAbstractButton*>(control) ? QPalette::ButtonText : QPalette::WindowText);
    // Strokes reach the full colour, not a grey or pale blend of it. At one device pixel to
    // the pixel, the face's bitmaps draw every stroke in it; at two, antialiased outlines
    // reach it in the middle of their strokes.
    const QImage image = shot(control);
    const int enough = control->devicePixelRatioF() == 1.0 ? 20 : 1;
    QVERIFY2(pixelsOfColour(image, image.rect(), colour) >= enough,
             qPrintable(QStringLiteral("%1 pixels of %2")
                            .arg(pixelsOfColour(image, image.rect(), colour))
                            .arg(colour.name())));
}

void TestForm1Layout::sunkenBordersInTheirColours_data() {
    QTest::addColumn<QPalette::ColorRole>("innerBottomRight");
    // The text boxes close their border with the window's colour, the log box with the
    // lighter midlight, as the classic style does.
    QTest::newRow("txtinput") << QPalette::Window;
    QTest::newRow("txtct") << QPalette::Window;
    QTest::newRow("Picture1") << QPalette::Midlight;
}

// The classic sunken border, two logical pixels wide on every screen: an outer line dark at
// the top and left and light at the bottom and right, an inner line in the shadow colour at
// the top and left.
void TestForm1Layout::sunkenBordersInTheirColours() {
    QFETCH(QPalette::ColorRole, innerBottomRight);
    Form1 form(noQuestions);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* box = form.findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
    const QImage image = shot(box);
    const qreal scale = box->devicePixelRatioF();
    const QPalette& palette = box->palette();
    const int w = box->width(), h = box->height();
    // Each line sampled in the middle of each side, well inside its logical pixel.
    const auto at = [&](qreal x, qreal y) {
        return QColor(image.pixel(int(x * scale), int(y * scale)));
    };
    struct Line {
        const char* where;
        QColor shown, wanted;
    };
    const Line lines[] = {
        {"outer top", at(w / 2.0, 0.25), palette.dark().color()},
        {"outer left", at(0.25, h / 2.0), palette.dark().color()},
        {"outer bottom", at(w / 2.0, h - 0.75), palette.light().color()},
        {"outer right", at(w - 0.75, h / 2.0), palette.light().color()},
        {"inner top", at(w / 2.0, 1.5), palette.shadow().color()},
        {"inner left", at(1.5, h / 2.0), palette.shadow().color()},
        {"inner bottom", at(w / 2.0, h - 1.5), palette.color(innerBottomRight)},
        {"inner right", at(w - 1.5, h / 2.0), palette.color(innerBottomRight)},
        // Where the lines meet, the bottom-right colours take the far corners.
        {"outer top-right corner", at(w - 0.75, 0.25), palette.light().color()},
        {"outer bottom-left corner", at(0.25, h - 0.75), palette.light().color()},
        {"inner top-right corner", at(w - 1.5, 1.5), palette.color(innerBottomRight)},
        {"inner bottom-left corner", at(1.5, h - 1.5), palette.color(innerBottomRight)},
    };
    for (const Line& line : lines)
        QVERIFY2(
            line.shown.rgb() == line.wanted.rgb(),
            qPrintable(QStringLiteral("%1: %2, not %3")
                           .arg(QLatin1String(line.where), line.shown.name(), line.wanted.name())));
}

// With the keyboard on it, the log box shows a focus rectangle just inside its border; the
// rest of the box looks the same.
void TestForm1Layout::focusedLogShowsItsFocus() {
    Form1 form(noQuestions);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* picture = form.findChild<ResultsLogView*>(QStringLiteral("Picture1"));
    const QImage unfocused = shot(picture);
    picture->setFocus();
    const QImage focused = shot(picture);
    const qreal scale = picture->devicePixelRatioF();
    const QRect inside = devicePixels(picture->contentsRect().adjusted(2, 2, -2, -2), scale);
    QCOMPARE(focused.copy(inside), unfocused.copy(inside));
    const QRect topEdge = devicePixels(
        QRect(picture->contentsRect().topLeft(), QSize(picture->contentsRect().width(), 1)), scale);
    QVERIFY(focused.copy(topEdge) != unfocused.copy(topEdge));
}

void TestForm1Layout::assistiveTechnologyReadsWhatIsShown() {
    Form1 form(noQuestions);

    // A score value is read with its title, inside the frame that names it.
    QWidget* value = form.findChild<QWidget*>(QStringLiteral("lblzql"));
    QAccessibleInterface* accuracy = QAccessible::queryAccessibleInterface(value);
    QCOMPARE(accuracy->text(QAccessible::Name), QStringLiteral("正确率 百分之零点零零"));
    QCOMPARE(accuracy->parent()->text(QAccessible::Name), QStringLiteral("正确率"));
    // The banner is a picture of the program's name, and is read as that name.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(form.findChild<QWidget*>(QStringLiteral("Image1")))
            ->text(QAccessible::Name),
        QStringLiteral("Tallywick"));

    for (const char* box : {"txtct", "txtinput"}) {
        QWidget* widget = form.findChild<QWidget*>(QLatin1String(box));
        QVERIFY(!QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).isEmpty());
    }
}

// The error message, tooltips and menus are windows of their own, in the application's
// font: the window's face at 9 points, crisp below two device pixels as the window's own
// text is (strokes in the full colour, nothing else), antialiased from two.
void TestForm1Layout::messagesInTheWindowsFace() {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tallywick"),
                    QStringLiteral("请把答案改一改，再按回车或“提交”。"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QCOMPARE(text->font().family(), songFont(9, QFont::Normal).family());
    QCOMPARE(text->font().pixelSize(), 12);
    const QImage image = shot(text);
    const QColor ink = text->palette().color(QPalette::WindowText);
    const QColor field = text->palette().color(QPalette::Window);
    QVERIFY(pixelsOfColour(image, image.rect(), ink) >= 20);
    qsizetype blends = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            blends += image.pixel(x, y) != ink.rgb() && image.pixel(x, y) != field.rgb();
    if (text->devicePixelRatioF() < 2.0)
        QCOMPARE(blends, 0);
    else
        QVERIFY(blends > 0);
}

QTEST_MAIN(TestForm1Layout)
#include "tst_form1_layout.moc"
