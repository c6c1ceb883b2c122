// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_accessibility.h"

#include "results_log_accessible.h"
#include "results_log_view.h"

#include <QAccessibleWidget>
#include <QWidget>

QAccessibleInterface* windowAccessibleFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("ResultsLogView"))
        return new ResultsLogAccessible(static_cast<ResultsLogView*>(object));
    // The window's one message box is its error message. It is known by its parent, which it
    // has from the start: Qt may ask for its interface while the box is still being built.
    if (className == QLatin1String("QMessageBox") && object->parent() &&
        object->parent()->inherits("Form1"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}
