// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_accessibility.h"

#include "form1.h"
#include "results_log_accessible.h"

#include <QAccessibleWidget>

namespace {

// The window's one message box is its error message. It is known by its parent, which it
// has from the start: Qt may ask for its interface while the box is still being built.
QAccessibleInterface* errorMessageAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QMessageBox") && qobject_cast<Form1*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

void installWindowAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ResultsLogAccessible::create);
        QAccessible::installFactory(errorMessageAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
