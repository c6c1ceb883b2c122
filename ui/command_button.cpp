// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_button.h"

#include <QKeyEvent>

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
