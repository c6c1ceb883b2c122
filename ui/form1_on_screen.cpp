// SPDX-License-Identifier: GPL-3.0-or-later
// How the window comes on screen: in the middle of it, at its device pixels, with its icon
// once the first frame is shown.
#include "crisp_text.h"
#include "form1.h"
#include "pictures.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

// What depends on the screen's device pixels (see crisp_text.h): each font's antialiasing,
// the overstrike of the text boxes' bold, and the banner at one or two device pixels. Set as
// the window is built, and again when it shows on a screen, or moves to one, that differs.
void Form1::applyDeviceScale() {
    const qreal scale = deviceScale(*this);
    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.prepend(this);
    for (QWidget* widget : std::as_const(widgets))
        if (widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(crispFont(widget->font(), scale)); // the same font changes nothing
    for (QLineEdit* box : {txtct, txtinput}) { // they draw their own text: see OverstrikeEffect
        const bool overstruck = overstrikeShift(box->font(), scale) != 0.0;
        if (overstruck != (box->graphicsEffect() != nullptr))
            box->setGraphicsEffect(overstruck ? new OverstrikeEffect(box->font(), 2, box)
                                              : nullptr);
    }
    const QImage banner = pictures::load(u"banner", pictures::BannerSize, scale);
    if (Image1->pixmap().isNull() ||
        Image1->pixmap().devicePixelRatio() != banner.devicePixelRatio())
        Image1->setPixmap(QPixmap::fromImage(banner));
}

void Form1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Now the window has its screen; the scale taken while it was built was a guess.
    connect(windowHandle(), &QWindow::screenChanged, this, &Form1::applyDeviceScale,
            Qt::UniqueConnection);
    applyDeviceScale();
}

void Form1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    // Reading the icon can wait until the first frame is on screen.
    if (std::exchange(iconPending_, false))
        QTimer::singleShot(0, this, [this] { setWindowIcon(applicationIcon()); });
}

// The true-colour images up to 64 pixels: what title bars and task switchers show. The
// paletted images and the 256-pixel one serve the program file and file managers.
QIcon Form1::applicationIcon() {
    QIcon icon;
    QImageReader reader(QStringLiteral(":/tallywick.ico"), "ico");
    reader.setAutoDetectImageFormat(false);
    for (int image = 0; image < reader.imageCount(); ++image) {
        reader.jumpToImage(image);
        if (reader.imageFormat() == QImage::Format_ARGB32 && reader.size().width() <= 64)
            icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// The whole window, frame and all, in the middle of the screen. A window manager adds the
// frame only once the window is on screen; the first move that shows it centres again.
void Form1::centreOnScreen() {
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void Form1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!frameCentred_ && frameGeometry() != geometry()) {
        frameCentred_ = true;
        centreOnScreen();
    }
}
