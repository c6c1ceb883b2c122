// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/tab_text_surface.h"

class QWidget;

// Measures text in the current font of a widget, so the log's columns and lines always
// match what the widget paints.
class QtTextMetrics final : public tallywick::TextMetrics {
public:
    explicit QtTextMetrics(const QWidget& widget)
        : widget_(widget) {}

    int textWidth(std::string_view utf8Text) const override;
    int columnWidth() const override;
    int lineHeight() const override;

private:
    const QWidget& widget_;
};
