// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "runtime/tab_text_surface.h"

class QWidget;

// Measures text in the current font of a widget, so the log's columns and lines always
// match what the widget paints. The log's marks, "√" and "×", take two columns, as the
// full-width characters they are in a GB2312 Song face.
class QtTextMetrics final : public tallywick::TextMetrics {
public:
    explicit QtTextMetrics(const QWidget& widget)
        : widget_(widget) {}

    int textWidth(std::string_view utf8Text) const override;
    int columnWidth() const override;
    int lineHeight() const override;

    static bool isMark(std::string_view utf8Text);

private:
    const QWidget& widget_;
};
