// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_message.h"

#include "engine/spoken_text.h"
#include "spoken_words.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

ErrorMessage::ErrorMessage(QWidget* window, const QWidget* log, const QWidget* scores)
    : QObject(window)
    , window_(window)
    , log_(log)
    , scores_(scores) {}

void ErrorMessage::make() {
    // No maximise button, and shown without taking the keyboard from the window.
    box_ = new QMessageBox(QMessageBox::Warning, window_->windowTitle(), QString(), QMessageBox::Ok,
                           window_);
    box_->setObjectName(QStringLiteral("errorBox"));
    box_->setWindowModality(Qt::NonModal); // which resets the flags, so they come after
    box_->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
    box_->setAttribute(Qt::WA_ShowWithoutActivating);
    // 确定, its close button or Esc: the carrier says its own words again.
    connect(box_, &QMessageBox::finished, this, &ErrorMessage::restoreCarrier);
    // The box never has the keyboard, so its Esc is the window's.
    closeKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    connect(closeKey_, &QShortcut::activated, this, &ErrorMessage::close);
}

void ErrorMessage::show(const QString& message) {
    if (!box_)
        make();
    // A message that follows another at the same control takes its place there: the control
    // gets back the words it had before the first.
    QWidget* focused = window_->focusWidget();
    if (!focused || focused != carrier_ || focused->accessibleDescription() != spoken_) {
        restoreCarrier();
        if ((carrier_ = focused))
            carrierDescription_ = carrier_->accessibleDescription();
    }
    spoken_ = QString::fromStdString(tallywick::spokenMessage(message.toStdString()));
    if (carrier_)
        describe(carrier_, spoken_);
    closeKey_->setEnabled(true);
    box_->setText(message);
    if (auto* text = box_->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setAccessibleName(spoken_);
    box_->adjustSize();
    place();
    box_->show(); // never exec(): the handler that failed has already ended
    box_->raise();
    announce();
}

// Windows screen readers hear nothing of a box that does not take the focus, nor of a new
// description for the control that has it: Qt raises no UI Automation event for either.
// From Qt 6.8 an announcement becomes a UI Automation notification, which NVDA and Narrator
// read out at once. Elsewhere the box is read as it appears, and this would say it twice.
void ErrorMessage::announce() {
#if defined(Q_OS_WIN) && QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(box_, spoken_);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announcement);
#endif
}

// Over the log, left of the score column. The box's window frame is taken to be as wide as
// the window's own.
void ErrorMessage::place() {
    const QWindow* handle = window_->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QSize outer = box_->size().grownBy(frame);
    const int scoresLeft = scores_->mapToGlobal(QPoint(0, 0)).x();
    const QRect log(log_->mapToGlobal(QPoint(0, 0)), log_->size());
    constexpr int gap = 8;
    box_->move(std::min(log.left(), scoresLeft - gap - outer.width()),
               log.top() + (log.height() - outer.height()) / 2);
}

void ErrorMessage::close() {
    if (isOpen())
        box_->hide();
    restoreCarrier();
}

bool ErrorMessage::isOpen() const {
    return box_ && box_->isVisible();
}

// Unless a handler has given the carrier new words since.
void ErrorMessage::restoreCarrier() {
    if (closeKey_)
        closeKey_->setEnabled(false);
    if (carrier_ && carrier_->accessibleDescription() == spoken_)
        describe(carrier_, carrierDescription_);
    carrier_ = nullptr;
}
