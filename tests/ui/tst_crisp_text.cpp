// SPDX-License-Identifier: GPL-3.0-or-later
// The window's text and pictures on screens of one, one and a half and two device pixels to
// the logical pixel, side by side on one desktop: on the offscreen platform the test makes
// the three screens itself. Elsewhere (Windows, under Wine) it uses the screens it finds.
#include "crisp_text.h"
#include "engine/results_log.h"
#include "form1.h"
#include "ink.h"
#include "pictures.h"
#include "platform_report.h"
#include "qt_text_metrics.h"
#include "quiz_fixtures.h"
#include "results_log_view.h"
#include "scripted_random.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace {

QImage shot(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colours in the part of an image that a text of this colour covers: the colour, the
// background, and any blends between them that antialiasing makes.
QSet<QRgb> coloursAround(const QImage& image, QColor text) {
    const QRect ink = inkBox(image, image.rect(), [&](QRgb pixel) { return pixel == text.rgb(); });
    QSet<QRgb> colours;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// Puts the window on a screen and waits until it has been painted there.
bool showOn(QWidget& window, QScreen* screen) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.windowHandle()->setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(20, 20));
    QCoreApplication::processEvents();
    return window.screen() == screen && window.devicePixelRatioF() == screen->devicePixelRatio();
}

// A label's text as the base style draws it, once or twice one device pixel apart, over what
// the label shows without text: what an overstruck or a plain bold label must look like.
QImage labelDrawnWith(QLabel* label, int strokes) {
    const QString text = label->text();
    label->setText(QString());
    QImage image = shot(label);
    label->setText(text);
    QPainter painter(&image);
    painter.setFont(label->font());
    QStyle* base = qobject_cast<QProxyStyle*>(label->style())->baseStyle();
    for (int stroke = 0; stroke < strokes; ++stroke) {
        painter.save();
        painter.translate(stroke / image.devicePixelRatio(), 0);
        base->drawItemText(&painter, label->contentsRect(), int(label->alignment()),
                           label->palette(), label->isEnabled(), text, label->foregroundRole());
        painter.restore();
    }
    return image;
}

const char* const ScreenNames[] = {"1x", "1.5x", "2x"};

} // namespace

class TestCrispText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFollowsItsScreen();
    void boldLabelsAreOverstruckOnDenseScreens_data();
    void boldLabelsAreOverstruckOnDenseScreens();
    void boldLogTextIsOverstruckOnDenseScreens_data();
    void boldLogTextIsOverstruckOnDenseScreens();
    void textBoxesAreOverstruckInsideTheirBorder_data();
    void textBoxesAreOverstruckInsideTheirBorder();

private:
    void addScreenRows();
    QScreen* screenOfRow() const;

    ScriptedRandom noQuestions;
};

void TestCrispText::initTestCase() {
    QVERIFY(runsWhereClaimed());
    applyApplicationLook();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QCOMPARE(QGuiApplication::screens().size(), 3);
}

void TestCrispText::addScreenRows() {
    QTest::addColumn<int>("screen");
    for (int screen = 0; screen < QGuiApplication::screens().size(); ++screen)
        QTest::addRow("%s", ScreenNames[std::min(screen, 2)]) << screen;
}

QScreen* TestCrispText::screenOfRow() const {
    QFETCH(int, screen);
    return QGuiApplication::screens().at(screen);
}

// A window takes the rules of the screen it opens on, though the application's scale is the
// densest screen's; moved from screen to screen, it takes each screen's rules in turn: text without
// antialiasing below two device pixels (only the label's colour and its background), antialiased
// from two; the pictures at two device pixels where the screen has more than one.
void TestCrispText::windowFollowsItsScreen() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("one screen: nothing to move between");
    Form1 form(noQuestions);
    auto* value = form.findChild<QLabel*>(QStringLiteral("lbltrue"));
    auto* button = form.findChild<QWidget*>(QStringLiteral("cmdct")); // the window's own font
    auto* picture = form.findChild<ResultsLogView*>(QStringLiteral("Picture1"));
    auto* banner = form.findChild<QLabel*>(QStringLiteral("Image1"));
    // Where it opens, the primary screen at 1x, then 2x, 1.5x, 1x, and up again.
    QList<QScreen*> route = screens;
    std::reverse(route.begin(), route.end());
    route.prepend(screens.first());
    route << screens;

    // A window built, then placed on the densest screen before it first shows, as a window
    // manager may place it, takes that screen's rules as it shows.
    {
        Form1 placed(noQuestions);
        placed.move(screens.last()->geometry().topLeft() + QPoint(20, 20));
        placed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&placed));
        QCOMPARE(placed.screen(), screens.last());
        QVERIFY(coloursAround(shot(placed.findChild<QLabel*>(QStringLiteral("lbltrue"))),
                              QColor(0x0000FF))
                    .size() > 2);
    }

    for (QScreen* screen : std::as_const(route)) {
        QVERIFY(showOn(form, screen));
        const qreal scale = screen->devicePixelRatio();
        const QString where = QStringLiteral("at %1").arg(scale);
        const qsizetype colours = coloursAround(shot(value), QColor(0x0000FF)).size();
        // Inside the button's border, its caption on the button's face.
        const QImage whole = shot(button);
        const int border = qCeil(4 * scale);
        const QImage face = whole.copy(whole.rect().adjusted(border, border, -border, -border));
        const qsizetype captionColours =
            coloursAround(face, button->palette().color(QPalette::ButtonText)).size();
        if (scale < 2.0) {
            QVERIFY2(colours == 2, qPrintable(where + QStringLiteral(": %1").arg(colours)));
            QVERIFY2(captionColours == 2,
                     qPrintable(where + QStringLiteral(", 出题: %1").arg(captionColours)));
        } else {
            QVERIFY2(colours > 2, qPrintable(where + QStringLiteral(": %1").arg(colours)));
            QVERIFY2(captionColours > 2,
                     qPrintable(where + QStringLiteral(", 出题: %1").arg(captionColours)));
        }

        // The pictures as drawn, where a device pixel is a whole picture pixel.
        if (scale != 1.0 && scale != 2.0)
            continue;
        const QImage bannerPicture = pictures::load(u"banner", pictures::BannerSize, scale);
        const QImage bannerShown = shot(banner);
        QCOMPARE(bannerShown.size(), bannerPicture.size());
        QVERIFY2(bannerShown == bannerPicture.convertToFormat(QImage::Format_RGB32),
                 qPrintable(where));
        const QImage logPicture =
            pictures::load(u"log_background", pictures::LogBackgroundSize, scale);
        const QRect inside(picture->contentsRect().topLeft() * scale, logPicture.size());
        QVERIFY2(shot(picture).copy(inside) == logPicture, qPrintable(where));
    }
}

void TestCrispText::boldLabelsAreOverstruckOnDenseScreens_data() {
    addScreenRows();
}

// Bold text in labels is drawn once at one device pixel to the logical pixel, and twice,
// one device pixel apart, on a denser screen; plain text is drawn once everywhere.
void TestCrispText::boldLabelsAreOverstruckOnDenseScreens() {
    Form1 form(noQuestions);
    QVERIFY(showOn(form, screenOfRow()));
    const bool dense = form.devicePixelRatioF() > 1.0;
    for (const char* name : {"lbltrue", "lbltime", "lblzql", "Label1", "Label3"}) {
        auto* label = form.findChild<QLabel*>(QLatin1String(name));
        const int strokes = label->font().bold() && dense ? 2 : 1;
        QVERIFY2(shot(label) == labelDrawnWith(label, strokes), name);
    }
}

void TestCrispText::boldLogTextIsOverstruckOnDenseScreens_data() {
    addScreenRows();
}

// The log's text stands on its line's baseline, overstruck as bold text is everywhere (the
// labels' test pins how), and stays inside the box's border: a sixteenth line, below the last
// whole one, is cut off there.
void TestCrispText::boldLogTextIsOverstruckOnDenseScreens() {
    Form1 form(noQuestions);
    auto* picture = form.findChild<ResultsLogView*>(QStringLiteral("Picture1"));
    QVERIFY(showOn(form, screenOfRow()));
    const QImage empty = shot(picture);
    const tallywick::QuizState state = question(7, "*", 3, 21.0f);
    for (int line = 0; line < 16; ++line)
        picture->writeAnswer(state, "21", tallywick::Verdict::Right);
    const QImage shown = shot(picture);
    const qreal scale = shown.devicePixelRatio();

    QImage expected = empty;
    QPainter painter(&expected);
    painter.setFont(picture->font());
    painter.setPen(picture->palette().color(QPalette::WindowText));
    painter.setClipRect(picture->contentsRect());
    const QFontMetrics metrics = picture->fontMetrics();
    // Where the engine places the lines in the box's font.
    const QtTextMetrics logMetrics(*picture);
    tallywick::ResultsLog log(logMetrics);
    log.setVisibleHeight(picture->contentsRect().height());
    for (int line = 0; line < 16; ++line)
        tallywick::writeResultLine(log, state, "21", tallywick::Verdict::Right);
    for (const tallywick::PlacedText& piece : log.pieces())
        if (!tallywick::isMark(piece.text))
            drawOverstruck(painter, [&] {
                painter.drawText(picture->contentsRect().topLeft() +
                                     QPoint(piece.x, piece.y + metrics.ascent()),
                                 QString::fromStdString(piece.text));
            });
    painter.end();
    // Left of the marks' column, the whole box height, border included.
    const int markColumn = log.pieces().at(1).x;
    const QRect text(QPoint(0, 0), QSize(int((picture->contentsRect().left() + markColumn) * scale),
                                         shown.height()));
    QVERIFY(shown.copy(text) == expected.copy(text));
}

void TestCrispText::textBoxesAreOverstruckInsideTheirBorder_data() {
    addScreenRows();
}

// A text box draws its own text, so its bold comes from drawing the box twice, one device pixel
// apart, the darker pixel winning: inside the 2-pixel border, whose lines stay as they are,
// and not over the first device pixel inside it.
void TestCrispText::textBoxesAreOverstruckInsideTheirBorder() {
    Form1 form(noQuestions);
    QVERIFY(showOn(form, screenOfRow()));
    for (const char* name : {"txtinput", "txtct"}) {
        auto* box = form.findChild<QLineEdit*>(QLatin1String(name));
        box->setText(QStringLiteral("-12.5"));
        const QImage shown = shot(box);
        box->setGraphicsEffect(nullptr); // the box's own drawing, once
        const QImage plain = shot(box);
        const qreal scale = shown.devicePixelRatio();

        QImage expected = plain;
        if (scale > 1.0) {
            const int border = qRound(2 * scale);
            for (int y = border; y < plain.height() - border; ++y)
                for (int x = border + 1; x < plain.width() - border; ++x) {
                    const QRgb here = plain.pixel(x, y), left = plain.pixel(x - 1, y);
                    expected.setPixel(x, y,
                                      qRgb(std::min(qRed(here), qRed(left)),
                                           std::min(qGreen(here), qGreen(left)),
                                           std::min(qBlue(here), qBlue(left))));
                }
        }
        QVERIFY2(shown == expected, name);
        QVERIFY2(scale == 1.0 || shown != plain, name); // the text is there to be overstruck
    }
}

// Three screens side by side on the offscreen platform, before the application starts.
int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen")) {
        QFile config(folder.filePath(QStringLiteral("screens.json")));
        if (!config.open(QIODevice::WriteOnly) || config.write(R"({"screens": [
                {"name": "one", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96},
                {"name": "onehalf", "x": 1024, "y": 0, "width": 1536, "height": 1152,
                 "logicalDpi": 96, "logicalBaseDpi": 96},
                {"name": "two", "x": 2560, "y": 0, "width": 2048, "height": 1536,
                 "logicalDpi": 96, "logicalBaseDpi": 96}]})") < 0)
            return 1;
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
        qputenv("QT_SCREEN_SCALE_FACTORS", "one=1;onehalf=1.5;two=2");
    }
    QApplication app(argc, argv);
    TestCrispText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crisp_text.moc"
