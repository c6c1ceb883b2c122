// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_words.h"

#include <QAccessible>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QApplication>
#include <QKeyEvent>

namespace {

// Takes Shift+F1 from the controls it watches, before Qt shows their "What's This" text.
class NoWhatsThisBubble : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() & Qt::ShiftModifier)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace
#endif

void describe(QWidget* control, const QString& spoken) {
#ifdef Q_OS_WIN
    static auto* const noBubble = new NoWhatsThisBubble(qApp);
    control->removeEventFilter(noBubble); // once for each control
    control->installEventFilter(noBubble);
    control->setWhatsThis(spoken); // first: the description's change is announced
#endif
    control->setAccessibleDescription(spoken);
}

void giveWords(QWidget* control, const QString& spoken) {
#ifndef Q_OS_WIN
    // The control's own name, as it was before any words were added to it.
    static const char* const OwnName = "tallywickOwnName";
    if (!control->property(OwnName).isValid()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        control->setProperty(OwnName, face ? face->text(QAccessible::Name) : QString());
    }
    const QString own = control->property(OwnName).toString();
    control->setAccessibleName(spoken.isEmpty() ? own : own + QStringLiteral("，") + spoken);
#endif
    describe(control, spoken);
}
