// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

// What assistive technology is told as it happens: at each focus event, and at each change of
// the focused control's name or words, what that control says at that moment. A screen reader
// may take a control's words with the event (UI Automation clients register for events with a
// cache request) or ask for them later (Orca): only the first hears what this records.
// Also a change of the text or caret of a control before the focus reaches it in the same
// step: Qt's AT-SPI bridge reports each text change with a caret move, and a screen reader
// that gets to it once the focus has moved takes it for the focus arriving, and then says
// nothing of the focus event itself (seen with Orca 48 on a busy machine).
class Told {
public:
    Told() {
        instance_ = this;
        previous_ = QAccessible::installUpdateHandler(&Told::record);
    }
    ~Told() {
        QAccessible::installUpdateHandler(previous_);
        instance_ = nullptr;
    }
    // What was told; of the text changes, those in a control the focus then reached.
    QStringList take() {
        QStringList told;
        for (auto entry = told_.cbegin(); entry != told_.cend(); ++entry) {
            const QString focusThere = QStringLiteral("focus %1:").arg(entry->mid(5));
            if (!entry->startsWith(QLatin1String("text ")) ||
                std::any_of(entry, told_.cend(),
                            [&](const QString& later) { return later.startsWith(focusThere); }))
                told << *entry;
        }
        told_.clear();
        return told;
    }

private:
    static void record(QAccessibleEvent* event) {
        const auto type = event->type();
        auto* control = qobject_cast<QWidget*>(event->object());
        if (!control)
            return;
        QAccessibleInterface* face = event->accessibleInterface();
        if ((type == QAccessible::TextCaretMoved || type == QAccessible::TextInserted ||
             type == QAccessible::TextRemoved || type == QAccessible::TextUpdated) &&
            control != QApplication::focusWidget()) {
            instance_->told_ << QStringLiteral("text %1").arg(face->text(QAccessible::Name));
            return;
        }
        if (type != QAccessible::Focus && type != QAccessible::DescriptionChanged &&
            type != QAccessible::NameChanged)
            return;
        if (type != QAccessible::Focus && control != QApplication::focusWidget())
            return; // a control without the focus is not read out as it changes
        const QString description = face->text(QAccessible::Description);
        QString says = description;
#ifdef Q_OS_WIN
        // Where UI Automation clients other than NVDA look: it must say the same.
        if (const QString help = face->text(QAccessible::Help); help != says)
            says += QStringLiteral(" [help text: %1]").arg(help);
#endif
        const QString name = face->text(QAccessible::Name);
        if (type == QAccessible::Focus) {
            // The name and, unless the name already holds it, the description, as screen
            // readers say them.
            const bool held = !description.isEmpty() &&
                              name.endsWith(QStringLiteral("，") + description) &&
                              says == description;
            instance_->told_ << (held ? QStringLiteral("focus %1").arg(name)
                                      : QStringLiteral("focus %1: %2").arg(name, says));
        } else {
            // A change of words at the focused control: what it says now, after its own name.
            instance_->told_ << QStringLiteral("words %1: %2")
                                    .arg(name.section(QStringLiteral("，"), 0, 0), says);
        }
    }

    static inline Told* instance_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
    QStringList told_;
};
